#include "desktop/platform/windows/x11_announcements.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <algorithm>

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
      qCDebug(placementLog) << "window manager's framing:"
                            << (*framing_ == Framing::None          ? "no window manager"
                                : *framing_ == Framing::Unannounced ? "frames unannounced"
                                                                    : "frames announced");
    }
    return *framing_;
  }

  // The window manager sets the property on the window in answer to the request, as soon as it has worked the frame
  // out (openbox 3.6.1, icewm 3.3.1, xfwm4 4.18.0, metacity 3.46.1: within 2 milliseconds). One that does not answer
  // in time leaves the frame unknown until it announces it after the map, and is not asked again: fluxbox 1.3.5 lists
  // the request among what it supports, and never answers it.
  std::optional<QMargins> FrameBeforeTheMap(xcb_window_t window) {
    constexpr int kMostWaitMs = 100, kPollMs = 2;
    if (WindowManagerFraming() != Framing::Announced || !framesOnRequest_) return std::nullopt;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = requestFrame_;
    xcb_send_event(connection_, 0, RootWindow(connection_),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      if (auto frame = FrameOfExtents(PropertyOf(window, connection_, frameExtents_, XCB_ATOM_CARDINAL))) return frame;
      if (waited.elapsed() >= kMostWaitMs) {
        qCDebug(placementLog) << "the window manager does not tell a frame before the map";
        framesOnRequest_ = false;
        return std::nullopt;
      }
      QThread::msleep(kPollMs);
    }
  }

 private:
  xcb_connection_t* connection_;
  const xcb_atom_t frameExtents_, state_, supported_, check_, requestFrame_;
  const SizedStateAtoms sized_;
  std::optional<Framing> framing_;  // None until asked, and again once the window manager's word changes.
  bool framesOnRequest_ = false;    // It tells a window's frame before the map when asked (with framing_).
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
