// The built program itself, on an X server of its own, worked from outside by keyboard.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <gtest/gtest-spi.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "support/desktop/session_process.h"
#include "support/engine/expected_results.h"
#include "support/engine/testing.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kMomentMs = 3'000;  // For what follows at once unless the machine is busy.
constexpr int kWatchMs = 1'500;   // How long a window is watched for a move that it should not make.
constexpr int kSteadyMs = 500;    // How long a frame that a window manager has given stays as it is before it counts.
constexpr int kLookMs = 20;
// How far a centred frame may stand from the centre, where it had to be moved into the room: by the difference between
// the frame's top and bottom at most.
constexpr int kMostOffCentre = 40;

// The address space that the program may take: room for its threads, and far less than a window of 65534 x 65534
// pixels would need, so that a window that grows without end ends the program rather than the machine.
// A sanitizer reserves far more address space than any such bound for its own books, and is not bound.
rlim_t AddressSpace() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return RLIM_INFINITY;
#else
  return (4ull << 30) + (512ull << 20) * std::max(1u, std::thread::hardware_concurrency());
#endif
}

void BoundAddressSpace() {
  const rlimit bound{AddressSpace(), AddressSpace()};
  setrlimit(RLIMIT_AS, &bound);
}

// What a window tells its window manager that it may do, and which buttons its title bar shows.
constexpr uint32_t kMinimize = 8, kMaximize = 16, kClose = 32;
constexpr uint32_t kMenuBox = 16, kMinimizeBox = 32, kMaximizeBox = 64;

// A window manager, as it is started on a display of its own, in a session bus of its own.
struct WindowManager {
  const char* name;
  const char* program;
  QStringList arguments = {};
};
void PrintTo(const WindowManager& manager, std::ostream* out) { *out << manager.name; }

// The screen that the program is shown on, and the window manager that frames its windows, if any.
struct Screen {
  std::optional<WindowManager> windowManager;
  QString scale = "1";
  QString size = "1280x720";
  bool watchPlaces = false;  // Every place that a window takes on the screen is kept, from the program's start.
  // The window manager runs a sixth of the time, as on a machine far busier than it has cores: it hears of a
  // window's change long after the program made it.
  bool managerHeldBack = false;
};

class Program : public testing::Test {
 protected:
  void SetUp() override { Start({}); }

