// Every command of the menu bar, in both modes, on the sample and on an empty model, accepted and cancelled.
#include <QFileDialog>
#include <QInputDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include "desktop/features/features.h"
#include "desktop/mainwindow/menu_table.h"
#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "support/desktop/chain_reply.h"
#include "support/desktop/driver.h"
#include "support/desktop/printed.h"

namespace tarvo {
namespace {

using testing::Each;
using testing::Not;

enum class Manner { Accept, Cancel };

struct Walk {
  const char* name;
  const char* sample;  // Null for a new, empty model.
  Mode mode;
  Manner manner;
};

// GoogleTest finds this by the type of its argument, and PrintToStringParamName turns its output
// into the last part of the test's name. The names may therefore hold only letters, digits and
// underscores, and must differ within a suite.
void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

// The pattern may match anywhere in the text unless it is anchored, and an empty pattern matches
// every text.
bool Matches(const QString& text, const QString& pattern) {
  return text.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption));
}

// What a pattern stands for, from a table of patterns.
QString Lookup(const QString& text, std::initializer_list<std::pair<QString, QString>> table) {
  // The first match wins, so a narrow pattern has to stand before a wider one, and an empty
  // pattern put last serves as the default.
  for (const auto& [pattern, value] : table) {
    if (Matches(text, pattern)) return value;
  }
  return {};
}

QStringList CommandNames() {
  QStringList names;
  const auto table = MenuTable();
  for (auto item = table.begin(); item != table.end(); ++item) {
    // The table is flat and tells its nesting by depth alone: an entry followed by a deeper one is
    // the head of a submenu and not a command. The last entry has no follower, so the end is
    // tested before item[1] is read.
    const bool isSubmenu = item + 1 != table.end() && item[1].depth > item->depth;
    if (item->name && !isSubmenu) names << item->name;
  }
  return names;
}

// These only show, print or export the model. The alignment report stores its ranks, and a street map its folders.
bool LeavesModelAlone(const QString& command) {
  // The second pattern overrules the first: mnuDisplayPathwMap begins like a command that only
  // shows something, but "wMap" takes it out again.
  return Matches(command, "^mnu(Rpt|Graph|Display|RW|Print|About|FPrint|FEx|FSaveGrid|FSavFcst|EGCopy)") &&
         !Matches(command, "ImagePerform|wMap");
}

// As it would be saved, but for whether it has been calculated.
QByteArray Saved(Model model) {
  // The model was passed by value, so marking it stale leaves the caller's alone. Two models that
  // differ only in whether they have been calculated then encode to the same bytes.
  model.MarkStale(Stale::Results);
  return EncodeModel(model);
}

// The visible top-level windows except Form1, which stays open from one command to the next.
QWidgetList OtherWindows() {
  QWidgetList windows = QApplication::topLevelWidgets();
  windows.removeIf([](const QWidget* window) { return !window->isVisible() || window->objectName() == "Form1"; });
  return windows;
}

// None of its parents cuts it off.
bool ShownWhole(const QWidget& control) {
  QRect shown = control.rect();
  for (const QWidget* part = &control; !part->isWindow(); part = part->parentWidget()) {
    // Moves the rectangle into the parent's coordinates before comparing, one level at a time. A
    // button 80 wide at 50 in a panel 100 wide would reach to 130 and is cut off there, however
    // wide the panel's own parent is.
    shown.translate(part->pos());
    if (!part->parentWidget()->rect().contains(shown)) return false;
  }
  return true;
}

// It lies in a scroll area that is shown whole.
bool ScrollsIntoView(const QWidget& control) {
  for (const QWidget* part = &control; !part->isWindow(); part = part->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(part->parentWidget());
    // Only what lies inside the viewport moves with the scrolling; other children of the area,
    // such as its scroll bars, do not. The innermost such area decides the result.
    if (area && area->viewport() == part) return ShownWhole(*area);
  }
  return false;
}

bool Closes(const QPushButton& button) {
  // The captions are compared without the ampersand that marks a shortcut key, so "&Cancel" counts
  // as "Cancel".
  static const QStringList captions{"OK", "Cancel", "Continue", "Close", "Exit"};
  return button.isDefault() || captions.contains(button.text().remove(u'&').trimmed());
}

bool IsControl(const QWidget& widget) {
  return qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QLineEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) || qobject_cast<const QAbstractItemView*>(&widget);
}

