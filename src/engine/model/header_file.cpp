#include "engine/model/header_file.h"

#include <algorithm>
#include <cmath>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/model/finite_numbers.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_limits.h"
#include "engine/model/header_repairs.h"
#include "engine/model/model_file.h"
#include "engine/model/record_fields.h"
#include "engine/model/signature.h"

namespace tarvo {
namespace {

constexpr qsizetype kHeaderFileSize = 4144;

void BothRecords(auto& io, Record<Installation> auto& installation) {
  Fields(io, installation.SysHeader);
  auto& s = installation.SysSettings;
  io(s.LowDraw, s.MSCutoff, s.Reserved8);
  io.OneOrZero(s.IncludeAddresses);
  io(s.Reserved12);
  io.Text(s.FallbackMapPath, kPathWidth);
  io(s.Reserved158);
  io.Text(s.DefaultFilePath, kPathWidth);
  io(s.Reserved1312, s.ClientOption);
  Texts(io, s.XColNames, kColumnNameWidth);
  io(s.Reserved1566);
}

// Walks the field list over the bytes of a file to find a text field that holds a control byte, which no
// typed text does. The blanks or NULs that pad a text are not part of it.
class ControlBytes {
 public:
  explicit ControlBytes(QByteArrayView bytes) : in_(bytes) {}

  void operator()(const auto&... fields) { (Skip(fields), ...); }
  void OneOrZero(bool flag) { Skip(flag); }
  void Text(const QString&, int width) {
    QByteArrayView text = in_.Take(width);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\0')) text.chop(1);
    found_ = found_ || std::ranges::any_of(FromCodePage(text), BreaksAFixedText);
  }

  bool Found() const { return found_; }

 private:
  template <class T>
  void Skip(T field) {
    in_(field);
  }

