/*
 * Checks the extra columns as they were typed, then applies them to a model or saves them as
 * defaults. CheckXtraCols changes nothing but the feedback, and the ExtraColumns it returns is
 * what the other two take, without checking it again.
 */
#include "engine/model/extra_columns.h"

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/field_door.h"
#include "engine/model/header_file.h"

namespace tarvo {

std::optional<ExtraColumns> CheckXtraCols(const QString& count, const ExtraNames& names, Feedback& feedback) {
  const auto refuse = [&feedback](const QString& reason) {
    feedback.Message(reason);
    return std::nullopt;
  };
  // Read first for the dialog's own words; what is kept passes the door.
  const auto number = ParseNumber(count);
  if (!number) return refuse("The number of extra sector columns must be a number between 0 and 10");
  if (*number < 1 || *number > kExtraColumns) {
    return refuse("The number of extra sector columns must be between 1 and 10");
  }
  const FieldRule rule{
      .name = "The number of extra sector columns", .kind = FieldKind::Whole, .range = {1, kExtraColumns}};
  ExtraColumns columns;
  // The range test above lets 2.5 through; the rule for a whole number refuses it here.
  if (const Written kept = WriteField(rule, columns.count, count, WayIn::Typed); !kept) {
    return refuse(rule.name + ": " + kept.error());
  }

  for (const int column : ExtraNames::Indexes()) {
    const QString name = names[column].trimmed();
    if (name.size() > kColumnNameWidth) {
      return refuse("The name for column " + ShortText(column) +
                    " has more than 12 characters - informatiion is not saved ");
    }
    const auto admitted = Admit(RuleOf<Model>(Slot(&Model::ExtraColumnNames, column)), name, WayIn::Typed);
    if (!admitted) return refuse("The name for column " + ShortText(column) + ": " + admitted.error());
    if (column > columns.count && !name.isEmpty()) {
      // A warning does not stop the check, and a later column may still bring a refusal.
      feedback.Message("Warning - Column  " + ShortText(column) +
                       " name will not be used as the number of extra columns is set to " + count);
    }
    columns.names[column] = name;
  }
  return columns;
}

void ApplyXtraCols(Model& model, const ExtraColumns& columns) {
  // Runs before the new count is stored, as it needs the old one: from 3 to 5 it clears columns 4
  // and 5 of each sector, and for a lower count it does nothing.
  for (int column = model.ModelHdr.NumExtraCols + 1; column <= columns.count; ++column) {
    for (Sector& sector : model.Sectors) sector.ExtraValues[column] = 0;
  }
  model.ModelHdr.NumExtraCols = columns.count;
  model.ExtraColumnNames = columns.names;
}

std::expected<void, QString> SaveXtraCols(Installation& installation, const ExtraColumns& columns) {
  // The file is written from a copy, which replaces the installation after the write has
  // succeeded.
  Installation saved = installation;
  saved.SysHeader.NumExtraCols = columns.count;
  saved.SysSettings.XColNames = columns.names;
  if (auto written = WriteHeaderFile(saved); !written) return written;
  installation = std::move(saved);
  return {};
}

}  // namespace tarvo
