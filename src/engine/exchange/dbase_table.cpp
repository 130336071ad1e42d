#include "engine/exchange/dbase_table.h"

#include <shapefil.h>

#include <QDate>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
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

// What reading a table and showing it may take.
constexpr qint64 kMostReadingBytes = qint64{1} << 30;

using Handle = std::unique_ptr<DBFInfo, decltype(&DBFClose)>;

// Shapelib opens files by name, replaces their extension and writes in place, so it only ever writes a scratch copy.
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

  qint64 ReadingBytes() const { return ReckonedDbaseBytes(FileSize(), records); }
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

// The shortest form of a number written plainly, with no leading zero and up to 15 significant digits, no smaller than
// 0.0001 unless it is 0: as written, less the zeros that end its fraction. Most numbers of a table are such, and making
// their text again from the number took most of the time of reading and showing a table. Nothing for any other text.
std::optional<QString> ShortestAsWritten(QStringView text) {
  constexpr qsizetype kMostDigits = 15, kMostLeadingZeros = 3;  // As the shortest form writes them without exponent.
  const bool negative = text.startsWith(u'-');
  const QStringView number = text.sliced(negative ? 1 : 0);
  const qsizetype point = number.indexOf(u'.');
  const QStringView whole = point < 0 ? number : number.first(point);
  QStringView fraction = point < 0 ? QStringView() : number.sliced(point + 1);
  const auto isDigits = [](QStringView digits) {
    return std::ranges::all_of(digits, [](QChar c) { return c >= u'0' && c <= u'9'; });
  };
  if (whole.isEmpty() || !isDigits(whole) || !isDigits(fraction) || (whole[0] == u'0' && whole.size() > 1)) return {};
  while (fraction.endsWith(u'0')) fraction.chop(1);
  const bool belowOne = whole == u"0";
  const qsizetype leadingZeros =
      belowOne ? std::ranges::find_if(fraction, [](QChar c) { return c != u'0'; }) - fraction.begin() : 0;
  if (belowOne && fraction.isEmpty()) return QString("0");
  const qsizetype digits = belowOne ? fraction.size() - leadingZeros : whole.size() + fraction.size();
  if (digits > kMostDigits || leadingZeros > kMostLeadingZeros) return {};
  QString shortest = negative ? u'-' + whole.toString() : whole.toString();
  if (!fraction.isEmpty()) shortest += u'.' + fraction.toString();
  return shortest;
}

