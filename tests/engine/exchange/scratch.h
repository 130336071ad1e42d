// A fixture with a folder for the files of one test, and the independent dBase tools.
#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "engine/base/code_page.h"
#include "engine/base/files.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {

class Scratch : public testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }

  QString FileWith(const QString& text) const {
    WriteFile(Path("input.txt"), ToCodePage(text));
    return Path("input.txt");
  }

  // Runs a script in the folder and returns what it prints.
  QString Python(const QString& script) const {
    QProcess python;
    python.setWorkingDirectory(folder_.path());
    python.start("/usr/bin/python3", {"-X", "utf8", "-c", script});
    EXPECT_TRUE(python.waitForFinished() && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
  }

  Market market;
  RecordedFeedback user;

 private:
  QTemporaryDir folder_;
};

}  // namespace tarvo
