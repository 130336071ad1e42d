/*
 * Judges a model file by its header of 1024 bytes. ModelFileKind supplies the largest size that
 * the header's maxima allow, and ModelSectionsOf returns the header's layout when at least one
 * piece of evidence in the file bears it out. Both decode the header through HeaderOf, with the
 * field list that also writes it, so the sizes and prefixes used here have to stay in step with
 * ModelWriter.
 */
#include <QtEndian>
#include <algorithm>
#include <cstdint>

#include "engine/model/lifestyle.h"
#include "engine/model/model_file.h"
#include "engine/model/record_fields.h"

namespace tarvo {
namespace {

constexpr int kOldGroupsSize = 1800;  // Nine texts of 200 characters.
constexpr int kOldSurveySize = 1812;
constexpr int kPrefixSize = sizeof(std::int32_t);
constexpr int kGroupPrefixSize = sizeof(std::int16_t);
constexpr int kSectorExtraSize = kExtraColumns * sizeof(float);

class Sections {
 public:
  // `size` is the length of the whole file and `head` only the bytes at hand, so a section can fit
  // the file and still lie beyond `head`. The view does not own its bytes, which must outlive this
  // object.
  Sections(QByteArrayView head, qint64 size) : head_(head), size_(size) {}

  // The section lies behind the header and ends inside the file.
  bool Fits(std::int32_t position, qint64 size) const { return position >= kHeaderSize && position <= size_ - size; }

  // A section of `count` records begins with the size of its records, as a model's does. Only a prefix within the
  // bytes at hand can be seen.
  template <class Prefix = std::int32_t>
  bool Holds(int count, std::int32_t position, int recordSize) const {
    // The position is tested against the file and then against the bytes at hand before the prefix
    // is read. With 2000 bytes at hand, a 4-byte prefix can be read up to position 1996. The
    // signed subtraction matters: a `head` shorter than the prefix gives a negative limit, which
    // no position meets.
    return count > 0 && Fits(position, sizeof(Prefix)) && position <= head_.size() - qsizetype{sizeof(Prefix)} &&
           qFromLittleEndian<Prefix>(head_.data() + position) == recordSize;
  }