  void Start(const Screen& screen) {
    CopyProgramData(folder_.path());
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/../tarvo", folder_.filePath("tarvo")));

    // The server needs nothing but its path. With a home, it would be ended with what the test started on it.
    environment_ = FreshEnvironment(folder_.path());
    QProcessEnvironment serving;
    serving.insert("PATH", environment_.value("PATH"));
    server_.setProcessEnvironment(serving);
    server_.Start("Xvfb", {"-displayfd", "1", "-screen", "0", screen.size + "x24", "-noreset"});
    ASSERT_TRUE(server_.waitForReadyRead(kPatienceMs)) << server_.readAllStandardError().toStdString();
    environment_.insert("DISPLAY", ':' + server_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    environment_.insert("QT_SCALE_FACTOR", screen.scale);
    environment_.insert("XDG_CONFIG_HOME", folder_.filePath("settings"));
    connection_ = xcb_connect(environment_.value("DISPLAY").toLatin1(), nullptr);
    ASSERT_FALSE(xcb_connection_has_error(connection_));
    if (screen.watchPlaces) {
      const uint32_t notices = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
      xcb_change_window_attributes(connection_, Root(), XCB_CW_EVENT_MASK, &notices);
      xcb_flush(connection_);
    }

    if (screen.windowManager) {
      managerName_ = screen.windowManager->name;
      manager_.setProcessEnvironment(environment_);
      manager_.setStandardOutputFile(QProcess::nullDevice());
      manager_.setStandardErrorFile(folder_.filePath("window manager.log"));
      manager_.Start("dbus-run-session",
                     QStringList{"--", screen.windowManager->program} + screen.windowManager->arguments);
      ASSERT_TRUE(Await([&] { return !Property(Root(), "_NET_SUPPORTING_WM_CHECK").empty(); }))
          << managerName_ << " does not run";
      if (screen.managerHeldBack && manager_.processId() > 0) HoldBack(manager_.processId());
    }

    tarvo_.setProcessEnvironment(environment_);
    tarvo_.setProcessChannelMode(readsErrors_ ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    tarvo_.Start(folder_.filePath("tarvo"), QStringList(),
                 threads_ ? RunAsAUserOfNothingElse(*threads_) : std::function<void()>([limits = limits_] {
                   BoundAddressSpace();
                   for (auto [resource, limit] : limits) {
                     rlimit held{};
                     getrlimit(resource, &held);  // A ceiling above the caller's own cannot be had.
                     limit.rlim_max = std::min(limit.rlim_max, held.rlim_max);
                     limit.rlim_cur = std::min(limit.rlim_cur, limit.rlim_max);
                     if (setrlimit(resource, &limit) != 0) _exit(126);
                   }
                 }));
  }

  // Lets the program have no more than `threads` threads, as `ulimit -u` does to an ordinary user who runs nothing
  // else. Only root can make such a user.
  void LimitThreads(int threads) { threads_ = threads; }

  // Holds the program to a limit of a resource that any user may lower, as `ulimit` does: of the size of a file it
  // writes (`ulimit -f`), or of the files it may have open (`ulimit -n`), with the ceiling it may raise that to.
  void Limit(int resource, rlim_t limit, rlim_t ceiling) { limits_.push_back({resource, {limit, ceiling}}); }

  // Keeps what the program writes to its standard error for the test to read, rather than passing it on.
  void ReadErrors() { readsErrors_ = true; }

  // Ends everything that the test started, and whatever that started in turn, even in a session of its own, as
  // fluxbox's wallpaper setter does with the message that it failed. A window manager has nothing to save, and
  // fluxbox may never end when asked to: it talks to the display from its signal handler, which waits for the lock
  // that the call it interrupted holds.
  void TearDown() override {
    if (holdingBack_.joinable()) {
      holdingBack_.request_stop();
      holdingBack_.join();
    }
    QStringList left = tarvo_.End(true) + manager_.End(false);
    if (environment_.contains("HOME")) left += EndEveryProcessWith("HOME", environment_.value("HOME"));
    if (connection_) xcb_disconnect(connection_);
    left += server_.End(true);
    EXPECT_THAT(left, testing::IsEmpty()) << "still running";
  }

  // Waits for the window whose title matches, gives it the focus as a window manager would, and sends it `input`.
  bool InWindow(const QString& title, const QStringList& input) {
    return Await([&] { return !(window_ = WindowsTitled(title).value(0)).isEmpty(); }) && InWindowNamed(window_, input);
  }

  // The same for the window that the window manager gave this number.
  bool InWindowNamed(const QString& window, const QStringList& input) {
    window_ = window;
    return Xdotool({"windowfocus", "--sync", window_}) && (input.isEmpty() || Xdotool(input));
  }

  // The same for a prompt, which the input must close. Its frame must be on the screen and centred first.
  bool InPrompt(const QString& title, const QStringList& input) {
    if (!InWindow(title, {})) return false;
    ExpectOnTheScreen(title);
    ExpectCentred(title);
    return InWindowNamed(window_, input) && Await([&] { return !WindowsTitled(title).contains(window_); });
  }

  // Waits for the window whose title matches, and takes it as the window last given input, giving it nothing: one that
  // is shown for a moment only, as the splash, may be gone before input reaches it.
  bool Sees(const QString& title) {
    return Await([&] { return !(window_ = WindowsTitled(title).value(0)).isEmpty(); });
  }

  // Types a name into a file dialog, whose frame must be on the screen. Where a list of the names that it may complete
  // pops up, that list takes a Return of its own.
  bool InFileDialog(const QString& title, const QString& name) {
    if (!InWindow(title, {})) return false;
    ExpectOnTheScreen(title);
    ExpectCentred(title);
    if (!InWindowNamed(window_, {"type", name})) return false;
    for (int tries = 0; tries < 3; ++tries) {
      // The list follows the typing at once, unless the folder is still being read.
      Await([&] { return CompletionsShown() || !IsMapped(); }, kMomentMs);
      if (!IsMapped()) return true;
      bool listed = CompletionsShown();
      if (!Xdotool({"key", "Return"})) return false;
      if (!Await([&] {
            listed = listed || CompletionsShown();
            return !IsMapped() || (listed && !CompletionsShown());
          })) {
        return false;
      }
      if (!IsMapped()) return true;
    }
    return false;
  }

  // Waits for the window manager to put another window than `other` in front; input then goes to that one. A window
  // manager that has not yet heard that a prompt closed (xfwm4 on a busy machine) still names it as the active window
  // once it is unmapped, or gone: only a window that is shown counts.
  bool InFrontOf(const QString& other) {
    return Await([&] {
      const std::vector<uint32_t> active = Property(Root(), "_NET_ACTIVE_WINDOW");
      if (active.empty() || active[0] == 0 || QString::number(active[0]) == other) return false;
      window_ = QString::number(active[0]);
      return IsMapped();
    });
  }

  // Sends `input` to the window last given input, which it must close.
  bool Closes(const QStringList& input) {
    return Xdotool({"windowfocus", "--sync", window_}) && Xdotool(input) && Await([&] { return !IsMapped(); });
  }

  struct Hints {
    std::optional<uint32_t> functions, decorations;  // Nothing where the window leaves them to the window manager.
  };

  // What the window last given input tells its window manager that it may do and show.
  Hints WindowHints() const {
    const std::vector<uint32_t> values = Property(window_.toUInt(), "_MOTIF_WM_HINTS");
    Hints hints;
    if (values.size() >= 3) {
      if (values[0] & 1) hints.functions = values[1];
      if (values[0] & 2) hints.decorations = values[2];
    }
    return hints;
  }

  bool IsMaximized() const {
    const std::vector<uint32_t> state = Property(window_.toUInt(), "_NET_WM_STATE");
    const auto holds = [&state, this](std::string_view name) {
      return std::ranges::find(state, Atom(name)) != state.end();
    };
    return holds("_NET_WM_STATE_MAXIMIZED_VERT") && holds("_NET_WM_STATE_MAXIMIZED_HORZ");
  }

  // A window shown maximised is mapped at its normal size, and maximised a moment later.
  bool BecomesMaximized() {
    return Await([this] { return IsMaximized(); }, kMomentMs);
  }

  // The frame that the window manager put around the window last given input; none before it is framed.
  std::optional<QRect> Frame() const { return FrameOfWindow(window_); }

  // The same for any window.
  std::optional<QRect> FrameOfWindow(const QString& window) const {
    // Left, right, top and bottom; nothing around it where no window manager runs.
    std::vector<uint32_t> frame = Property(window.toUInt(), "_NET_FRAME_EXTENTS");
    if (frame.empty() && Property(Root(), "_NET_SUPPORTING_WM_CHECK").empty()) frame.assign(4, 0);
    if (frame.empty() && unannouncedFrames_) return TopLevelAround(window.toUInt());
    auto* place = xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window.toUInt(), Root(), 0, 0), nullptr);
    auto* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window.toUInt()), nullptr);
    std::optional<QRect> framed;
    if (frame.size() == 4 && place && size) {
      framed = QRect(place->dst_x, place->dst_y, size->width, size->height)
                   .marginsAdded(QMargins(int(frame[0]), int(frame[2]), int(frame[1]), int(frame[3])));
    }
    std::free(place);
    std::free(size);
    return framed;
  }

  // Where the window manager announces no frame, the window that it put around the program's is the frame.
  void TakeFramesFromTheWindowTree() { unannouncedFrames_ = true; }

  QRect ScreenRect() const {
    const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    return {0, 0, screen.width_in_pixels, screen.height_in_pixels};
  }

  bool FrameOnTheScreen() const {
    const std::optional<QRect> frame = Frame();
    return frame && ScreenRect().contains(*frame);
  }

  // A window that grows after it is shown is fitted again once its layout has run: the window system has its new size
  // before its new place, so for that moment its frame may reach past the screen. It then settles on the screen and
  // stays there while it is watched.
  void ExpectSettlesOnTheScreen(const QString& name) {
    if (!Await([this] { return IsMapped() && FrameOnTheScreen(); }, kMomentMs)) {
      const QRect frame = Frame().value_or(QRect());
      ADD_FAILURE() << name.toStdString() << "'s frame stays at " << frame.x() << ',' << frame.y() << ' '
                    << frame.width() << 'x' << frame.height() << ", off the screen";
      return;
    }
    ExpectOnTheScreen(name);
  }

  // Whether the frame of the window last given input grows taller than `before` within a moment.
  bool GrowsTallerThan(const QRect& before) {
    return Await([&] { return Frame().value_or(QRect()).height() > before.height(); }, kMomentMs);
  }

  // Once the window manager has framed the window last given input, its frame lies on the screen, and stays there
  // while it is watched: a window that is off the screen for a moment, and is then moved onto it, fails.
  void ExpectOnTheScreen(const QString& name) {
    if (!Await([this] { return IsMapped() && Frame(); }, kMomentMs)) {
      ADD_FAILURE() << name.toStdString() << " is never framed";
      return;
    }
    for (const QDeadlineTimer deadline(kWatchMs); !deadline.hasExpired(); QThread::msleep(kLookMs)) {
      if (!IsMapped()) return;
      const QRect frame = Frame().value_or(QRect());
      if (ScreenRect().contains(frame)) continue;
      ADD_FAILURE() << name.toStdString() << "'s frame at " << frame.x() << ',' << frame.y() << ' ' << frame.width()
                    << 'x' << frame.height() << " is not on the screen";
      return;
    }
  }

  // The frame of a prompt, the window last given input, is centred over the frame of the window that it stands over,
  // or over the screen where it stands over none, within `mostOff` pixels. A prompt is no larger than the room, so that
  // it can be.
  void ExpectCentred(const QString& name, int mostOff = kMostOffCentre) {
    std::vector<uint32_t> over;
    std::optional<QRect> parent, frame;
    const bool framed = Await(
        [&] {
          over = Property(window_.toUInt(), "WM_TRANSIENT_FOR");
          parent = over.empty() ? ScreenRect() : FrameOfWindow(QString::number(over[0]));
          frame = Frame();
          return parent && frame;
        },
        kMomentMs);
    if (!framed) {
      ADD_FAILURE() << name.toStdString() << (frame ? "" : " is not framed") << (parent ? "" : " stands over ")
                    << (parent ? "" : QString::number(over.empty() ? 0 : over[0], 16).toStdString())
                    << (parent ? "" : ", a window that is not framed");
      return;
    }
    parent = parent->intersected(ScreenRect());
    const QPoint off = frame->center() - parent->center();
    // By default, where the prompt had to be moved into the room, by the difference between the frame's top and bottom
    // at most.
    EXPECT_TRUE(std::abs(off.x()) <= mostOff && std::abs(off.y()) <= mostOff)
        << name.toStdString() << "'s frame at " << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
        << frame->height() << " is off the centre of " << parent->x() << ',' << parent->y() << ' ' << parent->width()
        << 'x' << parent->height() << " by " << off.x() << ',' << off.y();
  }

  // A maximised window's frame is laid over the work area as its window manager lays it: flush with each edge, or with
  // its borders hidden past every edge alike. A step of resizing that the program never asked for leaves it short at
  // the foot by a pixel where the title makes the height odd.
  void ExpectFillsTheWorkArea(const QString& name) {
    const std::optional<QRect> frame = SteadyFrame();
    const std::vector<uint32_t> area = Property(Root(), "_NET_WORKAREA");
    const QRect work = area.size() >= 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : ScreenRect();
    ASSERT_TRUE(frame) << name.toStdString() << " never settles";
    const int left = work.left() - frame->left(), top = work.top() - frame->top();
    const int right = frame->x() + frame->width() - work.x() - work.width();
    const int bottom = frame->y() + frame->height() - work.y() - work.height();
    EXPECT_TRUE(left == top && right == top && bottom == top)
        << name.toStdString() << "'s frame at " << frame->x() << ',' << frame->y() << ' ' << frame->width() << 'x'
        << frame->height() << " past the work area " << work.x() << ',' << work.y() << ' ' << work.width() << 'x'
        << work.height() << " by " << left << ", " << top << ", " << right << " and " << bottom;
  }

  // A window restored to a size of its own, not one that fills the screen, and so not one that was fitted to the screen
  // before its window manager had given it back its size. A window manager may give back the height and the width
  // one after the other.
  void ExpectNarrowerThanTheScreen(const QString& name) {
    const int widest = ScreenRect().width() * 31 / 32;
    if (Await([&] { return Frame().value_or(QRect()).width() <= widest; }, kMomentMs)) return;
    const QRect frame = Frame().value_or(QRect());
    ADD_FAILURE() << name.toStdString() << "'s frame at " << frame.x() << ',' << frame.y() << ' ' << frame.width()
                  << 'x' << frame.height() << " is as wide as the screen";
  }

  // Un-maximises the window last given input as its title bar's button would, and waits for the window manager to give
  // it another frame and to leave it there. A window manager may give back the height and the width one after the
  // other. False where the frame stays as it was.
  bool Restores() {
    // The state may be announced before the maximised frame is given.
    const std::optional<QRect> maximised = SteadyFrame();
    if (!maximised) return false;
    constexpr uint32_t kRemove = 0;
    SendToWindowManager("_NET_WM_STATE", {kRemove, Atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                          Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), kFromAnApplication});
    if (!Await([this] { return !IsMaximized(); })) return false;
    if (!Await([&] { return Frame() != maximised; }, kMomentMs)) return false;
    return SteadyFrame().has_value();
  }

  // The frame of the window last given input once it has not changed for a while; none where it never settles.
  std::optional<QRect> SteadyFrame() {
    std::optional<QRect> last = Frame();
    QDeadlineTimer steady(kSteadyMs);
    const bool settled = Await([&] {
      if (const std::optional<QRect> now = Frame(); now != last) {
        last = now;
        steady.setRemainingTime(kSteadyMs);
      }
      return steady.hasExpired();
    });
    return settled ? last : std::nullopt;
  }

  // Whether the window last given input is modal.
  bool IsModal() const {
    return std::ranges::count(Property(window_.toUInt(), "_NET_WM_STATE"), Atom("_NET_WM_STATE_MODAL")) > 0;
  }

  // Asks the window manager to close the window last given input, as its title bar's close button would.
  void AskToClose() { SendToWindowManager("_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromAnApplication}); }

  bool ClosesFromItsFrame() {
    AskToClose();
    return Await([&] { return !IsMapped(); });
  }

  // The window that stands for the window last given input on the screen: the frame that its window manager put
  // around it, else the window itself.
  uint32_t OnTheScreen() const {
    uint32_t window = window_.toUInt();
    for (;;) {
      auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
      const uint32_t parent = tree ? tree->parent : Root();
      std::free(tree);
      if (parent == Root() || parent == XCB_WINDOW_NONE) return window;
      window = parent;
    }
  }

  // Each place at which the window that stands on the screen as `onTheScreen` has been seen there since the program
  // started: every map and change of it while it was mapped.
  std::vector<QRect> PlacesShown(uint32_t onTheScreen) {
    for (xcb_generic_event_t* event; (event = xcb_poll_for_event(connection_)); std::free(event)) {
      switch (event->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: {
          const auto& change = *reinterpret_cast<xcb_configure_notify_event_t*>(event);
          placed_[change.window] = QRect(change.x, change.y, change.width, change.height);
          if (mapped_.contains(change.window)) shown_[change.window].push_back(placed_[change.window]);
          break;
        }
        case XCB_MAP_NOTIFY: {
          const uint32_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
          mapped_.insert(window);
          if (placed_.contains(window)) shown_[window].push_back(placed_[window]);
          break;
        }
        case XCB_UNMAP_NOTIFY: mapped_.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window); break;
      }
    }
    return shown_[onTheScreen];
  }

  // The window last given input.
  const QString& Current() const { return window_; }

  bool IsShown(const QString& title) {
    QThread::msleep(500);
    return WindowsTitled(title).contains(window_);
  }

  QTemporaryDir folder_;
  SessionProcess tarvo_;

 private:
  // What the program runs as before it is loaded. The limit counts every thread of the user, whatever process it is
  // in: the user is this test's own.
  std::function<void()> RunAsAUserOfNothingElse(int threads) {
    const uid_t user = 1'900'000'000 + getpid();
    const std::filesystem::path folder = folder_.path().toStdString();
    EXPECT_EQ(lchown(folder.c_str(), user, user), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      EXPECT_EQ(lchown(entry.path().c_str(), user, user), 0) << entry.path();
    return [user, threads] {
      const rlimit limit{.rlim_cur = rlim_t(threads), .rlim_max = rlim_t(threads)};
      if (setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0 || setrlimit(RLIMIT_NPROC, &limit) != 0)
        _exit(126);
      BoundAddressSpace();
    };
  }

  // A program that has been started and has ended shows nothing more; a window manager that has ended frames
  // nothing more, and what it said is why.
  bool Await(const std::function<bool()>& condition, int patienceMs = kPatienceMs) {
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(100)) {
      if (condition()) return true;
      if (tarvo_.HasEnded()) {
        ADD_FAILURE() << "The program has ended, with " << tarvo_.exitCode();
        return false;
      }
      if (manager_.HasEnded()) {
        QFile said(folder_.filePath("window manager.log"));
        said.open(QIODevice::ReadOnly);
        const bool started = manager_.error() != QProcess::FailedToStart;
        ADD_FAILURE() << managerName_ << " has ended, with " << manager_.exitCode() << ", and said:\n"
                      << (started ? said.readAll() : manager_.errorString()).toStdString();
        return false;
      }
    }
    return false;
  }

  // A list that the program has popped up, other than a tooltip.
  bool CompletionsShown() const {
    auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, Root()), nullptr);
    bool shown = false;
    for (int i = 0; tree && !shown && i < xcb_query_tree_children_length(tree); ++i) {
      const xcb_window_t window = xcb_query_tree_children(tree)[i];
      auto* attributes =
          xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
      shown = attributes && attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
              Text(window, "WM_CLASS").startsWith("tarvo") &&
              !std::ranges::count(Property(window, "_NET_WM_WINDOW_TYPE"), Atom("_NET_WM_WINDOW_TYPE_TOOLTIP"));
      std::free(attributes);
    }
    std::free(tree);
    return shown;
  }

  QStringList WindowsTitled(const QString& title) {
    return SplitLines(Xdotool({"search", "--onlyvisible", "--name", title}).value_or(""));
  }

  bool IsMapped() const {
    auto* attributes =
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window_.toUInt()), nullptr);
    const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return mapped;
  }

  uint32_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

  // The rectangle of the window's ancestor that is a child of the root; none where the window is gone.
  std::optional<QRect> TopLevelAround(uint32_t window) const {
    for (int depth = 0; depth < 16; ++depth) {
      auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
      if (!tree) return std::nullopt;
      const uint32_t parent = tree->parent;
      std::free(tree);
      if (parent != Root()) {
        window = parent;
        continue;
      }
      auto* size = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
      std::optional<QRect> rect;
      if (size)
        rect = QRect(size->x, size->y, size->width + 2 * size->border_width, size->height + 2 * size->border_width);
      std::free(size);
      return rect;
    }
    return std::nullopt;
  }

  xcb_atom_t Atom(std::string_view name) const {
    auto* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }

  // A property of 32-bit values; none where the window has no such property.
  std::vector<uint32_t> Property(uint32_t window, std::string_view name) const {
    constexpr uint32_t kMostValues = 64;
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_ATOM_ANY, 0, kMostValues), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
      const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      values.assign(first, first + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
  }

  // A property of 8-bit characters; empty where the window has no such property.
  QString Text(uint32_t window, std::string_view name) const {
    constexpr uint32_t kMostWords = 64;
    auto* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_ATOM_ANY, 0, kMostWords), nullptr);
    QString text;
    if (reply && reply->format == 8) {
      text = QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return text;
  }

  static constexpr uint32_t kFromAnApplication = 1;

  // A request about the window last given input, as a pager or a title bar's button makes it.
  void SendToWindowManager(std::string_view request, std::initializer_list<uint32_t> data) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window_.toUInt();
    message.type = Atom(request);
    std::ranges::copy(data, message.data.data32);
    xcb_send_event(connection_, 0, Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
  }

  // What it prints, when it succeeds.
  std::optional<QString> Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(kPatienceMs) || tool.exitCode() != 0) return {};
    return tool.readAllStandardOutput();
  }

  // Stops the session that `leader` leads for most of each moment, until the test ends.
  void HoldBack(pid_t leader) {
    holdingBack_ = std::jthread([leader](const std::stop_token& stop) {
      while (!stop.stop_requested()) {
        kill(-leader, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::milliseconds(170));
        kill(-leader, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
      }
    });
  }

  SessionProcess server_, manager_;
  std::jthread holdingBack_;
  std::string managerName_;
  xcb_connection_t* connection_ = nullptr;
  QProcessEnvironment environment_;
  QString window_;
  std::optional<int> threads_;
  bool unannouncedFrames_ = false;
  std::vector<std::pair<int, rlimit>> limits_;
  bool readsErrors_ = false;
  // What the screen has shown of each window that stands on it: where it was placed, whether it is mapped, and each
  // place at which it was seen.
  std::map<uint32_t, QRect> placed_;
  std::set<uint32_t> mapped_;
  std::map<uint32_t, std::vector<QRect>> shown_;
};

