/*
 * Answers the file dialogs' questions about an entry from three icons made once and from the
 * entry's kind and name.
 */
#include "desktop/platform/windows/file_icons.h"

#include <QMimeDatabase>

namespace tarvo {

NameOnlyIconProvider::NameOnlyIconProvider()
    : drive_(QFileIconProvider::icon(Drive)),
      folder_(QFileIconProvider::icon(Folder)),
      file_(QFileIconProvider::icon(File)) {}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
  // Asked before isDir(), for a root is a directory too and would get the folder's icon.
  if (info.isRoot()) return drive_;
  return info.isDir() ? folder_ : file_;
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
  if (info.isRoot()) return "Drive";
  if (info.isDir()) return "Folder";
  if (!info.isFile()) return "Unknown";  // A pipe, a device or a link to nothing.
  const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  return mime.comment().isEmpty() ? mime.name() : mime.comment();
}

}  // namespace tarvo
