// Finds the samples and fixtures in the source tree.
#pragma once

#include <QString>

namespace tarvo {

// For instance ProjectFile("data/samples/town.bal").
QString ProjectFile(const QString& path);

// Puts into `folder` what the build puts beside the program.
void CopyProgramData(const QString& folder);

}  // namespace tarvo