// The harness's own guard: a window manager that ends at once fails the test in seconds, with what it said.
class ProgramUnderAWindowManagerThatEnds : public Program {
 protected:
  void SetUp() override {}
};

TEST_F(ProgramUnderAWindowManagerThatEnds, FailsInSecondsWithWhatItSaid) {
  testing::TestPartResultArray failures;
  QElapsedTimer took;
  took.start();
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    Start({.windowManager = WindowManager{"the stand-in", "sh", {"-c", "echo 'Cannot take the screen' >&2; exit 3"}}});
  }
  EXPECT_LT(took.elapsed(), 10'000) << "it waited for a window manager that had ended";
  std::string said;
  for (int at = 0; at < failures.size(); ++at) said += failures.GetTestPartResult(at).message();
  EXPECT_THAT(said, testing::HasSubstr("the stand-in has ended, with 3"));
  EXPECT_THAT(said, testing::HasSubstr("Cannot take the screen"));
  EXPECT_THAT(said, testing::HasSubstr("the stand-in does not run"));
}

// The process whose command line is `commandLine`, once it has started; empty where none starts.
QString Running(const QString& commandLine) {
  for (const QDeadlineTimer deadline(kMomentMs); !deadline.hasExpired(); QThread::msleep(kLookMs)) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      QFile line("/proc/" + entry + "/cmdline");
      if (line.open(QIODevice::ReadOnly) && line.readAll().replace('\0', ' ').trimmed() == commandLine.toLatin1())
        return entry;
    }
  }
  return {};
}

