// What the window manager announces of each top-level window on X11, its frame and its sized states, passed on to the
// window's `Placement` as the announcements arrive: the server is never asked on a move, a resize or a paint.
#pragma once

#include <xcb/xcb.h>
#include <QMargins>
#include <cstdint>
#include <optional>
#include <vector>

#include "desktop/platform/windows/room_geometry.h"
#include "desktop/platform/windows/window_placement.h"

namespace tarvo {

// Installs, once for the program, the native event filter that reads `PropertyNotify` on `_NET_FRAME_EXTENTS` and
// `_NET_WM_STATE`, and takes out of `WM_NORMAL_HINTS` a step of resizing that the window never asked for
// (`HintsWithoutResizeStep`). Qt asks for property events on every top-level window that it maps.
void ListenForAnnouncements();

// How the window manager frames windows, as it says: whether one runs, and whether it announces frames. Asked of the
// server once, and again once the window manager's word on the root window changes (one that starts after the program
// says what it supports there). `Framing::Announced` where the program is not on X11.
Framing WindowManagerFraming();

// The frame that the window manager will give the window, which is not yet mapped, as it answers a request for it
// (`_NET_REQUEST_FRAME_EXTENTS`), or else as it frames the window mapped iconic, out of sight, which is then withdrawn
// before the program maps it; none where it announces no frames, or is slow to do either. The waits are bounded, and
// cost a round trip to the server or a few.
std::optional<QMargins> FrameBeforeTheMap(xcb_window_t window);

// The framing of a window manager that redirects the root window's structure, or of none, by the atoms that it
// supports (`_NET_SUPPORTED`).
Framing FramingOf(bool redirected, const std::vector<uint32_t>& supported, xcb_atom_t frameExtents);

// `WM_NORMAL_HINTS` without a step of resizing, where they hold one; none where they hold none. Qt 6.4.2 asks for a
// step of one pixel of the window's own where the window asked for none, which at 1.5 is two device pixels: a window
// manager that keeps to it gives a maximised window whose title leaves an odd height a pixel less than the screen
// (kwin 5.27.5 at 1280 x 720: 1280 x 719, the last row unpainted; icewm 3.3.1 the same above its task bar).
std::optional<std::vector<uint32_t>> HintsWithoutResizeStep(const std::vector<uint32_t>& hints);

// `_NET_FRAME_EXTENTS` (left, right, top, bottom) as margins; none where it does not hold four values.
std::optional<QMargins> FrameOfExtents(const std::vector<uint32_t>& extents);

// `_NET_WM_STATE` as the sized states that it holds, given the atoms of those states.
struct SizedStateAtoms {
  xcb_atom_t vertical, horizontal, fullScreen;
};
AnnouncedStates StatesOfAtoms(const std::vector<uint32_t>& held, const SizedStateAtoms& atoms);

}  // namespace tarvo
