// A turn of the mouse wheel as the window system reports it, so that Qt handles it as it handles a person's: it goes
// to the widget under the pointer, which may take the focus first, and on to the widgets around it.
#pragma once

#include <QWidget>

namespace tarvo {

// Over the middle of the control; a notch down by default, as to read further down a form.
void TurnWheel(QWidget& control, int notchesUp = -1);

}  // namespace tarvo
