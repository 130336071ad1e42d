#include "desktop/platform/windows/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

#include "desktop/platform/windows/window.h"
#include "engine/base/files.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

// Types a name as a person would and presses Save or Open; a dialog that stays open is then cancelled.
Reply Typing(const QString& name) {
  return [name](QDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(field);
    field->setFocus();
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
    User::Settle();
    if (dialog.isVisible()) dialog.reject();
  };
}

// As the focus moves, Qt may count no window as active for a moment: a prompt then stands over the window that was.
TEST(PromptParents, AreTheWindowLastActiveWhereForAMomentNoneIs) {
  Window first("first"), second("second");
  for (Window* window : {&first, &second}) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(PromptParent(), window);
  }
  QApplication::setActiveWindow(nullptr);
  ASSERT_FALSE(QApplication::activeWindow());
  EXPECT_EQ(PromptParent(), &second);
  second.hide();
  EXPECT_EQ(PromptParent(), &first) << "A hidden window stands for none";
  first.hide();
  EXPECT_EQ(PromptParent(), nullptr);
}

// The window last active may be a prompt that has just closed: the prompt that follows stands over the window before.
TEST(PromptParents, AreNeverAPromptThatHasClosed) {
  Window main("main");
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  {
    QDialog box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
    EXPECT_EQ(PromptParent(), &box);
    box.hide();
  }
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(PromptParent(), &main);
}

// Before any window has been active, as with no window manager or one started after the program, a prompt stands over
// a shown window of the program, the main window first; never over none while one is shown.
TEST(PromptParents, AreAShownWindowBeforeAnyHasBeenActive) {
  QApplication::setActiveWindow(nullptr);
  Window main("main");
  QWidget tool(&main, Qt::Tool);
  main.show();
  tool.show();
  // The window system has not yet said that the window has the focus: events are not handled meanwhile.
  ASSERT_NE(QGuiApplication::focusWindow(), main.windowHandle());
  EXPECT_EQ(PromptParent(), &main);
  main.hide();
  EXPECT_EQ(PromptParent(), nullptr) << "The tool window is no window to stand over";
}

// The list of details is found by a name of Qt's own: without it, the dialog is shown as Qt lays it out.
TEST(FilePrompts, TheirColumnsAreFittedWhereQtsListIsFoundAndLeftWhereNot) {
  for (const bool renamed : {false, true}) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* list = dialog.findChild<QTreeView*>("treeView");
    ASSERT_TRUE(list) << "Qt's own name";
    QHeaderView& columns = *list->header();
    columns.setSectionResizeMode(QHeaderView::Interactive);  // Not as a dialog shown before left them.
    columns.setStretchLastSection(true);
    if (renamed) list->setObjectName("detailsView");
    FitFileColumns(dialog);
    EXPECT_EQ(dialog.size(), QSize(820, 480)) << renamed;
    EXPECT_EQ(columns.sectionResizeMode(0), renamed ? QHeaderView::Interactive : QHeaderView::Stretch) << renamed;
    EXPECT_EQ(columns.stretchLastSection(), renamed) << renamed;
  }
}

TEST(FilePrompts, BlanksAroundATypedNameAreDropped) {
  const QTemporaryDir shown, other;
  const QString existing = other.filePath("x.bal");
  WriteFile(existing, "x");
  struct Case {
    QString typed;
    QString expected;
  };
  const Case cases[] = {{"  " + existing, existing},
                        {existing + "  ", existing},
                        {"  " + other.filePath("new.bal"), other.filePath("new.bal")},
                        {"  new.bal ", shown.filePath("new.bal")}};
  for (const auto& [typed, expected] : cases) {
    User user;
    user.Expect({Typing(typed)});
    EXPECT_EQ(AskSaveFile({.folder = shown.path()}), expected) << typed.toStdString();
    user.Expect({Typing(typed)});
    const auto opened = AskOpenFile({.folder = shown.path()});
    EXPECT_EQ(opened, QFileInfo::exists(expected) ? std::optional(expected) : std::nullopt) << typed.toStdString();
    user.TakeMessages();
  }
}

QStringList TitlesOfEveryLength() {
  const QString longTitle = "Save " + QString(6, u'/') + QString("folder name/").repeated(6) + "Tarvo.sys";
  return {longTitle, QString("Short"), QString("x").repeated(2000)};
}

// Answers a prompt with `answer` once it has checked that the title bar holds the whole title within the screen.
Reply CheckingTheTitleFits(const QString& title, const Reply& answer) {
  return [title, answer](QDialog& prompt) {
    const int titleWidth = CaptionWidth(prompt);
    EXPECT_GE(prompt.width(), titleWidth) << title.size();
    EXPECT_LE(prompt.width(), prompt.screen()->availableGeometry().width()) << title.size();
    answer(prompt);
  };
}

TEST(MessagePrompts, AreWideEnoughForTheirTitle) {
  for (const QString& title : TitlesOfEveryLength()) {
    User user;
    user.Expect({CheckingTheTitleFits(title, Yes())});
    EXPECT_TRUE(AskYesNo("Are you sure?", title));
  }
}

// A box that widens for its title once it has centred itself stands to the right of the middle, and the window manager
// sees it change its size as it maps it.
TEST(MessagePrompts, AreSizedForTheirTitleBeforeTheyCentreThemselves) {
  for (const QString& title : TitlesOfEveryLength()) {
    User user;
    user.Expect({[&title](QDialog& prompt) {
      const QRect screen = prompt.screen()->availableGeometry();
      EXPECT_LE(std::abs(prompt.frameGeometry().center().x() - screen.center().x()), 1) << title.size();
      EXPECT_TRUE(screen.contains(prompt.frameGeometry())) << title.size();
      prompt.accept();
    }});
    AskYesNo("Are you sure?", title);
  }
}

TEST(TextPrompts, AreWideEnoughForTheirTitle) {
  const QStringList titles = TitlesOfEveryLength() << "Choose all facilities you want in the dirt value graph";
  for (const QString& caption : titles) {
    User user;
    user.Expect({CheckingTheTitleFits(caption, Enter("*"))});
    EXPECT_EQ(AskText("Please designate all facilities", caption), "*");
  }
}

}  // namespace
}  // namespace tarvo
