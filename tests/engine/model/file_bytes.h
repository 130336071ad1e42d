// The bytes of a file, for tests to inspect and tamper with by offset, apart from the program's field lists.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cstdint>
#include <vector>

#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "support/engine/testing.h"

namespace tarvo {

// Offsets in the header record.
namespace at {
inline constexpr int Version = 26, MaxFac = 28, NumFac = 30, NumSites = 32, FacPos = 34, MaxSec = 38, NumSec = 40;
inline constexpr int SecPos = 42, MaxBar = 46, NumBar = 48, BarPos = 50, CurveOvrPos = 58, ImageOvrPos = 66;
inline constexpr int RadiusOvrPos = 74, MaxCorr = 78, NumCorr = 80, CorrPos = 82, FacGrpPos = 86, SecGrpPos = 90;
inline constexpr int GenGrpPos = 94, ProjNumber = 98, FieldMonth = 216, Pop2Years = 222, Pop3Years = 224;
inline constexpr int DistUnit = 226, SizeUnit = 228, DefRadius = 244, MapScale = 252, HiImage = 258, LowImage = 262;
inline constexpr int LifestyleMode = 286, FitTolerance = 290, SpareLinesPos = 316, FacVolPos = 320;
inline constexpr int DistPos = 324, HistoryPos = 328, MaxSister = 346, NumSister = 348, SisterPos = 350;
inline constexpr int TradeAreaPos = 354, RegionPCE = 358;
inline constexpr int Release = 370, MaxSites = 376, MaxDist = 378, FacExtraPos = 466, PriceAdjust = 470, SitePos = 472;
inline constexpr int NumFacGroups = 968, NumSecGroups = 970, IPAWeight = 972;
}  // namespace at

// A text field of a record: what it is, where it begins in the file and how wide it is.
struct TextAt {
  const char* text;
  int offset, width;
};

struct FileBytes {
  QByteArray bytes;

  static FileBytes Of(const QString& projectFile) { return {ReadFile(ProjectFile(projectFile))}; }
  static FileBytes Town() { return Of("data/samples/town.bal"); }

  // As a save writes the file: its texts padded with blanks, also those that it left as NULs.
  FileBytes Resaved() const { return {EncodeModel(Read())}; }

  int Short(qsizetype offset) const { return qFromLittleEndian<std::int16_t>(bytes.constData() + offset); }
  int Long(qsizetype offset) const { return qFromLittleEndian<std::int32_t>(bytes.constData() + offset); }

  // Where the records begin in the section whose position stands at `field`.
  int Records(int field) const { return Long(field) + 4; }

  FileBytes& SetShort(qsizetype offset, int value) { return Set(offset, static_cast<std::int16_t>(value)); }
  FileBytes& SetLong(qsizetype offset, std::int32_t value) { return Set(offset, value); }
  FileBytes& SetSingle(qsizetype offset, float value) { return Set(offset, value); }
  FileBytes& SetText(qsizetype offset, QByteArrayView text) {
    bytes.replace(offset, text.size(), text);
    return *this;
  }

  std::optional<Model> Read(Feedback& feedback) const { return DecodeModel(bytes, feedback); }

  // For a file that must open without a word.
  Model Read() const {
    RecordedFeedback feedback;
    const auto model = Read(feedback);
    EXPECT_EQ(feedback.messages.join(u'\n'), "");
    return model.value();
  }

 private:
  FileBytes& Set(qsizetype offset, auto value) {
    qToLittleEndian(value, bytes.data() + offset);
    return *this;
  }
};

// Where two files first differ, or -1.
inline qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
  return a == b ? -1 : std::ranges::mismatch(a, b).in1 - a.begin();
}

// Where a save of `read` first differs from it, or -1. A NUL that became a blank is no difference: a save pads
// every text with blanks, also one that a file left as NULs.
inline qsizetype FirstChange(const QByteArray& read, const QByteArray& saved) {
  if (read.size() != saved.size()) return std::min(read.size(), saved.size());
  for (qsizetype at = 0; at < read.size(); ++at) {
    if (read[at] != saved[at] && !(read[at] == 0 && saved[at] == ' ')) return at;
  }
  return -1;
}

// The texts of the facility `index`, from 1, in its two records, and of the first sector and site.
inline std::vector<TextAt> RecordTexts(const FileBytes& file, int index) {
  constexpr int kFacilityRecord = 266, kFacilityExtraRecord = 166;
  const int fac = file.Records(at::FacPos) + (index - 1) * kFacilityRecord;
  const int extra = file.Records(at::FacExtraPos) + (index - 1) * kFacilityExtraRecord;
  return {{"name", fac + 40, 16},     {"cross street", fac + 56, 22},
          {"hours", fac + 90, 32},    {"comment", fac + 214, 8},
          {"address", extra, 30},     {"city", extra + 32, 25},
          {"chain", extra + 126, 16}, {"sector comment", file.Records(at::SecPos) + 40, 20}};
}

}  // namespace tarvo
