/*
 * Adds one save command to a menu for each entry of a table of formats. All commands follow the
 * same path: ask for a file name, check its extension, encode the graph's picture, write it and
 * report. The table supplies what differs, namely the texts, the extension and the encoder.
 */
#include "desktop/graphs/save_graph.h"

#include <QBuffer>

#include "desktop/graphs/metafile.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"

namespace tarvo {
namespace {

constexpr int kJpegQuality = 95;  // Less leaves a haze round the labels.

// A quality of -1 leaves the choice to Qt. A failed encoding throws before SaveAs reaches the
// writing, so no file is touched.
QByteArray Raster(const QImage& picture, const char* format, int quality = -1) {
  QBuffer file;
  if (!picture.save(&file, format, quality)) throw Failure(ErrorNumber::InvalidCall, "The picture cannot be encoded");
  return file.data();
}

struct PictureFormat {
  const char* menuItem;
  const char* caption;
  const char* extension;
  const char* files;
  const char* namesWithoutExtension;  // What each refusal calls the names.
  const char* namesWithAnother;
  // A plain function pointer, so a lambda in the table cannot capture anything.
  QByteArray (*encode)(const QImage& picture);
};

constexpr PictureFormat kFormats[] = {
    {"mnuFSAMeta", "&Metafile", "wmf", "metafiles", "metafile names", "metafile names", MetafileOf},
    {"mnuFSAJpeg", "&JPeg File", "jpg", "JPEG files", "JPEG file names", "JPEG names",
     [](const QImage& picture) { return Raster(picture, "JPEG", kJpegQuality); }},
    {"mnuFSAPNG", "&PNG File", "png", "PNG files", "png file names", "PNG names",
     [](const QImage& picture) { return Raster(picture, "PNG"); }},
    {"mnuFSABitmap", "&Bitmap", "bmp", "Bitmap files", "bitmap file names", "Bitmap names",
     [](const QImage& picture) { return Raster(picture, "BMP"); }},
};

// What counts as the extension is the three characters after the name's first period.
std::optional<QString> Refusal(const QString& path, const PictureFormat& format) {
  // SaveAs turns a cancelled dialog into an empty path, so giving up gets this message as well.
  if (path.isEmpty()) return "Missing filename - file not saved";
  const QString name = FileNameOf(path);
  // For PNG, "Map.PNG" passes, but "map.v2.png" is refused because its three characters are "v2.".
  // For JPEG, "map.jpeg" yields "jpe" and is refused too.
  if (name.section(u'.', 1).left(3).toLower() == format.extension) return {};
  return QString("All %1 should have a file extension %2 (example - myfile.%2).  File not saved.")
      .arg(name.contains(u'.') ? format.namesWithAnother : format.namesWithoutExtension, format.extension);
}

void SaveAs(const PictureFormat& format, const Graph& graph, const QString& folder) {
  const QString filter = QString("  %1 (*.%2)|*.%2").arg(format.files, format.extension);
  const QString path = AskSaveFile({.filter = filter, .folder = folder}).value_or("").trimmed();
  if (const auto refusal = Refusal(path, format)) return ShowMessage(*refusal);
  // The picture is taken only now, so it shows the graph as it stands after the dialog.
  WriteFile(path, format.encode(graph.Image()));
  ShowMessage("Graph written to file " + path);
}

}  // namespace

void AddSaveCommands(QMenu& menu, const Graph& graph, const Workspace& work) {
  for (const PictureFormat& format : kFormats) {
    // The command keeps references: the entry lives as long as the program, but the graph and the
    // workspace must outlive the menu. The default folder is looked up at each use.
    MenuCommand(&menu, format.menuItem, format.caption,
                [&format, &graph, &work] { SaveAs(format, graph, work.DefaultFolder()); });
  }
}

}  // namespace tarvo
