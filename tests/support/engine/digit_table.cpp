/*
 * Lays out a whole dBase file in memory: a 32-byte header, one 32-byte descriptor for each field,
 * an end byte, the records and a closing byte.
 */
#include "support/engine/digit_table.h"

#include <array>
#include <cstdint>

#include "engine/base/packed.h"
#include "engine/base/table.h"

namespace tarvo {

QByteArray DigitTable(int fields, int records) {
  // The lengths are written into the header and must match the bytes appended below: 2 fields and
  // 3 records give 97 + 3 * 3 + 1 = 107 bytes.
  const int headerLength = 32 + 32 * fields + 1;
  const int recordLength = 1 + fields;
  PackedWriter header;
  header(std::uint8_t{3}, std::array<std::uint8_t, 3>{}, std::uint32_t(records), std::uint16_t(headerLength),
         std::uint16_t(recordLength));
  QByteArray bytes = header.Bytes().leftJustified(32, '\0');
  for (const int field : OneTo(fields)) {
    QByteArray descriptor = ("F" + QByteArray::number(field)).leftJustified(32, '\0');
    descriptor[11] = 'N';
    descriptor[16] = 1;
    bytes += descriptor;
  }
  bytes += '\x0d';
  // Widening `records` first keeps the product from overflowing an int.
  bytes.reserve(headerLength + qsizetype{records} * recordLength + 1);
  for (const int record : OneTo(records)) {
    // A blank marks a record that is not deleted; it is the 1 in recordLength.
    bytes += ' ';
    for (const int field : OneTo(fields)) bytes += char('0' + (record + field) % 10);
  }
  return bytes + '\x1a';
}

}  // namespace tarvo
