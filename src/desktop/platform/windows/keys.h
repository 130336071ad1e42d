// Keys that come in more than one form.
#pragma once

#include <QKeyEvent>

namespace tarvo {

// On the main keyboard or on the number pad.
inline bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace tarvo
