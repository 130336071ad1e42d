/*
 * Encodes a picture as the bytes of a placeable Windows metafile. Parts are built from the inside
 * out, because each record and header states sizes measured on finished bytes. The records set up
 * a coordinate system as large as the picture and then draw one bitmap over all of it.
 */
#include "desktop/graphs/metafile.h"

#include <QBuffer>

#include "engine/base/packed.h"

namespace tarvo {
namespace {

using Word = std::uint16_t;
using Long = std::uint32_t;

enum class Function : Word {
  End = 0x0000,
  SetMapMode = 0x0103,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  StretchDib = 0x0F43,
};

constexpr Long kPlaceableKey = 0x9AC6CDD7;
constexpr Long kSourceCopy = 0x00CC0020;
constexpr Word kAnisotropic = 8;
constexpr Word kHeaderWords = 9;
constexpr Word kVersion = 0x0300;
constexpr Word kInMemory = 1;
constexpr Word kZero = 0;
constexpr int kPixelsPerInch = 96;
constexpr int kBitmapFileHeader = 14;

QByteArray Packed(const auto&... fields) {
  PackedWriter out;
  out(fields...);
  return out.Bytes();
}

// Sizes are counted in 16-bit words.
Long Words(const QByteArray& bytes) { return bytes.size() / 2; }

QByteArray MetaRecord(Function function, const QByteArray& parameters = {}) {
  // The size includes the record's own start: two words for the size and one for the function. A
  // record with two words of parameters thus states 5, and End states 3. Parameters must have an
  // even number of bytes.
  return Packed(Long{3} + Words(parameters), function) + parameters;
}

QByteArray PlaceableHeader(Word width, Word height, Word pixelsPerInch) {
  const QByteArray fields = Packed(kPlaceableKey, kZero, kZero, kZero, width, height, pixelsPerInch, Long{0});
  Word checksum = 0;
  // The checksum is the exclusive or of the ten words before it.
  for (PackedReader in(fields); in.Remaining() > 0;) checksum ^= in.Read<Word>();
  return fields + Packed(checksum);
}

QByteArray DeviceIndependentBitmap(const QImage& picture) {
  QBuffer file;
  picture.convertToFormat(QImage::Format_RGB32).save(&file, "BMP");
  // A metafile record holds the bitmap without the header that only a BMP file has.
  return file.data().sliced(kBitmapFileHeader);
}

}  // namespace

QByteArray MetafileOf(const QImage& picture) {
  // Both sides must fit in 16 bits.
  const Word width = picture.width(), height = picture.height();
  // Metafile records list their parameters in reverse, so height precedes width.
  const QByteArray origin = Packed(kZero, kZero), extent = Packed(height, width);
  const QByteArray whole = extent + origin;  // Both the source and the destination.
  const QByteArray drawing =
      MetaRecord(Function::StretchDib, Packed(kSourceCopy, kZero) + whole + whole + DeviceIndependentBitmap(picture));
  const QByteArray records = MetaRecord(Function::SetMapMode, Packed(kAnisotropic)) +
                             MetaRecord(Function::SetWindowOrg, origin) + MetaRecord(Function::SetWindowExt, extent) +
                             drawing + MetaRecord(Function::End);
  // The header must state the size of the largest record, which is the drawing; the others have at
  // most five words.
  const QByteArray header =
      Packed(kInMemory, kHeaderWords, kVersion, kHeaderWords + Words(records), kZero, Words(drawing), kZero);
  // A pixel ratio of 2 gives 192 per inch, so 800 pixels measure as much as 400 at 96.
  return PlaceableHeader(width, height, qRound(kPixelsPerInch * picture.devicePixelRatio())) + header + records;
}

}  // namespace tarvo
