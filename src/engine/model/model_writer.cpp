// Lays a model out in the sections of a file, written as it goes: a save needs no room of the file's size.

#include <algorithm>
#include <functional>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/model/lifestyle.h"
#include "engine/model/model_file.h"
#include "engine/model/record_fields.h"

namespace tarvo {
namespace {

// A count or position that its field cannot hold must stop the save, not wrap round.
template <class Field>
Field Fitting(qsizetype value, qsizetype limit = std::numeric_limits<Field>::max()) {
  // Only the upper end is tested, as the values passed in are sizes and positions. A table of
  // 32768 records fails for a 16-bit count, and a caller can set a lower limit than the type's.
  if (value > limit) throw Failure(ErrorNumber::Overflow, "Overflow: the model is too large for a model file");
  return static_cast<Field>(value);
}

// A closed store with a sales area of 1200 is stored with -1200. The change is made to a copy, so
// the model keeps its positive areas.
StoredFacility Stored(const Facility& facility) {
  StoredFacility stored{facility};
  if (facility.Closed) {
    stored.SalesArea = -facility.SalesArea;
    stored.TotalArea = -facility.TotalArea;
  }
  // Padding to 22 + 10 = 32 characters comes first because first() and last() need that many. A
  // short street such as "Main" then fills the head with blanks behind it and leaves the tail
  // blank.
  const QString street = Padded(facility.XStreet, kXStreetHeadWidth + kXStreetTailWidth);
  stored.XStreetHead = street.first(kXStreetHeadWidth);
  stored.XStreetTail = street.last(kXStreetTailWidth);
  return stored;
}

// Goes through the model once, noting each section's position in its own copy of the header, which
// is written again at the end. It refers to the model and the output without owning them.
class ModelWriter {
 public:
  // The header is the model's, or the one that a save stamps on it.
  ModelWriter(const Model& model, const ModelHeader& header, PackedWriter& out)
      : model_(model), header_(header), file_(header_.Layout), out_(out) {
    // This clears the layout inside header_, to which file_ refers, so positions and counts from
    // an earlier file cannot pass for those of this one. Only GenGrpPos is carried over.
    file_ = {.GenGrpPos = file_.GenGrpPos};
  }

  void Write(GroupSections groups) && {
    // Refusing and counting both come before the first output, so neither failure leaves a partly
    // written model in `out`.
    if (const auto refusal = SaveRefusal(model_)) throw Failure(ErrorNumber::InvalidCall, *refusal);
    CountRecords();
    Fields(out_, header_);  // Holds its place until the positions are known.
    WriteResults();
    file_.FacPos = Section(kFacilitySize, model_.Facilities, Stored);
    file_.SecPos = Section(kSectorSize, model_.Sectors);
    file_.BarPos = Section(kBarrierSize, model_.Barriers);
    file_.CurveOvrPos = Section(kOverrideSize, model_.CurveOverrides);
    file_.ImageOvrPos = Section(kOverrideSize, model_.ImageOverrides);
    file_.RadiusOvrPos = Section(kOverrideSize, model_.RadiusOverrides);
    file_.SisterPos = Section(kSisterPairSize, model_.SisterPairs);
    Records(model_.SisterPairs, &SisterPair::SisterBarrier);
    WriteSurveys();
    // Without the groups, their positions and counts stay as the constructor cleared them.
    if (groups == GroupSections::Written) {
      WriteGroups(model_.FacilityGroups, file_.FacGrpPos, file_.NumFacGroups);
      WriteGroups(model_.SectorGroups, file_.SecGrpPos, file_.NumSecGroups);
    }
    file_.SpareLinesPos = Here();
    Texts(out_, model_.SpareTextLines, kSpareLineWidth);
    file_.HistoryPos = Here();
    Texts(out_, model_.ModelHistory, kHistoryLineWidth);
    // Set even when there are no sectors, where Section writes nothing and would return 0.
    file_.TradeAreaPos = Here();
    Section(kDemographicsSize, model_.Sectors, &Sector::Demographics);
    file_.FacExtraPos = Section(kFacilityExtraSize, model_.Facilities, &Facility::Extra);
    file_.SitePos = Section(kSiteSize, model_.SiteEvaluations);
    // The weights, the extra values and the column names have neither a prefix nor a position in
    // the header. Their place follows from what precedes them, so these three steps must keep
    // their order.
    WriteWeights();
    Records(model_.Sectors, &Sector::ExtraValues);
    Texts(out_, model_.ExtraColumnNames, kColumnNameWidth);

    // Encoded apart and laid over the first bytes once all positions, counts and segment settings
    // are known. The field list has fixed widths, so it covers exactly the space held for it.
    PackedWriter header;
    Fields(header, header_);
    out_.Overwrite(0, header.Bytes());
  }

 private:
  std::int32_t Here() const { return Fitting<std::int32_t>(out_.Position()); }

