/*
 * Reads fields from a borrowed view of bytes, and writes them through a buffer that empties into
 * the file, if there is one. Both sides turn text to and from the code page at a fixed width.
 */
#include "engine/base/packed.h"

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace tarvo {

void PackedReader::Text(QString& text, int width) { text = TrimmedRight(FromCodePage(Take(width))); }

QByteArrayView PackedReader::Take(qsizetype count) {
  // Checked before the position moves, so a failed read leaves it in place.
  if (count < 0 || count > Remaining()) throw InputPastEnd();
  position_ += count;
  return bytes_.sliced(position_ - count, count);
}

void PackedReader::Seek(qsizetype position) {
  if (position < 0 || position > bytes_.size()) throw InputPastEnd();
  position_ = position;
}

void PackedWriter::Text(const QString& text, int width) { Append(ToCodePage(text).leftJustified(width, ' ', true)); }

void PackedWriter::Append(QByteArrayView bytes) {
  bytes_.append(bytes);
  if (file_ && bytes_.size() >= kBufferSize) Flush();
}

void PackedWriter::Overwrite(qsizetype position, QByteArrayView bytes) {
  if (!file_) {
    bytes_.replace(position, bytes.size(), bytes);
    return;
  }
  // The target may still be in the buffer, so that goes into the file first.
  Flush();
  file_->WriteAt(position, bytes);
}

void PackedWriter::Flush() {
  if (!file_) return;
  file_->Write(bytes_);
  written_ += bytes_.size();
  bytes_.resize(0);
}

}  // namespace tarvo
