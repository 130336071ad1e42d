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

// The atom of that name, asked of the server once for the program; XCB_ATOM_NONE where it gave none, or where the
// program is not on X11.
xcb_atom_t Atom(std::string_view name);

// The 32-bit values of one of the window's properties, at most `most` of them; none where it is not set.
std::vector<uint32_t> PropertyOf(xcb_window_t window, xcb_connection_t* connection, xcb_atom_t name, xcb_atom_t type,
                                 uint32_t most = 64);

// The root window of the server's first screen, the one that the program is shown on.
xcb_window_t RootWindow(xcb_connection_t* connection);

// Whether a client of the server redirects the root window's structure: what a window manager, and nothing else, does.
bool RootIsRedirected(xcb_connection_t* connection);

// Sets one of the window's properties to 32-bit values of the type given.
void ReplaceProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type, const std::vector<uint32_t>& values);

// Tells the window manager that the window may only be moved, and resized where `resizable`, and that its title bar
// shows no buttons (`_MOTIF_WM_HINTS`). Qt asks for a title without buttons through the decorations alone; many window
// managers choose the buttons by what the window may do, and with no such list they offer everything.
void AllowOnlyMoving(xcb_window_t window, bool resizable);

}  // namespace tarvo
