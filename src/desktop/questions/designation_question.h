// Asks which facilities or sectors a command is for.
#pragma once

#include <QString>
#include <optional>

#include "engine/model/designation.h"
#include "engine/model/model.h"

namespace tarvo {

struct DesignationQuestion {
  GroupKind kind = GroupKind::Facilities;
  QString prompt;  // Empty for the usual "Please designate all facilities with an asterisk (*), ...".
  QString title;
  QString preset = "*";
  Ampersand ampersand = Ampersand::Required;
};

struct Designated {
  QString text;  // The answer, trimmed.
  Members members;
};

// A malformed group reference may be retried. Any other refusal is shown and, like Cancel, gives nothing.
std::optional<Designated> AskDesignation(const Model& model, const DesignationQuestion& question);

// The usual prompts.
std::optional<Members> AskFacilities(const Model& model, const QString& title = {});
std::optional<Members> AskSectors(const Model& model, const QString& title = {});

// For a designation that came from elsewhere, a dialog's field for one: its members, or its refusal shown.
std::optional<Members> MembersOrMessage(const Expansion& expansion);

}  // namespace tarvo
