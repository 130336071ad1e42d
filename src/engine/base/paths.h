// File names. Models travel between systems, so a stored path may use either separator and any case.
// Stored paths are kept as they were written; LocalPath turns one into a name this system can open.
#pragma once

#include <QString>

namespace tarvo {

// With this system's separators, and each part spelled as the existing file or folder spells it.
QString LocalPath(const QString& path);

// Up to and including the last separator; empty when there is none.
QString FolderOf(const QString& path);

// What follows the last separator.
QString FileNameOf(const QString& path);

// Trimmed, and ending in a separator (of the kind it already uses) unless it is blank.
QString AsFolder(const QString& folder);

// What follows the last period of the file name. A period that begins the name starts no extension.
QString ExtensionOf(const QString& path);

// The path without its extension and that period.
QString StripExt(const QString& path);

}  // namespace tarvo
