// Whether windows keep to a small screen.
#pragma once

#include <QWidget>
#include <ostream>

namespace tarvo {

// Its frame lies within the screen, the buttons that close a dialog are in view, and every other control is in view or
// can be scrolled to. A window closes by its menu or its frame.
void ExpectFitsScreen(const QWidget& window);

// The named buttons are shown whole, and lie in nothing that can scroll.
void ExpectInViewAlways(const QWidget& window, const QStringList& buttons);

// Gives the window the place and size, in its own pixels, as the window system reports what a window manager gave it:
// whatever least size it asks for, as a tiling window manager does.
void GiveGeometry(QWidget& window, const QRect& geometry);

// The screen of a small laptop: its size, and how much Qt magnifies the windows on it.
struct SmallScreen {
  const char* size;
  const char* scale;
};
inline constexpr SmallScreen kSmallScreens[] = {{"1280x720", "1"}, {"1280x720", "1.5"}};
inline void PrintTo(const SmallScreen& screen, std::ostream* out) { *out << screen.size << " at " << screen.scale; }

// Runs the tests of this program that `filter` names again, in a process of their own on `screen`; all `count` of them
// must pass.
void ExpectToPassOnSmallScreen(const QString& filter, int count, const SmallScreen& screen);

// The same on each of kSmallScreens: 1280 x 720 as it comes and magnified by half.
void ExpectToPassOnSmallScreens(const QString& filter, int count);

}  // namespace tarvo
