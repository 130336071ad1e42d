// The extra sector columns: up to ten numbers a sector, under names of the user's own.
#pragma once

#include <QString>
#include <cstdint>
#include <expected>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

using ExtraNames = Slots<QString, kExtraColumns>;

struct ExtraColumns {
  std::int16_t count = 0;
  ExtraNames names;  // Those beyond the count are kept too.
};

// Of texts as they were typed. Warns of each name beyond the count; nothing, after a message, when they are refused.
std::optional<ExtraColumns> CheckXtraCols(const QString& count, const ExtraNames& names, Feedback& feedback);

// Columns that were in use keep their values; those that come into use start at 0.
void ApplyXtraCols(Model& model, const ExtraColumns& columns);

// Makes them the defaults of new models and writes the header file. On a refusal of the file, which gives the
// reason, or a Failure nothing has changed.
std::expected<void, QString> SaveXtraCols(Installation& installation, const ExtraColumns& columns);

}  // namespace tarvo