// What a program starts and leaves, as a bus leaves the services that it starts, ends with it, and is reaped.
TEST(SessionProcess, EndsWhatItsProgramStartedAndLeft) {
  const QString left = QString("sleep %1").arg(1'000'000 + getpid()), own = left + '1';
  SessionProcess process;
  process.Start("sh", {"-c", QString("(%1 &); exec %2").arg(left, own)});
  const QString leftOne = Running(left);
  ASSERT_FALSE(leftOne.isEmpty()) << "the program started nothing";
  ASSERT_FALSE(Running(own).isEmpty());
  EXPECT_THAT(process.End(true), testing::IsEmpty());
  EXPECT_FALSE(QDir("/proc/" + leftOne).exists()) << "what it left is still there";
  EXPECT_EQ(process.state(), QProcess::NotRunning);
}

// What leaves the session as well ends with every process that has the test's own setting.
TEST(SessionProcess, EndsWhatLeftItsSessionByItsEnvironment) {
  const QString mark = QString::number(getpid()), alone = QString("sleep %1").arg(2'000'000 + getpid());
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  environment.insert("TARVO_TEST_MARK", mark);
  SessionProcess process;
  process.setProcessEnvironment(environment);
  process.Start("sh", {"-c", QString("setsid %1 & exec sleep 600").arg(alone)});
  const QString aloneOne = Running(alone);
  ASSERT_FALSE(aloneOne.isEmpty()) << "the program started nothing";
  process.End(false);
  ASSERT_TRUE(QDir("/proc/" + aloneOne).exists()) << "it ended with the session that it left";
  EXPECT_THAT(EndEveryProcessWith("TARVO_TEST_MARK", mark), testing::IsEmpty());
  EXPECT_FALSE(QDir("/proc/" + aloneOne).exists()) << "it is still there";
}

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

