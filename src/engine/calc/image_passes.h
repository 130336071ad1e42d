// The heart of the image fit: pass after pass, each image is scaled by how far its facility is off its target.
#pragma once

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

struct FitOutcome {
  int passes = 0;
  int facilities = 0;       // That took part.
  float totalDisp = 0;      // The facilities' distances from their targets, added up.
  float tolerance = 0;      // For totalDisp.
  int outCount = 0;         // Facilities whose image left the limits,
  int lastOut = 0;          // and the last of them.
  float low = 0, high = 0;  // The limits, which follow the images' level.

  bool IsFit() const { return totalDisp <= tolerance; }
};

// Fits the open facilities of a calculated model and leaves their images averaging 100.
// The pulls and their sums follow the images; the results become stale.
FitOutcome RunImagePasses(Model& model, int mostPasses, Feedback& feedback);

}  // namespace tarvo
