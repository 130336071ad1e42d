// On a form that scrolls, the mouse wheel scrolls the form. A list, spin box or slider takes the wheel only once the
// user has clicked it or put the focus in it, so that a turn of the wheel meant for the form never changes a value on
// the way.
#pragma once

#include <QApplication>

namespace tarvo {

// For every control of the application, those made later too.
void LetTheWheelScrollForms(QApplication& application);

}  // namespace tarvo
