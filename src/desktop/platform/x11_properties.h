// What a window and its window manager tell each other through the X server's properties, where the program runs on
// X11. Elsewhere there is no connection, and nothing is read or written.
#pragma once

#include <xcb/xcb.h>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tarvo {

// The program's connection to the X server; none on another window system.
xcb_connection_t* X11Connection();

// The atom of that name; XCB_ATOM_NONE where the server gave none.
xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name);

// The 32-bit values of one of the window's properties; none where it is not set.
std::vector<uint32_t> PropertyOf(xcb_window_t window, xcb_connection_t* connection, xcb_atom_t name, xcb_atom_t type);

}  // namespace tarvo
