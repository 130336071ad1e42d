/*
 * Turns three typed texts into the facilities of a request, or into a refusal that points at the
 * text at fault. The check goes from the facility to its replacement to the related stores and
 * stops at the first fault. The same reading of a group serves the check and the tidy spelling of
 * the related entry, so both agree on what is a group.
 */
#include "engine/analysis/basis_of_sales_entries.h"

#include <QRegularExpression>

#include "engine/analysis/typed_facility.h"
#include "engine/base/numbers.h"
#include "engine/model/designation.h"

namespace tarvo {
namespace {

using Entries = BasisOfSalesEntries;

auto Refuse(QString Entries::*entry, const QString& text, const QString& cause = {}) {
  return std::unexpected(BasisOfSalesRefusal{entry, text, cause});
}

// Unlike other designations, whatever begins with "FG" means a group here, however long it is.
// A reference to a group, read to find it.
std::optional<GroupReference> RelatedGroup(const QString& related) {
  // "&fg 7" captures 7. "FG1,2" still matches but captures nothing, because digits count only when
  // the text ends after them.
  static const QRegularExpression kGroup(R"(^\s*&?FG\s*(\d+\s*$)?)", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = kGroup.match(related);
  if (!match.hasMatch()) return {};
  return GroupReference{ParseNumber(match.captured(1)).transform(ClampToInt32)};
}

std::expected<Members, BasisOfSalesRefusal> RelatedFacilities(const Model& model, const QString& related) {
  if (related.trimmed().isEmpty()) return Members();
  const auto reference = RelatedGroup(related);
  // Stops a group without a number here, before the lines below use that number.
  if (reference && !reference->group) {
    return Refuse(&Entries::related, "Related outlets has a faulty facility group number");
  }
  const Expansion members =
      reference ? FacGroupMembers(model, *reference->group) : ListMembers(model, GroupKind::Facilities, related);
  if (!members) return Refuse(&Entries::related, "Related outlets has a faulty facility group ", members.error());
  return *members;
}

}  // namespace

std::expected<BasisOfSalesRequest, BasisOfSalesRefusal> CheckBasisOfSales(const Model& model, const Entries& entries) {
  const auto fac = TypedOpenFacility(model, entries.facility);
  if (!fac) return Refuse(&Entries::facility, fac.error());
  BasisOfSalesRequest request{.BosFac = *fac};

  if (!entries.replacement.trimmed().isEmpty()) {
    const auto replaced = TypedFacility(model, entries.replacement, "replacement facility");
    if (!replaced) return Refuse(&Entries::replacement, replaced.error());
    // The trials open this store for the time before the opening and count on it being closed
    // afterwards.
    if (!model.FacClosed(*replaced)) return Refuse(&Entries::replacement, " The replacement facility must be closed");
    request.BosReplaceFac = *replaced;
  }

  const auto related = RelatedFacilities(model, entries.related);
  if (!related) return std::unexpected(related.error());
  request.related = *related;
  return request;
}

QString RelatedDesignation(const QString& related) {
  const auto reference = RelatedGroup(related);
  // A group whose number cannot be read is left as typed, but for the trimming.
  return reference && reference->group ? GroupName(GroupKind::Facilities, *reference->group) : related.trimmed();
}

}  // namespace tarvo