 private:
  QByteArrayView head_;
  qint64 size_;
};

// A negative count in a damaged header adds nothing instead of shrinking the total. The result is
// 64 bits wide because 32767 facilities by 32767 sectors at 4 bytes each already need
// 4,294,705,156 bytes.
qint64 Room(std::int16_t count) { return std::max<qint64>(count, 0); }

// Tables whose count may pass their maximum in a file, as the reader allows.
qint64 Room(std::int16_t maximum, std::int16_t count) { return std::max(Room(maximum), Room(count)); }

// Every table full, with its size prefix, and every group slot used in whichever layout of the groups is larger.
qint64 LargestModelFile(const ModelHeader& header) {
  const FileLayout& file = header.Layout;
  const qint64 facilities = Room(header.MaxFac), sectors = Room(header.MaxSec);
  const qint64 overrides = Room(header.MaxCurveOvr) + Room(header.MaxImageOvr) + Room(header.MaxRadiusOvr);
  // The old layout has three blocks, 3 * (2 + 1800) = 5406 bytes. The other has two lists, of
  // facility and of sector groups.
  const qint64 groups = std::max<qint64>(2 * (kGroupPrefixSize + qint64{kGroupSlots} * kGroupTextWidth),
                                         3 * (kGroupPrefixSize + kOldGroupsSize));
  const qint64 spare = qint64{kSpareLineWidth} * decltype(Model::SpareTextLines)::size();
  const qint64 history = qint64{kHistoryLineWidth} * decltype(Model::ModelHistory)::size();
  const qint64 names = qint64{kColumnNameWidth} * kExtraColumns;
  // Taking the larger of both codings keeps the bound independent of the lifestyle mode in the
  // header.
  const qint64 segments =
      std::max(SegmentScheme(LifestyleCoding::LettersOff).Count(), SegmentScheme(LifestyleCoding::DigitsOff).Count());
  // Sums one term per section, so a section added to the writer needs a term here, or full files
  // would exceed the bound. Sister pairs and their bars share one prefix: 20 + 150 = 170 bytes a
  // pair.
  return kHeaderSize + facilities * sizeof(float) + facilities * sectors * sizeof(float) +
         (kPrefixSize + facilities * kFacilitySize) + (kPrefixSize + sectors * kSectorSize) +
         (kPrefixSize + Room(header.MaxBar) * kBarrierSize) + (3 * kPrefixSize + overrides * kOverrideSize) +
         (kPrefixSize + Room(header.MaxSister, file.NumSister) * (kSisterPairSize + kBarrierSize)) +
         (kPrefixSize + Room(header.MaxCorr, file.NumCorr) * kSurveySize) + groups + spare + history +
         (kPrefixSize + sectors * kDemographicsSize) + (kPrefixSize + facilities * kFacilityExtraSize) +
         (kPrefixSize + Room(header.MaxSites, file.NumSites) * kSiteSize) +
         facilities * segments * qint64{sizeof(std::int16_t)} + sectors * kSectorExtraSize + names;
}

// Both callers first make sure that `head` has at least kHeaderSize bytes.
ModelHeader HeaderOf(QByteArrayView head) {
  ModelHeader header;
  PackedReader in(head);
  Fields(in, header);
  return header;
}

}  // namespace

FileKind ModelFileKind() {
  return {.name = "a model file", .headSize = kHeaderSize, .boundOf = [](QByteArrayView head, qint64 size) {
            // A shorter file is for the reader to call damaged.
            if (head.size() < kHeaderSize) return std::expected<SizeBound, QString>(SizeBound{.most = size});
            return std::expected<SizeBound, QString>(
                SizeBound{.most = LargestModelFile(HeaderOf(head)), .basis = "with its maxima"});
          }};
}

// One sign is enough, either the text lines or a single table, so a file with some unusable
// positions still yields its layout.
std::optional<FileLayout> ModelSectionsOf(QByteArrayView head, qint64 size) {
  if (head.size() < kHeaderSize) return {};
  const ModelHeader header = HeaderOf(head);
  const FileLayout& file = header.Layout;
  const Sections sections(head, size);

  const qsizetype spareSize = qsizetype{kSpareLineWidth} * decltype(Model::SpareTextLines)::size();
  const qsizetype historySize = qsizetype{kHistoryLineWidth} * decltype(Model::ModelHistory)::size();
  // The writer puts the history directly behind the spare lines, and neither length depends on a
  // count. This sign therefore works for a model without records, and it needs only the positions,
  // not the bytes there.
  const bool lines = sections.Fits(file.SpareLinesPos, spareSize) &&
                     file.HistoryPos == file.SpareLinesPos + spareSize && sections.Fits(file.HistoryPos, historySize);
  // The demographics go by the number of sectors and the facility extras by the number of
  // facilities, as they have no counts of their own. Surveys are tried at both record sizes, and
  // group lists have a 2-byte prefix.
  const bool records = sections.Holds(file.NumFac, file.FacPos, kFacilitySize) ||
                       sections.Holds(file.NumSec, file.SecPos, kSectorSize) ||
                       sections.Holds(file.NumBar, file.BarPos, kBarrierSize) ||
                       sections.Holds(file.NumCurveOvr, file.CurveOvrPos, kOverrideSize) ||
                       sections.Holds(file.NumImageOvr, file.ImageOvrPos, kOverrideSize) ||
                       sections.Holds(file.NumRadiusOvr, file.RadiusOvrPos, kOverrideSize) ||
                       sections.Holds(file.NumSister, file.SisterPos, kSisterPairSize) ||
                       sections.Holds(file.NumCorr, file.CorrPos, kSurveySize) ||
                       sections.Holds(file.NumCorr, file.CorrPos, kOldSurveySize) ||
                       sections.Holds(file.NumSec, file.TradeAreaPos, kDemographicsSize) ||
                       sections.Holds(file.NumFac, file.FacExtraPos, kFacilityExtraSize) ||
                       sections.Holds(file.NumSites, file.SitePos, kSiteSize) ||
                       sections.Holds<std::int16_t>(file.NumFacGroups, file.FacGrpPos, kGroupTextWidth) ||
                       sections.Holds<std::int16_t>(file.NumSecGroups, file.SecGrpPos, kGroupTextWidth) ||
                       sections.Holds<std::int16_t>(1, file.GenGrpPos, kOldGroupsSize);
  if (lines || records) return file;
  return {};
}

}  // namespace tarvo