  // A maximum below its count would make the file unreadable.
  void CountRecords() {
    // Maxima are raised but never lowered: 120 facilities with a maximum of 100 give 120, while 80
    // leave it at 100. Facilities and sectors get a maximum of at least 1 even when their tables
    // are empty.
    const auto count = [](const auto& table, std::int16_t& number, std::int16_t& maximum, std::int16_t least = 0) {
      number = Fitting<std::int16_t>(table.size());
      maximum = std::max({maximum, number, least});
    };
    count(model_.Facilities, file_.NumFac, header_.MaxFac, 1);
    count(model_.Sectors, file_.NumSec, header_.MaxSec, 1);
    count(model_.Barriers, file_.NumBar, header_.MaxBar);
    count(model_.CurveOverrides, file_.NumCurveOvr, header_.MaxCurveOvr);
    count(model_.ImageOverrides, file_.NumImageOvr, header_.MaxImageOvr);
    count(model_.RadiusOverrides, file_.NumRadiusOvr, header_.MaxRadiusOvr);
    count(model_.SisterPairs, file_.NumSister, header_.MaxSister);
    count(model_.CorrelationSets, file_.NumCorr, header_.MaxCorr);
    count(model_.SiteEvaluations, file_.NumSites, header_.MaxSites);
  }

  // Results are written only if they match the present tables. Volumes for 10 facilities in a
  // model that now has 11 are left out, and their position stays unset.
  void WriteResults() {
    if (model_.ModelComputed && model_.FacVolume.size() == model_.NumFac()) {
      file_.FacVolPos = Here();
      out_(model_.FacVolume);
    }
    const Matrix& distances = model_.DistanceMatrix;
    if (model_.DistancesComputed && distances.Rows() == model_.NumFac() && distances.Columns() == model_.NumSec()) {
      file_.DistCurrent = true;
      file_.DistPos = Here();
      out_(distances);
    }
  }

  template <class Part = std::identity>
  void Records(const auto& table, Part part = {}) {
    for (const auto& record : table) {
      // `part` may be a member pointer or a function. The const reference also keeps alive the
      // temporary that Stored returns.
      const auto& stored = std::invoke(part, record);
      Fields(out_, stored);
    }
  }

  // Returns the position, which is 0 for an empty table.
  template <class Part = std::identity>
  std::int32_t Section(std::int32_t recordSize, const auto& table, Part part = {}) {
    if (table.empty()) return 0;
    // The position is that of the size prefix, not of the first record, which is where
    // Sections::Holds looks for it.
    const std::int32_t position = Here();
    out_(recordSize);
    Records(table, part);
    return position;
  }

  void WriteSurveys() {
    if (model_.CorrelationSets.empty()) return;
    file_.CorrPos = Here();
    out_(std::int32_t{kSurveySize});
    // A copy, because the entries are padded below. The count has to be taken before Resize: 12
    // entries are stored as 12, followed by blank ones up to the full number. More than
    // kMaxSurveyEntries stops the save instead of being cut off.
    for (CorrelationSet set : model_.CorrelationSets) {
      const SurveyHead head{set.FacKey, set.SetKind, Fitting<std::int16_t>(set.Entries.size(), kMaxSurveyEntries),
                            set.VolNotIncluded};
      Fields(out_, head);
      set.Entries.Resize(kMaxSurveyEntries);
      Records(set.Entries);
    }
  }

  // Finds the last slot in use and writes every slot up to it, so that groups keep their numbers.
  // With slots 1 and 3 used, the count is 3 and slot 2 goes out blank. With none used, the
  // position is set but nothing is written.
  void WriteGroups(const GroupSlots& groups, std::int32_t& position, std::int16_t& count) {
    position = Here();
    count = kGroupSlots;
    while (count > 0 && Trimmed(groups[count]).isEmpty()) --count;
    if (count > 0) out_(std::int16_t{kGroupTextWidth});
    for (const int slot : OneTo(count)) out_.Text(Padded(groups[slot], kGroupTextWidth), kGroupTextWidth);
  }

  void WriteWeights() {
    const SegmentScheme scheme(header_);
    // This works on the writer's copy of the header, so it must run before Write encodes that copy
    // for the last time.
    SetSegmentCounts(header_);
    for (const Facility& facility : model_.Facilities) {
      for (const int segment : scheme.Segments()) out_(facility.LifestyleWeights[segment]);
    }
  }

  const Model& model_;
  // Must stay ahead of file_, which is bound to its Layout: members are initialised in the order
  // of their declaration.
  ModelHeader header_;
  FileLayout& file_;
  PackedWriter& out_;
};

}  // namespace

std::optional<QString> SaveRefusal(const Model& model) {
  if (!model.InTactics()) return {};
  for (const Facility& facility : model.Facilities) {
    // One area other than 0 is enough to carry the mark: 0 and 900 become 0 and -900.
    if (!facility.Closed || facility.SalesArea != 0 || facility.TotalArea != 0) continue;
    return "Facility " + KeyText(facility.Key) +
           " is closed and has neither a sales area nor an Rx area: a model file marks a closed facility by its "
           "negated areas, so it would be read back open.  Give it an area, or open it.";
  }
  return {};
}

// A failure during writing leaves by exception and so skips Commit. Flush comes before Commit to
// pass on what the writer still holds.
void WriteModelFile(const QString& path, const Model& model, const ModelHeader& header, GroupSections groups) {
  SafeFile file(path);
  PackedWriter out(file);
  ModelWriter(model, header, out).Write(groups);
  out.Flush();
  file.Commit();
}

// Holds the whole file in memory and uses the model's own header, with nothing stamped on it.
QByteArray EncodeModel(const Model& model, GroupSections groups) {
  PackedWriter out;
  ModelWriter(model, model.ModelHdr, out).Write(groups);
  return out.Bytes();
}

}  // namespace tarvo
