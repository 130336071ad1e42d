#include "engine/exchange/dbase_table.h"

#include <shapefil.h>

#include <QDate>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <limits>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/packed.h"
#include "engine/base/paths.h"

namespace tarvo {
namespace {

constexpr int kHeaderSize = 32;
constexpr int kRecordCountOffset = 4;
constexpr int kLanguageDriverOffset = 29;
constexpr int kFieldWidthOffset = 16;
constexpr char kEndOfFields = 0x0D;
constexpr int kMostHeaderSize = std::numeric_limits<std::uint16_t>::max();  // Its length is 16-bit.
constexpr int kMaxRecords = std::numeric_limits<std::int16_t>::max();
constexpr int kMaxFields = 255;  // As dBase IV has them.

// What reading a table may take. A value takes its text, two bytes a character, beside what a text takes that holds
// none: its handle in the record and the block that holds its characters.
constexpr qint64 kMostReadingBytes = qint64{1} << 30;
constexpr qint64 kValueBytes = sizeof(QString) + 32;

using Handle = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

// Shapelib opens files by name, replaces their extension and writes in place, so it only ever sees a scratch copy.
class ScratchTable {
 public:
  ScratchTable() {
    if (!folder_.isValid()) throw Failure(ErrorNumber::FileAccess, "No temporary folder: " + folder_.errorString());
  }

  QString Path() const { return folder_.filePath("table.dbf"); }
  QByteArray NativePath() const { return QFile::encodeName(Path()); }

 private:
  QTemporaryDir folder_;
};

Failure NotATable(const QString& reason) {
  return {ErrorNumber::TypeMismatch, "This is not a sound dBase III or IV table: " + reason + u'.'};
}

// What the first bytes of a table claim: its counts, and the widths of the fields that they describe.
struct TableHeader {
  std::uint32_t records = 0;
  std::uint16_t headerLength = 0, recordLength = 0;
  std::vector<int> widths;

  explicit TableHeader(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize) throw NotATable("it is too short");
    PackedReader reader(bytes);
    reader.Seek(kRecordCountOffset);
    reader(records, headerLength, recordLength);
    const qsizetype end = std::min<qsizetype>(bytes.size(), headerLength);
    for (qsizetype field = kHeaderSize; field + XBASE_FLDHDR_SZ <= end && bytes[field] != kEndOfFields;
         field += XBASE_FLDHDR_SZ) {
      widths.push_back(static_cast<std::uint8_t>(bytes[field + kFieldWidthOffset]));
    }
  }

  qint64 FileSize() const { return headerLength + qint64{records} * recordLength; }

  // The bytes, and the values made of them.
  qint64 ReadingBytes() const {
    return FileSize() + qint64{records} * (std::ssize(widths) * kValueBytes + 2 * qint64{recordLength});
  }
};

QString Count(qint64 count) { return FixedText(static_cast<double>(count), 0, true); }

// Why a table with this header, of `size` bytes, cannot be read, judged before its records are read.
std::optional<QString> WhyNotReadable(const TableHeader& header, qint64 size) {
  const int fields = static_cast<int>(std::ssize(header.widths));
  if (fields == 0) return "it has no fields";
  if (fields > kMaxFields)
    return "it has " + Count(fields) + " fields, and a dBase table has at most " + Count(kMaxFields);
  if (const auto empty = std::ranges::find(header.widths, 0); empty != header.widths.end())
    return "field " + Count(empty - header.widths.begin() + 1) + " has no width";
  if (1 + std::accumulate(header.widths.begin(), header.widths.end(), 0) != header.recordLength)
    return "its fields do not add up to its records";
  if (header.FileSize() > size) return "it is shorter than its header says";
  if (const qint64 bytes = header.ReadingBytes(); bytes > kMostReadingBytes) {
    constexpr qint64 kMegabyte = 1 << 20;
    return "reading it would take " + Count((bytes + kMegabyte - 1) / kMegabyte) +
           " MB, and a dBase table may take at most " + Count(kMostReadingBytes / kMegabyte) + " MB";
  }
  return {};
}

// Why a table whose bytes have been read holds too many records: those that are deleted do not count, for they are
// never read. Judged once the bytes are in, by the mark that starts each record.
std::optional<QString> WhyTooMany(const TableHeader& header, QByteArrayView bytes) {
  if (header.records <= kMaxRecords) return {};
  constexpr char kDeletedMark = '*';
  qint64 deleted = 0;
  for (qint64 record = 0; record < header.records; ++record) {
    if (bytes[header.headerLength + record * header.recordLength] == kDeletedMark) ++deleted;
  }
  const qint64 live = header.records - deleted;
  if (live <= kMaxRecords) return {};
  const QString besides = deleted == 0 ? QString() : " besides " + Count(deleted) + " deleted ones";
  return "it has " + Count(live) + " records" + besides + ", and a dBase table has at most " + Count(kMaxRecords);
}

// Its header, its records and the end mark after them, as many as its header says; nothing follows them. The header
// is judged before the records are read.
FileKind TableKind() {
  return {.name = "a dBase table",
          .headSize = kMostHeaderSize,
          .boundOf = [](QByteArrayView head, qint64 size) -> std::expected<SizeBound, QString> {
            if (head.size() < kHeaderSize) return std::unexpected(QString("it is too short"));
            const TableHeader header(head);
            qCDebug(FilesLog).noquote() << "A dBase header claims " + Count(header.records) + " records of " +
                                               Count(std::ssize(header.widths)) + " fields, " +
                                               Count(header.recordLength) + " bytes each";
            if (const auto reason = WhyNotReadable(header, size)) return std::unexpected(*reason);
            return SizeBound{.most = header.FileSize() + 1, .basis = "with its records"};
          }};
}

// Turns a table's bytes into text: by the code page that it or the .cpg file beside it names, else by ours.
class TextDecoder {
 public:
  TextDecoder(const QString& path, char languageDriver) {
    constexpr char kDosUnitedStates = 1, kDosInternational = 2;
    const QString sidecar = StripExt(path) + ".cpg";
    if (FileExists(sidecar) && ReadFile(sidecar, TextFileKind("a code page file", 1)).toUpper().startsWith("UTF")) {
      decoder_ = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    } else if (languageDriver == kDosUnitedStates || languageDriver == kDosInternational) {
      decoder_ = QStringDecoder(languageDriver == kDosUnitedStates ? "IBM437" : "IBM850");
    }
  }

