// The list that every import shows before it changes anything: the values that it cannot keep as they are and the
// rows that it leaves out. The analyst goes on, or cancels and nothing changes.
#pragma once

#include <QStringList>

namespace tarvo {

// True to go on.
bool AskToGoOnWith(const QStringList& notes);

}  // namespace tarvo
