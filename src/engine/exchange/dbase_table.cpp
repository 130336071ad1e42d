#include "engine/exchange/dbase_table.h"

#include <shapefil.h>

#include <QDate>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <limits>
#include <memory>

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
constexpr int kMaxRecords = std::numeric_limits<std::int16_t>::max();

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

// What the first bytes of a table claim.
struct TableHeader {
  std::uint32_t records = 0;
  std::uint16_t headerLength = 0, recordLength = 0;

  explicit TableHeader(QByteArrayView bytes) {
    if (bytes.size() < kHeaderSize) throw NotATable("it is too short");
    PackedReader reader(bytes);
    reader.Seek(kRecordCountOffset);
    reader(records, headerLength, recordLength);
  }

  qint64 FileSize() const { return headerLength + qint64{records} * recordLength; }
};

bool HasFields(const TableHeader& header) {
  return header.headerLength >= kHeaderSize + XBASE_FLDHDR_SZ && header.recordLength >= 2;
}

void CheckHeader(const TableHeader& header, qsizetype fileSize) {
  if (!HasFields(header)) throw NotATable("it has no fields");
  if (header.FileSize() > fileSize) throw NotATable("it is shorter than its header says");
}

// Its header, its records and the end mark after them, as many as its header says; nothing follows them. A header
// that says nothing sound is for CheckHeader to refuse.
FileKind TableKind() {
  return {.name = "a dBase table", .headSize = kHeaderSize, .boundOf = [](QByteArrayView head, qint64 size) {
            if (head.size() < kHeaderSize || !HasFields(TableHeader(head))) {
              return std::expected<SizeBound, QString>(SizeBound{.most = size});
            }
            return std::expected<SizeBound, QString>(
                SizeBound{.most = TableHeader(head).FileSize() + 1, .basis = "with its records"});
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
  CheckHeader(header, bytes.size());

  const ScratchTable scratch;
  WriteFile(scratch.Path(), bytes);
  const Handle file(DBFOpen(scratch.NativePath(), "rb"), DBFClose);
  if (!file) throw NotATable("its header cannot be read");

  TextDecoder decode(path, bytes[kLanguageDriverOffset]);
  DbaseTable table{.fields = ReadFields(file.get(), header, decode)};
  for (int record = 0; record < DBFGetRecordCount(file.get()); ++record) {
    if (DBFIsRecordDeleted(file.get(), record)) continue;
    if (table.records.size() == kMaxRecords) {
      throw Failure(ErrorNumber::Overflow, "The table has more than 32,767 records.");
    }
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
