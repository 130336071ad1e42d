/*
 * Checks the way from text to bytes to disk and back: code page conversion, packed records, path
 * strings, whole-file reads and writes, and the splitting of lists. The tests that touch the disk
 * work in a temporary folder of their own, so they share no files. A read that is given a FileKind
 * judges the file first, and a refusal arrives as an UnfitFile whose wording is compared as well.
 * Two scoped helpers defined here change state outside their own objects, the log settings of the
 * process and the flags of a file, and undo it in their destructors, so where they are declared
 * matters.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLoggingCategory>
#include <QTemporaryDir>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/list_input.h"
#include "engine/base/numbers.h"
#include "engine/base/packed.h"
#include "engine/base/paths.h"
#include "support/engine/full_disk.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using namespace Qt::StringLiterals;

using testing::ElementsAre;

TEST(CodePage, KeepsEveryByte) {
  QByteArray bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(ToCodePage(FromCodePage(bytes)), bytes);
  // Text to bytes is the direction that can lose something: Omega has no byte and becomes a
  // question mark, while the other three characters take one byte each.
  EXPECT_EQ(ToCodePage(u"€é’Ω"), QByteArray("\x80\xE9\x92?"));
}

// The encoder and the check are one rule: a text is refused exactly where its bytes would not read back as it was
// written, once composed. An e with a combining accent is the é of the code page; Omega and Sigma are not there.
TEST(CodePage, ComposesATextAndRefusesExactlyWhatItCannotKeep) {
  // A low surrogate with no high one before it is no character, so its refusal gives the position
  // and quotes nothing.
  const QString lone(QChar(0xDC8A));
  const struct {
    QString text;
    QByteArray bytes;
    QString refusal;
  } cases[] = {
      {u"Cafe\u0301"_s, "Caf\xE9", ""},
      {u"\u00C5ngstr\u00F6m \u212B"_s, "\xC5ngstr\xF6m \xC5", ""},
      {u"\u20AC 5 \u2013 ?"_s, "\x80 5 \x96 ?", ""},
      {u"\u03A9mega"_s, "?mega", "The text holds a character that the files cannot keep \"\u03A9\", at character 1."},
      {u"\u03A3mega"_s, "?mega", "The text holds a character that the files cannot keep \"\u03A3\", at character 1."},
      {u"ve\u0323"_s, "v?", "The text holds a character that the files cannot keep \"\u1EB9\", at character 2."},
      {"ab" + lone, "ab?", "The text holds a character that the files cannot keep, at character 3."},
      {QString::fromUcs4(U"a\U0001F48A"), "a??",
       "The text holds a character that the files cannot keep \"\U0001F48A\", at character 2."},
  };
  // Positions count in the composed text: v, e and a dot below become v and U+1EB9, so one
  // question mark comes out and the refusal says character 2. A character above U+FFFF takes two
  // UTF-16 units, hence two question marks but a single refusal.
  for (const auto& [text, bytes, refusal] : cases) {
    EXPECT_EQ(ToCodePage(text), bytes) << text.toStdString();
    EXPECT_EQ(CodePageRefusal(text).value_or(""), refusal) << text.toStdString();
    // A question mark in the bytes is no proof of loss, since a typed one reads back as itself.
    // Comparing the round trip with the composed text tells the two apart.
    EXPECT_EQ(refusal.isEmpty(), FromCodePage(ToCodePage(text)) == Composed(text)) << text.toStdString();
  }
}

TEST(Packed, ReadsTextsWithoutPaddingAndWritesThemPaddedWithBlanks) {
  // Sixteen bytes, low byte first: 3412 is 0x1234, ffff a true flag of two bytes, 0000c03f the
  // single 1.5, then "A" padded to three, three blanks, and two zero bytes for a text that was not
  // set.
  const QByteArray bytes = QByteArray::fromHex("3412ffff0000c03f4120202020200000");
  PackedReader in(bytes);
  std::int16_t number;
  bool flag;
  float single;
  QString name, blank, unset;
  in(number, flag, single);
  in.Text(name, 3);
  in.Text(blank, 3);
  in.Text(unset, 2);
  EXPECT_EQ(std::tie(number, flag, single, name, blank, unset), std::tuple(0x1234, true, 1.5f, "A", "", ""));
  // The reads above used up all 16 bytes, so one more must throw rather than return something made
  // up.
  EXPECT_THROW(in(number), Failure);

  PackedWriter out;
  out(number, flag, single);
  out.Text(name, 3);
  out.Text(blank, 3);
  out.Text(unset, 2);
  // The offset 14 is 2 + 2 + 4 + 3 + 3, the start of the unset text. Its zero bytes read as an
  // empty text, which is written as blanks, so a round trip changes these two bytes and no others.
  EXPECT_EQ(out.Bytes(), QByteArray(bytes).replace(14, 2, "  "));
}

TEST(Paths, OnlyTheFileNameHasAnExtension) {
  EXPECT_EQ(StripExt("C:\\m\\city.p1"), "C:\\m\\city");
  // The dot belongs to a folder, so cutting at the last dot of the whole path would leave "/dir".
  EXPECT_EQ(StripExt("/dir.x/model"), "/dir.x/model");
  // With nothing before the dot, the whole name is kept.
  EXPECT_EQ(StripExt(".bal"), ".bal");
  EXPECT_EQ(ExtensionOf("C:\\dir.x\\model"), "");
  // Blanks around the path go, and the separator added is the kind that the path already uses; a
  // path that ends in one gets no second.
  EXPECT_EQ(AsFolder(" C:\\maps "), "C:\\maps\\");
  EXPECT_EQ(AsFolder("/maps/"), "/maps/");
}

TEST(Files, AreFoundWhateverTheCaseAndSeparator) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir("Maps");
  WriteLines(folder.filePath("Maps/M1.QZK"), {"a", "b"});
  // The file was written as Maps/M1.QZK, so both the folder and the name must be matched without
  // regard to case. Each line, the last one too, ends in CR LF.
  EXPECT_EQ(ReadFile(folder.path() + "\\maps\\m1.qzk"), "a\r\nb\r\n");

  RecordedFeedback feedback;
  // A new name in an existing folder is merely missing and reports nothing; a name in a folder
  // that does not exist is unusable and does report. The single message expected below proves
  // both.
  EXPECT_EQ(CheckForFile(folder.filePath("new.bal"), feedback), FileCheck::Missing);
  EXPECT_EQ(CheckForFile(folder.filePath("nowhere/new.bal"), feedback), FileCheck::Unusable);
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Error #  76")));
}

// Four kinds: one of an exact size, one of at most ten bytes, one whose first two digits give its size, and a list,
// which is bounded by its lines too.
TEST(Files, AreJudgedByTheirKindAndSizeBeforeTheyAreRead) {
  const QTemporaryDir folder;
  const FileKind exact{.name = "a pair", .bound = {.least = 4, .most = 4}};
  const FileKind shortOne{.name = "a short file", .bound = {.most = 10}};
  const FileKind counted{.name = "a counted file",
                         .headSize = 2,
                         .boundOf = [](QByteArrayView head, qint64) -> std::expected<SizeBound, QString> {
                           const auto size = ParseInt16(QString::fromLatin1(head));
                           // The length is checked as well as the number, because a file holding
                           // just "5" gives a head that parses but is a digit short.
                           if (!size || head.size() < 2) return std::unexpected(QString("it has no count"));
                           return SizeBound{.least = *size, .most = *size, .basis = "with its count"};
                         }};
  const struct {
    // A temporary kind bound to this reference by the braces below lives as long as the array, so
    // the loop can still use it.
    const FileKind& kind;
    QByteArray bytes;
    QString reason;  // Empty where the file is taken.
  } cases[] = {
      {exact, "abcd", ""},
      {exact, "abc", "it has 3 bytes, and a pair has 4"},
      {exact, "abcde", "it has 5 bytes, and a pair has 4"},
      {shortOne, "", ""},
      {shortOne, QByteArray(10, 'x'), ""},
      {shortOne, QByteArray(1011, 'x'), "it has 1,011 bytes, and a short file has at most 10"},
      {counted, "05abc", ""},
      {counted, "05ab", "it has 4 bytes, and a counted file with its count has 5"},
      {counted, "x5abc", "it has no count"},
      {counted, "5", "it has no count"},
      {TextFileKind("a list", 2), QByteArray(2048, ' '), ""},
      {TextFileKind("a list", 2), QByteArray(2049, ' '), "it has 2,049 bytes, and a list has at most 2,048"},
      {TextFileKind("a list", 2), "a\r\nb\r\n", ""},
      {TextFileKind("a list", 2), "a\rb", ""},
      {TextFileKind("a list", 2), "a\r\nb\r\n\x1a", ""},
      {TextFileKind("a list", 2), "a\n\r\nb", "it has 3 lines, and a list has at most 2"},
      {TextFileKind("a list", 2), "a\r\rb\r\n", "it has 3 lines, and a list has at most 2"},
      {TextFileKind("a list", 2), QByteArray(2048, '\n'), "it has 2,048 lines, and a list has at most 2"},
  };
  const QString path = folder.filePath("file");
  // For the list of 2 lines the byte limit is 2,048, and both limits are tried: 2,048 blanks pass
  // as one line, while 2,048 line feeds fit the bytes but not the lines. CR LF, a lone CR and a
  // lone LF each end one line, so "a\n\r\nb" has three, and a closing 0x1A does not count as
  // another.
  for (const auto& [kind, bytes, reason] : cases) {
    WriteFile(path, bytes);
    if (reason.isEmpty()) {
      EXPECT_EQ(ReadFile(path, kind), bytes);
    } else {
      EXPECT_THAT([&] { ReadFile(path, kind); },
                  testing::ThrowsMessage<UnfitFile>(
                      testing::StrEq((path + " cannot be " + kind.name + ": " + reason + ".").toStdString())));
    }
  }
  EXPECT_THROW(ReadFile(folder.filePath("gone"), exact), Failure);
  // A folder exists but has no bytes to judge, so it is refused for what it is, before any size
  // comes into it.
  EXPECT_THAT([&] { ReadFile(folder.path(), exact); },
              testing::ThrowsMessage<UnfitFile>(testing::HasSubstr("cannot be a pair: it is not a regular file.")));
}

// A file is read into room of its own size, which a reader such as the dBase table's keeps: reading the rest after
// the head had taken room for up to twice the file.
TEST(Files, TakeTheRoomOfTheirBytesAndNoMore) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("file");
  const FileKind large{.name = "a large file", .bound = {.most = 1 << 24}, .headSize = 16};
  // Ten bytes are fewer than the head of 16, so the head is the whole file; 5,000,001 bytes leave
  // a long rest to read after it.
  for (const qsizetype size : {qsizetype{10}, qsizetype{5'000'001}}) {
    WriteFile(path, QByteArray(size, 'x'));
    const QByteArray bytes = ReadFile(path, large);
    EXPECT_EQ(bytes.size(), size);
    EXPECT_EQ(bytes.capacity(), size);
  }
}

// What the readers log, where "tarvo.files" is turned on, as QT_LOGGING_RULES turns it on.
class FilesLogged {
 public:
  FilesLogged() {
    QLoggingCategory::setFilterRules("tarvo.files.debug=true");
    // Qt takes a plain function pointer here, so the lambda can capture nothing and has to reach
    // the list through the static Lines(). Messages of other categories are dropped while it is
    // installed.
    previous_ = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
      if (QByteArrayView(context.category) == "tarvo.files") Lines() << message;
    });
  }
  // The handler and the rules belong to the whole process, and the list outlives the object, so
  // all three are reset for the tests that follow.
  ~FilesLogged() {
    qInstallMessageHandler(previous_);
    QLoggingCategory::setFilterRules({});
    Lines().clear();
  }
  // A copy would restore the handler a second time when it is destroyed.
  FilesLogged(const FilesLogged&) = delete;
  FilesLogged& operator=(const FilesLogged&) = delete;

  static QStringList& Lines() {
    static QStringList lines;
    return lines;
  }

 private:
  QtMessageHandler previous_ = nullptr;
};

TEST(Files, LogWhatTheyWereJudgedToBeWhereAskedTo) {
  // Must come before the helper below is made, as that turns the category on.
  EXPECT_FALSE(FilesLog().isDebugEnabled()) << "Off by default";
  const QTemporaryDir folder;
  const QString path = folder.filePath("file");
  const FilesLogged logged;
  WriteFile(path, "a\r\nb\r\n");
  ReadFile(path, TextFileKind("a list", 2));
  EXPECT_THROW(ReadFile(path, TextFileKind("a list", 1)), UnfitFile);
  // Exactly two entries, one for each read: neither the plain write nor anything else may log
  // here.
  EXPECT_THAT(FilesLogged::Lines(),
              ElementsAre(path + " is taken as a list of 6 bytes and at most 2 lines",
                          path + " is refused as a list because it has 2 lines, and a list has at most 1"));
}

TEST(SafeFile, LeavesTheOldFileUnlessCommitted) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("a"), "old");
  // The temporary is destroyed at the end of this statement without a commit, so "new" is
  // discarded.
  SafeFile(folder.filePath("a")).Write("new");
  EXPECT_EQ(ReadFile(folder.filePath("a")), "old");
  // Nothing but the old file may remain, so what was written on the way has to be removed too.
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("a"));
}

TEST(SafeFile, SaysWhyTheDiskTookNoMore) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("a");
  WriteFile(path, "old");
  // Each line is 20 characters and CR LF, so 10,000 of them take 220,000 bytes. Joined, the last
  // line has no ending and the text is 219,998 bytes, still more than any room in the table.
  const QStringList lines(10000, QString(20, u'x'));  // 220,000 bytes
  const struct {
    rlim_t room;
    bool asLines;
  } cases[] = {{0, true}, {10, true}, {150000, true}, {10, false}, {150000, false}};
  for (const auto& [room, asLines] : cases) {
    // Made after the old file is written, as the limit would otherwise stop that write as well.
    const FullDisk disk(room);
    EXPECT_THAT(
        [&] {
          if (asLines) return WriteLines(path, lines);
          WriteFile(path, lines.join("\r\n").toLatin1());
        },
        testing::ThrowsMessage<Failure>(testing::StrEq("File too large: " + path.toStdString())))
        << room << " " << asLines;
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("a"));
  }
  // The room equals the size exactly, so a limit that is off by one byte would show here.
  const FullDisk disk(220000);
  WriteLines(path, lines);
  EXPECT_EQ(ReadFile(path).size(), 220000) << "A file that just fits is written";
}

// A file that cannot be changed while it lives, for root too, where the file system can hold it so.
class Unchangeable {
 public:
  explicit Unchangeable(const QString& path) : path_(path) {
    // Permission bits are enough for an ordinary user, but root may write regardless of them and
    // needs the immutable flag, which not every file system has.
    QFile(path).setPermissions(QFile::ReadOwner);
    if (geteuid() == 0) held_ = SetFlag(true);
  }
  ~Unchangeable() {
    // An immutable file cannot be deleted, even by root, so the temporary folder could not be
    // cleaned up if the flag stayed.
    if (held_) SetFlag(false);
  }
  Unchangeable(const Unchangeable&) = delete;
  Unchangeable& operator=(const Unchangeable&) = delete;

  bool Held() const { return geteuid() != 0 || held_; }

 private:
  bool SetFlag(bool on) const {
    const int file = open(QFile::encodeName(path_).constData(), O_RDONLY);
    int flags = 0;
    // The flags are read first and written back with one bit changed, so the others survive. Each
    // step runs only if the one before succeeded, and the result is true only if all did.
    bool set = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    set = set && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return set;
  }

  QString path_;
  bool held_ = false;
};

// What the system says of a file that cannot be replaced names it already, and a FIFO is no regular file, as the
// readers say.
TEST(SafeFile, NamesTheFileThatItCannotWriteOnce) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("a"), fifo = folder.filePath("fifo");
  WriteFile(path, "old");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  RecordedFeedback feedback;
  // A plain open of a FIFO for reading waits until a writer comes, so the check has to settle the
  // kind of file without one.
  EXPECT_EQ(CheckForFile(fifo, feedback), FileCheck::Unusable);
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Not a regular file: " + fifo)));
  // Declared after the folder, so it is destroyed before it, and the flag is gone when the folder
  // is removed.
  const Unchangeable held(path);
  if (!held.Held()) GTEST_SKIP() << "The file system holds no file unchangeable";
  EXPECT_THAT(
      [&] { SafeFile{path}; },
      testing::ThrowsMessage<Failure>(testing::StrEq(("Existing file " + path + " is not writable").toStdString())));
}

TEST(ListInput, SplitsAtCommasAndLineEnds) {
  ListInput input(" 1 , \"a, b \" ,,two words\r\n3\n4 5\r\n");
  QStringList items;
  // Five items by Next, where blanks inside an item stay, quotes protect a comma and outer blanks,
  // and two commas in a row give an empty item. NextWord then splits the remaining "4 5" at the
  // blank and ends the loop when nothing is left.
  for (int i = 0; i < 5; ++i) items << *input.Next();
  while (const auto word = input.NextWord()) items << *word;
  EXPECT_THAT(items, ElementsAre("1", "a, b ", "", "two words", "3", "4", "5"));
  // The LF after CR LF makes an empty line, but the one at the very end adds none.
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
}

}  // namespace
}  // namespace tarvo
