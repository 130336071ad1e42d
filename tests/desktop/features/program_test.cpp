// The built program itself, on an X server of its own, worked from outside by keyboard.
#include <xcb/xcb.h>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "support/engine/expected_results.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

constexpr int kPatienceMs = 60'000;

class Program : public testing::Test {
 protected:
  void SetUp() override {
    CopyProgramData(folder_.path());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../tarvo", folder_.filePath("tarvo")));

    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"});
    ASSERT_TRUE(server_.waitForReadyRead(kPatienceMs)) << server_.readAllStandardError().toStdString();
    environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("XDG_CONFIG_HOME", folder_.filePath("settings"));

    tarvo_.setProcessEnvironment(environment_);
    tarvo_.setProcessChannelMode(QProcess::ForwardedChannels);
    tarvo_.start(folder_.filePath("tarvo"), QStringList());
  }

  void TearDown() override {
    for (QProcess* process : {&tarvo_, &server_}) {
      process->terminate();
      process->waitForFinished();
    }
  }

  // Waits for the window whose title matches, gives it the focus as a window manager would, and sends it `input`.
  bool InWindow(const QString& title, const QStringList& input) {
    return Await([&] { return !(window_ = WindowsTitled(title).value(0)).isEmpty(); }) &&
           Xdotool({"windowfocus", "--sync", window_}) && Xdotool(input);
  }

  // The same for a prompt, which the input must close.
  bool InPrompt(const QString& title, const QStringList& input) {
    return InWindow(title, input) && Await([&] { return !WindowsTitled(title).contains(window_); });
  }

  struct Hints {
    std::optional<uint32_t> functions, decorations;  // Nothing where the window leaves them to the window manager.
  };

  // What the window last given input tells its window manager that it may do and show.
  Hints WindowHints() const {
    xcb_connection_t* connection = xcb_connect(environment_.value("DISPLAY").toLatin1(), nullptr);
    const std::string_view name = "_MOTIF_WM_HINTS";
    auto* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr);
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window_.toUInt(), atom->atom, XCB_ATOM_ANY, 0, 5), nullptr);
    Hints hints;
    if (reply && xcb_get_property_value_length(reply) >= 12) {
      const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      if (values[0] & 1) hints.functions = values[1];
      if (values[0] & 2) hints.decorations = values[2];
    }
    std::free(reply);
    std::free(atom);
    xcb_disconnect(connection);
    return hints;
  }

  bool IsShown(const QString& title) {
    QThread::msleep(500);
    return WindowsTitled(title).contains(window_);
  }

  QTemporaryDir folder_;
  QProcess tarvo_;

 private:
  static bool Await(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired(); QThread::msleep(100)) {
      if (condition()) return true;
    }
    return false;
  }

  QStringList WindowsTitled(const QString& title) {
    return SplitLines(Xdotool({"search", "--onlyvisible", "--name", title}).value_or(""));
  }

  // What it prints, when it succeeds.
  std::optional<QString> Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(kPatienceMs) || tool.exitCode() != 0) return {};
    return tool.readAllStandardOutput();
  }

  QProcess server_;
  QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
  QString window_;
};

TEST_F(Program, OpensFitsAndSavesTheSampleAndQuits) {
  const QString sample = "town.bal$", message = "^Tarvo$";
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  ASSERT_TRUE(InPrompt("^Open$", {"type", "town.bal\r"}));
  ASSERT_TRUE(InWindow(sample, {"key", "F2", "F1"}));
  ASSERT_TRUE(InPrompt(message, {"key", "Return"})) << "The model is fit";
  ASSERT_TRUE(InWindow(sample, {"key", "alt+f", "q"}));
  ASSERT_TRUE(InPrompt(message, {"key", "Return"})) << "Save?";
  ASSERT_TRUE(InPrompt(message, {"key", "Return"})) << "Exit?";
  ASSERT_TRUE(tarvo_.waitForFinished(kPatienceMs));
  EXPECT_EQ(tarvo_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tarvo_.exitCode(), 0);

  NoFeedback nobody;
  const Model saved = ReadData(folder_.filePath("samples/town.bal"), nobody).value();
  const auto expected = ReadExpectedResults("tests/data/town.bal.expected.tsv");
  for (const int fac : expected.Indexes()) {
    const double image = expected[fac].fittedImage;
    EXPECT_NEAR(saved.Facilities[fac].Image, image, image * kFitTolerance) << fac;
  }
}

TEST_F(Program, TheChainPickerHasNoControlBoxAndOnlyItsButtonClosesIt) {
  constexpr uint32_t kMinimize = 8, kMaximize = 16, kClose = 32;
  constexpr uint32_t kMenuBox = 16, kMinimizeBox = 32, kMaximizeBox = 64;
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  ASSERT_TRUE(InPrompt("^Open$", {"type", "town.bal\r"}));
  ASSERT_TRUE(InWindow("town.bal$", {"key", "alt+g", "b"}));
  const QString picker = "^Which chains do you want";
  ASSERT_TRUE(InWindow(picker, {"key", "Escape"}));
  const auto [functions, decorations] = WindowHints();
  ASSERT_TRUE(functions && decorations) << "Without them, a window manager shows its usual title bar";
  EXPECT_EQ(*functions & (kMinimize | kMaximize | kClose), 0u);
  EXPECT_EQ(*decorations & (kMenuBox | kMinimizeBox | kMaximizeBox), 0u);
  EXPECT_TRUE(IsShown(picker)) << "Esc does not close it";
  EXPECT_TRUE(InPrompt(picker, {"key", "Return"})) << "Its button does";
}

}  // namespace
}  // namespace tarvo
