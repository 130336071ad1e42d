/*
 * Resolves paths against the source folder fixed at build time, so that tests find their files
 * from any working folder.
 */
#include "support/engine/project_files.h"

#include <filesystem>

namespace tarvo {

QString ProjectFile(const QString& path) { return TARVO_SOURCE_DIR "/" + path; }

void CopyProgramData(const QString& folder) {
  // Copies the contents of data, not the folder itself; a file already there under the same name
  // makes this throw.
  std::filesystem::copy(ProjectFile("data").toStdString(), folder.toStdString(),
                        std::filesystem::copy_options::recursive);
}

}  // namespace tarvo
