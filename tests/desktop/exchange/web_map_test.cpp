/*
 * Opens the street and earth map pages in the program's embedded browser with the network cut off.
 * The pages are written as local files to the default file path, and an injected script answers in
 * place of the map service, so that the tests can evaluate JavaScript in the page and wait for its
 * results. Further tests cover a page that cannot be written and a process whose limits leave the
 * browser too little room.
 */
#include <sys/resource.h>

#include <QtWebEngineCore/QWebEngineProfile>
#include <QtWebEngineCore/QWebEngineScriptCollection>
#include <QtWebEngineCore/QWebEngineUrlRequestInterceptor>
#include <QtWebEngineWidgets/QWebEngineView>

#include "desktop/exchange/browser_window.h"
#include "desktop/exchange/exchange.h"
#include "desktop/platform/windows/process_room.h"
#include "desktop/platform/windows/settings.h"
#include "engine/base/files.h"
#include "support/desktop/driver.h"
#include "support/engine/full_disk.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

constexpr int kPatience = 60'000;  // Milliseconds; the browser starts slowly on a busy machine.

// Cuts the browser off from the network, and gives every page the stand-in for the service's script.
class OfflineBrowser : public QWebEngineUrlRequestInterceptor {
 public:
  // The flags are read as the browser engine starts, so they are set before the profile is first
  // used. The script is injected at document creation to be there before the page's own scripts,
  // and into the main world because those scripts could not see its globals from any other.
  OfflineBrowser() {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --host-resolver-rules=\"MAP * ~NOTFOUND\"");
    QWebEngineScript standIn;
    standIn.setSourceCode(ReadTextFile(ProjectFile("tests/data/map_service_stand_in.js")));
    standIn.setInjectionPoint(QWebEngineScript::DocumentCreation);
    standIn.setWorldId(QWebEngineScript::MainWorld);
    BrowserProfile().scripts()->insert(standIn);
    BrowserProfile().setUrlRequestInterceptor(this);
  }
  // The profile outlives this object and holds a plain pointer to it, so the interceptor must be
  // taken out here, and the script with it.
  ~OfflineBrowser() override {
    BrowserProfile().setUrlRequestInterceptor(nullptr);
    BrowserProfile().scripts()->clear();
  }

  // Local files pass, since the map page is one itself. Anything else is noted in `blocked` and
  // refused, which lets a test check what the page asked for.
  void interceptRequest(QWebEngineUrlRequestInfo& request) override {
    if (request.requestUrl().isLocalFile()) return;
    blocked << request.requestUrl().toString();
    request.block(true);
  }

  QStringList blocked;
};

class WebMaps : public testing::Test {
 protected:
  WebMaps() {
    market.ModelHdr.CoordSystem = Coordinates::LatLong;
    market.Area(-90, 40);
    // The store names carry quotes, a closing script tag, an apostrophe and a backslash, any of
    // which would break the page if it were written into it unescaped.
    market.Store(-89.5, 40.5).Name = "\"></script><b>";
    market.Store(-89, 41).Name = "Zoë's \\ Rx";
    app.Load(market);
    app.Work().System().SysSettings.DefaultFilePath = app.Path("");
  }

  // The answer arrives by a callback, which may still come after the wait has timed out. The
  // shared pointer, captured by value, keeps the place for the result alive until then.
  QString Evaluate(const QString& script) {
    const auto result = std::make_shared<std::optional<QString>>();
    app.Find<QWebEngineView>("Web").page()->runJavaScript(script,
                                                          [=](const QVariant& value) { *result = value.toString(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->has_value(); }, kPatience));
    return result->value_or(QString());
  }

  // Asks again until the condition is true or the time is up. The test of window.standIn comes
  // first, so that a page still loading gives a value that is not "true" instead of a script
  // error.
  bool Becomes(const QString& condition) {
    return QTest::qWaitFor([&] { return Evaluate("window.standIn && " + condition) == "true"; }, kPatience);
  }

  Market market;
  // Declared before `app`, so that the browser is cut off before the program is built and stays so
  // until the program is gone.
  OfflineBrowser browser;
  Driver app{BindExchange};
};

TEST_F(WebMaps, TheStreetPageRunsInTheBrowser) {
  app.Run("mnuDisplayGM");
  ASSERT_TRUE(Becomes("standIn.markers.length == 3"));

  EXPECT_THAT(browser.blocked, testing::Contains("https://maps.google.com/maps/api/js?sensor=false"));
  EXPECT_EQ(Evaluate("standIn.markers.map(m => m.title + '@' + m.position.toUrlValue()).join()"),
            "Sector 1 @40,-90, \"></script><b> - 1 @40.5,-89.5, Zoë's \\ Rx - 2 @41,-89");
  // mymarker1 is the sector and mymarker2 the first store; mymarker0 takes the title of the point
  // clicked on the map.
  EXPECT_EQ(Evaluate("mymarker2.click({}); standIn.shown.querySelector('b').textContent"), "1  \"></script><b> ");
  EXPECT_EQ(Evaluate("mymarker1.dblclick({}); standIn.shown.textContent"), " -90.00000040.000000");
  EXPECT_EQ(Evaluate("standIn.buttons[1].firstChild.click(); standIn.markers.map(m => m.visible).join()"),
            "true,false,false");
  EXPECT_EQ(Evaluate("myMap.click({latLng: new google.maps.LatLng(1, 2)}); mymarker0.title"), "1,2");
  EXPECT_EQ(Evaluate("standIn.errors.join()"), "");

  // The open window follows the model.
  app.Data().Sectors.Append(market.Area(-88, 42));
  app.Run("mnuDisplayGM");
  // Sectors are numbered before stores, so the new sector becomes mymarker2, which was the first
  // store until now.
  EXPECT_TRUE(Becomes("standIn.markers.length == 4 && mymarker2.title == 'Sector 2 '"));

  app.Run("mnuCloseGM");
  EXPECT_FALSE(app.IsShown("frmGM"));
}

