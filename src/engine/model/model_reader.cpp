// Builds a model from the sections of a file. Nothing in the file is trusted, and memory is taken only
// for records whose bytes are there.

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/failure.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/finite_numbers.h"
#include "engine/model/header_repairs.h"
#include "engine/model/lifestyle.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/model/model_file.h"
#include "engine/model/record_fields.h"
#include "engine/model/signature.h"
#include "engine/model/sister_pairs.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kOldSurveySize = 1812;
constexpr int kOldSurveyEntries = 150;
constexpr int kOldGroupWidth = 200;
using OldGroups = Slots<QString, 9>;
constexpr int kGeneralFacilityGroups = 5;  // The other general groups hold sectors.

constexpr int kMostPharmacists = 100;

struct Refusal {
  QString text;
};

const QString kAdvice = QStringLiteral("  Make sure you have opened a tarvo model file.");

Refusal Damaged(const QString& fault) { return {"The file is damaged: " + fault + "." + kAdvice}; }

Refusal WrongSize(const QString& section, int found, int recognized) {
  return {section + " structure size is " + ShortText(found) + " - only " + ShortText(recognized) + " is recognized." +
          kAdvice};
}

void CheckCount(const QString& records, int count, int most = INT16_MAX) {
  if (count < 0) throw Damaged("the number of " + records + " is " + ShortText(count));
  if (count > most) throw Damaged("it has " + ShortText(count) + " " + records + " but room for " + ShortText(most));
}

// Holds warnings back until the file is known to be usable, so that a refusal comes alone.
struct HeldWarnings : NoFeedback {
  void Message(const QString& text, const QString& = {}) override { texts << text; }

  QStringList texts;
};

QString BeforeNul(const QString& text) {
  const qsizetype end = text.indexOf(QChar::Null);
  return end < 0 ? text : TrimmedRight(text.left(end));
}

Facility FromStored(const StoredFacility& stored, Mode mode) {
  Facility facility = stored;
  const bool tactics = mode == Mode::Tactics;
  facility.Closed = tactics && (stored.SalesArea < 0 || stored.TotalArea < 0);
  // The file marks a closed store by negated areas; the reader keeps what the file holds.
  facility.SalesArea = ClampToInt32(std::fabs(stored.SalesArea));
  facility.TotalArea = ClampToInt32(std::fabs(stored.TotalArea));
  facility.Name = BeforeNul(stored.Name);
  facility.XStreet = stored.XStreetTail.isEmpty() ? stored.XStreetHead
                                                  : Padded(stored.XStreetHead, kXStreetHeadWidth) + stored.XStreetTail;
  if (stored.Pharmacists > kMostPharmacists) facility.Pharmacists = 0;
  if (tactics && stored.BalDraw < 1) facility.BalDraw = stored.Draw;
  if (stored.VolumeMode < VolumeKind::Unset || stored.VolumeMode > VolumeKind::Special) {
    facility.VolumeMode = VolumeKind::Standard;
  }
  return facility;
}

// "3", "3 and 4", "3, 4 and 7".
QString Enumerated(const QStringList& items) {
  QString text;
  for (qsizetype at = 0; at < items.size(); ++at) {
    if (at > 0) text += at + 1 == items.size() ? " and " : ", ";
    text += items[at];
  }
  return text;
}

QString Enumerated(const std::vector<int>& numbers) {
  QStringList items;
  for (const int number : numbers) items << ShortText(number);
  return Enumerated(items);
}

// Each key that more than one record of a table has, with those records, in the order of the table:
// "Facility key 1: facilities 1 and 2."
template <class T>
QStringList KeysGivenTwice(const Table<T>& records, const QString& thing, const QString& things) {
  std::unordered_map<MapKey, std::vector<int>> holders;
  std::vector<MapKey> order;
  for (const int index : records.Indexes()) {
    std::vector<int>& with = holders[records[index].Key];
    if (with.empty()) order.push_back(records[index].Key);
    with.push_back(index);
  }
  QStringList named;
  for (const MapKey key : order) {
    const std::vector<int>& with = holders[key];
    if (with.size() > 1) named << thing + " key " + KeyText(key) + ": " + things + ' ' + Enumerated(with) + '.';
  }
  return named;
}

