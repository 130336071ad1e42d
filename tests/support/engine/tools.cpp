#include "support/engine/tools.h"

#include <gmock/gmock.h>

#include <QProcess>

#include "engine/base/files.h"

namespace tarvo {

QString ToolOutput(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  QProcess tool;
  tool.setWorkingDirectory(workingFolder);
  tool.start(program, arguments);
  EXPECT_TRUE(tool.waitForFinished(-1) && tool.exitCode() == 0)
      << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

QString PythonOutput(const QString& script, const QStringList& arguments, const QString& workingFolder) {
  return ToolOutput("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments, workingFolder);
}

QStringList FromWorkbook(const QString& path, const QString& script) {
  const QString opening =
      "import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\ns = book.sheet_by_index(0)\n";
  return SplitLines(PythonOutput(opening + script, {path}));
}

}  // namespace tarvo
