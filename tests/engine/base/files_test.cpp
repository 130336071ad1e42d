#include "engine/base/files.h"

#include <QTemporaryDir>

#include "engine/base/code_page.h"
#include "engine/base/failure.h"
#include "engine/base/list_input.h"
#include "engine/base/packed.h"
#include "engine/base/paths.h"
#include "support/engine/full_disk.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

TEST(CodePage, KeepsEveryByte) {
  QByteArray bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  EXPECT_EQ(ToCodePage(FromCodePage(bytes)), bytes);
  EXPECT_EQ(ToCodePage(u"€é’Ω"), QByteArray("\x80\xE9\x92?"));
}

TEST(Packed, ReadsTextsWithoutPaddingAndWritesThemPaddedWithBlanks) {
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
  EXPECT_THROW(in(number), Failure);

  PackedWriter out;
  out(number, flag, single);
  out.Text(name, 3);
  out.Text(blank, 3);
  out.Text(unset, 2);
  EXPECT_EQ(out.Bytes(), QByteArray(bytes).replace(14, 2, "  "));
}

TEST(Paths, OnlyTheFileNameHasAnExtension) {
  EXPECT_EQ(StripExt("C:\\m\\city.p1"), "C:\\m\\city");
  EXPECT_EQ(StripExt("/dir.x/model"), "/dir.x/model");
  EXPECT_EQ(StripExt(".bal"), ".bal");
  EXPECT_EQ(ExtensionOf("C:\\dir.x\\model"), "");
  EXPECT_EQ(AsFolder(" C:\\maps "), "C:\\maps\\");
  EXPECT_EQ(AsFolder("/maps/"), "/maps/");
}

TEST(Files, AreFoundWhateverTheCaseAndSeparator) {
  const QTemporaryDir folder;
  QDir(folder.path()).mkdir("Maps");
  WriteLines(folder.filePath("Maps/M1.QZK"), {"a", "b"});
  EXPECT_EQ(ReadFile(folder.path() + "\\maps\\m1.qzk"), "a\r\nb\r\n");

  RecordedFeedback feedback;
  EXPECT_EQ(CheckForFile(folder.filePath("new.bal"), feedback), FileCheck::Missing);
  EXPECT_EQ(CheckForFile(folder.filePath("nowhere/new.bal"), feedback), FileCheck::Unusable);
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("Error #  76")));
}

TEST(SafeFile, LeavesTheOldFileUnlessCommitted) {
  const QTemporaryDir folder;
  WriteFile(folder.filePath("a"), "old");
  SafeFile(folder.filePath("a")).Write("new");
  EXPECT_EQ(ReadFile(folder.filePath("a")), "old");
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("a"));
}

TEST(SafeFile, SaysWhyTheDiskTookNoMore) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("a");
  WriteFile(path, "old");
  const QStringList lines(10000, QString(20, u'x'));  // 220,000 bytes
  const struct {
    rlim_t room;
    bool asLines;
  } cases[] = {{0, true}, {10, true}, {150000, true}, {10, false}, {150000, false}};
  for (const auto& [room, asLines] : cases) {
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
  const FullDisk disk(220000);
  WriteLines(path, lines);
  EXPECT_EQ(ReadFile(path).size(), 220000) << "A file that just fits is written";
}

TEST(ListInput, SplitsAtCommasAndLineEnds) {
  ListInput input(" 1 , \"a, b \" ,,two words\r\n3\n4 5\r\n");
  QStringList items;
  for (int i = 0; i < 5; ++i) items << *input.Next();
  while (const auto word = input.NextWord()) items << *word;
  EXPECT_THAT(items, ElementsAre("1", "a, b ", "", "two words", "3", "4", "5"));
  EXPECT_THAT(SplitLines("a\r\n\nb\rc\n"), ElementsAre("a", "", "b", "c"));
}

}  // namespace
}  // namespace tarvo