// Earlier builds' imports wrote files that give one key to two records, and the grids' store refuses them: so such
// a model is read, with all of it, and the analyst told what to change. So many keys that a message could not show
// them are counted past the first few; the grid's store then finds each in turn.
std::optional<QString> KeysGivenTwice(const Model& model) {
  constexpr qsizetype kMostNamed = 12;
  QStringList named = KeysGivenTwice(model.Facilities, "Facility", "facilities") +
                      KeysGivenTwice(model.Sectors, "Sector", "sectors") +
                      KeysGivenTwice(model.Barriers, "Barrier", "barriers");
  if (named.isEmpty()) return {};
  if (const qsizetype more = named.size() - kMostNamed; more > 1) {
    named.resize(kMostNamed);
    named << "And " + ShortText(more) + " keys more.";
  }
  return "The file gives one map key to more than one record.  " + named.join("  ") +
         "  A key names one record: until each of these has a key of its own, its grid cannot be stored.";
}

class ModelReader {
 public:
  ModelReader(QByteArrayView bytes, Feedback& feedback) : in_(bytes), size_(bytes.size()), feedback_(feedback) {}

  // Throws Refusal, or Failure when the file ends too soon.
  Model Read(const QDateTime& modified) && {
    ReadHeader(modified);
    CheckCounts();
    ReadFacilities();
    ReadSectors();
    ReadResults();
    ReadBarriers();
    if (const auto twice = KeysGivenTwice(model_)) feedback_.Message(*twice);
    model_.CurveOverrides =
        Section<OverrideEntry>(TermCurve + " override", file_.CurveOvrPos, file_.NumCurveOvr, kOverrideSize);
    model_.ImageOverrides =
        Section<OverrideEntry>(TermImageLc + " override", file_.ImageOvrPos, file_.NumImageOvr, kOverrideSize);
    model_.RadiusOverrides =
        Section<OverrideEntry>("radius override", file_.RadiusOvrPos, file_.NumRadiusOvr, kOverrideSize);
    ReadSisters();
    ReadSurveys();
    ReadGroups();
    ReadLines(file_.SpareLinesPos, model_.SpareTextLines, kSpareLineWidth);
    ReadLines(file_.HistoryPos, model_.ModelHistory, kHistoryLineWidth);
    ReadLaterAdditions();
    RaiseMaxima();
    NameChains();
    if (finite_.Replaced() > 0) feedback_.Message(finite_.Warning());
    return std::move(model_);
  }

 private:
  void Load(auto& record) {
    Fields(in_, record);
    Fields(finite_, record);
  }

  template <class T>
  Table<T> Records(int count) {
    Table<T> records;
    while (records.size() < count) Load(records[records.Append({})]);
    return records;
  }

  void SeekSection(qsizetype position) {
    if (position < kHeaderSize) throw Damaged("a section is placed at position " + ShortText(position));
    in_.Seek(position);
  }

  template <class Prefix = std::int32_t>
  void OpenSection(const QString& name, std::int32_t position, int recordSize) {
    SeekSection(position);
    if (const int found = in_.Read<Prefix>(); found != recordSize) throw WrongSize(name, found, recordSize);
  }

  template <class T>
  Table<T> Section(const QString& name, std::int32_t position, int count, int recordSize) {
    if (count > 0) OpenSection(name, position, recordSize);
    return Records<T>(count);
  }

  void ReadHeader(const QDateTime& modified) {
    Load(header_);
    const auto mode = SignatureMode(header_.Signature);
    if (!mode) {
      feedback_.Message(" There is not a B or T in col 9, 10 or 13 - assuming balance mode");
      header_.Version = header_.Release = 0;
    }
    model_.ModelMode = mode.value_or(Mode::Balance);
    model_.CurPopComputed = !model_.InTactics();
    if (!model_.InTactics()) header_.MarketMonths = 0;
    vintage_ = FileVintage(header_);
    RepairModelHeader(header_, vintage_, modified, feedback_);
  }

