#include <QtEndian>
#include <cstdint>

#include "engine/model/model_file.h"
#include "engine/model/record_fields.h"

namespace tarvo {
namespace {

constexpr int kOldGroupsSize = 1800;  // Nine texts of 200 characters.
constexpr int kOldSurveySize = 1812;

class Sections {
 public:
  explicit Sections(QByteArrayView bytes) : bytes_(bytes) {}

  // The section lies behind the header and ends inside the file.
  bool Fits(std::int32_t position, qsizetype size) const {
    return position >= kHeaderSize && position <= bytes_.size() - size;
  }

  // A section of `count` records begins with the size of its records, as a model's does.
  template <class Prefix = std::int32_t>
  bool Holds(int count, std::int32_t position, int recordSize) const {
    return count > 0 && Fits(position, sizeof(Prefix)) &&
           qFromLittleEndian<Prefix>(bytes_.data() + position) == recordSize;
  }

 private:
  QByteArrayView bytes_;
};

}  // namespace

std::optional<FileLayout> ModelSectionsOf(QByteArrayView bytes) {
  if (bytes.size() < kHeaderSize) return {};
  ModelHeader header;
  PackedReader in(bytes);
  Fields(in, header);
  const FileLayout& file = header.Layout;
  const Sections sections(bytes);

  const qsizetype spareSize = qsizetype{kSpareLineWidth} * decltype(Model::SpareTextLines)::size();
  const qsizetype historySize = qsizetype{kHistoryLineWidth} * decltype(Model::ModelHistory)::size();
  const bool lines = sections.Fits(file.SpareLinesPos, spareSize) &&
                     file.HistoryPos == file.SpareLinesPos + spareSize && sections.Fits(file.HistoryPos, historySize);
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
