#include "desktop/platform/windows/file_icons.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileSystemModel>
#include <QTemporaryDir>

#include "desktop/platform/windows/prompts.h"
#include "engine/base/files.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

// The names of the files in a folder that anything opened while this watched. A listing opens only the folder.
class OpenedFiles {
 public:
  explicit OpenedFiles(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_OPEN), 0);
  }
  ~OpenedFiles() { close(watch_); }

  QStringList Names() const {
    QStringList names;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watch_, events, sizeof events)) > 0;) {
      for (const char* at = events; at < events + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (!(event->mask & IN_ISDIR) && event->len > 0) names << QFile::decodeName(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int watch_;
};

// A pipe with a byte in it: a dialog that opened it would be seen to, and would not wait on it for good.
class FilledPipe {
 public:
  explicit FilledPipe(const QString& path) {
    EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    end_ = open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK);
    EXPECT_EQ(write(end_, "x", 1), 1);
  }
  ~FilledPipe() { close(end_); }

 private:
  int end_ = -1;
};

// Waits until the dialog shows the types of `names`, and cancels it.
Reply ListingTypesOf(const QString& folder, const QStringList& names, QStringList& types) {
  return [=, &types](QDialog& dialog) {
    const auto* files = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(files);
    const auto typeOf = [&](const QString& name) { return files->index(folder + '/' + name, 2).data().toString(); };
    const auto listed = [&] {
      return std::ranges::none_of(names, [&](const QString& name) { return typeOf(name).isEmpty(); });
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, 5000));
    for (const QString& name : names) types << typeOf(name);
    dialog.reject();
  };
}

// Whatever a file holds, the dialogs tell its type from its name: a file in /proc that never ends would otherwise
// hold the program as it lists the folder.
TEST(FileDialogs, ListAFolderWithoutOpeningItsFiles) {
  for (const auto ask : {AskOpenFile, AskSaveFile}) {
    const QTemporaryDir folder;
    WriteFile(folder.filePath("notes"), "%PDF-1.4\n");  // A document by what it holds, not by its name.
    WriteFile(folder.filePath("town.bal"), "x");
    const FilledPipe pipe(folder.filePath("pipe"));
    const OpenedFiles opened(folder.path());
    QStringList types;
    User user;
    user.Expect({ListingTypesOf(folder.path(), {"notes", "town.bal"}, types)});
    EXPECT_EQ(ask({.folder = folder.path()}), std::nullopt);
    EXPECT_THAT(opened.Names(), testing::ElementsAre());
    EXPECT_THAT(types, testing::Each(testing::Not(HasText("PDF"))));
  }
}

}  // namespace
}  // namespace tarvo
