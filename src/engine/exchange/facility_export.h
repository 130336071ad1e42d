// Every facility, open or closed, written out for other programs. Both exports throw Failure.
#pragma once

#include <QString>

#include "engine/model/model.h"

namespace tarvo {

// Texts are padded to their full width, numbers stand between blanks, and the key is in hundredths.
void WriteFacilityTabFile(const Model& model, const QString& path);

// The same values in another order, under names of at most 10 characters, with the key as people know it.
void WriteFacilityTable(const Model& model, const QString& path);

}  // namespace tarvo
