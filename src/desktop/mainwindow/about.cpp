/*
 * Composes the lines that tell which program is running, how old its file is, which .sys file it
 * uses and, when a model is loaded, what its header says of its origin.
 */
#include "desktop/mainwindow/about.h"

#include <QDateTime>
#include <QFileInfo>

#include "engine/base/number_text.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

constexpr int kSignatureWidth = 26, kProgNameWidth = 14;

QString Creator(const ModelHeader& header) {
  // A known date names the version. With "Unknown" the numbers do, so version 7 and release 2 give
  // "V 7R2 of " and the padded program name.
  if (header.ProgDate.trimmed() != "Unknown")
    return "a " + header.ProgDate + " version of " + header.ProgName.trimmed();
  return "V " + ShortText(header.Version) + "R" + ShortText(header.Release) + " of " +
         Padded(header.ProgName, kProgNameWidth);
}

}  // namespace

QString AboutText(const Workspace& work) {
  const QString program = QCoreApplication::applicationFilePath();
  QStringList lines{
      "This is Version " + ShortText(ProgVersion) + "  Release " + ShortText(ProgRelease) + " of " + program,
      FileDateText(program), "", "The .sys file used is " + work.System().SysFilePath};
  if (work.ModelLoaded()) {
    const ModelHeader& header = work.Data().ModelHdr;
    lines << ""
          << "The current header is " + Padded(header.Signature, kSignatureWidth);
    // A header that does not know its program gets no creator line.
    if (header.ProgName.trimmed() != "Unknown") {
      lines << "(created by " + Creator(header) + " on " + header.SaveDate + ")";
    }
  }
  return lines.join(u'\n');
}

QString FileDateText(const QString& path) {
  return QLocale::system().toString(QFileInfo(LocalPath(path)).lastModified(), QLocale::ShortFormat);
}

}  // namespace tarvo
