// Packed little-endian records.
//
// PackedReader and PackedWriter have the same members, so that one field list serves both:
//
//   void Fields(auto& io, Record<Sector> auto& sector) {
//     io(sector.Key, sector.Lon, sector.Lat);
//     io.Text(sector.Comment, 20);
//   }
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <concepts>
#include <cstdint>
#include <ranges>
#include <type_traits>

namespace tarvo {

// `Type`, const or not: the reader fills a record that the writer only looks at.
template <class T, class Type>
concept Record = std::same_as<std::remove_const_t<T>, Type>;

// Throws Failure (PastEndOfFile) rather than read beyond the end.
class PackedReader {
 public:
  explicit PackedReader(QByteArrayView bytes) : bytes_(bytes) {}

  // Numbers and enumerations in their own width, a bool as a 16-bit flag, an array element by element.
  void operator()(auto&... fields) { (Field(fields), ...); }

  // A fixed text loses its padding (see TrimmedRight): NULs, which a text that was never set holds, as well as blanks.
  void Text(QString& text, int width);

  // A flag whose true is written as 1.
  void OneOrZero(bool& flag) { Field(flag); }

  template <class T>
  T Read() {
    T value{};
    Field(value);
    return value;
  }
  QByteArrayView Take(qsizetype count);

  qsizetype Position() const { return position_; }
  qsizetype Remaining() const { return bytes_.size() - position_; }
  void Seek(qsizetype position);

 private:
  template <class T>
  void Field(T& field) {
    if constexpr (std::same_as<T, bool>) {
      field = Read<std::int16_t>() != 0;
    } else if constexpr (std::is_enum_v<T>) {
      field = static_cast<T>(Read<std::underlying_type_t<T>>());
    } else if constexpr (std::ranges::range<T>) {
      for (auto& element : field) Field(element);
    } else {
      field = qFromLittleEndian<T>(Take(sizeof(T)).data());
    }
  }

  QByteArrayView bytes_;
  qsizetype position_ = 0;
};

class SafeFile;

// Builds its bytes in memory, or, given a file, writes them into it as it goes and holds no more than a buffer's
// worth, so that a file of any size needs no room of its size.
class PackedWriter {
 public:
  PackedWriter() = default;
  explicit PackedWriter(SafeFile& file) : file_(&file) {}

  // As PackedReader; true is written as -1.
  void operator()(const auto&... fields) { (Field(fields), ...); }

  // Cut or padded with blanks, whatever the text, so that no field of a saved record holds NULs.
  void Text(const QString& text, int width);

  void OneOrZero(bool flag) { Field<std::int16_t>(flag); }

  void Append(QByteArrayView bytes);
  // Writes over bytes that are already there, in memory or in the file.
  void Overwrite(qsizetype position, QByteArrayView bytes);

  qsizetype Position() const { return written_ + bytes_.size(); }
  // Without a file, every byte; with one, those that are not yet in it.
  const QByteArray& Bytes() const { return bytes_; }

  // Puts into the file whatever is still held: once it is done, before the file is committed.
  void Flush();

 private:
  template <class T>
  void Field(const T& field) {
    if constexpr (std::same_as<T, bool>) {
      Field<std::int16_t>(field ? -1 : 0);
    } else if constexpr (std::is_enum_v<T>) {
      Field(static_cast<std::underlying_type_t<T>>(field));
    } else if constexpr (std::ranges::range<T>) {
      for (const auto& element : field) Field(element);
    } else {
      char raw[sizeof(T)];
      qToLittleEndian(field, raw);
      bytes_.append(raw, sizeof(T));
      if (file_ && bytes_.size() >= kBufferSize) Flush();
    }
  }

  static constexpr qsizetype kBufferSize = 64 * 1024;

  SafeFile* file_ = nullptr;
  qsizetype written_ = 0;  // Into the file, before bytes_.
  QByteArray bytes_;
};

}  // namespace tarvo