  void CheckCounts() {
    if (header_.MaxFac < 1 || header_.MaxSec < 1) throw Damaged("it has no room for facilities or sectors");
    CheckCount("facilities", file_.NumFac, header_.MaxFac);
    CheckCount("sectors", file_.NumSec, header_.MaxSec);
    CheckCount("barriers", file_.NumBar, header_.MaxBar);
    CheckCount(TermCurveLc + " overrides", file_.NumCurveOvr, header_.MaxCurveOvr);
    CheckCount(TermImageLc + " overrides", file_.NumImageOvr, header_.MaxImageOvr);
    CheckCount("radius overrides", file_.NumRadiusOvr, header_.MaxRadiusOvr);

    // These three may exceed their maxima: they are read whole, and the maxima raised once they are (RaiseMaxima).
    if (!vintage_.HasSites()) file_.NumSites = 0;
    CheckCount("correlation sets", file_.NumCorr);
    CheckCount("sister pairs", file_.NumSister);
    CheckCount("sites", file_.NumSites);
    for (std::int16_t ModelHeader::*maximum :
         {&ModelHeader::MaxCorr, &ModelHeader::MaxSister, &ModelHeader::MaxSites}) {
      header_.*maximum = std::max<std::int16_t>(header_.*maximum, 0);
    }
  }

  // A maximum only limits growth, and the maxima fields refuse one below the records in use: so a table that the
  // file holds past its maximum is kept whole, for a save to write back, and its maximum becomes its size.
  void RaiseMaxima() {
    const auto raise = [](const auto& table, std::int16_t& maximum, const QString& record) -> QString {
      if (table.size() <= maximum) return {};
      const QString named = ShortText(table.size()) + " " + record + (table.size() == 1 ? "" : "s") +
                            " where the maximum is " + ShortText(maximum);
      maximum = static_cast<std::int16_t>(table.size());
      return named;
    };
    QStringList named = {raise(model_.CorrelationSets, header_.MaxCorr, "correlation set"),
                         raise(model_.SisterPairs, header_.MaxSister, "sister pair"),
                         raise(model_.SiteEvaluations, header_.MaxSites, "site evaluation")};
    named.removeAll(QString());
    if (named.isEmpty()) return;
    feedback_.Message("The file holds more records than its maxima allow: " + named.join(", ") +
                      ".  All of them were read, and each maximum was raised to the number held.");
  }

  void ReadFacilities() {
    for (const auto& stored : Section<StoredFacility>("facilty", file_.FacPos, file_.NumFac, kFacilitySize)) {
      model_.Facilities.Append(FromStored(stored, model_.ModelMode));
    }
  }

  void ReadSectors() {
    if (file_.NumSec > 0) OpenSection("sector", file_.SecPos, kSectorSize);
    while (model_.NumSec() < file_.NumSec) {
      Sector sector;
      Fields(in_, sector);
      if (!vintage_.HasCensusTracts()) {
        sector.Tract = 0;
        sector.PctMilitary = sector.PctCollege = 0;
        sector.FixFloat = 0;
      }
      if (!vintage_.HasPctOther()) sector.PctOther = 0;
      Fields(finite_, sector);
      model_.Sectors.Append(std::move(sector));
    }
  }

  // Results that are no numbers are merely not current: they can be calculated again.
  void ReadResults() {
    if (file_.FacVolPos > 0) {
      SeekSection(file_.FacVolPos);
      Table<float> volumes(model_.NumFac());
      in_(volumes);
      model_.ModelComputed = std::ranges::all_of(volumes, [](float volume) { return std::isfinite(volume); });
      if (model_.ModelComputed) model_.FacVolume = std::move(volumes);
    }
    if (file_.DistPos > 0) {
      SeekSection(file_.DistPos);
      PackedReader cells(in_.Take(qsizetype{sizeof(float)} * model_.NumFac() * model_.NumSec()));
      Matrix distances(model_.NumFac(), model_.NumSec());
      for (const int fac : model_.Facilities.Indexes()) {
        auto row = distances.EditRow(fac);
        cells(row);
      }
      model_.DistancesComputed = std::ranges::all_of(distances, [](float d) { return std::isfinite(d); });
      if (model_.DistancesComputed) model_.DistanceMatrix = std::move(distances);
    }
  }

