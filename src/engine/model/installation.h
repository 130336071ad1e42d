// What belongs to the installation and not to any one model: the header file and the forecast strategies.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "engine/base/paths.h"
#include "engine/base/table.h"
#include "engine/model/header.h"
#include "engine/model/records.h"

namespace tarvo {

// The header file's second record.
struct SystemSettings {
  float LowDraw = 0;   // Reports flag facilities whose draw is below it.
  float MSCutoff = 0;  // The default market-share cutoff, in percent.
  bool IncludeAddresses = false;
  QString FallbackMapPath;
  QString DefaultFilePath;
  std::int16_t ClientOption = 0;  // Unless 0, the market profile reports total areas whatever the size key.
  Slots<QString, kExtraColumns> XColNames;

  // Named after their offsets in the record.
  Reserved<2> Reserved8{};
  Reserved<80> Reserved12{};
  Reserved<1088> Reserved158{};
  Reserved<132> Reserved1312{};
  Reserved<1554> Reserved1566{};

  bool operator==(const SystemSettings&) const = default;
};

// How a strategy's factor becomes a forecast volume.
enum class ForecastMethod : std::int16_t { ScalePull = 0, ScaleVolume = 1, ScaleShare = 2 };

inline constexpr int kMaxForecasts = 20;
inline constexpr int kForecastYears = 10;
inline constexpr int kForecastLabelWidth = 18;
inline constexpr float kLeastForecastFactor = 0, kGreatestForecastFactor = 2;

// The growth factors of a new store over its first quarters and years.
struct ForecastStrategy {
  QString Label;
  std::int16_t RptFmt = 0;
  std::int16_t Years = 0;
  Slots<float, 4> QtrFactor;
  Slots<float, kForecastYears> AvgFactor, EndFactor;
  ForecastMethod CalcMeth = ForecastMethod::ScalePull;
  std::int16_t ShowPopTrend = 0;

  bool operator==(const ForecastStrategy&) const = default;
};

// What the reader of a forecast file could not take ("forecast 2"), which a save of the table in its place loses.
struct ForecastsLeftOut {
  QString path;
  QStringList forecasts;

  bool operator==(const ForecastsLeftOut&) const = default;
};

struct Installation {
  QString SysFilePath;
  ModelHeader SysHeader;
  SystemSettings SysSettings;
  Table<ForecastStrategy> ForecastStrategies;
  ForecastsLeftOut UnreadForecasts;  // Of the file that the strategies were read from.

  QString SysDir() const { return FolderOf(SysFilePath); }
  QString ForecastFilePath() const { return SysDir() + "fcst.txt"; }
};

}  // namespace tarvo
