#include "desktop/platform/windows/x11_announcements.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "desktop/platform/windows/x11_properties.h"

namespace tarvo {
namespace {

class Announcements : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit Announcements(xcb_connection_t* connection)
      : QObject(qApp),
        connection_(connection),
        frameExtents_(Atom("_NET_FRAME_EXTENTS")),
        state_(Atom("_NET_WM_STATE")),
        supported_(Atom("_NET_SUPPORTED")),
        check_(Atom("_NET_SUPPORTING_WM_CHECK")),
        requestFrame_(Atom("_NET_REQUEST_FRAME_EXTENTS")),
        wmState_(Atom("WM_STATE")),
        skipTaskbar_(Atom("_NET_WM_STATE_SKIP_TASKBAR")),
        skipPager_(Atom("_NET_WM_STATE_SKIP_PAGER")),
        sized_{Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
               Atom("_NET_WM_STATE_FULLSCREEN")} {
    qApp->installNativeEventFilter(this);
  }

  // The filter's own destructor takes it out of the application, which is being destroyed as it deletes this child:
  // by then qApp is null.

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY) return false;
    const auto* notice = static_cast<const xcb_property_notify_event_t*>(message);
    if (notice->atom == supported_ || notice->atom == check_) framing_.reset();
    if (notice->atom == XCB_ATOM_WM_NORMAL_HINTS) TakeOutResizeStep(notice->window);
    if (notice->atom != frameExtents_ && notice->atom != state_) return false;
    QWidget* window = QWidget::find(notice->window);
    Placement* placement = window ? Placement::Find(*window) : nullptr;
    if (!placement) return false;
    // Read as the notice arrives, so that it is the value that the notice is about or a later one.
    if (notice->atom == frameExtents_) {
      if (const auto frame = FrameOfExtents(PropertyOf(notice->window, connection_, frameExtents_, XCB_ATOM_CARDINAL)))
        placement->FrameAnnounced(*frame);
    } else {
      placement->StateAnnounced(StatesOfAtoms(PropertyOf(notice->window, connection_, state_, XCB_ATOM_ATOM), sized_));
    }
    return false;  // Qt reads `_NET_WM_STATE` too.
  }

  // Rewriting the hints is noticed again, and then finds no step. The log tells in which state Qt wrote the step: a
  // window manager that reads the hints before they are rewritten, while it sizes the window, may keep to it.
  void TakeOutResizeStep(xcb_window_t native) const {
    const QWidget* window = QWidget::find(native);
    if (!window || !window->isWindow() || !window->sizeIncrement().isEmpty()) return;
    const auto hints =
        HintsWithoutResizeStep(PropertyOf(native, connection_, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS));
    if (!hints) return;
    const Placement* placement = Placement::Find(*window);
    const QString name = window->objectName().isEmpty() ? window->metaObject()->className() : window->objectName();
    qCDebug(placementLog).noquote() << name << "resize step taken out of the size hints in"
                                    << (placement ? placement::NameOf(placement->held()) : "no placement");
    ReplaceProperty(native, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, *hints);
  }

  Framing WindowManagerFraming() {
    if (!framing_) {
      // A window manager lists what it supports with up to a few hundred atoms.
      constexpr uint32_t kMostSupported = 1024;
      const std::vector<uint32_t> supported =
          PropertyOf(RootWindow(connection_), connection_, supported_, XCB_ATOM_ATOM, kMostSupported);
      framing_ = FramingOf(RootIsRedirected(connection_), supported, frameExtents_);
      framesOnRequest_ =
          *framing_ == Framing::Announced && std::ranges::find(supported, requestFrame_) != supported.end();
      framesOutOfSight_ = *framing_ == Framing::Announced;
      qCDebug(placementLog) << "window manager's framing:"
                            << (*framing_ == Framing::None          ? "no window manager"
                                : *framing_ == Framing::Unannounced ? "frames unannounced"
                                                                    : "frames announced");
    }
    return *framing_;
  }

  // The frame that the window manager will give the window, before the window is on the screen: as it answers a
  // request for it, or else as it frames the window mapped out of sight. One that does neither in time is not asked
  // again, and the frame stays unknown until it is announced after the map.
  std::optional<QMargins> FrameBeforeTheMap(xcb_window_t window) {
    if (WindowManagerFraming() != Framing::Announced) return std::nullopt;
    if (framesOnRequest_) {
      if (auto frame = FrameOnRequest(window)) return frame;
      framesOnRequest_ = false;
      qCDebug(placementLog) << "the window manager does not answer a request for a frame";
    }
    if (!framesOutOfSight_) return std::nullopt;
    if (auto frame = FrameOutOfSight(window)) return frame;
    framesOutOfSight_ = false;
    qCDebug(placementLog) << "the window manager does not tell a frame before the map";
    return std::nullopt;
  }

 private:
  // The window manager sets the property on the window in answer to the request, as soon as it has worked the frame
  // out (openbox 3.6.1, icewm 3.3.1, xfwm4 4.18.0, metacity 3.46.1: within 2 milliseconds). fluxbox 1.3.5 lists the
  // request among what it supports, and never answers it for a window that it does not yet manage.
  std::optional<QMargins> FrameOnRequest(xcb_window_t window) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestFrame_;
    SendToTheWindowManager(request);
    return WithinTheWait(
        [&] { return FrameOfExtents(PropertyOf(window, connection_, frameExtents_, XCB_ATOM_CARDINAL)); });
  }

  // A window mapped iconic is framed by its window manager, which announces the frame, and is kept off the screen
  // and out of the task bar; it is then withdrawn as the ICCCM has a client do it (an unmap, and the same unmap sent
  // to the root), and what the program wrote for it is put back as it was, so that the program's own map finds the
  // window as new. fluxbox 1.3.5 and kwin 5.27.5 frame it so within a few milliseconds, and take no request.
  std::optional<QMargins> FrameOutOfSight(xcb_window_t window) {
    constexpr uint32_t kStateHint = 1u << 1, kIconic = 3;
    constexpr size_t kHintValues = 9;  // Flags, input, initial state, icon pixmap and window, place, mask, group.
    const std::vector<uint32_t> hints = PropertyOf(window, connection_, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    const std::vector<uint32_t> states = PropertyOf(window, connection_, state_, XCB_ATOM_ATOM);
    std::vector<uint32_t> iconic = hints;
    iconic.resize(std::max(iconic.size(), kHintValues));
    iconic[0] |= kStateHint;
    iconic[2] = kIconic;
    ReplaceProperty(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, iconic);
    std::vector<uint32_t> unlisted = states;
    unlisted.insert(unlisted.end(), {skipTaskbar_, skipPager_});
    ReplaceProperty(window, state_, XCB_ATOM_ATOM, unlisted);
    xcb_map_window(connection_, window);
    xcb_flush(connection_);
    const auto frame = WithinTheWait(
        [&] { return FrameOfExtents(PropertyOf(window, connection_, frameExtents_, XCB_ATOM_CARDINAL)); });

    xcb_unmap_window(connection_, window);
    xcb_unmap_notify_event_t unmapped{};
    unmapped.response_type = XCB_UNMAP_NOTIFY;
    unmapped.event = RootWindow(connection_);
    unmapped.window = window;
    SendToTheWindowManager(unmapped);
    // Withdrawn once the window manager has taken it out of its frame or said so in WM_STATE; fluxbox 1.3.5 does the
    // first and leaves WM_STATE iconic, which is taken away here, for Qt would read it as a minimised window.
    const bool withdrawn = WithinTheWait([&]() -> std::optional<bool> {
                             if (ParentOf(window) == RootWindow(connection_)) return true;
                             const std::vector<uint32_t> wmState =
                                 PropertyOf(window, connection_, wmState_, wmState_, 1);
                             return wmState.empty() || wmState[0] == 0 ? std::optional(true) : std::nullopt;
                           }).value_or(false);
    if (withdrawn) xcb_delete_property(connection_, window, wmState_);
    PutBack(window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, hints);
    PutBack(window, state_, XCB_ATOM_ATOM, states);
    xcb_flush(connection_);
    if (!withdrawn) qCDebug(placementLog) << "the window mapped out of sight was not withdrawn in time";
    return withdrawn ? frame : std::nullopt;
  }

  // What `told` gives, once it gives anything, asked again every few milliseconds for at most a tenth of a second.
  template <class Told>
  auto WithinTheWait(const Told& told) -> decltype(told()) {
    constexpr int kMostWaitMs = 100, kPollMs = 2;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      if (auto answer = told()) return answer;
      if (waited.elapsed() >= kMostWaitMs) return {};
      QThread::msleep(kPollMs);
    }
  }

  // The event goes as the 32 bytes that the server sends of every event.
  template <class Event>
  void SendToTheWindowManager(const Event& event) {
    static_assert(sizeof(Event) <= 32 && std::is_trivially_copyable_v<Event>);
    std::array<char, 32> sent{};
    std::memcpy(sent.data(), &event, sizeof(Event));
    xcb_send_event(connection_, 0, RootWindow(connection_),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY, sent.data());
    xcb_flush(connection_);
  }

  xcb_window_t ParentOf(xcb_window_t window) const {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
    free(tree);
    return parent;
  }

  void PutBack(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values) const {
    if (values.empty()) {
      xcb_delete_property(connection_, window, name);
    } else {
      ReplaceProperty(window, name, type, values);
    }
  }

  xcb_connection_t* connection_;
  const xcb_atom_t frameExtents_, state_, supported_, check_, requestFrame_, wmState_, skipTaskbar_, skipPager_;
  const SizedStateAtoms sized_;
  std::optional<Framing> framing_;  // None until asked, and again once the window manager's word changes.
  bool framesOnRequest_ = false;    // It tells a window's frame before the map when asked (with framing_).
  bool framesOutOfSight_ = false;   // It frames a window mapped out of sight in time (with framing_).
};

}  // namespace

