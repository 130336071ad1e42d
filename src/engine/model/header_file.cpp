#include "engine/model/header_file.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/model/finite_numbers.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_repairs.h"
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

Installation ReadRecords(const QString& path) {
  const QByteArray bytes = ReadFile(path);
  if (bytes.size() < kHeaderFileSize) {
    throw Failure(ErrorNumber::PastEndOfFile, "Too short to be a header file: " + path);
  }
  Installation installation{.SysFilePath = path};
  PackedReader in(bytes);
  BothRecords(in, installation);
  FiniteNumbers finite;
  BothRecords(finite, installation);

  QString& folder = installation.SysSettings.DefaultFilePath;
  if (!folder.isEmpty()) folder = FieldText(AsFolder(folder), kPathWidth);
  return installation;
}

}  // namespace

Installation ReadInstallation(const QString& path, Feedback& feedback) {
  Installation installation = ReadRecords(path);
  installation.SysHeader.Version = ProgVersion;
  SetHeaderDefaults(installation.SysHeader);
  installation.ForecastStrategies = ReadForecasts(installation.ForecastFilePath(), feedback);
  return installation;
}

void ReadAlternateHeaderFile(Installation& installation, const QString& path, const Model& open) {
  Installation alternate = ReadRecords(path);
  if (alternate.SysHeader.Version < ProgVersion) alternate.SysSettings.XColNames = open.ExtraColumnNames;
  SetHeaderDefaults(alternate.SysHeader);
  alternate.ForecastStrategies = installation.ForecastStrategies;
  installation = std::move(alternate);
}

void WriteHeaderFile(const Installation& installation) {
  Installation stamped = installation;
  StampSignature(stamped.SysHeader, Mode::Balance);
  PackedWriter out;
  BothRecords(out, stamped);
  const QString& path = installation.SysFilePath;
  if (FileExists(path)) out.Append(ReadFile(path).mid(kHeaderFileSize));
  WriteFile(path, out.Bytes());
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