// Under a limit of threads, as `ulimit -u` holds a user. At 14, an ordinary user's, the graphics driver alone may want
// more threads than that. At 4 and 5, a user whose other programs take a thread or two: beside its first thread, the
// program needs one that paints and two of the window system's, and it paints on fewer threads where there are no more.
class ProgramWithFewThreads : public Program, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can run the program as a user of nothing else";
    LimitThreads(GetParam());
    Start({});
  }
};

TEST_P(ProgramWithFewThreads, OpensAndFitsTheSample) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  ASSERT_TRUE(InPrompt("^Open$", {"type", "town.bal\r"}));
  ASSERT_TRUE(InWindow("town.bal$", {"key", "F2", "F1"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "Return"})) << "The model is fit";
}

INSTANTIATE_TEST_SUITE_P(Limits, ProgramWithFewThreads, testing::Values(4, 5, 14));

// Where the threads that it needs cannot be started, the program neither waits for ever nor shows a window that is
// never drawn: it says why and ends.
class ProgramWithTooFewThreads : public Program, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can run the program as a user of nothing else";
    LimitThreads(GetParam());
    ReadErrors();
    Start({});
  }
};

TEST_P(ProgramWithTooFewThreads, SaysWhyItCannotStartAndEnds) {
  ASSERT_TRUE(tarvo_.waitForFinished(kPatienceMs)) << "The program is still waiting";
  EXPECT_EQ(tarvo_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tarvo_.exitCode(), EXIT_FAILURE);
  const QString said = tarvo_.readAllStandardError();
  EXPECT_TRUE(said.contains("Tarvo cannot start") && said.contains("ulimit -u")) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, ProgramWithTooFewThreads, testing::Values(1, 3));