void ListenForAnnouncements() {
  xcb_connection_t* connection = X11Connection();
  if (connection && !qApp->findChild<Announcements*>(QString(), Qt::FindDirectChildrenOnly))
    new Announcements(connection);
}

Framing WindowManagerFraming() {
  ListenForAnnouncements();
  auto* announcements = qApp ? qApp->findChild<Announcements*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return announcements ? announcements->WindowManagerFraming() : Framing::Announced;
}

std::optional<QMargins> FrameBeforeTheMap(xcb_window_t window) {
  ListenForAnnouncements();
  auto* announcements = qApp ? qApp->findChild<Announcements*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return announcements ? announcements->FrameBeforeTheMap(window) : std::nullopt;
}

Framing FramingOf(bool redirected, const std::vector<uint32_t>& supported, xcb_atom_t frameExtents) {
  if (!redirected) return Framing::None;
  return std::ranges::find(supported, frameExtents) != supported.end() ? Framing::Announced : Framing::Unannounced;
}

std::optional<std::vector<uint32_t>> HintsWithoutResizeStep(const std::vector<uint32_t>& hints) {
  // Flags first, then the place, the least and most sizes, and the step (ICCCM 4.1.2.3).
  constexpr uint32_t kResizeStep = 1u << 6;
  constexpr size_t kStepWidth = 9, kStepHeight = 10;
  if (hints.size() <= kStepHeight || !(hints[0] & kResizeStep)) return std::nullopt;
  std::vector<uint32_t> without = hints;
  without[0] &= ~kResizeStep;
  without[kStepWidth] = without[kStepHeight] = 0;
  return without;
}

std::optional<QMargins> FrameOfExtents(const std::vector<uint32_t>& extents) {
  if (extents.size() != 4) return std::nullopt;
  return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
}

AnnouncedStates StatesOfAtoms(const std::vector<uint32_t>& held, const SizedStateAtoms& atoms) {
  const auto holds = [&held](xcb_atom_t state) { return std::ranges::find(held, state) != held.end(); };
  return {
      .vertical = holds(atoms.vertical), .horizontal = holds(atoms.horizontal), .fullScreen = holds(atoms.fullScreen)};
}

}  // namespace tarvo

#include "x11_announcements.moc"