// Its frame lies within the screen, the buttons that close a dialog are in view, and every other control is in view or
// can be scrolled to. A window closes by its menu or its frame.
void ExpectFitsScreen(const QWidget& window) {
  const std::string name = (window.objectName() + " \"" + window.windowTitle() + '"').toStdString();
  const QRect screen = window.screen()->availableGeometry(), frame = window.frameGeometry();
  EXPECT_TRUE(screen.contains(frame)) << name << " at " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                      << frame.height() << " on " << screen.width() << 'x' << screen.height();
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // Hidden controls are passed over, among them those on tab pages that are not in front.
    // CheckFitting therefore brings up each page of the main window in turn.
    if (!control->isVisible() || !IsControl(*control)) continue;
    const auto* button = qobject_cast<const QPushButton*>(control);
    if (button && Closes(*button) && qobject_cast<const QDialog*>(&window)) {
      // Being reachable by scrolling is not enough here: the button that ends a dialog must be in
      // view at once, so one inside a scroll area fails too.
      EXPECT_TRUE(ShownWhole(*button) && !ScrollsIntoView(*button)) << button->text().toStdString() << " of " << name;
    } else {
      EXPECT_TRUE(ShownWhole(*control) || ScrollsIntoView(*control))
          << control->objectName().toStdString() << " of " << name << " is out of reach";
    }
  }
}

// The constructor builds a market and keeps it in `start_`; Try puts that model back, runs one
// command and checks what it left behind. Meanwhile Answer deals with whatever dialogs come up and
// records in the flags how that went, so Try has to clear them before each command.
class MenuWalk : public testing::TestWithParam<Walk> {
 protected:
  MenuWalk() {
    if (GetParam().sample) {
      app_.Open(GetParam().sample);
      app_.Data().ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;  // Its reports are refused otherwise.
      EXPECT_TRUE(app_.Work().EnsureMktCalc());
    } else {
      app_.Run("mnuFNewModel", {[this](QDialog&) { app_.Click("cmdOK"); }});
      app_.Data().ModelMode = GetParam().mode;
    }
    // Copied only after the calculation and the changes to the header, so that each command starts
    // from this finished state.
    start_ = app_.Data();
    WriteLines(app_.Path("weights.txt"), QStringList(120, "100"));
    path_ = app_.Work().ModelPath();
    app_.AnswerTheRest([this](QDialog& dialog) { Answer(dialog); });
    QObject::connect(&app_.Work(), &Workspace::ReportReady, [this] { reported_ = true; });
  }

  // A command that is disabled for this model is skipped without a failure; the test of Menus
  // below makes sure that it is enabled for some sample.
  void Try(const QString& command) {
    SCOPED_TRACE(command.toStdString());
    // An earlier command may have changed the model or its path, so both are put back to keep the
    // commands independent of each other.
    app_.Work().ReplaceModel(start_, path_);
    if (!app_.Work().MenuAction(command).isEnabled()) return;
    app_.SelectCell("spfacil1", 1, 1);
    command_ = command;
    prompts_ = 0;
    cancelled_ = reported_ = false;

    app_.Run(command);
    // Dialogs are measured in Answer while they are open. This catches the windows that remain
    // once the command has returned.
    if (fitting_) {
      for (const QWidget* window : OtherWindows()) ExpectFitsScreen(*window);
    }

    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_FALSE(app_.IsShown("FrmStatus"));
    // Has to be read before the windows are closed, since an open window is one of the two signs
    // that something was shown.
    const bool showsSomething = reported_ || !OtherWindows().isEmpty();
    CloseOtherWindows();
    const bool accepting = GetParam().manner == Manner::Accept;
    const QStringList messages = app_.TakeMessages();
    EXPECT_THAT(messages, Each(Not(HasText(" was generated by "))));
    // When accepting, a cancel may follow dialogs that have already been accepted, so a change is
    // allowed there. A command that only shows or exports must leave the model alone in either
    // manner.
    if ((cancelled_ && !accepting) || LeavesModelAlone(command)) {
      EXPECT_TRUE(Saved(app_.Data()) == Saved(start_)) << "The model has changed";
    }
    // An empty model has nothing to report or draw, so this is asked of the samples only.
    if (GetParam().sample && accepting && Matches(command, "^mnu(Rpt|Graph|Display|RW)")) {
      EXPECT_TRUE(showsSomething) << messages.join(" | ").toStdString();
    }
  }