// Where a file may have no more bytes than a model has (`ulimit -f`), a save fails as on a full disk: the program says
// so, keeps the old file whole and goes on, with the model as it was.
class ProgramWithSmallFiles : public Program {
 protected:
  void SetUp() override {
    Limit(RLIMIT_FSIZE, 50'000, RLIM_INFINITY);
    Start({});
  }
};

TEST_F(ProgramWithSmallFiles, SaysThatASaveFailedAndGoesOn) {
  const QString model = folder_.filePath("samples/town.bal");
  const QByteArray old = ReadFile(model);
  const auto files = [&] { return QDir(folder_.filePath("samples")).entryList(QDir::Files | QDir::Hidden); };
  const QStringList filesBefore = files();
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  ASSERT_TRUE(InPrompt("^Open$", {"type", "town.bal\r"}));
  ASSERT_TRUE(InWindow("town.bal$", {"key", "F2", "F1"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "Return"})) << "The model is fit";
  ASSERT_TRUE(InWindow("town.bal$", {"key", "F9"}));
  // Where a prompt stands is for the placement's tests to judge.
  ASSERT_TRUE(InWindow("^Error$", {}) && Closes({"key", "Return"})) << "The save failed";
  EXPECT_TRUE(ReadFile(model) == old);
  EXPECT_EQ(files(), filesBefore);
  ASSERT_TRUE(InWindow("town.bal$", {"key", "alt+f", "a"}));
  ASSERT_TRUE(InFileDialog("^Save As$", folder_.filePath("samples/copy.bal")));
  ASSERT_TRUE(InWindow("^Error$", {}) && Closes({"key", "Return"})) << "Save As failed";
  EXPECT_EQ(files(), filesBefore);
  ASSERT_TRUE(InWindow("town.bal$", {"key", "alt+f", "q"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "alt+n"})) << "Save? The fit is still there to save";
  ASSERT_TRUE(tarvo_.waitForFinished(kPatienceMs));
  EXPECT_EQ(tarvo_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tarvo_.exitCode(), 0);
}

// At a limit of open files (`ulimit -n`) that leaves Qt too few, it would end, crash or wait for ever in a file
// dialog; the program raises a limit below its ceiling, and where that is not enough, it says why and ends.
struct FileLimit {
  rlim_t limit, ceiling;
};
void PrintTo(const FileLimit& files, std::ostream* out) { *out << files.limit << " of " << files.ceiling; }

class ProgramWithFewFiles : public Program, public testing::WithParamInterface<FileLimit> {
 protected:
  void SetUp() override {
    Limit(RLIMIT_NOFILE, GetParam().limit, GetParam().ceiling);
    Start({});
  }
};

TEST_P(ProgramWithFewFiles, OpensFitsAndSavesTheSample) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  const QString main = Current();
  ASSERT_TRUE(InPrompt("^Open$", {"type", "town.bal\r"}));
  ASSERT_TRUE(InWindow("town.bal$", {"key", "F2", "F1"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "Return"})) << "The model is fit";
  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+f", "i", "s", "d"}));
  ASSERT_TRUE(InFileDialog("^Open Sector Table$", "import/sectors.dbf"));
  ASSERT_TRUE(InWindow("^Tarvo - Import dBase$", {"key", "Escape"})) << "The table is shown";
  ASSERT_TRUE(InWindowNamed(main, {"key", "F9", "alt+f", "q"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "alt+n"})) << "Save?";
  ASSERT_TRUE(tarvo_.waitForFinished(kPatienceMs));
  EXPECT_EQ(tarvo_.exitCode(), 0);
  EXPECT_FALSE(ReadFile(folder_.filePath("samples/town.bal")) == ReadFile(ProjectFile("data/samples/town.bal")))
      << "The fit was saved";
}

// A limit with room for the files that the program needs beside those that it may have been given as it started,
// and one that it raises.
INSTANTIATE_TEST_SUITE_P(Limits, ProgramWithFewFiles, testing::Values(FileLimit{144, 144}, FileLimit{12, 4096}));

class ProgramWithTooFewFiles : public Program, public testing::WithParamInterface<rlim_t> {
 protected:
  void SetUp() override {
    Limit(RLIMIT_NOFILE, GetParam(), GetParam());
    ReadErrors();
    Start({});
  }
};

TEST_P(ProgramWithTooFewFiles, SaysWhyItCannotStartAndEnds) {
  ASSERT_TRUE(tarvo_.waitForFinished(kPatienceMs)) << "The program is still waiting";
  EXPECT_EQ(tarvo_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tarvo_.exitCode(), EXIT_FAILURE);
  const QString said = tarvo_.readAllStandardError();
  EXPECT_TRUE(said.contains("Tarvo cannot start") && said.contains("ulimit -n")) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Limits, ProgramWithTooFewFiles, testing::Values(10, 12, 13, 64));

TEST_F(Program, TheChainPickerHasNoControlBoxAndOnlyItsButtonClosesIt) {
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

// With no window manager, nothing frames a window, and a window stands where the program asks: the splash stands at
// the centre of the screen and a prompt at the centre of the window under it, to the pixel. The splash stood 12
// pixels low, below a frame that was only assumed, and Qt's own properties dialog 40 pixels high, where Qt put it.
TEST_F(Program, CentresPromptsWhereNoWindowManagerFramesThem) {
  ASSERT_TRUE(Sees("^Welcome to Tarvo"));
  ExpectCentred("The splash", 1);
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "p"}));
  ASSERT_TRUE(InWindow("^Print$", {}));
  ExpectCentred("The printer dialog", 1);
  ASSERT_TRUE(InWindowNamed(Current(), {"key", "alt+r"}));
  ASSERT_TRUE(InWindow("^Printer Properties$", {}));
  ExpectOnTheScreen("The printer's properties");
  ExpectCentred("The printer's properties", 1);
}

// i3 announces no frame, and puts a window's frame where the program asked for the contents as it maps the window.
// With its title of 18 pixels, prompts stood about 20 pixels below the centre, and the printer's properties shown again
// after "Options >>" ended at 740 on the screen of 720.
class ProgramUnderAWindowManagerThatAnnouncesNoFrame : public Program {
 protected:
  void SetUp() override {
    TakeFramesFromTheWindowTree();
    const QString configured = "printf '# i3 config file (v4)\\nfont pango:monospace 8\\n' > \"$HOME/i3.config\"";
    Start({.windowManager = WindowManager{"i3", "sh", {"-c", configured + " && exec i3 -c \"$HOME/i3.config\""}},
           .scale = "1.5"});
  }
};

TEST_F(ProgramUnderAWindowManagerThatAnnouncesNoFrame, CentresPromptsAndKeepsThemOnTheScreen) {
  // The frame found of the main window, which i3 tiles over the whole screen, leaves a pixel or two to rounding.
  constexpr int kMostOff = 3;
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "p"}));
  ASSERT_TRUE(InWindow("^Print$", {}));
  const QString printer = Current();
  ExpectOnTheScreen("The printer dialog");
  ExpectCentred("The printer dialog", kMostOff);
  for (const char* showing : {"first", "after Options >>"}) {
    SCOPED_TRACE(showing);
    ASSERT_TRUE(InWindowNamed(printer, {"key", "alt+r"}));
    ASSERT_TRUE(InWindow("^Printer Properties$", {}));
    ExpectOnTheScreen("The printer's properties");  // As tall as the room, it cannot be centred over the dialog.
    ASSERT_TRUE(Closes({"key", "Escape"}));
    ASSERT_TRUE(InWindowNamed(printer, {"key", "alt+o"}));
  }
}

// At a fractional scale, on a screen as small as the program allows.
class ProgramUnder : public Program, public testing::WithParamInterface<WindowManager> {
 protected:
  void SetUp() override { Start({.windowManager = GetParam(), .scale = "1.5"}); }