  QString operator()(QByteArrayView bytes) { return decoder_.isValid() ? decoder_(bytes) : FromCodePage(bytes); }

 private:
  QStringDecoder decoder_;
};

Table<DbaseField> ReadFields(DBFHandle file, const TableHeader& header, TextDecoder& decode) {
  Table<DbaseField> fields;
  int recordLength = 1;  // The deletion mark.
  for (int index = 0; index < DBFGetFieldCount(file); ++index) {
    char name[XBASE_FLDNAME_LEN_READ + 1] = {};
    DbaseField field;
    DBFGetFieldInfo(file, index, name, &field.width, &field.decimals);
    field.name = decode(QByteArrayView(+name));
    const char type = DBFGetNativeFieldType(file, index);
    if (!std::string_view("CNFDLM").contains(type)) throw NotATable("field " + field.name + " is of an unknown type");
    field.type = static_cast<DbaseType>(type);
    recordLength += field.width;
    fields.Append(field);
  }
  if (recordLength != header.recordLength) throw NotATable("its fields do not add up to its records");
  return fields;
}

// A value that is not of its field's type stays as written, for the import to report.
// The file's text as the import reads it; the value taken passes the door after the range check.
QString ValueText(const QString& stored, DbaseType type) {
  switch (type) {
    case DbaseType::Text: return stored;
    case DbaseType::Number:
    case DbaseType::Float: {
      const auto number = ParseNumber(stored);
      return number ? ShortText(*number) : stored;
    }
    case DbaseType::Date: {
      const QDate date = QDate::fromString(stored, "yyyyMMdd");
      return date.isValid() ? date.toString("M/d/yyyy") : stored;
    }
    case DbaseType::Logical: return stored.isEmpty() ? stored : QStringView(u"TtYy").contains(stored[0]) ? "1" : "0";
    case DbaseType::Memo: break;
  }
  return {};
}

Table<QString> ReadRecord(DBFHandle file, int record, const Table<DbaseField>& fields, TextDecoder& decode) {
  Table<QString> values(fields.size());
  for (const int field : fields.Indexes()) {
    if (DBFIsAttributeNULL(file, record, field - 1)) continue;
    values[field] = ValueText(decode(DBFReadStringAttribute(file, record, field - 1)), fields[field].type);
  }
  return values;
}

bool WriteContents(DBFHandle file, const DbaseTable& table) {
  for (const DbaseField& field : table.fields) {
    const char type = static_cast<char>(field.type);
    if (DBFAddNativeFieldType(file, ToCodePage(field.name), type, field.width, field.decimals) < 0) return false;
  }
  for (const int record : table.records.Indexes()) {
    for (const int index : table.fields.Indexes()) {
      const DbaseField& field = table.fields[index];
      const QString& value = table.records[record][index];
      QByteArray bytes = ToCodePage(field.type == DbaseType::Text ? value : value.rightJustified(field.width));
      if (!DBFWriteAttributeDirectly(file, record - 1, index - 1, bytes.data())) return false;
    }
  }
  return true;
}

}  // namespace

DbaseTable ReadDbaseTable(const QString& path) {
  const QByteArray bytes = ReadFile(path, TableKind());
  const TableHeader header(bytes);
  if (const auto reason = WhyTooMany(header, bytes)) throw UnfitFile(path, TableKind().name, *reason);

  const ScratchTable scratch;
  WriteFile(scratch.Path(), bytes);
  const Handle file(DBFOpen(scratch.NativePath(), "rb"), DBFClose);
  if (!file) throw NotATable("its header cannot be read");

  TextDecoder decode(path, bytes[kLanguageDriverOffset]);
  DbaseTable table{.fields = ReadFields(file.get(), header, decode)};
  for (int record = 0; record < DBFGetRecordCount(file.get()); ++record) {
    if (DBFIsRecordDeleted(file.get(), record)) continue;
    table.records.Append(ReadRecord(file.get(), record, table.fields, decode));
  }
  return table;
}

void WriteDbaseTable(const QString& path, const DbaseTable& table) {
  const Failure notWritten(ErrorNumber::DeviceError, "The table could not be put together in the temporary folder.");
  const ScratchTable scratch;
  {
    const Handle file(DBFCreateEx(scratch.NativePath(), "LDID/3"), DBFClose);  // Windows-1252
    if (!file) throw notWritten;
    const QDate today = QDate::currentDate();
    DBFSetLastModifiedDate(file.get(), today.year() - 1900, today.month(), today.day());
    if (!WriteContents(file.get(), table)) throw notWritten;
  }
  // Closing a table reports no failure, so the result has to show that it is whole.
  const QByteArray bytes = ReadFile(scratch.Path());
  const TableHeader header(bytes);
  if (std::cmp_not_equal(header.records, table.records.size()) || header.FileSize() > bytes.size()) throw notWritten;
  WriteFile(path, bytes);
}

}  // namespace tarvo
