// Reading and writing whole files. Everything here throws Failure when the system refuses.
#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <expected>
#include <functional>
#include <optional>

#include "engine/base/failure.h"
#include "engine/base/feedback.h"

namespace tarvo {

// What the readers judged an outside file to be, and why they refused it: "tarvo.files", off by default.
Q_DECLARE_LOGGING_CATEGORY(FilesLog)

bool FileExists(const QString& path);  // A regular file.
bool PathExists(const QString& path);  // Anything: a file, a folder, a FIFO or a device.

enum class FileCheck { Exists, Missing, Unusable };

// Missing means that the file could be created. Any other trouble is explained through `feedback`.
FileCheck CheckForFile(const QString& path, Feedback& feedback);

// The bytes that a file of some kind can have, from `least` to `most`. `basis` says what a bound that follows from
// the file's own first bytes follows from, as a refusal says it: "with its maxima".
struct SizeBound {
  qint64 least = 0;
  qint64 most = 0;
  QString basis = {};
};

// What a reader takes an outside file for. Its size is judged before the file is read, so that a file larger than
// it can be takes no memory: by `bound`, or by what `boundOf` makes of the first `headSize` bytes (fewer when the
// file is shorter) and the size. `boundOf` may instead give the reason why those show that it is not of the kind.
// A list is bounded by its count of lines as well, counted before its text is made, as each line of it costs more
// memory than its bytes.
struct FileKind {
  QString name;  // As a refusal names it: "a header file".
  SizeBound bound = {};
  qsizetype headSize = 0;
  std::function<std::expected<SizeBound, QString>(QByteArrayView head, qint64 size)> boundOf = {};
  qint64 lines = 0;  // The most lines of a list; none for a file that is not one.
};

// A list that a reader takes up to `lines` items or records from, a line each at most, each line at its longest.
FileKind TextFileKind(const QString& name, qint64 lines);

// A file that its reader cannot take, whatever it holds. Its text is the path, "cannot be", the kind and the reason:
// "town.bal cannot be a header file: it has 5,318 bytes, and a header file has 4,144."
class UnfitFile : public Failure {
 public:
  UnfitFile(const QString& path, const QString& kind, const QString& reason);

  const QString& Reason() const { return reason_; }

 private:
  QString reason_;
};

// Why a file of `size` bytes that begins with `head` cannot be of `kind`: "it has 4,148 bytes, and a header file has
// 4,144". Nothing when it may be.
std::optional<QString> WhyNotOfKind(const FileKind& kind, QByteArrayView head, qint64 size);

// A file of the kind, read whole. A FIFO, a device or a folder is refused as not a regular file, and a size that
// the kind does not allow is refused, by UnfitFile, before anything is read but the head; a list with more lines
// than its kind, before its text is made.
QByteArray ReadFile(const QString& path, const FileKind& kind);
QString ReadTextFile(const QString& path, const FileKind& kind);

// A file that this program wrote itself, or copies whole as it is.
QByteArray ReadFile(const QString& path);
QString ReadTextFile(const QString& path);

// Lines end in CR LF, LF or CR. A last line end starts no further line, nor does an end mark after it.
QStringList SplitLines(const QString& text);
qint64 LineCount(QByteArrayView bytes);

// Under a limit of file size (`ulimit -f`), the system ends a program whose write passes it, with SIGXFSZ, unless the
// program ignores that signal: the write then fails as "File too large", and the save that made it says so. The
// program ignores it as it starts, and so does every SafeFile as it is made.
void IgnoreTheFileSizeSignal();

// The only way a file is written: an existing file is replaced by Commit, whole or not at all. A failure names the
// file and what the system said of the write that failed ("No space left on device", "File too large").
class SafeFile {
 public:
  explicit SafeFile(const QString& path);

  void Write(QByteArrayView bytes);
  void WriteFileOf(const QString& path);  // The bytes of that file, read as they are written, a piece at a time.
  void WriteLine(QStringView line);       // In the code page, ending in CR LF.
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
