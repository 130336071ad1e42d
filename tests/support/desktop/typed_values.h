// What a form field is typed to try its rule: values that it keeps exactly, and values that it refuses, derived from
// the rule of the field that it writes.
#pragma once

#include <QStringList>

#include "engine/model/field_door.h"

namespace tarvo {

// Two values that the field keeps exactly as they are typed, so that one differs from what it shows: its greatest, or
// as many characters as it has room for (ending in a separator, as a path is kept as a folder), and one within its
// range.
QStringList KeptWhenTyped(const FieldRule& rule);

// Values that the field refuses: a character that the files' code page lacks; a number one step past the greatest, a
// number of one decimal more than the field keeps (a fraction into a whole number), a number too near 0 to be kept,
// and what a read would mend (a map scale of 0, a draw of 0).
QStringList RefusedWhenTyped(const FieldRule& rule);

}  // namespace tarvo