  // metacity maximises no modal dialog, by its own policy.
  bool MaximisesTheWindow() const { return GetParam().name != std::string_view("metacity") || !IsModal(); }

  // The printer dialog, opened from the main window, stays on the screen and centred as it shows its options.
  void ExpectThePrinterDialogShowsItsOptions() {
    ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "p"}));
    ASSERT_TRUE(InWindow("^Print$", {}));
    ExpectOnTheScreen("The printer dialog");
    ExpectCentred("The printer dialog");
    const std::optional<QRect> collapsed = SteadyFrame();
    ASSERT_TRUE(collapsed);
    ASSERT_TRUE(InWindowNamed(Current(), {"key", "alt+o"}));
    // On a busy machine the key may be a while in coming: the dialog is watched once it has grown.
    ASSERT_TRUE(GrowsTallerThan(*collapsed)) << "The options are never shown";
    ExpectSettlesOnTheScreen("The printer dialog with its options");
    ExpectCentred("The printer dialog with its options");
    ASSERT_TRUE(Closes({"key", "Escape"}));
  }

  // A form whose title bar offers no button: it tells the window manager so, a window manager's own way of closing
  // windows leaves it open, and its title bar is on the screen. Esc then cancels it.
  void ExpectNoControlBox(const QString& form) {
    const auto [functions, decorations] = WindowHints();
    ASSERT_TRUE(functions && decorations) << form.toStdString();
    EXPECT_EQ(*functions & (kMinimize | kMaximize | kClose), 0u) << form.toStdString();
    EXPECT_EQ(*decorations & (kMenuBox | kMinimizeBox | kMaximizeBox), 0u) << form.toStdString();
    ASSERT_TRUE(InWindow(form, {}));
    AskToClose();
    ASSERT_TRUE(IsShown(form)) << form.toStdString() << " was closed from its frame";
    ExpectOnTheScreen(form);
    ASSERT_TRUE(Closes({"key", "Escape"})) << form.toStdString();
  }
};

// The window managers that the program is tried under. xfwm4 would otherwise composite, which Xvfb cannot.
const auto kWindowManagers = testing::Values(WindowManager{"icewm", "icewm"}, WindowManager{"openbox", "openbox"},
                                             WindowManager{"fluxbox", "fluxbox"},
                                             WindowManager{"xfwm4", "xfwm4", {"--replace", "--compositor=off"}},
                                             WindowManager{"metacity", "metacity", {"--replace"}});

std::string NameOfManager(const testing::TestParamInfo<WindowManager>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(WindowManagers, ProgramUnder, kWindowManagers, NameOfManager);

// A window manager slow to hear that a prompt has closed names it as the active window for a while after it is gone.
// Seen with xfwm4 4.18.0 at a load of 27 on 15 cores.
class ProgramUnderABusyWindowManager : public Program {
 protected:
  void SetUp() override {
    Start({.windowManager = WindowManager{"xfwm4", "xfwm4", {"--replace", "--compositor=off"}},
           .scale = "1.5",
           .managerHeldBack = true});
  }
};

TEST_F(ProgramUnderABusyWindowManager, AWindowShownMaximisedAfterAPromptIsMaximised) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  const QString main = Current();
  EXPECT_TRUE(BecomesMaximized()) << "the main window";
  ASSERT_TRUE(InFileDialog("^Open$", "town.bal"));
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(InWindowNamed(main, {"key", "alt+f", "Up", "Up", "Up", "Return"}));  // Save Forecast Info.
    ASSERT_TRUE(InPrompt("^Save forecast File$", {"key", "Escape"}));
    ASSERT_TRUE(InWindowNamed(main, {"key", "F3"}));
    ASSERT_TRUE(InFrontOf(main));
    EXPECT_TRUE(BecomesMaximized()) << "the path";
    ASSERT_TRUE(ClosesFromItsFrame());
  }
}

TEST_P(ProgramUnder, TheMainWindowAndItsDisplaysOpenMaximisedRestoreWithinTheScreenAndPromptsKeepTheirFramesOnIt) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  const QString main = Current();
  EXPECT_TRUE(BecomesMaximized()) << "the main window";
  ASSERT_TRUE(InFileDialog("^Open$", "town.bal"));
  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+f", "Up", "Up", "Up", "Return"}));  // Save Forecast Info.
  ASSERT_TRUE(InPrompt("^Save forecast File$", {"key", "Escape"}));

  struct Display {
    const char* name;
    QStringList command;
    QString prompt = {};
    QStringList answer = {};
    QString file = {};  // The answer where the prompt is a file dialog.
  };
  const QStringList groups = {"key", "alt+d", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"};
  const Display displays[] = {
      {"path", {"key", "F3"}},
      {"share", {"key", "F4"}},
      {"groups", groups},
      {"graph", {"key", "alt+g", "p"}, "^Which chains", {"key", "Return"}},
      {"dirt value", {"key", "alt+g", "Up", "Up", "Return"}, "^Choose all facilities", {"type", "*\r"}},
      {"lifestyle weights", {"key", "alt+l"}, "^Select faciilty", {"type", "1\r"}},
      {"dBase table", {"key", "alt+f", "i", "s", "d"}, "^Open Sector Table$", {}, "import/sectors.dbf"},
  };
  for (const auto& [name, command, prompt, answer, file] : displays) {
    ASSERT_TRUE(InWindowNamed(main, command)) << name;
    if (!prompt.isEmpty()) {
      const bool answered = file.isEmpty() ? InPrompt(prompt, answer) : InFileDialog(prompt, file);
      ASSERT_TRUE(answered) << name;
    }
    ASSERT_TRUE(InFrontOf(main)) << name;
    if (MaximisesTheWindow()) {
      EXPECT_TRUE(BecomesMaximized()) << name;
      ASSERT_TRUE(Restores()) << name;
      ExpectOnTheScreen(QString(name) + ", restored,");
      ExpectNarrowerThanTheScreen(QString(name) + ", restored,");
    } else {
      ExpectOnTheScreen(name);
    }
    ASSERT_TRUE(ClosesFromItsFrame()) << name;
  }

  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+r", "Down", "Right", "Down", "Down", "Down", "Return"}));
  ASSERT_TRUE(InWindow("^ User Defined Sector Report$", {}));
  ASSERT_TRUE(IsShown("^ User Defined Sector Report$"));
  ExpectOnTheScreen("User Defined Sector Report");
  ASSERT_TRUE(Closes({"key", "Escape"}));

  ASSERT_TRUE(InWindowNamed(main, {}));
  ASSERT_TRUE(Restores());
  ExpectOnTheScreen("the main window, restored,");
  ExpectNarrowerThanTheScreen("the main window, restored,");
}

