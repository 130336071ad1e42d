// A fixture with a folder for the files of one test, and the independent dBase tools.
#pragma once

#include <QTemporaryDir>

#include "engine/base/code_page.h"
#include "engine/base/files.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"
#include "support/engine/tools.h"

namespace tarvo {

class Scratch : public testing::Test {
 protected:
  QString Path(const QString& name) const { return folder_.filePath(name); }

  QString FileWith(const QString& text) const {
    WriteFile(Path("input.txt"), ToCodePage(text));
    return Path("input.txt");
  }

  // Runs a script in the folder and returns what it prints.
  QString Python(const QString& script) const { return PythonOutput(script, {}, folder_.path()).trimmed(); }

  Market market;
  RecordedFeedback feedback;

 private:
  QTemporaryDir folder_;
};

}  // namespace tarvo
