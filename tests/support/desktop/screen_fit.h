// Whether windows keep to a small screen.
#pragma once

#include <QWidget>

namespace tarvo {

// Its frame lies within the screen, the buttons that close a dialog are in view, and every other control is in view or
// can be scrolled to. A window closes by its menu or its frame.
void ExpectFitsScreen(const QWidget& window);

// The named buttons are shown whole, and lie in nothing that scrolls.
void ExpectInViewAlways(const QWidget& window, const QStringList& buttons);

// Runs the tests of this program that `filter` names again, on a screen of 1280 x 720 as it comes and magnified by
// half; all `count` of them must pass.
void ExpectToPassOnSmallScreens(const QString& filter, int count);

}  // namespace tarvo