  void ReadBarriers() {
    model_.Barriers = Section<Barrier>("barrier", file_.BarPos, file_.NumBar, kBarrierSize);
    for (const Barrier& barrier : model_.Barriers) {
      CheckCount("crosspoints on barrier " + KeyText(barrier.Key), barrier.NumXpts, kMaxCrosspoints);
    }
  }

  void ReadSisters() {
    auto& pairs = model_.SisterPairs;
    pairs = Section<SisterPair>("sister pairs", file_.SisterPos, file_.NumSister, kSisterPairSize);
    const int inUse = static_cast<int>(std::ranges::find(pairs, 0, &SisterPair::Key) - pairs.begin());
    pairs.Resize(inUse);
    for (SisterPair& pair : pairs) {
      Load(pair.SisterBarrier);
      SetBarActive(pair, IsBarActive(pair));  // Whatever the file has for inactive becomes 1.
    }
    CheckSisPairs(model_, feedback_);
  }

  void ReadSurveys() {
    if (file_.NumCorr == 0) return;
    SeekSection(file_.CorrPos);
    const int size = in_.Read<std::int32_t>();
    if (size != kSurveySize && size != kOldSurveySize) throw WrongSize("correlation", size, kSurveySize);
    const int room = size == kSurveySize ? kMaxSurveyEntries : kOldSurveyEntries;
    QStringList overcounted;  // The facilities of sets that count more entries than they have room for.
    while (model_.CorrelationSets.size() < file_.NumCorr) {
      const qsizetype next = in_.Position() + size;
      SurveyHead head;
      Load(head);
      CheckCount("entries in the correlation set of facility " + KeyText(head.FacKey), head.NumEntries,
                 kMaxSurveyEntries);
      const int entries = std::min<int>(head.NumEntries, room);
      if (entries < head.NumEntries) overcounted << KeyText(head.FacKey);
      model_.CorrelationSets.Append({head.FacKey, head.SetKind, head.VolNotIncluded, Records<SurveyEntry>(entries)});
      in_.Seek(next);
    }
    // A set of the older layout has no bytes past its room, so there is nothing more to keep: its count is wrong.
    if (overcounted.empty()) return;
    feedback_.Message("A correlation set of this file's layout has room for " + ShortText(room) +
                      " entries, yet the file counts more in the " + (overcounted.size() == 1 ? "set" : "sets") +
                      " of facility " + Enumerated(overcounted) + ".  The " + ShortText(room) +
                      " entries of each were read.");
  }

  void ReadGroups() {
    if (!vintage_.HasGroupSlots()) return ConvertOldGroups();
    ReadGroupSlots("facility group", file_.FacGrpPos, file_.NumFacGroups, model_.FacilityGroups);
    ReadGroupSlots("Sector group", file_.SecGrpPos, file_.NumSecGroups, model_.SectorGroups);
  }

  QString ReadGroupText(int width) {
    QString text;
    in_.Text(text, width);
    return BeforeNul(text);
  }

  void ReadGroupSlots(const QString& name, std::int32_t position, int count, GroupSlots& groups) {
    CheckCount(name.toLower() + "s", count, kGroupSlots);
    if (count > 0) OpenSection<std::int16_t>(name, position, kGroupTextWidth);
    for (const int slot : OneTo(count)) groups[slot] = ReadGroupText(kGroupTextWidth);
  }

  OldGroups ReadOldGroups(const QString& name, std::int32_t position) {
    OpenSection<std::int16_t>(name, position, OldGroups::size() * kOldGroupWidth);
    OldGroups groups;
    for (QString& group : groups) group = ReadGroupText(kOldGroupWidth);
    return groups;
  }

  void ConvertOldGroups() {
    const OldGroups facilities = ReadOldGroups("facility group", file_.FacGrpPos);
    const OldGroups sectors = ReadOldGroups("sector group", file_.SecGrpPos);
    const OldGroups general = ReadOldGroups("general group", file_.GenGrpPos);
    const auto split = general.begin() + kGeneralFacilityGroups;
    std::copy(general.begin(), split, std::ranges::copy(facilities, model_.FacilityGroups.begin()).out);
    std::copy(split, general.end(), std::ranges::copy(sectors, model_.SectorGroups.begin()).out);
  }

