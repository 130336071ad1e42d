// A guard on what is pasted into a line edit, which would otherwise cut a paste at its maximum length and join the
// lines and cells of one: a paste is taken as the field takes a text, whole, or refused with the reason.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <expected>
#include <functional>

#include "engine/sheet/format.h"

class QLineEdit;

namespace tarvo {

// Given what a paste would leave in the field, whole: the text that the field takes in its place, or why it is refused.
using PasteCheck = std::function<std::expected<QString, QString>(const QString& whole)>;

// Watches every way of pasting into `line` (the paste keys, its context menu, the middle button and dropping). A paste
// is read as the cells that a grid copies, so that a copied cell pastes as the text it held; a paste of several cells
// is refused, as the field holds the text of one. A paste of one line that the field holds within its maximum length,
// and that reads as itself, goes ahead as usual, as does typing, which keeps no half of a character at the limit. Any
// other, such as a longer one, goes through `check`: the field then holds what `check` gives, or stays as it was while
// `refuse` is told why.
void GuardPastes(QLineEdit* line, PasteCheck check, std::function<void(const QString& reason)> refuse);

// What a page that another program copies holds as cells: the cells of its tables, row by row; or, where it has none,
// its text read as tab text.
QList<QStringList> CellsOfPage(const QString& html);

// As a cell of that format takes a text: the text it shows once it holds it.
PasteCheck TypedAs(const Format& format);

// For a field of a form, whose text is taken with blanks around it trimmed: a paste that is still too long is refused
// with a message that names the field by `caption`.
void GuardPastes(QLineEdit* line, const QString& caption);

}  // namespace tarvo
