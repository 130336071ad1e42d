#include "engine/base/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/paths.h"

namespace tarvo {
namespace {

constexpr qsizetype kBufferSize = 64 * 1024;

Failure WhyNotOpened(const QString& path, const QString& reason) {
  const QFileInfo file(path);
  if (path.isEmpty()) return {ErrorNumber::BadFileName, "Bad file name"};
  if (!file.dir().exists()) return {ErrorNumber::PathNotFound, "Path not found: " + path};
  return {ErrorNumber::FileAccess, reason + ": " + path};
}

Failure DeviceFailure(const QFileDevice& file) {
  return {ErrorNumber::DeviceError, file.errorString() + ": " + file.fileName()};
}

bool IsMissing(const QFileInfo& file) { return !file.filePath().isEmpty() && !file.exists() && file.dir().exists(); }

}  // namespace

bool FileExists(const QString& path) { return QFileInfo(LocalPath(path)).isFile(); }

FileCheck CheckForFile(const QString& path, Feedback& feedback) {
  const QFileInfo file(LocalPath(path));
  if (file.isFile()) return FileCheck::Exists;
  if (IsMissing(file)) return FileCheck::Missing;
  const QString context = " ModTrvData Sub CheckForFile (" + path + ")- Error # ";
  feedback.Message(FailureText(context, WhyNotOpened(file.filePath(), "Not a file")), path);
  return FileCheck::Unusable;
}

QByteArray ReadFile(const QString& path) {
  QFile file(LocalPath(path));
  if (IsMissing(QFileInfo(file))) throw Failure(ErrorNumber::FileNotFound, "File not found: " + path);
  if (!QFileInfo(file).isFile()) throw WhyNotOpened(file.fileName(), "Not a file");
  if (!file.open(QIODevice::ReadOnly)) throw WhyNotOpened(file.fileName(), file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFile::NoError) throw DeviceFailure(file);
  return bytes;
}

QString ReadTextFile(const QString& path) { return FromCodePage(ReadFile(path)); }

QStringList SplitLines(const QString& text) {
  QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Unbuffered, because a device's own buffer forgets why a write stopped short: only the write after a short one
// fails with the system's reason.
SafeFile::SafeFile(const QString& path) : file_(LocalPath(path)) {
  if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw WhyNotOpened(file_.fileName(), file_.errorString());
}

void SafeFile::Write(QByteArrayView bytes) {
  if (pending_.size() + bytes.size() > kBufferSize) Flush();
  if (bytes.size() >= kBufferSize) return Put(bytes);
  pending_.append(bytes);
}

void SafeFile::WriteLine(QStringView line) { Write(ToCodePage(line).append("\r\n")); }

void SafeFile::WriteAt(qint64 position, QByteArrayView bytes) {
  Flush();
  const qint64 end = file_.pos();
  if (position < 0 || position + bytes.size() > end || !file_.seek(position)) throw DeviceFailure(file_);
  Put(bytes);
  if (!file_.seek(end)) throw DeviceFailure(file_);
}

void SafeFile::Commit() {
  Flush();
  if (!file_.commit()) throw DeviceFailure(file_);
}

void SafeFile::Flush() {
  Put(pending_);
  pending_.clear();
}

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

void WriteLines(const QString& path, const QStringList& lines) {
  SafeFile file(path);
  for (const QString& line : lines) file.WriteLine(line);
  file.Commit();
}

}  // namespace tarvo
