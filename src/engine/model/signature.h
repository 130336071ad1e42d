// The signature line of a file, which tells the model's mode and dates the file's layout.
#pragma once

#include <QString>
#include <optional>

#include "engine/model/model.h"

namespace tarvo {

// Marks a header as written by this program in the current layout.
void StampSignature(ModelHeader& header, Mode mode);

std::optional<Mode> SignatureMode(const QString& signature);

// Only header files are told apart by this mark.
bool MarksCurrentLayout(const QString& signature);

// What a file of a given age holds.
class FileVintage {
 public:
  explicit FileVintage(const ModelHeader& header);

  int Year() const { return year_; }  // 0 before 2000.

  bool HasCensusTracts() const { return year_ >= 2000; }
  bool HasPctOther() const { return year_ >= 2001 && !(year_ == 2001 && version_ == 1 && release_ == 1); }
  bool HasFacilityExtras() const { return SinceReleaseOf2001(2); }
  bool HasSites() const { return SinceReleaseOf2001(3); }
  bool HasMapLayers() const { return year_ >= 2002; }
  bool HasSeveralMapMarkets() const { return SinceReleaseOf2002(2); }
  bool HasGroupSlots() const { return SinceReleaseOf2002(3); }
  bool HasProgramStamp() const { return SinceReleaseOf2002(4); }
  bool HasAlignmentWeights() const { return year_ >= 2004; }
  bool HasLifestyles() const { return year_ >= 2007; }  // And the extra sector columns.

 private:
  bool SinceReleaseOf2001(int release) const {
    return year_ > 2001 || (year_ == 2001 && (version_ > 1 || release_ >= release));
  }
  bool SinceReleaseOf2002(int release) const {
    return year_ > 2002 || (year_ == 2002 && (version_ != 1 || release_ >= release));
  }

  int year_;
  int version_;
  int release_;
};

}  // namespace tarvo
