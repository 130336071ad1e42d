/*
 * Reads window properties in blocking round trips to the X server, each reply held by a unique_ptr
 * that frees it with std::free, as xcb asks of its callers. The connection comes first, then the
 * atoms interned on it, then the property read that takes both. The connection is used as given,
 * so a caller tests it for null beforehand.
 */
#include "desktop/platform/x11_properties.h"

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>

#include <QGuiApplication>

namespace tarvo {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The 0 has the server create an atom that does not exist yet, so XCB_ATOM_NONE comes back only
// when the request itself failed.
xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.data()), nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> PropertyOf(xcb_window_t window, xcb_connection_t* connection, xcb_atom_t name, xcb_atom_t type) {
  if (name == XCB_ATOM_NONE) return {};
  constexpr uint32_t kMostValues = 64;
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, name, type, 0, kMostValues), nullptr),
      &std::free);
  // The format is 0 for a property that is not set, and 8 or 16 for one whose data cannot be read
  // as uint32_t.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 8 bytes make two values. At most kMostValues are fetched, and whatever
  // lies beyond them is dropped.
  return {values, values + xcb_get_property_value_length(reply.get()) / sizeof(uint32_t)};
}

}  // namespace tarvo