// A value that is not of its field's type stays as written, for the import to report.
// The file's text as the import reads it; the value taken passes the door after the range check.
QString ValueText(const QString& stored, DbaseType type) {
  switch (type) {
    case DbaseType::Text: return stored;
    case DbaseType::Number:
    case DbaseType::Float: {
      if (auto shortest = ShortestAsWritten(stored)) return *std::move(shortest);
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

// A table's bytes as shapelib reads them, through its file hooks: it writes nothing and looks for nothing beside the
// table. Shapelib copies a record at a time out of them.
struct BytesFile {
  QByteArray bytes;
  qsizetype at = 0;
};

BytesFile& Opened(SAFile file) { return *reinterpret_cast<BytesFile*>(file); }

// The file that shapelib opens next, on this thread; it opens one at a time, by name, and the hooks take no more.
thread_local BytesFile* tOpening = nullptr;

SAHooks BytesHooks() {
  SAHooks hooks;
  SASetupDefaultHooks(&hooks);
  hooks.FOpen = [](const char* name, const char*) {
    const bool table = QByteArrayView(name).endsWith(".dbf");  // Not the code page file, which is read by its path.
    return table ? reinterpret_cast<SAFile>(std::exchange(tOpening, nullptr)) : nullptr;
  };
  hooks.FRead = [](void* into, SAOffset size, SAOffset count, SAFile file) -> SAOffset {
    BytesFile& from = Opened(file);
    const auto left = static_cast<SAOffset>(from.bytes.size() - from.at);
    const SAOffset whole = size == 0 ? 0 : std::min(count, left / size);
    std::memcpy(into, from.bytes.constData() + from.at, whole * size);
    from.at += static_cast<qsizetype>(whole * size);
    return whole;
  };
  hooks.FWrite = [](void*, SAOffset, SAOffset, SAFile) -> SAOffset { return 0; };
  hooks.FSeek = [](SAFile file, SAOffset offset, int whence) -> SAOffset {
    BytesFile& in = Opened(file);
    const qint64 from = whence == SEEK_CUR ? in.at : whence == SEEK_END ? in.bytes.size() : 0;
    const qint64 to = from + static_cast<qint64>(offset);
    if (to < 0 || to > in.bytes.size()) return static_cast<SAOffset>(-1);
    in.at = static_cast<qsizetype>(to);
    return 0;
  };
  hooks.FTell = [](SAFile file) { return static_cast<SAOffset>(Opened(file).at); };
  hooks.FFlush = [](SAFile) { return 0; };
  hooks.FClose = [](SAFile) { return 0; };
  hooks.Remove = [](const char*) { return -1; };
  hooks.Error = [](const char*) {};  // What it could not read is judged and named here.
  return hooks;
}

}  // namespace

// The bytes of a table and shapelib's handle on them, which reads them a record at a time.
class DbaseRecords::FileRecords {
 public:
  FileRecords(QByteArray bytes, const QString& path)
      : file_{std::move(bytes)}, header_(file_.bytes), decode_(path, file_.bytes[kLanguageDriverOffset]) {
    SAHooks hooks = BytesHooks();
    tOpening = &file_;
    handle_.reset(DBFOpenLL("table.dbf", "rb", &hooks));
    tOpening = nullptr;
    if (!handle_) throw NotATable("its header cannot be read");
    fields_ = ReadFields(handle_.get(), header_, decode_);
    for (int record = 0; record < DBFGetRecordCount(handle_.get()); ++record) {
      if (!DBFIsRecordDeleted(handle_.get(), record)) kept_.push_back(record);
    }
  }
  FileRecords(const FileRecords&) = delete;
  FileRecords& operator=(const FileRecords&) = delete;

  const Table<DbaseField>& Fields() const { return fields_; }
  int Count() const { return static_cast<int>(std::ssize(kept_)); }

  // The values of the record last asked for are kept, for the import asks for each of them and for its key.
  QString Value(int record, int field) const {
    if (!fields_.Has(field)) return {};
    const std::scoped_lock reading(reading_);  // Shapelib reads into the handle's own buffers.
    if (record != lastRecord_) {
      lastRecord_ = record;
      lastValues_.assign(static_cast<std::size_t>(fields_.size()), std::nullopt);
    }
    std::optional<QString>& value = lastValues_[static_cast<std::size_t>(field - 1)];
    if (!value) value = Read(kept_[static_cast<std::size_t>(record - 1)], field);
    return *value;
  }

 private:
  QString Read(int stored, int field) const {
    if (DBFIsAttributeNULL(handle_.get(), stored, field - 1)) return {};
    return ValueText(decode_(DBFReadStringAttribute(handle_.get(), stored, field - 1)), fields_[field].type);
  }

  BytesFile file_;  // The handle reads it where it is.
  TableHeader header_;
  mutable TextDecoder decode_;
  Handle handle_{nullptr, DBFClose};
  Table<DbaseField> fields_;
  std::vector<int> kept_;  // The file's numbers of the records that are not deleted.
  mutable std::mutex reading_;
  mutable int lastRecord_ = 0;
  mutable std::vector<std::optional<QString>> lastValues_;
};

qint64 ReckonedDbaseBytes(qint64 fileBytes, qint64 records) {
  // Beside the file's bytes, the number by which a record is found here (4 bytes) and its row in the grid of the
  // window that shows it (about 110 bytes), as measured (bench/dbase_figures.md).
  constexpr qint64 kRecordBytes = 128;
  return fileBytes + records * kRecordBytes;
}

int DbaseRecords::size() const { return (file_ ? file_->Count() : 0) + appended_.size(); }

QString DbaseRecords::Value(int record, int field) const {
  const int read = file_ ? file_->Count() : 0;
  if (record <= read) return file_->Value(record, field);
  const Table<QString>& values = appended_[record - read];
  return values.Has(field) ? values[field] : QString();
}

Table<QString> DbaseRecords::operator[](int record) const {
  const int read = file_ ? file_->Count() : 0;
  if (record > read) return appended_[record - read];
  Table<QString> values;
  for (const int field : file_->Fields().Indexes()) values.Append(file_->Value(record, field));
  return values;
}

namespace {

bool WriteContents(DBFHandle file, const DbaseTable& table) {
  for (const DbaseField& field : table.fields) {
    const char type = static_cast<char>(field.type);
    if (DBFAddNativeFieldType(file, ToCodePage(field.name), type, field.width, field.decimals) < 0) return false;
  }
  for (const int record : table.records.Indexes()) {
    for (const int index : table.fields.Indexes()) {
      const DbaseField& field = table.fields[index];
      const QString value = table.records.Value(record, index);
      QByteArray bytes = ToCodePage(field.type == DbaseType::Text ? value : value.rightJustified(field.width));
      if (!DBFWriteAttributeDirectly(file, record - 1, index - 1, bytes.data())) return false;
    }
  }
  return true;
}

}  // namespace

DbaseTable ReadDbaseTable(const QString& path) {
  QByteArray bytes = ReadFile(path, TableKind());
  if (const auto reason = WhyTooMany(TableHeader(bytes), bytes)) throw UnfitFile(path, TableKind().name, *reason);
  auto records = std::make_shared<const DbaseRecords::FileRecords>(std::move(bytes), path);
  Table<DbaseField> fields = records->Fields();
  return {.fields = std::move(fields), .records = DbaseRecords(std::move(records))};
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