TEST_F(WebMaps, TheEarthPageTakesItsKeyFromTheSettingsAndNeedsNoExtent) {
  SaveSetting("webmaps", "apikey", "MINE");
  app.Load(Market());
  app.Run("mnuDisplayGE");

  // An empty market has no coordinates to centre on. The command says so, but still writes the
  // page, centred on 0, 0, and opens its window.
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("does not have valid location")));
  EXPECT_TRUE(app.IsShown("frmGE"));
  EXPECT_THAT(ReadTextFile(app.Path("GEtemp.html")), testing::AllOf(HasText("key=MINE\""), HasText("la.set(0, 0,")));
}

TEST_F(WebMaps, APageThatCannotBeWrittenOpensNoWindow) {
  const QString missing = app.Path("missing/GMtemp.html"), full = app.Path("GEtemp.html");
  app.Work().System().SysSettings.DefaultFilePath = app.Path("missing/");
  app.Run("mnuDisplayGM");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("form1 - sub mnuDisplayGM_click - Problem with " + missing +
                                              "\n\nPath not found: " + missing));
  EXPECT_FALSE(app.IsShown("frmGM"));

  app.Work().System().SysSettings.DefaultFilePath = app.Path("");
  {
    // The block ends the limit as soon as the command has run, so that nothing after it is
    // hindered in writing.
    const FullDisk disk(16);
    app.Run("mnuDisplayGE");
  }
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("form1 - sub mnuDisplayGE_click - Problem with " + full + "\n\nFile too large: " + full));
  EXPECT_FALSE(app.IsShown("frmGE"));
}

// A limit lowered while the program runs: the file limit as `prlimit --pid` lowers it, and the address space as
// `prlimit --as` gives it, under which the browser's page process cannot start. Each is given back after.
class LoweredLimit {
 public:
  LoweredLimit(int resource, rlim_t limit) : resource_(resource) {
    getrlimit(resource, &before_);
    // Only the soft limit is lowered. The hard limit stays as it was, since an ordinary process
    // could not raise it again and the destructor would fail to restore the old value.
    const rlimit lowered{.rlim_cur = limit, .rlim_max = before_.rlim_max};
    EXPECT_EQ(setrlimit(resource, &lowered), 0);
  }
  ~LoweredLimit() { setrlimit(resource_, &before_); }
  LoweredLimit(const LoweredLimit&) = delete;
  LoweredLimit& operator=(const LoweredLimit&) = delete;

 private:
  int resource_;
  rlimit before_{};
};

// Where the browser would have too little room, it would end the whole program as it starts a thread or opens a file;
// the command says what is short instead, and opens no page, and the page opens once the limit is raised again.
TEST_F(WebMaps, SayWhatTheBrowserLacksAndOpenNoPageUnderLimitsThatLeaveTooLittle) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer needs more address space than such a limit leaves";
#endif
  const ProcessRoom room = CurrentProcessRoom();
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  ASSERT_TRUE(room.filesLeft);
  // The soft limit less what is left of it gives the descriptors now in use. The limits below lie
  // just above present use, 10 more files or 8 GB more address space, so the program itself can go
  // on while the browser has too little.
  const rlim_t openFiles = files.rlim_cur - rlim_t(*room.filesLeft);
  const struct {
    int resource;
    rlim_t limit;
    const char* said;
  } cases[] = {
      {RLIMIT_AS, rlim_t(room.addressSpaceMapped) + (rlim_t{8} << 30),
       "Address space: it needs a limit of at least 42 GB, and the limit is "},
      {RLIMIT_NOFILE, openFiles + 10, "Open files: it needs "},
  };
  for (const auto& [resource, limit, said] : cases) {
    SCOPED_TRACE(said);
    {
      // Lifted at the end of the block, before the checks, so that each case starts from the
      // original limits.
      const LoweredLimit lowered(resource, limit);
      app.Run("mnuDisplayGM");
    }
    const QStringList messages = app.TakeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0], HasText("The map cannot be shown: the embedded browser needs more than the limits"));
    EXPECT_THAT(messages[0], HasText(said));
    EXPECT_FALSE(app.IsShown("frmGM"));
  }
  app.Run("mnuDisplayGM");
  EXPECT_TRUE(app.IsShown("frmGM"));
}

}  // namespace
}  // namespace tarvo
