#include "support/engine/project_files.h"

namespace tarvo {

QString ProjectFile(const QString& path) { return TARVO_SOURCE_DIR "/" + path; }

}  // namespace tarvo
