/*
 * Runs outside programs and returns what they print. The calls are layered: FromWorkbook puts
 * lines that open the workbook before a script, PythonOutput adds the interpreter, and ToolOutput
 * starts the process in what FreshEnvironment sets up. A failure is recorded with EXPECT_TRUE, so
 * the test goes on and the caller still gets whatever was printed.
 */
#include "support/engine/tools.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "engine/base/files.h"

namespace tarvo {

QProcessEnvironment FreshEnvironment(const QString& folder) {
  // This starts empty rather than as a copy of the caller's, so a variable reaches the program
  // only if it is inserted here.
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  for (const char* setting :
       {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "QT_XCB_GL_INTEGRATION"}) {
    if (qEnvironmentVariableIsSet(setting)) environment.insert(setting, qEnvironmentVariable(setting));
  }
  const QDir within(folder);
  const QString home = within.filePath("home"), runtime = within.filePath("runtime");
  EXPECT_TRUE(QDir().mkpath(home) && QDir().mkpath(runtime)) << folder.toStdString();
  // The XDG rules want a runtime folder that its owner alone can enter, and programs may reject
  // one that is open to others.
  EXPECT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  environment.insert("HOME", home);
  environment.insert("XDG_RUNTIME_DIR", runtime);
  return environment;
}

QString ToolOutput(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  // Declared before the process, the folder outlives it and is then removed with all that the
  // program left there.
  const QTemporaryDir folder;
  QProcess tool;
  tool.setProcessEnvironment(FreshEnvironment(folder.path()));
  tool.setWorkingDirectory(workingFolder);
  tool.start(program, arguments);
  // The -1 waits without a time limit; the wait also fails where the program could not be started.
  EXPECT_TRUE(tool.waitForFinished(-1) && tool.exitCode() == 0)
      << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
  return QString::fromUtf8(tool.readAllStandardOutput());
}

QString PythonOutput(const QString& script, const QStringList& arguments, const QString& workingFolder) {
  // The fresh environment names no locale, so UTF-8 is asked for outright, to match how ToolOutput
  // decodes the text.
  return ToolOutput("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + arguments, workingFolder);
}

QStringList FromWorkbook(const QString& path, const QString& script) {
  // With -c, argv[0] is "-c" itself and the path is argv[1]. The last line break lets `script`
  // start on a line of its own.
  const QString opening =
      "import sys, xlrd\nbook = xlrd.open_workbook(sys.argv[1], formatting_info=True)\ns = book.sheet_by_index(0)\n";
  return SplitLines(PythonOutput(opening + script, {path}));
}

}  // namespace tarvo
