/*
 * Judges and reads outside files, and replaces files on disk in one step. A read with a kind goes
 * from the file's type to its size, judged with its first bytes, then to its line count and, for
 * text, its byte-order mark, so that the costlier steps run on files that passed the earlier ones.
 * Writes gather in a buffer and go to the temporary file of a QSaveFile, which takes the target's
 * name at Commit. A SafeFile destroyed before that leaves the old file as it was, so an exception
 * on the way needs no cleanup. Trouble with the system leaves here as a Failure, made by the
 * helpers at the top.
 */
#include "engine/base/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/number_text.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"

namespace tarvo {

Q_LOGGING_CATEGORY(FilesLog, "tarvo.files", QtInfoMsg)

namespace {

// Both the limit of what a SafeFile holds back and the size of a piece in WriteFileOf, so a full
// piece goes to the file without a copy into the pending bytes.
constexpr qsizetype kBufferSize = 64 * 1024;

// The longest that a line of a list is taken to be, blanks included. No line that this program writes or takes
// is near it.
constexpr qint64 kLongestLine = 1024;

// The system's reason, which may name the file already ("Existing file ... is not writable"), then the file.
QString WithPath(const QString& reason, const QString& path) {
  return reason.contains(path) ? reason : reason + ": " + path;
}

// Goes from the most exact cause to the least; `reason` is used only when the path is not empty
// and its folder exists. The empty path comes first because its folder is taken to be the current
// one, which would pass the second test.
Failure WhyNotOpened(const QString& path, const QString& reason) {
  const QFileInfo file(path);
  if (path.isEmpty()) return {ErrorNumber::BadFileName, "Bad file name"};
  if (!file.dir().exists()) return {ErrorNumber::PathNotFound, "Path not found: " + path};
  return {ErrorNumber::FileAccess, WithPath(reason, path)};
}

Failure DeviceFailure(const QFileDevice& file) {
  return {ErrorNumber::DeviceError, WithPath(file.errorString(), file.fileName())};
}

// True only where the name is free in a folder that exists. An empty path or an absent folder
// gives false, and callers leave those to WhyNotOpened.
bool IsMissing(const QFileInfo& file) { return !file.filePath().isEmpty() && !file.exists() && file.dir().exists(); }

QString CountText(qint64 count) { return FixedText(static_cast<double>(count), 0, true); }

// Expects a size outside the bound: a size that is not below `least` is taken to be above `most`.
// With a bound of 100 to 200, 250 bytes give "at most 200" and 50 give "at least 100".
QString SizeReason(const FileKind& kind, const SizeBound& bound, qint64 size) {
  const QString judged = "it has " + CountText(size) + " bytes, and " + kind.name +
                         (bound.basis.isEmpty() ? QString() : " " + bound.basis) + " has ";
  if (bound.least == bound.most) return judged + CountText(bound.most);
  return judged + (size < bound.least ? "at least " + CountText(bound.least) : "at most " + CountText(bound.most));
}

// A FIFO, a device, a folder: as a refusal of a kind says it, and as a failure to open or to save says it.
const QString kNotRegular = QStringLiteral("it is not a regular file");
const QString kNotRegularFile = QStringLiteral("Not a regular file");

// One read may return less than was asked for, so this goes on until `size` bytes are in. An end
// before that means that the file has shrunk since its size was taken.
void ReadInto(QFile& file, char* data, qint64 size) {
  while (size > 0) {
    const qint64 read = file.read(data, size);
    if (read < 0) throw DeviceFailure(file);
    if (read == 0) throw InputPastEnd(file.fileName());
    data += read;
    size -= read;
  }
}

}  // namespace

// The size follows from the lines: 500 lines allow 500 * 1,024 = 512,000 bytes. `least` stays 0,
// so an empty list is accepted.
FileKind TextFileKind(const QString& name, qint64 lines) {
  return {.name = name, .bound = {.most = lines * kLongestLine}, .lines = lines};
}

UnfitFile::UnfitFile(const QString& path, const QString& kind, const QString& reason)
    : Failure(ErrorNumber::BadFileMode, path + " cannot be " + kind + ": " + reason + "."), reason_(reason) {
  qCDebug(FilesLog).noquote() << path + " is refused as " + kind + " because " + reason;
}

std::optional<QString> WhyNotOfKind(const FileKind& kind, QByteArrayView head, qint64 size) {
  SizeBound bound = kind.bound;
  if (kind.boundOf) {
    // What `boundOf` returns replaces the fixed bound entirely. The head is cut to `headSize`, so
    // a caller may pass more bytes than the kind asks for.
    auto judged = kind.boundOf(head.first(std::min<qsizetype>(head.size(), kind.headSize)), size);
    if (!judged) return judged.error();
    bound = *judged;
  }
  if (size < bound.least || size > bound.most) return SizeReason(kind, bound, size);
  return {};
}

bool FileExists(const QString& path) { return QFileInfo(LocalPath(path)).isFile(); }

bool PathExists(const QString& path) { return QFileInfo::exists(LocalPath(path)); }

FileCheck CheckForFile(const QString& path, Feedback& feedback) {
  const QFileInfo file(LocalPath(path));
  if (file.isFile()) return FileCheck::Exists;
  if (IsMissing(file)) return FileCheck::Missing;
  const QString context = " ModTrvData Sub CheckForFile (" + path + ")- Error # ";
  feedback.Message(FailureText(context, WhyNotOpened(file.filePath(), kNotRegularFile)), path);
  return FileCheck::Unusable;
}

QByteArray ReadFile(const QString& path) {
  QFile file(LocalPath(path));
  if (IsMissing(QFileInfo(file))) throw Failure(ErrorNumber::FileNotFound, "File not found: " + path);
  if (!QFileInfo(file).isFile()) throw WhyNotOpened(file.fileName(), kNotRegularFile);
  if (!file.open(QIODevice::ReadOnly)) throw WhyNotOpened(file.fileName(), file.errorString());
  QByteArray bytes = file.readAll();
  // readAll returns what it got before an error, so without this test a read that broke off would
  // pass for the whole file.
  if (file.error() != QFile::NoError) throw DeviceFailure(file);
  return bytes;
}

QByteArray ReadFile(const QString& path, const FileKind& kind) {
  QFile file(LocalPath(path));
  const QFileInfo info(file);
  if (IsMissing(info)) throw Failure(ErrorNumber::FileNotFound, "File not found: " + path);
  if (!info.exists()) throw WhyNotOpened(file.fileName(), kNotRegularFile);
  // Opening a FIFO would wait for a writer, so it is judged before.
  if (!info.isFile()) throw UnfitFile(path, kind.name, kNotRegular);
  if (!file.open(QIODevice::ReadOnly)) throw WhyNotOpened(file.fileName(), file.errorString());
  // Asks the opened file itself, as the name may have come to stand for something else since the
  // test before the opening.
  if (file.isSequential()) throw UnfitFile(path, kind.name, kNotRegular);

  const qint64 size = file.size();
  // With a `headSize` of 0 this is empty, and the size alone is judged before the reading.
  QByteArray bytes(std::min<qint64>(size, kind.headSize), Qt::Uninitialized);
  ReadInto(file, bytes.data(), bytes.size());
  if (const auto reason = WhyNotOfKind(kind, bytes, size)) throw UnfitFile(path, kind.name, *reason);
  const qsizetype head = bytes.size();
  bytes.reserve(size);  // Exactly: a resize alone would take room for up to twice the file.
  bytes.resize(size);
  // The head is already in place, so reading goes on behind it: of 4,144 bytes with a head of 16,
  // the last 4,128 are read to offset 16.
  ReadInto(file, bytes.data() + head, size - head);
  if (kind.lines > 0) {
    if (const qint64 lines = LineCount(bytes); lines > kind.lines) {
      throw UnfitFile(
          path, kind.name,
          "it has " + CountText(lines) + " lines, and " + kind.name + " has at most " + CountText(kind.lines));
    }
  }
  const QString lines = kind.lines > 0 ? " and at most " + CountText(kind.lines) + " lines" : QString();
  qCDebug(FilesLog).noquote() << path + " is taken as " + kind.name + " of " + CountText(size) + " bytes" + lines;
  return bytes;
}

namespace {

// A text that starts with a byte-order mark is Unicode, which the program's files never are: read in the code page,
// its mark would stand in its first line and every other byte of UTF-16 would be a NUL.
std::optional<QString> UnicodeReason(QByteArrayView bytes) {
  const QString save =
      ", and the program reads text in the Windows code page (Windows-1252) alone.  Save it as "
      "ANSI or Windows-1252 text, and read it again";
  if (bytes.startsWith("\xEF\xBB\xBF")) return "it is Unicode text in UTF-8 with a byte-order mark" + save;
  if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return "it is Unicode text in UTF-16" + save;
  return std::nullopt;
}

}  // namespace

QString ReadTextFile(const QString& path, const FileKind& kind) {
  const QByteArray bytes = ReadFile(path, kind);
  if (const auto reason = UnicodeReason(bytes)) throw UnfitFile(path, kind.name, *reason);
  return FromCodePage(bytes);
}

QString ReadTextFile(const QString& path) { return FromCodePage(ReadFile(path)); }

// Splitting an empty text gives one empty string, so last() has an item and the result is an empty
// list. Only one empty item is dropped: blank lines before the last line end stay.
QStringList SplitLines(const QString& text) {
  QStringList lines = WithLineBreaks(text).split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

qint64 LineCount(QByteArrayView bytes) {
  constexpr char kEndOfFileMark = 0x1A;  // Which starts no line.
  if (bytes.endsWith(kEndOfFileMark)) bytes.chop(1);
  qint64 lines = 0;
  for (qsizetype at = 0; at < bytes.size(); ++at) {
    // Steps from the CR onto its LF, so that the pair counts once. In "a", CR LF, "b", CR, "c" the
    // loop counts 2 ends, and the open last line makes 3.
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    if (bytes[at] == '\r' || bytes[at] == '\n') ++lines;
  }
  const bool endsOpen = !bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n';
  return lines + (endsOpen ? 1 : 0);
}

void IgnoreTheFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

// Unbuffered, because a device's own buffer forgets why a write stopped short: only the write after a short one
// fails with the system's reason.
SafeFile::SafeFile(const QString& path) : file_(LocalPath(path)) {
  IgnoreTheFileSizeSignal();
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw WhyNotOpened(file_.fileName(), file_.errorString());
}

// Flushing first keeps the order: a large block that bypasses the buffer finds nothing pending
// that it could overtake. With 40,000 bytes pending, 30,000 more would pass 65,536, so the 40,000
// go out and the 30,000 wait.
void SafeFile::Write(QByteArrayView bytes) {
  if (pending_.size() + bytes.size() > kBufferSize) Flush();
  if (bytes.size() >= kBufferSize) return Put(bytes);
  pending_.append(bytes);
}

void SafeFile::WriteFileOf(const QString& path) {
  QFile file(LocalPath(path));
  if (!file.open(QIODevice::ReadOnly)) throw WhyNotOpened(file.fileName(), file.errorString());
  QByteArray piece(kBufferSize, Qt::Uninitialized);
  for (qint64 read; (read = file.read(piece.data(), piece.size())) != 0;) {
    if (read < 0) throw DeviceFailure(file);
    Write(QByteArrayView(piece).first(read));
  }
}

void SafeFile::WriteLine(QStringView line) { Write(ToCodePage(line).append("\r\n")); }

void SafeFile::WriteAt(qint64 position, QByteArrayView bytes) {
  // Pending bytes must be in the file first, or pos() would not be the end of all that was
  // written. With an end of 100, 4 bytes at 96 fit and 5 do not.
  Flush();
  const qint64 end = file_.pos();
  if (position < 0 || position + bytes.size() > end || !file_.seek(position)) throw DeviceFailure(file_);
  Put(bytes);
  // Without the return to the end, the next Put would overwrite what follows the patch.
  if (!file_.seek(end)) throw DeviceFailure(file_);
}

// A failed flush throws before the commit, so the target is not replaced by a partial file.
void SafeFile::Commit() {
  Flush();
  if (!file_.commit()) throw DeviceFailure(file_);
}

void SafeFile::Flush() {
  Put(pending_);
  pending_.clear();
}

// A short write is not yet an error: the rest is tried again, and that attempt fails with the
// reason. A result of 0 counts as failure too, as the loop might otherwise never end.
void SafeFile::Put(QByteArrayView bytes) {
  while (!bytes.isEmpty()) {
    const qint64 written = file_.write(bytes.data(), bytes.size());
    if (written <= 0) throw DeviceFailure(file_);
    bytes = bytes.sliced(written);
  }
}

void WriteFile(const QString& path, QByteArrayView bytes) {
  SafeFile file(path);
  file.Write(bytes);
  file.Commit();
}

// An empty list still commits, leaving an empty file.
void WriteLines(const QString& path, const QStringList& lines) {
  SafeFile file(path);
  for (const QString& line : lines) file.WriteLine(line);
  file.Commit();
}

}  // namespace tarvo
