/*
 * Cuts stored paths apart as plain text; only LocalPath looks at the disk, matching one part at a
 * time through ExistingSpelling. The cuts rest on two positions, where the file name starts and
 * where its extension's period stands. Both separators count in each.
 */
#include "engine/base/paths.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tarvo {
namespace {

qsizetype NameStart(const QString& path) { return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\')) + 1; }

qsizetype ExtensionDot(const QString& path) {
  const qsizetype dot = path.lastIndexOf(u'.');
  // In "a.b/c" the last period, at 1, lies before the name at 4, so the length 5 is returned: no
  // extension.
  return dot > NameStart(path) ? dot : path.size();
}

QString ExistingSpelling(const QString& folder, const QString& name) {
  if (name.isEmpty() || QFileInfo::exists(folder + name)) return name;
  for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden)) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  }
  return name;
}

}  // namespace

QString LocalPath(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  QString local;
  for (const QString& part : QString(path).replace(u'\\', u'/').split(u'/')) {
    // The folder searched is the path respelled so far. A leading slash splits off an empty part,
    // which becomes "/".
    local += ExistingSpelling(local, part) + u'/';
  }
  return local.chopped(1);
}

QString FolderOf(const QString& path) { return path.left(NameStart(path)); }

QString FileNameOf(const QString& path) { return path.sliced(NameStart(path)); }

QString AsFolder(const QString& folder) {
  const QString trimmed = folder.trimmed();
  if (FileNameOf(trimmed).isEmpty()) return trimmed;
  return trimmed + (trimmed.contains(u'\\') || trimmed.endsWith(u':') ? u'\\' : u'/');
}

QString ExtensionOf(const QString& path) { return path.mid(ExtensionDot(path) + 1); }

QString StripExt(const QString& path) { return path.left(ExtensionDot(path)); }

}  // namespace tarvo