TEST_P(ProgramUnder, TheMaximisedMainWindowFillsTheWorkArea) {
  ASSERT_TRUE(InWindow("^Tarvox", {}));
  ASSERT_TRUE(BecomesMaximized());
  ExpectFillsTheWorkArea("the main window");
}

// The printer dialog is Qt's own, and grows by half its height when it shows its options.
TEST_P(ProgramUnder, ThePrinterDialogStaysOnTheScreenWhenItShowsItsOptions) { ExpectThePrinterDialogShowsItsOptions(); }

TEST_P(ProgramUnder, FormsWithoutAControlBoxCannotBeClosedFromTheirFrames) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "n"}));
  const QString main = Current();
  ASSERT_TRUE(InWindow("^New Model$", {}));
  ExpectNoControlBox("^New Model$");

  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+f", "o"}));
  ASSERT_TRUE(InFileDialog("^Open$", "town.bal"));
  const QString correlation = "ctrl+shift+Tab";  // The page is the fifth from the end.
  ASSERT_TRUE(
      InWindowNamed(main, {"key", correlation, correlation, correlation, correlation, correlation, "Tab", "space"}));
  ASSERT_TRUE(InWindow("^Add New Survey Information$", {}));
  ExpectNoControlBox("^Add New Survey Information$");

  ASSERT_TRUE(InWindowNamed(main, {"key", "F3"}));
  ASSERT_TRUE(InFrontOf(main));
  const QString path = Current();
  const QStringList toDeleteBarrier(31, "Tab");  // From the facility field, past the options, to "Del Barr".
  ASSERT_TRUE(InWindowNamed(path, QStringList{"key"} + toDeleteBarrier + QStringList{"space"}));
  ASSERT_TRUE(InWindow("^tarvo select barrier$", {}));
  ExpectNoControlBox("^tarvo select barrier$");
  ASSERT_TRUE(InWindowNamed(path, {}));
  ASSERT_TRUE(ClosesFromItsFrame());

  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+d", "Down", "Down", "Down", "Return"}));
  ASSERT_TRUE(InPrompt("^Fill in the market number", {"key", "Return"}));
  ASSERT_TRUE(InWindow("^Map File Information$", {}));
  ExpectNoControlBox("^Map File Information$");

  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+f", "o"}));
  ASSERT_TRUE(InPrompt("^Tarvo$", {"key", "alt+n"})) << "Save?";
  ASSERT_TRUE(InFileDialog("^Open$", "town.p1"));
  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+r", "Down", "Down", "Down", "Down", "Down", "Down", "Right", "w"}));
  ASSERT_TRUE(InWindow("^Tarvo  - What if$", {}));
  ExpectNoControlBox("^Tarvo  - What if$");
}

// At the scale of 1, on a screen of 1920 x 1080.
class ProgramFullSizeUnder : public ProgramUnder {
 protected:
  void SetUp() override { Start({.windowManager = GetParam(), .size = "1920x1080"}); }
};

INSTANTIATE_TEST_SUITE_P(WindowManagers, ProgramFullSizeUnder, kWindowManagers, NameOfManager);

// The editor moves as Qt's dialog centres itself while it is shown, which takes the maximised state off it and puts it
// back; it is asked for all the same once it is on the screen.
TEST_P(ProgramFullSizeUnder, TheLifestyleWeightsEditorOpensMaximised) {
  ASSERT_TRUE(InWindow("^Tarvox", {"key", "alt+f", "o"}));
  const QString main = Current();
  ASSERT_TRUE(InFileDialog("^Open$", "town.bal"));
  ASSERT_TRUE(InWindowNamed(main, {"key", "alt+l"}));
  ASSERT_TRUE(InPrompt("^Select faciilty", {"type", "1\r"}));
  ASSERT_TRUE(InFrontOf(main));
  if (!MaximisesTheWindow()) GTEST_SKIP() << "metacity maximises no modal dialog";
  EXPECT_TRUE(BecomesMaximized()) << "the lifestyle weights editor";
}

TEST_P(ProgramFullSizeUnder, ThePrinterDialogIsCentredAgainWhenItShowsItsOptions) {
  ExpectThePrinterDialogShowsItsOptions();
}

// Watched from the program's start, at the scale of 1.5.
class ProgramWatchedUnder : public ProgramUnder {
 protected:
  void SetUp() override { Start({.windowManager = GetParam(), .scale = "1.5", .watchPlaces = true}); }
};

INSTANTIATE_TEST_SUITE_P(WindowManagers, ProgramWatchedUnder, kWindowManagers, NameOfManager);

// A window is shown where it will stand, or not at all: the splash's frame is centred on the screen at every place
// at which the screen has shown it, and it never moves once shown. Centred by a frame that was only assumed, it stood
// 3 pixels low as it was mapped under openbox, icewm and fluxbox, and moved up once its frame was announced.
TEST_P(ProgramWatchedUnder, TheSplashIsShownOnlyWhereItStands) {
  ASSERT_TRUE(InWindow("^Welcome to Tarvo", {}));
  const uint32_t frame = OnTheScreen();  // Once hidden, it may be taken out of its frame.
  ExpectCentred("The splash");
  QThread::msleep(kWatchMs);
  const std::vector<QRect> places = PlacesShown(frame);
  ASSERT_FALSE(places.empty()) << "the splash is never seen";
  const auto text = [](const QRect& place) {
    return std::to_string(place.x()) + ',' + std::to_string(place.y()) + ' ' + std::to_string(place.width()) + 'x' +
           std::to_string(place.height());
  };
  // A window manager may round the frame's size by a pixel as it frames the window at a fractional scale.
  constexpr int kRounding = 1;
  for (const QRect& place : places) {
    const QPoint off = place.center() - ScreenRect().center();
    EXPECT_TRUE(std::abs(off.x()) <= kMostOffCentre && std::abs(off.y()) <= kMostOffCentre)
        << "the splash was shown at " << text(place);
    EXPECT_TRUE(std::abs(place.x() - places.back().x()) <= kRounding &&
                std::abs(place.y() - places.back().y()) <= kRounding)
        << "the splash was shown at " << text(place) << " before it stood at " << text(places.back());
  }
}

}  // namespace
}  // namespace tarvo