  // Checks each page of the main window, and each window and dialog that the commands show.
  void CheckFitting() {
    // Stays set for the rest of the test, so the commands tried afterwards are measured as well.
    // Call this before the first Try.
    fitting_ = true;
    auto& pages = app_.Find<QTabWidget>("tabdata");
    for (int page = 0; page < pages.count(); ++page) {
      app_.ShowPage(static_cast<Page>(page));
      SCOPED_TRACE(pages.tabText(page).toStdString());
      ExpectFitsScreen(app_.Work().MainWindow());
    }
    app_.ShowPage(Page::HeaderInfo);
  }

 private:
  static constexpr int kMostPrompts = 8;  // A question that keeps coming back is given up.

  // Accepts up to eight dialogs for each command. One that is still open after that, because the
  // limit was reached or because it refused its input, is cancelled, so that no command can hang
  // on a question.
  void Answer(QDialog& dialog) {
    if (fitting_) ExpectFitsScreen(dialog);
    if (GetParam().manner == Manner::Accept && ++prompts_ <= kMostPrompts) Accept(dialog);
    if (!dialog.isVisible()) return;
    // A question without a Cancel button can only be declined, and the command may go on.
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    // Set for any dialog that is not a message box, and for a message box only where it offers
    // Cancel.
    cancelled_ |= !box || box->button(QMessageBox::Cancel);
    (dialog.objectName() == "FrmChn" ? UseChains({}) : Cancel())(dialog);
  }

  // The particular kinds of dialog are tried first, since each of them is a QDialog too and would
  // otherwise end up in FillIn, which knows only line edits and push buttons.
  void Accept(QDialog& dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
      box->defaultButton()->click();
    } else if (const auto* input = qobject_cast<QInputDialog*>(&dialog)) {
      Enter(AnswerTo(*input))(dialog);
    } else if (const auto* files = qobject_cast<QFileDialog*>(&dialog)) {
      Enter(FileFor(*files))(dialog);
    } else if (qobject_cast<QPrintDialog*>(&dialog)) {
      PrintToPdf(app_.Path("printed.pdf"))(dialog);
    } else {
      FillIn(dialog);
    }
  }

  static QString AnswerTo(const QInputDialog& input) {
    // A value that the program proposes is kept. Otherwise a question whose label mentions an
    // asterisk gets the range 1-3, and any other gets 1.
    if (!input.textValue().isEmpty()) return input.textValue();
    return Lookup(input.labelText(), {{"asterisk", "1-3"}, {"", "1"}});
  }

  QString FileFor(const QFileDialog& dialog) const {
    if (dialog.acceptMode() == QFileDialog::AcceptSave) return app_.Path("saved.out");
    // Order matters here: FacDB3 has to come before DB3, which takes the remaining table imports.
    // The "../" leads from the samples up to the folder where the constructor wrote weights.txt.
    return app_.Sample(Lookup(command_, {{"SecMapLink", "import/sectors.txt"},
                                         {"FacMapLink", "import/facilities.txt"},
                                         {"TAMaplink", "import/tradearea.txt"},
                                         {"ImpBar", "import/barriers.txt"},
                                         {"FacDB3", "import/stores.dbf"},
                                         {"DB3", "import/sectors.dbf"},
                                         {"SysFile", "../Tarvo.sys"},
                                         {"MultiLoc", "../weights.txt"},
                                         {"RWRetrieve", start_.InTactics() ? "town_tactics.FI" : "town_balance.FI"},
                                         {"", "town.bal"}}));
  }

  // Fills the empty fields that need a value, and presses the button that goes on.
  void FillIn(QDialog& dialog) {
    // Fields that are filled, hidden or disabled are left as they are. Those matching Replace,
    // Relate or Grp stay empty, and the rest get a number by their name, with 1 where nothing else
    // fits.
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
      if (!field->isVisible() || !field->isEnabled() || !field->text().trimmed().isEmpty()) continue;
      const QString name = field->objectName();
      app_.Type(name, Lookup(name, {{"Replace|Relate|Grp", ""}, {"Image", "100"}, {"Curve", "50"}, {"", "1"}}));
    }
    // Presses the first button that qualifies and stops. Where there is none the dialog stays
    // open, and Answer then cancels it.
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->isDefault() || button->objectName() == "cmdRunReport") return app_.Click(button->objectName());
    }
  }

  void CloseOtherWindows() {
    for (QWidget* window : OtherWindows()) window->close();
    // Lets the closing take effect before the check that no window is left.
    app_.Settle();
    EXPECT_THAT(OtherWindows(), testing::IsEmpty());
    app_.Work().MainWindow().Present();
  }

  Driver app_{BindFeatures};
  Model start_;
  QString path_, command_;
  int prompts_ = 0;
  bool cancelled_ = false, reported_ = false, fitting_ = false;
};

