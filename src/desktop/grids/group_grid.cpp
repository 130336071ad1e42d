/*
 * Shows the model's first group texts as rows of one text column and writes them back by the same
 * number: row n is slot n. Texts are trimmed both when read and when written. CreateGroup works
 * from the other side: it fills a slot in the model, then reloads the grid and emits Stored.
 */
#include "desktop/grids/group_grid.h"

namespace tarvo {

GroupGrid::GroupGrid(GroupKind kind, Model& model, Feedback& feedback)
    : DataGrid({.name = kind == GroupKind::Facilities ? "spfacgrp" : "spsecgrp",
                .loader = "LoadGroupGrid",
                .subject = "group grid",
                .fitsColumns = false},
               model, feedback),
      kind_(kind) {}

void GroupGrid::DefineColumns() {
  const QString example = kind_ == GroupKind::Facilities ? "1,2,6-9,My Name,20,22-45" : "1,2,6-9,20,22-45";
  // A designation cut short would name other records: a pasted one that is too long is refused.
  const Style cell = TextCell(kGroupTextWidth) | Style{.wholeText = true};
  rows_.SetColumns({{"  Group Description   (ex. " + example + ")  ", cell, &TextLine::text}});
}

void GroupGrid::ReadRecords() {
  Table<TextLine> lines;
  for (const int group : OneTo(SlotsShown())) lines.Append({GroupsOf(model_, kind_)[group].trimmed()});
  rows_.Load(std::move(lines));
}

void GroupGrid::WriteRecords() {
  for (const int group : rows_.Indexes()) GroupsOf(model_, kind_)[group] = rows_[group].text.trimmed();
}

void GroupGrid::StyleSheet(Sheet& sheet) const { sheet.ColumnAt(1).width = kTextWidth; }

void GroupGrid::StyleRow(Sheet& sheet, int row) const {
  sheet.SetRowHeading(row, GroupName(kind_, row));
  // A group made on the map may be longer than one may type, and amending it must not cut it.
  const bool isLong = rows_[row].text.size() > kTextWidth;
  // A text of exactly 200 characters keeps the limit of 200; from 201 on the cell takes
  // kGroupTextWidth.
  sheet.Apply({row, 1, row, 1}, {.maxLength = isLong ? kGroupTextWidth : kTextWidth});
}

void GroupGrid::CreateGroup(const Members& members) {
  const QString word = KindWord(kind_);
  // Composed before a slot is sought, so a group that does not fit in full leaves every slot as it
  // was.
  const ComposedGroup composed = ComposeGroup(model_, kind_, members, kTextWidth);
  if (!composed.complete) {
    return feedback_.Message(" Error - " + word + " group cannot be written in the " + ShortText(kTextWidth) +
                             " character maximum. Group is not saved.");
  }
  for (const int group : OneTo(SlotsShown())) {
    // A reference, so that the assignment below changes the model itself.
    QString& slot = GroupsOf(model_, kind_)[group];
    // A slot of blanks alone counts as free: if 1 and 2 hold text and 3 only blanks, 3 is filled.
    if (!slot.trimmed().isEmpty()) continue;
    slot = composed.text;
    Reload();
    emit Stored();
    return feedback_.Message(word.front().toUpper() + word.sliced(1) + " group " + ShortText(group) + " = " + slot);
  }
  feedback_.Message("There are no blank " + word + " groups.");
}

}  // namespace tarvo
