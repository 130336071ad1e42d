/*
 * Wraps the xcb calls behind window properties, over the connection that Qt itself holds. Each
 * read sends a request and waits for its reply, so it costs a round trip, while a write is only
 * queued and flushed, and its errors are not reported to the caller. A read that fails gives an
 * empty, false or XCB_ATOM_NONE result, which looks the same as nothing being set.
 */
#include "desktop/platform/windows/x11_properties.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QHash>
#include <cstdlib>
#include <memory>

namespace tarvo {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(std::string_view name) {
  static QHash<QByteArray, xcb_atom_t> interned;  // The program has one connection, used from its main thread.
  const QByteArray key(name.data(), qsizetype(name.size()));
  // Only atoms that the server gave are kept, so a failed lookup is tried again on the next call.
  if (const auto known = interned.constFind(key); known != interned.cend()) return *known;
  xcb_connection_t* connection = X11Connection();
  if (!connection) return XCB_ATOM_NONE;
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr), &std::free);
  if (!reply) return XCB_ATOM_NONE;
  return interned[key] = reply->atom;
}

std::vector<uint32_t> PropertyOf(xcb_window_t window, xcb_connection_t* connection, xcb_atom_t name, xcb_atom_t type,
                                 uint32_t most) {
  if (name == XCB_ATOM_NONE) return {};
  // The limit counts units of four bytes, so 64 reads at most 256 bytes; what lies beyond it is
  // cut off without notice.
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, most), nullptr),
      &std::free);
  // A property that is not set answers with format 0; one of another type keeps its format but
  // brings no values, and so comes out empty below.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: four frame extents are 16 bytes, and 16 / 4 gives four values. They
  // are copied out before the reply is freed.
  return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(uint32_t)};
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

bool RootIsRedirected(xcb_connection_t* connection) {
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, RootWindow(connection)),
                                      nullptr),
      &std::free);
  // The mask joins what all clients selected on the root, not this program alone. A failed reply
  // counts as no redirection, which FramingOf turns into Framing::None.
  return reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

void ReplaceProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || name == XCB_ATOM_NONE) return;
  // An empty list leaves the property set with no values; it does not delete it.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, type, 32, uint32_t(values.size()),
                      values.data());
  xcb_flush(connection);
}

void AllowOnlyMoving(xcb_window_t window, bool resizable) {
  xcb_connection_t* connection = X11Connection();
  const xcb_atom_t atom = Atom("_MOTIF_WM_HINTS");
  if (!connection || atom == XCB_ATOM_NONE) return;
  enum : uint32_t { kFunctionsGiven = 1, kDecorationsGiven = 2 };
  enum : uint32_t { kResize = 2, kMove = 4 };
  enum : uint32_t { kBorder = 2, kResizeHandles = 4, kTitle = 8 };
  // With resizing the three words are 3, 6 and 14; without it 3, 4 and 10.
  const uint32_t hints[5] = {kFunctionsGiven | kDecorationsGiven, kMove | (resizable ? kResize : 0u),
                             kBorder | kTitle | (resizable ? kResizeHandles : 0u), 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom, atom, 32, 5, hints);
  xcb_flush(connection);
}

}  // namespace tarvo