  void ReadLines(std::int32_t position, auto& lines, int width) {
    if (position == 0) return;
    SeekSection(position);
    Texts(in_, lines, width);
  }

  // The sections after the history. The weights have no position of their own, so each reader here
  // leaves `in_` at the end of its section, however much of it was used.
  void ReadLaterAdditions() {
    const SegmentScheme scheme(header_);
    const bool continues = ReadTradeArea();
    if (continues) {
      ReadFacilityExtras();
      ReadSites();
    }
    if (continues && vintage_.HasLifestyles()) {
      ReadWeights(scheme);
      CheckLifestyleSegs(model_.Sectors, scheme, feedback_);
      for (Sector& sector : model_.Sectors) Load(sector.ExtraValues);
      Texts(in_, model_.ExtraColumnNames, kColumnNameWidth);
    } else {
      for (Sector& sector : model_.Sectors) sector.Lifestyle = scheme.DefaultSegment();
    }
  }

  // False when the file is older than this section and ends here.
  bool ReadTradeArea() {
    if (file_.NumSec == 0 || file_.TradeAreaPos <= 0) return true;
    // A recent file that goes on after its history has a wrong position, not a missing section.
    const qsizetype ahead = vintage_.HasLifestyles() ? in_.Remaining() : size_ - file_.TradeAreaPos;
    if (ahead < qsizetype{sizeof(std::int32_t)}) return false;
    OpenSection("trade area", file_.TradeAreaPos, kDemographicsSize);
    for (Sector& sector : model_.Sectors) Load(sector.Demographics);
    return true;
  }

  // Records of another size are passed over.
  void ReadFacilityExtras() {
    if (!vintage_.HasFacilityExtras() || file_.NumFac == 0 || file_.FacExtraPos == 0) return;
    SeekSection(file_.FacExtraPos);
    const qsizetype size = in_.Read<std::int32_t>();
    if (size == kFacilityExtraSize) {
      for (Facility& facility : model_.Facilities) Load(facility.Extra);
    } else if (vintage_.HasLifestyles() && file_.NumSites == 0) {
      in_.Take(size * file_.NumFac);
    }
  }

  void ReadSites() {
    model_.SiteEvaluations = Section<SiteEvaluation>("site", file_.SitePos, file_.NumSites, kSiteSize);
  }

  void ReadWeights(const SegmentScheme& scheme) {
    bool warned = false;
    for (Facility& facility : model_.Facilities) {
      for (const int segment : scheme.Segments()) {
        const int weight = facility.LifestyleWeights[segment] = in_.Read<std::int16_t>();
        if (warned || IsValidWeight(weight)) continue;
        warned = true;
        feedback_.Message("Lifestyle weight " + QString(QChar(u'A' + scheme.RowOf(segment) - 1)) +
                          ShortText(scheme.ColumnOf(segment)) + " for facility " + KeyText(facility.Key) +
                          " is out of range (1-" + ShortText(kHighestWeight) +
                          ").  Check all the facility lifestyle weights before continuing.");
      }
    }
  }

  // The name that stands in for a blank chain is trimmed too, or the next read would trim it.
  void NameChains() {
    for (Facility& facility : model_.Facilities) {
      QString& chain = facility.Extra.Chain;
      chain = Trimmed(chain);
      if (chain.isEmpty()) chain = Trimmed(facility.Name);
    }
  }

  PackedReader in_;
  const qsizetype size_;
  Feedback& feedback_;
  FiniteNumbers finite_;

  Model model_;
  ModelHeader& header_ = model_.ModelHdr;
  FileLayout& file_ = header_.Layout;
  FileVintage vintage_{header_};
};

}  // namespace

std::optional<Model> DecodeModel(QByteArrayView bytes, Feedback& feedback, const QDateTime& modified) {
  try {
    HeldWarnings warnings;
    Model model = ModelReader(bytes, warnings).Read(modified);
    for (const QString& warning : std::as_const(warnings.texts)) feedback.Message(warning);
    return model;
  } catch (const Refusal& refusal) {
    feedback.Message(refusal.text);
  } catch (const Failure&) {
    feedback.Message(Damaged("it ends before its data do").text);
  }
  return {};
}

}  // namespace tarvo