  PackedReader in_;
  bool found_ = false;
};

struct HeaderRecords {
  Installation installation;
  ModelHeader header;         // As read, before damaged numbers were set to 0.
  SystemSettings settings;    // Likewise.
  bool controlBytes = false;  // In a text field.
  QStringList warnings;       // For the user, once the file is taken.
};

// A file of an age that had no room for a table counts nothing in the place that later layouts gave it. Dropped
// as it is read, as a model file's is, so that a save under the current signature writes nothing it did not mean.
void DropWhatTheAgeLacks(ModelHeader& header) {
  const FileVintage vintage(header);
  FileLayout& file = header.Layout;
  if (!vintage.HasSites()) file.NumSites = 0;
  if (!vintage.HasGroupSlots()) file.NumFacGroups = file.NumSecGroups = 0;
}

// The records of a file that holds them and nothing else.
HeaderRecords ReadRecords(const QString& path, const QByteArray& bytes) {
  Installation installation{.SysFilePath = path};
  PackedReader in(bytes);
  BothRecords(in, installation);
  DropWhatTheAgeLacks(installation.SysHeader);
  HeaderRecords records{.header = installation.SysHeader, .settings = installation.SysSettings};
  FiniteNumbers finite;
  BothRecords(finite, installation);
  if (finite.Replaced() > 0) records.warnings << finite.Warning();
  ControlBytes controls(bytes);
  BothRecords(controls, std::as_const(installation));
  records.controlBytes = controls.Found();

  QString& folder = installation.SysSettings.DefaultFilePath;
  if (!folder.isEmpty()) folder = FieldText(AsFolder(folder), kPathWidth);
  records.installation = std::move(installation);
  return records;
}

QString Counted(int count, const QString& one, const QString& many) {
  return ShortText(count) + " " + (count == 1 ? one : many);
}

// How many records of each table the file counts. They mean nothing in a header file, which keeps them as it was
// given them, but as in a model file they lie within the table's maximum.
struct CountRange {
  std::int16_t FileLayout::*count;
  const char* records;
  std::int16_t ModelHeader::*maximum = nullptr;
  int most = kHighestMaximum;
};

constexpr CountRange kCountRanges[] = {
    {&FileLayout::NumFac, "facilities", &ModelHeader::MaxFac},
    {&FileLayout::NumSec, "sectors", &ModelHeader::MaxSec},
    {&FileLayout::NumBar, "barriers", &ModelHeader::MaxBar},
    {&FileLayout::NumCurveOvr, "curve overrides", &ModelHeader::MaxCurveOvr},
    {&FileLayout::NumImageOvr, "image overrides", &ModelHeader::MaxImageOvr},
    {&FileLayout::NumRadiusOvr, "radius overrides", &ModelHeader::MaxRadiusOvr},
    {&FileLayout::NumCorr, "correlation sets"},
    {&FileLayout::NumSister, "sister pairs"},
    {&FileLayout::NumSites, "site evaluations"},
    {&FileLayout::NumFacGroups, "facility groups", nullptr, kGroupSlots},
    {&FileLayout::NumSecGroups, "sector groups", nullptr, kGroupSlots},
};

// A header file is its two records and nothing else; a model file is told by its sections.
FileKind HeaderFileKind() {
  const SizeBound exact{.least = kHeaderFileSize, .most = kHeaderFileSize};
  return {.name = "a header file",
          .bound = exact,
          .headSize = kHeaderFileSize,
          .boundOf = [exact](QByteArrayView head, qint64 size) -> std::expected<SizeBound, QString> {
            if (const auto model = ModelSectionsOf(head, size)) {
              return std::unexpected("it is laid out as a model file, with " +
                                     Counted(model->NumFac, "facility", "facilities") + " and " +
                                     Counted(model->NumSec, "sector", "sectors"));
            }
            return exact;
          }};
}

std::optional<QString> WrongSignature(const ModelHeader& header) {
  const auto mode = SignatureMode(header.Signature);
  if (mode == Mode::Tactics) return "it has the signature of a Tactics model";
  if (!mode) return "it does not have the signature of a Balance model, which a header file has";
  if (header.Version < 0 || header.Version > ProgVersion) {
    return QString("its version is %1, and a header file's is %2")
        .arg(ShortText(header.Version), RangeWords({.least = 0, .greatest = ProgVersion}));
  }
  return {};
}

void WrongMaxima(const ModelHeader& header, QStringList& reasons) {
  for (const MaximumRange& range : kMaximumRanges) {
    const std::int16_t maximum = header.*range.field;
    if (maximum >= range.least) continue;
    reasons << QString("its maximum number of %1 is %2, not %3")
                   .arg(range.records, ShortText(maximum),
                        RangeWords({.least = range.least, .greatest = kHighestMaximum}));
  }
}

// A count is judged by its maximum only where that is sound itself.
void WrongCounts(const ModelHeader& header, QStringList& reasons) {
  for (const CountRange& range : kCountRanges) {
    const int count = header.Layout.*range.count;
    const int most = range.maximum ? header.*range.maximum : range.most;
    if (range.maximum && most < LeastMaximum(range.maximum)) continue;
    if (count >= 0 && count <= most) continue;
    reasons << QString("its number of %1 is %2, not %3")
                   .arg(range.records, ShortText(count), RangeWords({.least = 0, .greatest = most}));
  }
}

// A file that is read has its damaged numbers set to 0 where any number will do; a save writes none.
enum class Use { Reading, Saving };

template <class Record>
void WrongSingles(const std::vector<SingleFault<Record>>& faults, QStringList& reasons) {
  for (const SingleFault<Record>& fault : faults) reasons << fault.reason;
}

// Why the records cannot be those of a header file: they hold what this program never writes there and the
// header pages would not take, every such value named. Nothing when they may be.
std::optional<QString> NotAHeaderRecord(const HeaderRecords& records, Use use) {
  const ModelHeader& header = records.header;
  if (auto reason = WrongSignature(header)) return reason;
  QStringList reasons;
  if (records.controlBytes) reasons << "its texts hold control characters";
  WrongMaxima(header, reasons);
  WrongCounts(header, reasons);
  const bool damagedAllowed = use == Use::Reading;
  WrongSingles(HeaderSingleFaults(header, damagedAllowed), reasons);
  WrongSingles(SingleFaults(records.settings, kSettingsSingles, damagedAllowed), reasons);
  if (reasons.isEmpty()) return {};
  return reasons.join("; ");
}

// What the records of a header file hold, which is two records and nothing else; or why `bytes` cannot be one.
std::expected<HeaderRecords, QString> HeaderRecordsOf(const QString& path, const QByteArray& bytes, Use use) {
  if (const auto reason = WhyNotOfKind(HeaderFileKind(), bytes, bytes.size())) return std::unexpected(*reason);
  HeaderRecords records = ReadRecords(path, bytes);
  if (auto reason = NotAHeaderRecord(records, use)) return std::unexpected(*reason);
  return records;
}

// A model may hold more records than the header file's maxima now allow; the counts mean nothing there.
void KeepWithinMaximum(std::int16_t& count, std::int16_t maximum) {
  count = std::clamp<std::int16_t>(count, 0, std::max<std::int16_t>(maximum, 0));
}

// The texts that a header file takes from a model, which may have any character in them.
struct AdoptedText {
  QString ModelHeader::*text;
  const char* name;
};

constexpr AdoptedText kAdoptedTexts[] = {
    {&ModelHeader::ProjNumber, "The project number"},     {&ModelHeader::StudyLocation, "The study location"},
    {&ModelHeader::Analyst, "The analyst of record"},     {&ModelHeader::ClientDesc, "The client description"},
    {&ModelHeader::MapPath, "The default map file path"},
};

// Whether there were any.
bool BlankControlCharacters(QString& text) {
  bool found = false;
  for (QChar& character : text) {
    if (!BreaksAFixedText(character)) continue;
    character = u' ';
    found = true;
  }
  return found;
}

// A file too old to name the extra columns takes those of the open model, whose names may hold characters that a
// header file cannot keep.
void AdoptColumnNames(SystemSettings& settings, const Model& open, QStringList& warnings) {
  settings.XColNames = open.ExtraColumnNames;
  bool blanked = false;
  for (QString& name : settings.XColNames) blanked |= BlankControlCharacters(name);
  if (blanked) {
    warnings << "The extra column names of the open model held control characters, which a header file cannot "
                "keep: they were taken as blanks.";
  }
}

QString NotAHeaderFile(const QString& path, const QString& reason) {
  return UnfitFile(path, HeaderFileKind().name, reason).what();
}

// The bytes of the file at `path`, judged before they are read; or why it cannot be a header file.
std::expected<QByteArray, QString> HeaderBytes(const QString& path) {
  try {
    return ReadFile(path, HeaderFileKind());
  } catch (const UnfitFile& unfit) {
    return std::unexpected(NotAHeaderFile(path, unfit.Reason()));
  }
}

// The records of the header file at `path`. Throws Failure when it is unreadable.
std::expected<HeaderRecords, QString> ReadHeaderFile(const QString& path) {
  const auto bytes = HeaderBytes(path);
  if (!bytes) return std::unexpected(bytes.error());
  auto records = HeaderRecordsOf(path, *bytes, Use::Reading);
  if (!records) return std::unexpected(NotAHeaderFile(path, records.error()));
  return records;
}

// Fills in and repairs the header record as every header file is read, and names each value that a rule of the
// header's fields mends, once, among the read's warnings.
void TakeDefaults(const QString& path, HeaderRecords& read) {
  for (const auto& [field, change] : SetHeaderDefaults(read.installation.SysHeader)) {
    read.warnings << "The header file " + path + " cannot be kept as it is: its " + field + " " + change + ".";
  }
}

}  // namespace

Installation ReadInstallation(const QString& path, Feedback& feedback) {
  auto read = ReadHeaderFile(path);
  if (!read) throw Failure(ErrorNumber::BadFileName, read.error());
  Installation& installation = read->installation;
  installation.SysHeader.Version = ProgVersion;
  TakeDefaults(path, *read);
  for (const QString& warning : std::as_const(read->warnings)) feedback.Message(warning);
  ForecastFile forecasts = ReadForecasts(installation.ForecastFilePath(), feedback);
  installation.ForecastStrategies = std::move(forecasts.strategies);
  installation.UnreadForecasts = std::move(forecasts.leftOut);
  return std::move(installation);
}

std::expected<QStringList, QString> ReadAlternateHeaderFile(Installation& installation, const QString& path,
                                                            const Model& open) {
  auto read = ReadHeaderFile(path);
  if (!read) {
    return std::unexpected(read.error() + "  The header file in use is still " + installation.SysFilePath + ".");
  }
  Installation& alternate = read->installation;
  if (alternate.SysHeader.Version < ProgVersion) AdoptColumnNames(alternate.SysSettings, open, read->warnings);
  TakeDefaults(path, *read);
  alternate.ForecastStrategies = installation.ForecastStrategies;
  alternate.UnreadForecasts = installation.UnreadForecasts;
  installation = std::move(alternate);
  return std::move(read->warnings);
}

namespace {

QByteArray HeaderFileBytes(const Installation& installation) {
  Installation stamped = installation;
  StampSignature(stamped.SysHeader, Mode::Balance);
  PackedWriter out;
  BothRecords(out, stamped);
  return out.Bytes();
}

std::expected<void, QString> CheckBytes(const QString& path, const QByteArray& bytes) {
  if (const auto own = HeaderRecordsOf(path, bytes, Use::Saving); !own) {
    return std::unexpected("The header cannot be saved to " + path + ": " + own.error() +
                           ".  Nothing was written to it.");
  }
  // Another program may have put something else there since it was read.
  if (PathExists(path)) {
    if (const auto there = ReadHeaderFile(path); !there) {
      return std::unexpected(there.error() + "  Nothing was written to it.");
    }
  }
  return {};
}

}  // namespace

std::expected<void, QString> CheckHeaderFile(const Installation& installation) {
  return CheckBytes(installation.SysFilePath, HeaderFileBytes(installation));
}

std::expected<void, QString> WriteHeaderFile(const Installation& installation) {
  const QByteArray bytes = HeaderFileBytes(installation);
  if (auto checked = CheckBytes(installation.SysFilePath, bytes); !checked) return checked;
  WriteFile(installation.SysFilePath, bytes);
  return {};
}

QStringList AdoptDefaults(Installation& installation, const ModelHeader& header) {
  ModelHeader& defaults = installation.SysHeader;
  const auto adopt = [&](auto... fields) { ((defaults.*fields = header.*fields), ...); };
  using H = ModelHeader;
  adopt(&H::MaxFac, &H::MaxSec, &H::MaxBar, &H::MaxCorr, &H::MaxCurveOvr, &H::MaxImageOvr, &H::MaxRadiusOvr);
  adopt(&H::ProjNumber, &H::StudyLocation, &H::Analyst, &H::ClientDesc, &H::MapPath);
  adopt(&H::FieldYear, &H::CensusYear, &H::Pop2Years, &H::Pop3Years);
  adopt(&H::CoordSystem, &H::SizeUnit, &H::AreaFactor, &H::SizeKey, &H::MapScale);
  adopt(&H::DefRadius, &H::LowImage, &H::HiImage, &H::FitTolerance, &H::MaxDist, &H::IPAWeight, &H::LifestyleMode);
  adopt(&H::RegionPCE, &H::RegionHHSize, &H::RegionHHIncome, &H::PCEOver65);
  defaults.FieldMonth = static_cast<std::int16_t>(header.FieldMonth + 1);
  if (defaults.DistUnit != header.DistUnit) {
    defaults.DistUnit = header.DistUnit;
    SetUnitFactors(defaults);
  }
  StampSignature(defaults, Mode::Balance);
  for (const CountRange& range : kCountRanges) {
    if (range.maximum) KeepWithinMaximum(defaults.Layout.*range.count, defaults.*range.maximum);
  }
  QStringList blanked;
  for (const auto& [text, name] : kAdoptedTexts) {
    if (BlankControlCharacters(defaults.*text)) {
      blanked << QString(name) +
                     " held control characters, which a header file cannot keep: they were saved there as "
                     "blanks.";
    }
  }
  return blanked;
}

Model DefaultModel(const Installation& installation) {
  Model model{.ModelHdr = installation.SysHeader, .ExtraColumnNames = installation.SysSettings.XColNames};
  ModelHeader& header = model.ModelHdr;
  header.FieldMonth = static_cast<std::int16_t>(std::clamp(header.FieldMonth - 1, 0, 11));
  header.MarketMonths = 0;
  header.Layout = {};
  return model;
}

Model SetupNewModel(const Model& previous, const Installation& installation, std::int16_t maxFac, std::int16_t maxSec) {
  Model model{.ModelHdr = previous.ModelHdr,
              .FacilityGroups = previous.FacilityGroups,
              .SectorGroups = previous.SectorGroups,
              .ModelHistory = previous.ModelHistory,
              .SpareTextLines = previous.SpareTextLines,
              .ExtraColumnNames = installation.SysSettings.XColNames};
  ModelHeader& header = model.ModelHdr;
  header.MaxFac = maxFac;
  header.MaxSec = maxSec;
  header.LifestyleMode = installation.SysHeader.LifestyleMode;
  header.NumExtraCols = installation.SysHeader.NumExtraCols;
  header.MarketMonths = 0;
  header.Layout = {};
  StampSignature(header, Mode::Balance);
  return model;
}

}  // namespace tarvo
