#include "engine/model/header_file.h"

#include <algorithm>
#include <cmath>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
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
    found_ = found_ || std::ranges::any_of(FromCodePage(text), IsControlCharacter);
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
};

// The records of a file that holds them and nothing else.
HeaderRecords ReadRecords(const QString& path, const QByteArray& bytes) {
  Installation installation{.SysFilePath = path};
  PackedReader in(bytes);
  BothRecords(in, installation);
  HeaderRecords records{.header = installation.SysHeader, .settings = installation.SysSettings};
  FiniteNumbers finite;
  BothRecords(finite, installation);
  ControlBytes controls(bytes);
  BothRecords(controls, std::as_const(installation));
  records.controlBytes = controls.Found();

  QString& folder = installation.SysSettings.DefaultFilePath;
  if (!folder.isEmpty()) folder = FieldText(AsFolder(folder), kPathWidth);
  records.installation = std::move(installation);
  return records;
}

QByteArray ReadHeaderBytes(const QString& path) {
  QByteArray bytes = ReadFile(path);
  if (bytes.size() < kHeaderFileSize) {
    throw Failure(ErrorNumber::PastEndOfFile, "Too short to be a header file: " + path);
  }
  return bytes;
}

QString Counted(int count, const QString& one, const QString& many) {
  return ShortText(count) + " " + (count == 1 ? one : many);
}

QString ValueText(float value) {
  if (std::isnan(value)) return "is not a number";
  return std::isinf(value) ? QString("is infinite") : "is " + ShortText(value);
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

// What a file of the header's age counts in the places that later layouts gave to a table.
bool Counts(const FileVintage& vintage, std::int16_t FileLayout::*count) {
  if (count == &FileLayout::NumSites) return vintage.HasSites();
  if (count == &FileLayout::NumFacGroups || count == &FileLayout::NumSecGroups) return vintage.HasGroupSlots();
  return true;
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

std::optional<QString> WrongMaximum(const ModelHeader& header) {
  for (const MaximumRange& range : kMaximumRanges) {
    const std::int16_t maximum = header.*range.field;
    if (maximum >= range.least) continue;
    return QString("its maximum number of %1 is %2, not %3")
        .arg(range.records, ShortText(maximum), RangeWords({.least = range.least, .greatest = kHighestMaximum}));
  }
  return {};
}

std::optional<QString> WrongCount(const ModelHeader& header) {
  const FileVintage vintage(header);
  for (const CountRange& range : kCountRanges) {
    const int count = header.Layout.*range.count;
    const int most = range.maximum ? header.*range.maximum : range.most;
    if (!Counts(vintage, range.count) || (count >= 0 && count <= most)) continue;
    return QString("its number of %1 is %2, not %3")
        .arg(range.records, ShortText(count), RangeWords({.least = 0, .greatest = most}));
  }
  return {};
}

template <class Record, std::size_t N>
std::optional<QString> WrongSingle(const Record& record, const SingleLimit<Record> (&limits)[N]) {
  for (const auto& [field, range] : limits) {
    const float value = record.*field;
    if (range.Allows(value)) continue;
    return QString("its %1 %2, and it %3").arg(range.name, ValueText(value), RuleOf(range));
  }
  return {};
}

// Why the records cannot be those of a header file: they hold what this program never writes there and the
// header pages would not take. Nothing when they may be.
std::optional<QString> NotAHeaderRecord(const HeaderRecords& records) {
  const ModelHeader& header = records.header;
  if (auto reason = WrongSignature(header)) return reason;
  if (records.controlBytes) return "its texts hold control characters";
  if (auto reason = WrongMaximum(header).or_else([&] { return WrongCount(header); })) return reason;
  if (auto reason = WrongSingle(header, kHeaderSingles)) return reason;
  if (!ImageLimitsInOrder(header.LowImage, header.HiImage))
    return ImageLimitsOutOfOrder(header.LowImage, header.HiImage);
  return WrongSingle(records.settings, kSettingsSingles);
}

// What the records of a header file hold, which is two records and nothing else; or why `bytes` cannot be one.
std::expected<HeaderRecords, QString> HeaderRecordsOf(const QString& path, const QByteArray& bytes) {
  if (const auto model = ModelSectionsOf(bytes)) {
    return std::unexpected("it is laid out as a model file, with " + Counted(model->NumFac, "facility", "facilities") +
                           " and " + Counted(model->NumSec, "sector", "sectors"));
  }
  if (bytes.size() != kHeaderFileSize) {
    return std::unexpected(QString("it has %1 bytes, and a header file has %2")
                               .arg(FixedText(bytes.size(), 0, true), FixedText(kHeaderFileSize, 0, true)));
  }
  HeaderRecords records = ReadRecords(path, bytes);
  if (auto reason = NotAHeaderRecord(records)) return std::unexpected(*reason);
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
    if (!IsControlCharacter(character)) continue;
    character = u' ';
    found = true;
  }
  return found;
}

// The records of the header file at `path`. Throws Failure when it is unreadable or too short.
std::expected<Installation, QString> ReadHeaderFile(const QString& path) {
  auto records = HeaderRecordsOf(path, ReadHeaderBytes(path));
  if (!records) return std::unexpected(path + " cannot be a header file: " + records.error() + ".");
  return std::move(records->installation);
}

}  // namespace

Installation ReadInstallation(const QString& path, Feedback& feedback) {
  auto read = ReadHeaderFile(path);
  if (!read) throw Failure(ErrorNumber::BadFileName, read.error());
  Installation& installation = *read;
  installation.SysHeader.Version = ProgVersion;
  SetHeaderDefaults(installation.SysHeader);
  installation.ForecastStrategies = ReadForecasts(installation.ForecastFilePath(), feedback);
  return std::move(installation);
}

std::expected<void, QString> ReadAlternateHeaderFile(Installation& installation, const QString& path,
                                                     const Model& open) {
  auto read = ReadHeaderFile(path);
  if (!read) {
    return std::unexpected(read.error() + "  The header file in use is still " + installation.SysFilePath + ".");
  }
  Installation& alternate = *read;
  if (alternate.SysHeader.Version < ProgVersion) alternate.SysSettings.XColNames = open.ExtraColumnNames;
  SetHeaderDefaults(alternate.SysHeader);
  alternate.ForecastStrategies = installation.ForecastStrategies;
  installation = std::move(alternate);
  return {};
}

std::expected<void, QString> WriteHeaderFile(const Installation& installation) {
  const QString& path = installation.SysFilePath;
  Installation stamped = installation;
  StampSignature(stamped.SysHeader, Mode::Balance);
  PackedWriter out;
  BothRecords(out, stamped);
  if (const auto own = HeaderRecordsOf(path, out.Bytes()); !own) {
    return std::unexpected("The header cannot be saved to " + path + ": " + own.error() +
                           ".  Nothing was written to it.");
  }
  // Another program may have put something else there since it was read.
  if (FileExists(path)) {
    if (const auto there = HeaderRecordsOf(path, ReadFile(path)); !there) {
      return std::unexpected(path + " cannot be a header file: " + there.error() + ".  Nothing was written to it.");
    }
  }
  WriteFile(path, out.Bytes());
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
