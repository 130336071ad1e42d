/*
 * Keeps the column of each field and, for display, the field of each column. Pair and LoadTemplate
 * both set them through Link.
 */
#include "engine/exchange/field_pairing.h"

#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/exchange/import_text.h"

namespace tarvo {

void FieldPairing::Pair(int field, int column) {
  // An unpaired field has column 0, which the table lacks, so Has skips it.
  if (const int old = columnOfField_[field]; fieldOfColumn_.Has(old)) fieldOfColumn_[old] = 0;
  Link(field, column);
}

void FieldPairing::SaveTemplate(const QString& path) const {
  QStringList lines;
  for (const int column : columnOfField_) lines << ShortText(column);
  WriteLines(path, lines);
}

void FieldPairing::LoadTemplate(const QString& path) {
  ListInput items(ReadTextFile(path, TextFileKind("a template", columnOfField_.size())));
  for (const int field : columnOfField_.Indexes()) {
    if (items.AtEnd()) throw Missing("the line for field " + ShortText(field));
    const ValueReader read("Line", field);
    // A line of 0 or less leaves the field's present column alone.
    if (const int column = read.Int16(read.Number(*items.Next())); column > 0) Link(field, column);
  }
}

void FieldPairing::Link(int field, int column) {
  columnOfField_[field] = column;
  // A column outside the grid is kept for its field only.
  if (fieldOfColumn_.Has(column)) fieldOfColumn_[column] = field;
}

}  // namespace tarvo
