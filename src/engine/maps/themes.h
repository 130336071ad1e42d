// Sorting sectors into five classes by a field, and selecting them by a condition on one.
#pragma once

#include <QString>
#include <array>
#include <expected>

#include "engine/maps/sector_measures.h"

namespace tarvo {

// An entry of a dialog's field list.
struct SectorField {
  QString caption;
  SectorMeasure measure;
};

Table<SectorField> ThemeFields(const Model& model);
Table<SectorField> SelectionFields(const Model& model);

inline const QString kNoFutureGrowth =
    QStringLiteral("Future Growth is not available because Market Date exceeds forecast date");
bool IsAvailable(const Model& model, const SectorField& field);

// The caption with the field's least and greatest value over all sectors.
QString FieldRangeText(const Model& model, const SectorField& field);

inline constexpr int kThresholds = 4;
inline constexpr int kThemeClasses = kThresholds + 1;

// Descending. Class k holds the values above threshold k that no earlier class took; the last holds the rest.
using Thresholds = std::array<float, kThresholds>;
using ThresholdTexts = std::array<QString, kThresholds>;

struct ThresholdRefusal {
  QString message;
  int box = 0;  // The text at fault, from 0.
};

std::expected<Thresholds, ThresholdRefusal> ReadThresholds(const ThresholdTexts& texts);

// For each sector its class, from 0.
Table<int> ThemeClasses(const Model& model, SectorMeasure measure, const Thresholds& thresholds);

enum class Comparison { Less = 1, Equal, Greater };

QString ComparisonSymbol(Comparison comparison);

// For each sector 1 when its value compares so with `value`, else 0. There is no tolerance.
Table<int> SelectSectors(const Model& model, SectorMeasure measure, Comparison comparison, float value);

}  // namespace tarvo
