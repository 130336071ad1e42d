// Reading and writing whole files. Everything here throws Failure when the system refuses.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include "engine/base/feedback.h"

namespace tarvo {

bool FileExists(const QString& path);

enum class FileCheck { Exists, Missing, Unusable };

// Missing means that the file could be created. Any other trouble is explained through `feedback`.
FileCheck CheckForFile(const QString& path, Feedback& feedback);

QByteArray ReadFile(const QString& path);
QString ReadTextFile(const QString& path);

// Lines end in CR LF, LF or CR. A last line end starts no further line.
QStringList SplitLines(const QString& text);

// The only way a file is written: an existing file is replaced by Commit, whole or not at all. A failure names the
// file and what the system said of the write that failed ("No space left on device").
class SafeFile {
 public:
  explicit SafeFile(const QString& path);

  void Write(QByteArrayView bytes);
  void WriteLine(QStringView line);  // In the code page, ending in CR LF.
  // Writes over what was written at `position`, which with `bytes` lies within what has been written; the next
  // Write goes on at the end.
  void WriteAt(qint64 position, QByteArrayView bytes);
  void Commit();

 private:
  void Flush();
  void Put(QByteArrayView bytes);

  QSaveFile file_;
  QByteArray pending_;
};

void WriteFile(const QString& path, QByteArrayView bytes);
void WriteLines(const QString& path, const QStringList& lines);

}  // namespace tarvo
