// Replaces a table of the model by that of a map-link file. `defaults` is the header file's header, whose maxima
// stand in for those that the model lacks. A function that returns false has said why, or was cancelled at the
// `review` of what it cannot take as it stands; either way it has changed nothing.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/exchange/import_review.h"
#include "engine/model/model.h"

namespace tarvo {

inline std::int16_t ImportMaximum(std::int16_t ofModel, std::int16_t ofDefaults) {
  return ofModel > 0 ? ofModel : ofDefaults;
}

// To be asked before the user is sent to look for a file.
bool HasRoomForSectors(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback);
bool HasRoomForFacilities(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback);
bool HasRoomForBarriers(const ModelHeader& header, const ModelHeader& defaults, Feedback& feedback);

// New sectors are a new market, so the model returns to Balance mode.
bool ImportSectors(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                   const ImportReview& review);

// The overrides, surveys and sister pairs go with the facilities that they name.
bool ImportFacilities(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                      const ImportReview& review);

bool ImportBarriers(Model& model, const ModelHeader& defaults, const QString& path, Feedback& feedback,
                    const ImportReview& review);

}  // namespace tarvo
