/*
 * Runs the file and message prompts with scripted replies and checks what they return and how wide
 * they are. A reply is queued with Expect before the call that opens the prompt, since that call
 * returns only once the prompt is answered.
 */
#include "desktop/platform/prompts.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>

#include "desktop/platform/window.h"
#include "engine/base/files.h"
#include "support/desktop/user.h"

namespace tarvo {
namespace {

// Types a name as a person would and presses Save or Open; a dialog that stays open is then cancelled.
Reply Typing(const QString& name) {
  return [name](QDialog& dialog) {
    // The name Qt gives to the field in its own file dialog; a native dialog would have no such
    // child.
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(field);
    field->setFocus();
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
    User::Settle();
    if (dialog.isVisible()) dialog.reject();
  };
}

TEST(FilePrompts, BlanksAroundATypedNameAreDropped) {
  // The dialog opens in `shown`, while the full paths lead to `other`: only the bare name in the
  // last case may land in `shown`.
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
    // A name with no file behind it cannot be opened: the dialog stays, Typing rejects it, and the
    // answer is empty.
    EXPECT_EQ(opened, QFileInfo::exists(expected) ? std::optional(expected) : std::nullopt) << typed.toStdString();
    user.TakeMessages();
  }
}

TEST(MessagePrompts, AreWideEnoughForTheirTitle) {
  const QString longTitle = "Save " + QString(6, u'/') + QString("folder name/").repeated(6) + "Tarvo.sys";
  // The title of 2000 letters passes both bounds below only if CaptionWidth itself stays within
  // the screen.
  for (const QString& title : {longTitle, QString("Short"), QString("x").repeated(2000)}) {
    User user;
    user.Expect({[&](QDialog& box) {
      const int titleWidth = CaptionWidth(box);
      EXPECT_GE(box.width(), titleWidth) << title.size();
      EXPECT_LE(box.width(), box.screen()->availableGeometry().width()) << title.size();
      Yes()(box);
    }});
    EXPECT_TRUE(AskYesNo("Are you sure?", title));
  }
}

}  // namespace
}  // namespace tarvo
