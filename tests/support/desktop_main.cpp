#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>
#include <iostream>

#include "desktop/platform/windows/application.h"
#include "engine/base/allocator_arenas.h"

namespace {

// The offscreen platform remarks on everything that a window manager would do.
void PrintWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR")) {
    std::cerr << text.toStdString() << '\n';
  }
}

// The offscreen platform with one screen of TARVO_TEST_SCREEN pixels ("1280x720"), or of 1920 x 1080. With
// QT_SCALE_FACTOR the windows see a screen that much smaller.
QByteArray OffscreenPlatform(const QTemporaryDir& folder) {
  const QStringList sides = QString(qgetenv("TARVO_TEST_SCREEN")).split(u'x');
  const QString width = sides.size() == 2 ? sides[0] : "1920", height = sides.size() == 2 ? sides[1] : "1080";
  QFile config(folder.filePath("screen.json"));
  if (!config.open(QIODevice::WriteOnly)) return "offscreen";
  config.write(QString(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": %1, "height": %2,
                                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(width, height)
                   .toUtf8());
  return "offscreen:configfile=" + config.fileName().toUtf8();
}

}  // namespace

int main(int argc, char** argv) {
  tarvo::BoundAllocatorArenas();
  testing::InitGoogleMock(&argc, argv);
  const QTemporaryDir folder;
  const QByteArray platform = qgetenv("TARVO_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? OffscreenPlatform(folder) : platform);
  qInstallMessageHandler(PrintWarning);
  const tarvo::Application application(argc, argv);
  return RUN_ALL_TESTS();
}