// A type of its own gives this walk its own parameters and a name that a filter can pick out,
// which SmallScreens below relies on.
class ScreenWalk : public MenuWalk {};

TEST_P(MenuWalk, NoCommandFailsOrLeavesAnythingBehind) {
  for (const QString& command : CommandNames()) Try(command);
}

INSTANTIATE_TEST_SUITE_P(Markets, MenuWalk,
                         testing::Values(Walk{"BalanceAccepted", "town.bal", Mode::Balance, Manner::Accept},
                                         Walk{"BalanceCancelled", "town.bal", Mode::Balance, Manner::Cancel},
                                         Walk{"TacticsAccepted", "town.p1", Mode::Tactics, Manner::Accept},
                                         Walk{"TacticsCancelled", "town.p1", Mode::Tactics, Manner::Cancel},
                                         Walk{"EmptyBalanceAccepted", nullptr, Mode::Balance, Manner::Accept},
                                         Walk{"EmptyBalanceCancelled", nullptr, Mode::Balance, Manner::Cancel},
                                         Walk{"EmptyTacticsAccepted", nullptr, Mode::Tactics, Manner::Accept},
                                         Walk{"EmptyTacticsCancelled", nullptr, Mode::Tactics, Manner::Cancel}),
                         testing::PrintToStringParamName());

TEST_P(ScreenWalk, EveryWindowFitsTheScreen) {
  CheckFitting();
  for (const QString& command : CommandNames()) Try(command);
}

// Accepting shows every window that cancelling does, and more.
INSTANTIATE_TEST_SUITE_P(Markets, ScreenWalk,
                         testing::Values(Walk{"Balance", "town.bal", Mode::Balance, Manner::Accept},
                                         Walk{"Tactics", "town.p1", Mode::Tactics, Manner::Accept},
                                         Walk{"EmptyBalance", nullptr, Mode::Balance, Manner::Accept},
                                         Walk{"EmptyTactics", nullptr, Mode::Tactics, Manner::Accept}),
                         testing::PrintToStringParamName());

// The same walk on the screen of a small laptop, as it comes and magnified by half.
TEST(SmallScreens, EveryWindowFitsThem) {
  constexpr int kWalkMilliseconds = 300'000;
  // The screen and the scale factor have to be in place before the application starts, so each
  // pair is tried by running this same test program again as a child process with a changed
  // environment.
  for (const auto& [screen, scale] : {std::pair{"1280x720", "1"}, {"1280x720", "1.5"}}) {
    SCOPED_TRACE(std::string(screen) + " at " + scale);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("TARVO_TEST_PLATFORM");
    // With this variable inherited, the child would write its results to the same place as the
    // parent.
    environment.remove("GTEST_OUTPUT");
    environment.insert("TARVO_TEST_SCREEN", screen);
    environment.insert("QT_SCALE_FACTOR", scale);
    QProcess walk;
    walk.setProcessEnvironment(environment);
    walk.setProcessChannelMode(QProcess::MergedChannels);
    walk.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Markets/ScreenWalk.*"});
    ASSERT_TRUE(walk.waitForFinished(kWalkMilliseconds));
    const QString output = walk.readAll();
    EXPECT_TRUE(walk.exitStatus() == QProcess::NormalExit && walk.exitCode() == 0) << output.toStdString();
    // A filter that matches nothing also ends with exit code 0. Asking for 4 passed tests, one for
    // each ScreenWalk market, makes sure that the walks took place.
    EXPECT_THAT(output, HasText("[  PASSED  ] 4 tests"));
  }
}

TEST(Menus, EveryCommandCanBeReachedInOneModeOrTheOther) {
  Driver app(BindFeatures);
  QStringList unreached = CommandNames();
  for (const QString sample : {"town.bal", "town.p1"}) {
    app.Open(sample);
    // Each sample strikes out the commands that it enables, so what remains is enabled in neither
    // mode.
    unreached.removeIf([&](const QString& name) { return app.Work().MenuAction(name).isEnabled(); });
  }
  EXPECT_THAT(unreached, testing::ElementsAre("mnuFModelFile_2")) << "Only two files have been opened";
}

}  // namespace
}  // namespace tarvo
