#include "engine/model/header_file.h"

#include <algorithm>
#include <cmath>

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
    found_ = found_ || std::ranges::any_of(text, [](char byte) { return byte >= 0 && (byte < ' ' || byte == 0x7F); });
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
  ModelHeader asRead;         // Before damaged numbers were set to 0.
  bool controlBytes = false;  // In a text field.
};

// The records at the start of `bytes`, which must be long enough to hold them.
HeaderRecords ReadRecords(const QString& path, const QByteArray& bytes) {
  Installation installation{.SysFilePath = path, .SysFileTail = bytes.mid(kHeaderFileSize)};
  PackedReader in(bytes);
  BothRecords(in, installation);
  const ModelHeader asRead = installation.SysHeader;
  FiniteNumbers finite;
  BothRecords(finite, installation);
  ControlBytes controls(bytes);
  BothRecords(controls, std::as_const(installation));

  QString& folder = installation.SysSettings.DefaultFilePath;
  if (!folder.isEmpty()) folder = FieldText(AsFolder(folder), kPathWidth);
  return {std::move(installation), asRead, controls.Found()};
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

// Why `bytes` are not laid out as a header file, which holds the two records and, if the one read held more,
// what followed them then. Nothing when they are.
std::optional<QString> NotLaidOutAsAHeaderFile(const QByteArray& bytes, const QByteArray& tail = {}) {
  if (const auto model = ModelSectionsOf(bytes)) {
    return "it is laid out as a model file, with " + Counted(model->NumFac, "facility", "facilities") + " and " +
           Counted(model->NumSec, "sector", "sectors");
  }
  if (const qsizetype size = kHeaderFileSize + tail.size(); bytes.size() != size) {
    return QString("it has %1 bytes, and a header file has %2")
        .arg(FixedText(bytes.size(), 0, true), FixedText(size, 0, true));
  }
  if (!bytes.endsWith(tail)) return QString("the bytes that follow its two records are not those that were read");
  return {};
}

QString ValueText(float value) {
  if (std::isnan(value)) return "is not a number";
  return std::isinf(value) ? QString("is infinite") : "is " + ShortText(value);
}

// Why the records cannot be those of a header file: they hold what this program never writes there and the
// header page would not take. Nothing when they may be.
std::optional<QString> NotAHeaderFile(const HeaderRecords& records) {
  const ModelHeader& header = records.asRead;
  if (SignatureMode(header.Signature) == Mode::Tactics) return "it has the signature of a Tactics model";
  if (records.controlBytes) return "its texts hold control characters";
  for (const MaximumRange& range : kMaximumRanges) {
    const std::int16_t maximum = header.*range.field;
    if (maximum >= range.least) continue;
    return QString("its maximum number of %1 is %2, not from %3 to %4")
        .arg(range.records, ShortText(maximum), ShortText(range.least), ShortText(kHighestMaximum));
  }
  if (!IsDefaultRadius(header.DefRadius)) {
    return QString("its default radius %1, not from %2 to %3")
        .arg(ValueText(header.DefRadius), ShortText(kLeastRadius), ShortText(kGreatestRadius));
  }
  for (const FitLimit& limit : kFitLimits) {
    const float value = header.*limit.field;
    if (!IsFitLimit(value)) return QString("its %1 %2, and it must be above 0").arg(limit.name, ValueText(value));
  }
  return {};
}

}  // namespace

Installation ReadInstallation(const QString& path, Feedback& feedback) {
  Installation installation = ReadRecords(path, ReadHeaderBytes(path)).installation;
  installation.SysHeader.Version = ProgVersion;
  SetHeaderDefaults(installation.SysHeader);
  installation.ForecastStrategies = ReadForecasts(installation.ForecastFilePath(), feedback);
  return installation;
}

std::expected<void, QString> ReadAlternateHeaderFile(Installation& installation, const QString& path,
                                                     const Model& open) {
  const QByteArray bytes = ReadHeaderBytes(path);
  HeaderRecords records = ReadRecords(path, bytes);
  if (const auto reason = NotLaidOutAsAHeaderFile(bytes).or_else([&] { return NotAHeaderFile(records); })) {
    return std::unexpected(path + " cannot be a header file: " + *reason + ".  The header file in use is still " +
                           installation.SysFilePath + ".");
  }
  Installation& alternate = records.installation;
  if (alternate.SysHeader.Version < ProgVersion) alternate.SysSettings.XColNames = open.ExtraColumnNames;
  SetHeaderDefaults(alternate.SysHeader);
  alternate.ForecastStrategies = installation.ForecastStrategies;
  installation = std::move(alternate);
  return {};
}

std::expected<void, QString> WriteHeaderFile(const Installation& installation) {
  const QString& path = installation.SysFilePath;
  if (FileExists(path)) {
    if (const auto reason = NotLaidOutAsAHeaderFile(ReadFile(path), installation.SysFileTail)) {
      return std::unexpected(path + " cannot be a header file: " + *reason + ".  Nothing was written to it.");
    }
  }
  Installation stamped = installation;
  StampSignature(stamped.SysHeader, Mode::Balance);
  PackedWriter out;
  BothRecords(out, stamped);
  out.Append(installation.SysFileTail);
  WriteFile(path, out.Bytes());
  return {};
}

void AdoptDefaults(Installation& installation, const ModelHeader& header) {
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
