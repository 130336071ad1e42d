// The readers of the model's files on what is no file of theirs: a FIFO, a folder, a device, and files larger than
// their kind can be, which are refused by their size before they are read.
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "engine/base/failure.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/model/model_file.h"
#include "engine/model/surveys.h"
#include "file_bytes.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

// What a reader told the user of the file at a path.
using Told = std::function<QString(const QString& path)>;

QString Messages(const RecordedFeedback& feedback) { return feedback.messages.join(u'\n'); }

struct Reader {
  const char* name;
  QString kind;
  Told read;
};

const Reader kReaders[] = {
    {"model", "a model file",
     [](const QString& path) {
       RecordedFeedback feedback;
       EXPECT_FALSE(ReadData(path, feedback));
       return Messages(feedback);
     }},
    {"alternate header", "a header file",
     [](const QString& path) {
       Installation installation{.SysFilePath = "Tarvo.sys"};
       return RefusalOf(ReadAlternateHeaderFile(installation, path, Market()));
     }},
    {"forecasts", "a forecast strategy file",
     [](const QString& path) {
       RecordedFeedback feedback;
       EXPECT_TRUE(ReadForecasts(path, feedback).strategies.empty());
       return Messages(feedback);
     }},
    {"weights", "a weights file",
     [](const QString& path) { return RefusalOf(ReadValidWeights(path, SegmentScheme(LifestyleCoding::LettersOn))); }},
    {"survey", "a survey file",
     [](const QString& path) {
       RecordedFeedback feedback;
       try {
         ReadSurveyFile(path, Market(), feedback);
       } catch (const Failure& failure) {
         return QString(failure.what());
       }
       return "(taken) " + Messages(feedback);
     }},
};

class OutsideFiles : public testing::Test {
 protected:
  // A file of `size` bytes that takes no room: nothing but zeros.
  QString Sparse(qint64 size) {
    const QString path = folder.filePath("sparse");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
    return path;
  }

  QTemporaryDir folder;
};

TEST_F(OutsideFiles, AFifoADeviceOrAFolderIsNotARegularFile) {
  const QString fifo = folder.filePath("fifo");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir(folder.path()).mkdir("folder");
  for (const QString& path : {fifo, QString("/dev/zero"), folder.filePath("folder")}) {
    for (const auto& [name, kind, read] : kReaders) {
      EXPECT_THAT(read(path), HasText(path + " cannot be " + kind + ": it is not a regular file."))
          << name << " " << path.toStdString();
    }
  }
}

// 1.5 GB of zeros: a model of such a header has its header, 50,004 bytes of group slots, the spare and history lines,
// the extra column names and the size of each section that it always has; no kind of file here is that long.
TEST_F(OutsideFiles, AFileLargerThanItsKindCanBeIsRefusedByItsSize) {
  const QString path = Sparse(1'572'864'000);
  const std::pair<QString, QString> bounds[] = {
      {"a model file", "a model file with its maxima has at most 53,550"},
      {"a header file", "a header file has 4,144"},
      {"a forecast strategy file", "a forecast strategy file has at most 21,504"},  // 21 lines of 1,024
      {"a weights file", "a weights file has at most 122,880"},                     // 120 lines
      {"a survey file", "a survey file has at most 33,553,408"},                    // 32,767 lines
  };
  for (const auto& [name, kind, read] : kReaders) {
    const auto bound = std::ranges::find(bounds, kind, &std::pair<QString, QString>::first);
    ASSERT_NE(bound, std::end(bounds));
    EXPECT_THAT(read(path),
                HasText(path + " cannot be " + kind + ": it has 1,572,864,000 bytes, and " + bound->second + "."))
        << name;
  }
}

// A model of room for 2 facilities and 3 sectors, and nothing else: 1,024 bytes of header, 8 of volumes, 24 of
// distances, 4 + 532 of facilities, 4 + 276 of sectors, 4 of barriers, 12 of overrides, 4 of sister pairs, 4 of
// surveys, 2 x (2 + 25,000) of groups, 310 + 2,048 of lines, 4 + 60 of trade areas, 4 + 332 of facility texts,
// 4 of sites, 2 x 120 x 2 of weights, 3 x 40 of extra values and 120 of names: 55,382 bytes.
TEST_F(OutsideFiles, AModelIsAsLargeAsItsMaximaAllow) {
  Market market;
  ModelHeader& header = market.ModelHdr;
  header.MaxFac = 2;
  header.MaxSec = 3;
  header.MaxBar = header.MaxCurveOvr = header.MaxImageOvr = header.MaxRadiusOvr = 0;
  header.MaxCorr = header.MaxSister = header.MaxSites = 0;
  market.Store(1, 1, "A");
  market.Area(1, 1);
  StampHeader(header, Mode::Balance);
  const QByteArray sound = EncodeModel(market);
  const QString path = folder.filePath("room.bal");
  RecordedFeedback feedback;
  WriteFile(path, sound.leftJustified(55'382, '\0'));
  EXPECT_TRUE(ReadData(path, feedback)) << Messages(feedback).toStdString();
  WriteFile(path, sound.leftJustified(55'383, '\0'));
  feedback.messages.clear();
  EXPECT_FALSE(ReadData(path, feedback));
  EXPECT_EQ(
      Messages(feedback),
      path + " cannot be a model file: it has 55,383 bytes, and a model file with its maxima has at most 55,382.");
}

}  // namespace
}  // namespace tarvo
