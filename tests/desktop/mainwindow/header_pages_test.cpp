/*
 * Drives the header and project pages with keys, clicks and choices, then compares messages, shown
 * texts, focus and model with what is expected. A test loads a market or opens a file, edits a
 * field and usually leaves it with Tab, since leaving is when most entries are checked and stored.
 * Messages gather in the driver until they are taken, so a test takes them before it expects the
 * next ones. Several tables of cases run on one loaded model, so a value that one row puts in
 * force still holds for later rows. The later tests follow edits to what depends on them:
 * distances, pulls, populations, prices, totals and page turns.
 */
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

#include "desktop/grids/sector_columns.h"
#include "engine/model/model_file.h"
#include "support/desktop/driver.h"
#include "support/desktop/screen_fit.h"
#include "support/desktop/wheel.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the driver and the helpers that the tests share. The helpers that leave a field return the
// messages this raised, so a test can state in one expression what an edit says, or that it says
// nothing.
class HeaderPages : public testing::Test {
 protected:
  // Two stores of 10,000 scripts in a market of 30,000; field date March 2009.
  static Market SmallMarket() {
    // The numbers are chosen to be traced by hand: 3,000 people and 30,000 scripts make 10 a head,
    // and the draw of 80 and the float of 10 return in the totals and in the switch to Tactics.
    // Changing one of them changes expected values in many tests.
    Market market;
    market.Store(1, 1).Draw = 80;
    market.Store(2, 1);
    market.Area(1, 1.5f, 1000).FloatPct = 10;
    market.Area(2, 1.5f, 2000);
    return market;
  }

  // Brings the market calculation up to date, so that a test can see which results an edit makes
  // stale. ASSERT_TRUE needs a function returning void, and its failure ends only this helper, not
  // the test that called it.
  void LoadCalculated(const Model& model) {
    app.Load(model);
    ASSERT_TRUE(app.Work().EnsureMktCalc());
  }

  // Populations grow by 120 a year, scripts a head by 10 %.
  void SwitchToTactics() {
    // Populations are set for 1 and 3 years after the field date: 1000 now, 1120 after one year
    // and 1360 after three, which is 120 a year over both spans.
    Market market = SmallMarket();
    market.ModelHdr.Pop2Years = 1;
    market.ModelHdr.Pop3Years = 3;
    market.ModelHdr.Inflation = 10;
    market.Sectors[1].Pop2 = 1120;
    market.Sectors[1].Pop3 = 1360;
    app.Load(market);
    // The queued No answers the question about saving the balance model. The second message asks
    // for the market date, which is still empty after the switch, so tests that need one must
    // enter it themselves.
    app.Click("cmdMode", {No()});
    EXPECT_THAT(app.TakeMessages(),
                ElementsAre("Do you wish to save the balance model first?", " Please fill in market month and year"));
  }

  // The Tab makes the entry count: it moves the focus on, which has the field checked and stored.
  // Where the entry is refused the focus may come back, so callers can't assume that the field has
  // been left.
  QStringList TypeAndLeave(const QString& field, const QString& text) {
    app.Type(field, text);
    app.Key(Qt::Key_Tab);
    return app.TakeMessages();
  }

  // Like TypeAndLeave, for a list: some lists act as soon as an entry is chosen, others when they
  // are left, and the returned messages cover both.
  QStringList ChooseAndLeave(const QString& list, int index) {
    app.Choose(list, index);
    app.Key(Qt::Key_Tab);
    return app.TakeMessages();
  }

  static int Index(const QString& name) { return User::Find<QComboBox>(name).currentIndex(); }
  static bool HasFocus(const QString& name) { return User::Find(name).hasFocus(); }

  // Collects the controls by type from the live pages, so a field added to either page is covered
  // by the tests that walk them. Hidden controls are included, and a walk that types must skip
  // them itself.
  static QList<QWidget*> EditableControls() {
    QList<QWidget*> controls;
    for (const Page page : {Page::HeaderInfo, Page::ProjectInfo}) {
      for (QWidget* widget :
           User::Find<QTabWidget>("tabdata").widget(static_cast<int>(page))->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)) controls << widget;
      }
    }
    return controls;
  }

  // Must stay ahead of the two references below: members are initialised in the order of their
  // declaration, and these are bound to data inside the driver. The tests go on reading through
  // them after a Load or an Open.
  Driver app;
  Model& model = app.Data();
  ModelHeader& header = model.ModelHdr;
};

// Types into a field and saves with F9 without leaving it, so the save itself has to take in the
// pending text. Reading the file again proves that the text reached it and not only the screen.
TEST_F(HeaderPages, SaveTakesWhatIsStillBeingTyped) {
  const std::pair<const char*, const char*> typed[] = {
      {"txtFldYr", "2008"},
      {"txtScale", "1.25"},
      {"txtRgnPCE", "13.5"},
      {"txtRgnHHS", "2.75"},
      {"txtRgnHHI", "61000"},
      {"txtPCEgt65", "3.5"},
      {"txtInflation", "4"},
      {"txtRadius", "99.99"},
      {"txtMaxDist", "1000"},
      {"txtLowImg", "15"},
      {"txtHiImg", "350"},
      {"txtTolerance", "0.5"},
      {"txtMaxFac", "40"},
      {"txtMaxSec", "32767"},
      {"txtMaxBar", "101"},
      {"txtMaxCor", "102"},
      {"txtMaxCOV", "103"},
      {"txtMaxIOV", "104"},
      {"txtMaxROV", "105"},
      {"txtMaxSis", "106"},
      {"txtMaxSite", "107"},
      {"txtProj_0", "N-7"},
      {"txtProj_1", "Ashby"},
      {"txtProj_2", "K. Ode"},
      {"txtProj_3", "Corner"},
      {"txtCensus", "2010"},
      {"txtMktYear", "2013"},
      {"txtPrcAdj", "55"},
      {"txtIPAwt_1", "0"},
      {"txtIPAwt_5", "40"},
      {"txtDefaultPath_1", "/maps/"},
  };
  app.Open("town.p1");
  for (const auto& [field, text] : typed) {
    // Taken before typing, so that loading it puts the old value back on the screen. The ASSERT_NE
    // below then makes sure that the typed text differs from it; otherwise the comparison after
    // the reopening would prove nothing. Each pass starts from the file with the earlier edits in
    // it.
    const Model before = model;
    app.Type(field, text);
    app.Key(Qt::Key_F9);
    EXPECT_THAT(app.TakeMessages(), IsEmpty()) << field;
    app.Load(before);
    ASSERT_NE(app.TextOf(field), text) << field;
    app.Open("town.p1");
    EXPECT_EQ(app.TextOf(field), text) << field;
  }
}

// The page gives the focus to its first field, the field month; a turn of the wheel over it is for the page all the
// same, until the user puts the focus there.
TEST_F(HeaderPages, TheWheelScrollsThePageUntilTheUserChoosesAList) {
  app.Open("town.bal");
  ASSERT_TRUE(HasFocus("CmbFldMo"));
  TurnWheel(app.Find("CmbFldMo"));
  EXPECT_EQ(app.Find<QComboBox>("CmbFldMo").currentText(), "10");
  app.Key(Qt::Key_Tab);
  EXPECT_EQ(model.FieldDate().month, 10);

  // Going back with Shift+Tab is the user's own move to the list, unlike the focus given by the
  // page on opening. The same turn of the wheel now changes the entry from 10 to 11.
  app.Key(Qt::Key_Tab, Qt::ShiftModifier);
  TurnWheel(app.Find("CmbFldMo"));
  EXPECT_EQ(app.Find<QComboBox>("CmbFldMo").currentText(), "11");
}

// Runs the test above again under small screen conditions. The test is named in a string, which
// the compiler does not check, so renaming it means changing the name here too.
TEST(SmallScreens, TheWheelScrollsTheHeaderPageOnThem) {
  ExpectToPassOnSmallScreens("HeaderPages.TheWheelScrollsThePageUntilTheUserChoosesAList", 1);
}

// Checks that a command's look at the focused field stores nothing when the user has not edited
// it. Storing the shown text again would cut the household size to the digits on the screen, and
// would inflate the expenditures once more.
TEST_F(HeaderPages, CommandsChangeNothingThroughUntouchedFields) {
  app.Open("town.p1");
  header.RegionHHSize = 2.3456789f;  // More digits than its field shows.
  app.Work().HeaderChanged();
  for (const QWidget* control : EditableControls()) {
    app.Focus(control->objectName());
    // A marker that inflating would overwrite. It is set in each pass after the focus has moved,
    // because leaving the inflation field computes the expenditures anew, as the end of this test
    // shows.
    model.Sectors[1].PCE = 99;
    app.Work().Recalculate();
    // Copied after the recalculation, so that any difference found below comes from CheckLast
    // alone.
    const Model before = model;
    EXPECT_TRUE(app.Work().CheckLast());
    EXPECT_TRUE(model == before) << control->objectName().toStdString();
  }
  EXPECT_EQ(header.RegionHHSize, 2.3456789f);
  app.Focus("txtInflation");
  app.Key(Qt::Key_Tab);
  EXPECT_NE(model.Sectors[1].PCE, 99) << "Moving on from the inflation field inflates again";
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

// Each row types a text, leaves the field and expects one message, the text shown afterwards and
// whether the focus is back on the field. The rows share one model and their order matters: the
// low image is 10 until a refused -2 puts 1 in its place. A text such as 1e-50 lies below the
// smallest float, about 1.4e-45, and would turn into 0 if it were simply converted, so it is
// refused instead.
TEST_F(HeaderPages, RefusalsSayWhyAndShowTheValueInForce) {
  const struct {
    const char *field, *typed, *message, *shown;
    bool keepsFocus = false;
  } cases[] = {
      {"txtHiImg", "0", "Upper limit image must be above 0", "400"},
      {"txtHiImg", "9.5", "9.5 is not taken: the upper image limit, 9.5, may not be below the lower, 10.", "400"},
      {"txtLowImg", "401", "401 is not taken: the upper image limit, 400, may not be below the lower, 401.", "10"},
      {"txtScale", "-0.5", "Map Scale must be above 0", "1"},
      {"txtRgnPCE", "-12", "Region PCE must be at least 0", "0"},
      {"txtLowDraw", "-1", "Low Draw  must be at least 0", "0"},
      {"txtMScut", "-2.5", "Market Share Cutoff must be at least 0", "1"},
      {"txtMaxFac", "1", "facilities must greater than the current number of facilities", "20"},
      {"txtMaxFac", "0", "facilities must be a number greater than 0", "20"},
      {"txtMaxFac", "40000", "must not be more than 32767", "20"},
      {"txtMaxCOV", "x", "The maximum number of curve overrides must be a number", "5"},
      {"txtMaxCOV", "-3", "The maximum number of curve overrides must not be negative", "5"},
      {"txtMaxCOV", "0", "You may not reduce the maximum number of curve overrides", "5"},
      {"txtFldYr", "soon", "year must be a number", "2009"},
      {"txtFldYr", "99999", "year: Enter a whole number from 0 to 9,999.", "2009"},
      {"txtRadius", ".09", "Default radius is out of range (.1 to 99.99)", "2", true},
      {"txtRadius", "1,5", "Default Radius must be a number", "2"},
      {"txtMaxCOV", "1,0", "The maximum number of curve overrides must be a number", "5"},
      {"txtMaxDist", "1001", "must be less than 1000.", "0", true},
      {"txtMaxDist", "4", "must be between 5 and 1000.", "0", true},
      {"txtMaxDist", "4.9", "must be between 5 and 1000.", "0", true},
      {"txtMaxDist", "-1", "must be between 5 and 1000.", "0", true},
      {"txtLowImg", "-2", "An image of -2 is not allowed.  One is being substituted. ", "1"},
      {"txtLowImg", "0", "Zero image is not allowed.  One is being substituted. ", "1"},
      {"txtTolerance", "-0.5", "A tolerance of -0.5 is not allowed.  A default of .005 is being substituted. ", ".005"},
      {"txtTolerance", "0", "Zero tolerance is not allowed.  A default of .005 is being substituted. ", ".005"},
      {"txtCensus", "-1", "Census Year must be from 0 to 9,999", "2000"},
      {"txtCensus", "10000", "Census Year must be from 0 to 9,999", "2000"},
      {"txtCensus", "1e-50", "Census Year: Enter a whole number from 0 to 9,999.", "2000"},
      {"txtFldYr", "1e-50", "year: Enter a whole number from 0 to 9,999.", "2009"},
      {"txtMaxCOV", "1e-50", "curve overrides: Enter a whole number from 0 to 32,767.", "5"},
      {"txtIPAwt_2", "1e-50", "Obs $/SF: Enter a whole number from 0 to 100.", "20"},
      {"txtIPAwt_2", "101", "Each weight must be a number between 0 and 100", "20", true},
      {"txtIPAwt_3", "x", "Each weight must be a number between 0 and 100", "20", true},
      {"txtPrcAdj", "100.1", " The adjustment % must be between 10 and 100", "100"},
      {"txtMScut", "x", "Market Share Cutoff must be numeric", "0", true},
      {"txtLowDraw", "x", "Low Draw  must be numeric", "0", true},
      {"txtLowDraw", "1e-50", "Low Draw : 1e-50 is too near 0 to be kept", "0"},
      {"txtRgnPCE", "1e-50", "Region PCE: 1e-50 is too near 0 to be kept", "0"},
  };
  // These limits sit close to what the market holds. Two stores make a facility limit of 1 too
  // low, and the one curve override makes a limit of 0 too low, while both values would be in
  // range for an empty market.
  Market market = SmallMarket();
  market.ModelHdr.MaxFac = 20;
  market.ModelHdr.MaxCurveOvr = 5;
  market.ModelHdr.CensusYear = 2000;
  market.CurveOverrides.Append({100, 100, 60});
  app.Load(market);
  for (const auto& [field, typed, message, shown, keepsFocus] : cases) {
    SCOPED_TRACE(std::string(field) + " " + typed);
    EXPECT_THAT(TypeAndLeave(field, typed), ElementsAre(HasText(message)));
    EXPECT_EQ(app.TextOf(field), shown);
    EXPECT_EQ(HasFocus(field), keepsFocus);
  }
  // Checks the model behind the screen: a refused entry leaves the stored value alone, while the
  // substituted image of 1 and tolerance of .005 are stored.
  EXPECT_EQ(header.MaxFac, 20);
  EXPECT_EQ(header.LowImage, 1);
  EXPECT_EQ(header.FitTolerance, 0.005f);
  EXPECT_EQ(header.IPAWeight[2], 20) << "A weight that is refused is not stored";
  EXPECT_EQ(std::tuple(header.HiImage, header.MapScale, header.RegionPCE), std::tuple(400, 1, 0));
  // Depends on the rows above. With the low image still at 10, an upper limit of 1 would be
  // refused as 9.5 was.
  EXPECT_THAT(TypeAndLeave("txtHiImg", "1"), IsEmpty()) << "The lower limit is 1 by now";
  // A map scale of 0 stands for 1 where a file holds it, so it is not typed: it is told as a map scale below 0 is.
  EXPECT_THAT(TypeAndLeave("txtScale", "0"), ElementsAre("Map Scale must be above 0"));
  EXPECT_EQ(header.MapScale, 1);
  EXPECT_THAT(TypeAndLeave("txtScale", "0.5"), IsEmpty());
  EXPECT_EQ(header.MapScale, 0.5f);

  EXPECT_THAT(TypeAndLeave("txtLowDraw", "50"), IsEmpty());
  EXPECT_THAT(TypeAndLeave("txtMaxFac", "2"), IsEmpty());
  EXPECT_EQ(header.MaxFac, 2) << "The count itself is allowed";
  // The weights still total 100 after the refused entries. Raising one from 20 to 21 makes 101;
  // the field accepts that, since it checks a weight by itself, and only the button checks the
  // total.
  app.Click("CmdChkWts");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Weights are OK"));
  EXPECT_THAT(TypeAndLeave("txtIPAwt_2", "21"), IsEmpty());
  app.Click("CmdChkWts");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Performance Allignment Weights must total to 100"));
}

// A form field keeps what is typed exactly, or refuses it with the reason and keeps the value in force: a whole number
// is never rounded into place.
TEST_F(HeaderPages, AFieldKeepsWhatIsTypedExactlyOrKeepsTheValueInForce) {
  const struct {
    const char *field, *typed, *message, *shown;
  } cases[] = {
      {"txtIPAwt_1", "20.5", "Obs Vol: Enter a whole number from 0 to 100.", "30"},
      {"txtIPAwt_2", "101", "Each weight must be a number between 0 and 100", "20"},
      {"txtPrcAdj", "99.6", "Price store IPA adjust %: Enter a whole number from 10 to 100.", "90"},
      {"txtCensus", "1999.5", "Census Year: Enter a whole number from 0 to 9,999.", "2000"},
      {"txtMaxDist", "7.5", "Max Distance: Enter a whole number from 0 to 1,000.", "50"},
      {"txtFldYr", "2009.5", "year: Enter a whole number from 0 to 9,999.", "2009"},
      {"txtMaxFac", "20.5", "maximum number of facilities: Enter a whole number from 1 to 32,767.", "20"},
      {"txtMaxCOV", "7.5", "maximum number of curve overrides: Enter a whole number from 0 to 32,767.", "5"},
      {"txtProj_1", "\u03a9mega", "Study Location: ", "Rivertown"},
  };
  Market market = SmallMarket();
  // The values in force differ from what some entries would be rounded to, so that rounding would
  // show: 99.6 would become 100, which is in range, but 90 must remain.
  market.ModelHdr.IPAWeight[1] = 30;
  market.ModelHdr.PriceAdjust = 90;
  market.ModelHdr.CensusYear = 2000;
  market.ModelHdr.MaxDist = 50;
  market.ModelHdr.MaxFac = 20;
  market.ModelHdr.MaxCurveOvr = 5;
  market.ModelHdr.StudyLocation = "Rivertown";
  app.Load(market);
  const ModelHeader before = header;
  // The system header has a price adjustment of its own, and a refused entry must not reach that
  // either.
  const std::int16_t systemAdjust = app.Work().System().SysHeader.PriceAdjust;
  for (const auto& [field, typed, message, shown] : cases) {
    SCOPED_TRACE(std::string(field) + " " + typed);
    EXPECT_THAT(TypeAndLeave(field, typed), ElementsAre(HasText(message)));
    // Some fields take the focus back on a refusal. Leaving them a second time must also end with
    // the value in force, not with the refused text.
    if (HasFocus(field)) app.Key(Qt::Key_Tab);
    EXPECT_EQ(app.TextOf(field), shown);
  }
  EXPECT_EQ(header, before);
  EXPECT_EQ(app.Work().System().SysHeader.PriceAdjust, systemAdjust);
}

// The project's texts are as wide as the header file keeps them: a paste that is longer is refused, not cut.
TEST_F(HeaderPages, AProjectTextIsPastedWholeOrRefused) {
  const struct {
    const char* field;
    QString caption;
    int width;
  } cases[] = {
      {"txtProj_0", "Project Number", 22},
      {"txtProj_1", "Study Location", 32},
      {"txtProj_3", "Client Description", 32},
  };
  app.Open("town.bal");
  app.ShowPage(Page::ProjectInfo);
  for (const auto& [field, caption, width] : cases) {
    const QString before = User::TextOf(field);
    // Tries the exact width first and then one character more, which pins the limit from both
    // sides: 22 characters fit a project number and 23 do not.
    for (const int length : {width, width + 1}) {
      app.Focus(field);
      QApplication::clipboard()->setText(QString(length, u'P'));
      // Selects the whole text so that the paste replaces it. Otherwise the old text would count
      // towards the length.
      app.Key(Qt::Key_A, Qt::ControlModifier);
      app.Key(Qt::Key_V, Qt::ControlModifier);
      if (length == width) {
        EXPECT_EQ(User::TextOf(field), QString(width, u'P'));
        // Puts the old text back, because the longer paste that follows is expected to leave
        // exactly this text standing.
        User::Type(field, before);
      } else {
        // The message comes with the paste itself, before the field is left.
        EXPECT_THAT(app.TakeMessages(), ElementsAre(caption + ": The text is too long: it has " + ShortText(width + 1) +
                                                    " characters, and may have at most " + ShortText(width) + "."));
        EXPECT_EQ(User::TextOf(field), before);
      }
    }
  }
}

// Leaves each visible text field with awkward entries and compares what it then shows with what a
// fresh load shows. A difference would mean that the screen claims a value that the model or the
// settings do not hold.
TEST_F(HeaderPages, AFieldThatIsLeftShowsTheValueInForce) {
  // Used twice, in Balance and in Tactics, since the market date can only be edited in the latter.
  // Lists are passed over because nothing can be typed into them here.
  const auto walk = [this] {
    for (QWidget* control : EditableControls()) {
      const auto* field = qobject_cast<QLineEdit*>(control);
      if (!field || field->parentWidget()->isHidden()) continue;  // The market date belongs to Tactics.
      const QString name = field->objectName();
      for (const QString typed : {"1,5", "0,125", "0,5", "1.234,5", "x", ""}) {
        SCOPED_TRACE(name.toStdString() + " " + typed.toStdString());
        QStringList messages = TypeAndLeave(name, typed);
        if (HasFocus(name)) {
          app.Key(Qt::Key_Tab);  // Brought back to it, the user leaves it again.
          messages += app.TakeMessages();
        }
        const QString shown = field->text();
        app.Load(model);  // Shows afresh what the model and the settings hold.
        EXPECT_EQ(shown, field->text()) << "Also in a field that asks again";
        // A text field may keep an x as it stands, and then no message is due. An emptied field
        // may go back to its value in silence.
        if (shown != typed && !typed.isEmpty()) {
          EXPECT_THAT(messages, testing::Not(IsEmpty())) << "A text set aside says why";
        }
      }
    }
  };
  Market market = SmallMarket();
  market.ModelHdr.PCEOver65 = 2.5f;
  app.Load(market);
  // The cutoff and the low draw are kept in the settings, not in the model, so the model is loaded
  // again below to bring them onto the screen.
  app.Work().System().SysSettings.MSCutoff = 2.5f;
  app.Work().System().SysSettings.LowDraw = 15;
  app.Load(model);
  walk();
  EXPECT_EQ(header.PCEOver65, 2.5f);
  EXPECT_EQ(app.Work().System().SysSettings.LowDraw, 15);
  EXPECT_EQ(app.Work().System().SysSettings.MSCutoff, 0) << "The cutoff takes the 0 that it shows";

  SwitchToTactics();
  // The index of an entry in the month list equals the month, so 6 is June; entry 0 stands for no
  // month.
  app.Choose("CmbMktMonth", 6);
  EXPECT_THAT(TypeAndLeave("txtMktYear", "2011"), IsEmpty());
  ASSERT_EQ(header.MarketMonths, 27);  // From March 2009 to June 2011.
  walk();
  EXPECT_EQ(header.MarketMonths, 27);
}

// Each row starts from a fully calculated market, makes one edit and checks which results still
// stand. The same field can go either way: a maximum distance of 5 makes the pulls stale and 100
// does not, and a radius of 2.0 equals the 2 already in force, so nothing changes.
TEST_F(HeaderPages, EditsMakeStaleWhatDependsOnThem) {
  const struct {
    const char* control;
    QString typed;  // Or, when empty, another entry is chosen.
    bool distancesStand, pullsStand;
  } cases[] = {
      {"cmbLatL", "", false, false},    {"cmbDist", "", true, false},       {"cmbSizM", "", true, false},
      {"cmbSizK", "", true, false},     {"cmbLifestyles", "", true, false}, {"txtScale", "2", true, false},
      {"txtRadius", ".1", true, false}, {"txtMaxDist", "5", true, false},   {"txtMaxDist", "100", true, true},
      {"txtRadius", "2.0", true, true}, {"txtMaxSec", "77", false, false},  {"txtMaxBar", "77", true, true},
  };
  for (const auto& [control, typed, distancesStand, pullsStand] : cases) {
    SCOPED_TRACE(control);
    LoadCalculated(SmallMarket());
    // An empty text marks a list. 1 - Index picks the other of its first two entries, so the
    // choice is a real change whichever of them was in force.
    EXPECT_THAT(typed.isEmpty() ? ChooseAndLeave(control, 1 - Index(control)) : TypeAndLeave(control, typed),
                IsEmpty());
    EXPECT_EQ(model.DistancesComputed, distancesStand);
    EXPECT_EQ(model.PullsComputed, pullsStand);
  }
}

TEST_F(HeaderPages, UnitsCarryTheirFactorsAndCaptions) {
  app.Open("town.bal");
  // The distance unit brings its own map scale and factor, which are each other's inverse: 1.6
  // times 0.625 is 1.
  ChooseAndLeave("cmbDist", 0);
  EXPECT_EQ(app.TextOf("txtScale"), "1.6");
  EXPECT_EQ(header.DistFactor, 0.625f);

  // A scale typed by the user survives a change of the area unit, but not a change of the distance
  // unit, which at the end of this test puts 1 in place of 1.7.
  TypeAndLeave("txtScale", "1.7");
  ChooseAndLeave("cmbSizM", 0);
  EXPECT_EQ(header.MapScale, 1.7f);
  EXPECT_EQ(header.AreaFactor, 10.76391f);
  EXPECT_EQ(app.TextOf("lblVolPSq_1"), "Average Volume Per Sq Meter");
  EXPECT_EQ(app.Find<QAction>("mnuGraphVolPer").text(), "Chain &Volume/SqMt Bar Graph");

  ChooseAndLeave("cmbDist", 1);
  EXPECT_EQ(app.TextOf("txtScale"), "1");
}

TEST_F(HeaderPages, OtherLifestyleSegmentsResetWeightsOnlyWhenConfirmed) {
  Market market = SmallMarket();
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  market.Facilities[1].LifestyleWeights[3] = 250;
  market.Sectors[1].Lifestyle = "B3";
  app.Load(market);

  // The answer must be queued before the choice, because the question comes up while the entry is
  // being chosen. Cancel puts the list back to entry 1 and leaves the weight at 250.
  app.Expect({Press(QMessageBox::Cancel)});
  app.Choose("cmbLifestyles", 3);
  EXPECT_EQ(Index("cmbLifestyles"), 1);
  EXPECT_EQ(model.Facilities[1].LifestyleWeights[3], 250);

  // Confirming sets the weights back to 100 and the sector's code to 00, since the old B3 belongs
  // to the coding that was given up.
  app.Expect({Ok()});
  app.Choose("cmbLifestyles", 3);
  EXPECT_EQ(header.LifestyleMode, LifestyleCoding::DigitsOn);
  EXPECT_EQ(model.Facilities[1].LifestyleWeights[3], 100);
  EXPECT_EQ(app.Cells("spsector1").Shown(1, SecCol::kLifestyle), "00");
  EXPECT_EQ(app.Cells("spfacil1").Columns(), 153);
}

// The refusal must repeat for every command and page turn until the path fits, and must bring the
// user back to the field, even from another page.
TEST_F(HeaderPages, APathTooLongStopsCommandsUntilItIsShortened) {
  app.Open("town.bal");
  const auto tooLong = ElementsAre("Your default file path is too long.  The max length is 66");
  app.Type("txtDefaultPath_1", QString(67, u'm'));
  EXPECT_FALSE(app.Work().CheckLast());
  EXPECT_THAT(app.TakeMessages(), tooLong);

  app.ShowPage(Page::Sectors);
  EXPECT_THAT(app.TakeMessages(), tooLong);
  EXPECT_FALSE(app.Work().CheckLast());
  EXPECT_THAT(app.TakeMessages(), tooLong);
  EXPECT_TRUE(HasFocus("txtDefaultPath_1"));

  // A model's read takes the path as a folder, ending in its separator, which needs room too.
  app.Key(Qt::Key_End);
  // This leaves 66 characters, the length named in the message, yet it is still refused: with the
  // separator the path would take 67. The next Backspace leaves 65, which with the separator makes
  // exactly 66.
  app.Key(Qt::Key_Backspace);
  EXPECT_FALSE(app.Work().CheckLast());
  EXPECT_THAT(app.TakeMessages(), tooLong);
  app.Key(Qt::Key_End);
  app.Key(Qt::Key_Backspace);
  EXPECT_TRUE(app.Work().CheckLast());
  EXPECT_EQ(header.MapPath, QString(65, u'm'));
  EXPECT_EQ(app.Work().System().SysHeader.MapPath, header.MapPath);

  // Reading the file back gives the path its separator, and the 66 characters must then pass the
  // check, or a model saved with an accepted path would stop every command once it is loaded.
  SaveModel(model, app.Path("pathed.bal"));
  NoFeedback silent;
  app.Load(ReadData(app.Path("pathed.bal"), silent).value());
  EXPECT_EQ(header.MapPath, QString(65, u'm') + '/') << "A save and a read give back the folder";
  EXPECT_TRUE(app.Work().CheckLast());
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
}

TEST_F(HeaderPages, SetFilePathTakesTheFolderIfItFits) {
  // The user picks a file, but only its folder is kept; the file name is dropped.
  app.Click("cmdSetFilePath_0", {Enter(app.Sample("IgnorThis.txt"))});
  EXPECT_EQ(app.TextOf("txtDefaultPath_0"), app.Sample(""));

  // The last folder name alone has 66 characters, so the whole path is over the limit wherever the
  // test's own folder lies. The path chosen before stays in force.
  const QString deep = app.Path(QString(66, u'd'));
  QDir().mkpath(deep);
  app.Click("cmdSetFilePath_0", {Enter(deep + "/IgnorThis.txt")});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("too long")));
  EXPECT_EQ(app.Work().System().SysSettings.DefaultFilePath, app.Sample(""));
}

// The switch copies the balance draw of 80 and the float of 10 into fields of their own. The way
// back is refused; only opening a balance model shows the pages in Balance again.
TEST_F(HeaderPages, TheSwitchToTacticsKeepsTheBalanceAndIsOneWay) {
  SwitchToTactics();
  EXPECT_TRUE(model.InTactics());
  EXPECT_EQ(model.Facilities[1].BalDraw, 80);
  EXPECT_EQ(model.Sectors[1].BaseFloat, 10);
  EXPECT_EQ(app.TextOf("cmdMode"), "Tactics");
  EXPECT_EQ(app.TextOf("lblhead_37"), " Tactics model not saved");
  EXPECT_EQ(app.TextOf("txtMktYear"), "");
  EXPECT_TRUE(HasFocus("CmbMktMonth"));

  app.Click("cmdMode");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("You cannot change the mode from Tactics to Balance"));
  app.Open("town.bal");
  app.ShowPage(Page::ProjectInfo);
  EXPECT_FALSE(app.IsShown("txtMktYear"));
}

TEST_F(HeaderPages, TheMarketDateMovesPopulationsAndPrices) {
  SwitchToTactics();
  // The year is kept although the month is missing, so choosing September completes the date: 18
  // months from March 2009 to September 2010.
  EXPECT_THAT(TypeAndLeave("txtMktYear", "2010"), ElementsAre("Invalid Market Month"));
  EXPECT_THAT(ChooseAndLeave("CmbMktMonth", 9), IsEmpty());
  EXPECT_EQ(header.MarketMonths, 18);
  // After 18 months the population is 1120 plus half of the next year's 120, which is 1180. The 10
  // scripts a head grow by 10 % for the full year and by 5 % for the half: 10 times 1.1 times 1.05
  // is 11.55.
  EXPECT_EQ(model.Sectors[1].CurPop, 1180);
  EXPECT_FLOAT_EQ(model.Sectors[1].PCE, 11.55f);
  EXPECT_EQ(app.Cells("spsector1").At(1, SecCol::kCurPop).Number(), 1180);

  EXPECT_THAT(TypeAndLeave("txtMktYear", "2008"), ElementsAre("Error - market year precedes field year"));
  EXPECT_THAT(TypeAndLeave("txtMktYear", "9000"), ElementsAre("Invalid Market Year"));
  EXPECT_EQ(header.MarketMonths, 18);
  EXPECT_THAT(TypeAndLeave("txtMktYear", "2013.5"), ElementsAre("Market Year: Enter a whole number from 0 to 9,999."));
  EXPECT_EQ(app.TextOf("txtMktYear"), "2010");
  EXPECT_EQ(header.MarketMonths, 18);
  EXPECT_THAT(TypeAndLeave("txtMktYear", "2009"), IsEmpty());
  EXPECT_EQ(header.MarketMonths, 6) << "The corrected year counts";

  // February 2009 lies before the field date of March 2009, so the market date falls back to the
  // field date: month 3, 0 months and the population of 1000 again.
  EXPECT_THAT(ChooseAndLeave("CmbMktMonth", 2), ElementsAre("Error - market date precedes field date\nChange month"));
  EXPECT_EQ(Index("CmbMktMonth"), 3);
  EXPECT_EQ(header.MarketMonths, 0);
  EXPECT_EQ(model.Sectors[1].CurPop, 1000);
}

TEST_F(HeaderPages, TheMarketDateStaysWhenTheOtherDatesMove) {
  SwitchToTactics();
  // March 2010 is 12 months after the field date. The steps below move the other dates, and the
  // months between are counted anew.
  ChooseAndLeave("CmbMktMonth", 3);
  TypeAndLeave("txtMktYear", "2010");

  // The second population year must lie before the third, which is 3 here, and from 1 to 8. Both
  // refusals leave 1 in force.
  EXPECT_THAT(ChooseAndLeave("cmbPop2", 3), ElementsAre(HasText("must be before the 3rd")));
  EXPECT_THAT(ChooseAndLeave("cmbPop2", 0), ElementsAre(HasText("must be between 1 and 8")));
  EXPECT_EQ(Index("cmbPop2"), 1);
  ChooseAndLeave("cmbPop2", 2);
  // The 1120 now belong to year 2, so the market date after one year is halfway there: 1000 plus
  // 60.
  EXPECT_EQ(model.Sectors[1].CurPop, 1060);

  EXPECT_THAT(ChooseAndLeave("CmbFldMo", 0), ElementsAre("Field month must be between 1 and 12"));
  // After the refusal the field month is January, and January 2009 to March 2010 is 14 months.
  // Moving the field year back to 2008 adds 12 more.
  EXPECT_EQ(header.MarketMonths, 14);
  TypeAndLeave("txtFldYr", "2008");
  EXPECT_EQ(header.MarketMonths, 26);

  // The field date is now past the market date of 2010. The field year stands and the market year
  // is pulled up to it, leaving 0 months.
  EXPECT_THAT(TypeAndLeave("txtFldYr", "2011"), ElementsAre("Error - market year precedes field year"));
  EXPECT_EQ(header.MarketMonths, 0);
  EXPECT_EQ(app.TextOf("txtMktYear"), "2011");
}

// The model may hold years that the user could not choose, such as 10 where the list takes 1 to 8.
// They must be shown as they are and not as an empty or different entry.
TEST_F(HeaderPages, PopulationYearsBeyondTheListsAreShown) {
  Market market;
  market.ModelHdr.Pop2Years = 10;
  market.ModelHdr.Pop3Years = 11;
  app.Load(market);
  EXPECT_EQ(app.Find<QComboBox>("cmbPop2").currentText(), "10");
  EXPECT_EQ(app.Find<QComboBox>("cmbPop3").currentText(), "11");
}

TEST_F(HeaderPages, TotalsAreAddedUpOnTurningToTheirPage) {
  app.Load(SmallMarket());
  app.ShowPage(Page::MarketTotals);
  // Some of these can be traced: the two stores' scripts make 20,000; 18,000 and 12,000 add up to
  // the market's 30,000, and 12,000 of that is 40 %; the float of 10 % on the first area's 10,000
  // gives 1,000.
  const std::pair<const char*, const char*> shown[] = {
      {"lblPop_1", "3,000"},    {"lbltot_29", "30,000"},     {"lbltot_27", "18,000"},      {"lbltot_28", "12,000"},
      {"lbltot_30", "1,000"},   {"lblPercentFlt", "40.00%"}, {"lblhead_36", "10.00"},      {"lbltot_24", "20,000"},
      {"lblVolPSq_0", "10.00"}, {"lblhead_35", ".7"},        {"lblhead_34", "March 2009"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(app.TextOf(label), text) << label;
  EXPECT_FALSE(model.ModelComputed) << "Balance totals are observed ones";

  SwitchToTactics();
  // The switch must blank the totals, because those on the page were added up for Balance.
  for (const auto& [label, text] : shown) EXPECT_EQ(app.TextOf(label), "") << label;
  ASSERT_TRUE(app.Work().EnsureMktCalc());
  TypeAndLeave("txtScale", "50");
  app.ShowPage(Page::MarketTotals);
  EXPECT_EQ(app.TextOf("lbltot_27"), "0") << "No store reaches a sector any more";
  EXPECT_FALSE(app.IsShown("lbltot_28"));
}

// Turning to the totals leaves the current field and calculates the market. If either is refused,
// the page must turn back and the totals stay empty, instead of showing figures for a market that
// was not accepted.
TEST_F(HeaderPages, ARefusalOnTheWayToTheTotalsTurnsThePageBack) {
  app.Load(SmallMarket());
  app.Type("txtRadius", "100");
  app.ShowPage(Page::MarketTotals);
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("out of range")));
  EXPECT_TRUE(HasFocus("txtRadius"));
  EXPECT_EQ(app.TextOf("lblPop_1"), "");

  Market market = SmallMarket();
  market.Facilities[2].Lat = 0;
  app.Load(market);
  // Goes to another page first, so that coming back to it can be told apart from landing on the
  // page shown after a load.
  app.ShowPage(Page::Facilities);
  app.ShowPage(Page::MarketTotals);
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("zero latitude")));
  EXPECT_EQ(app.ShownPage(), Page::Facilities);
  EXPECT_EQ(app.TextOf("lblPop_1"), "");
}

TEST_F(HeaderPages, CtrlTabTurnsThePagesEvenFromAnOpenCell) {
  app.Open("town.bal");
  app.TypeInCell("spfacil1", 1, 2, "Renamed");
  // Starts from page 1 and takes 15 turns. The remainder by 16 lets the last one wrap from page 15
  // to page 0.
  for (int page = 2; page <= 16; ++page) {
    app.Key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(app.ShownPage(), static_cast<Page>(page % 16));
  }
  // The name was still being typed when the first turn came, so turning the page has to store the
  // open cell.
  EXPECT_EQ(model.Facilities[1].Name, "Renamed");
}

TEST_F(HeaderPages, EverythingFitsASmallScreenInReadingOrder) {
  app.Open("town.p1");
  QWidget& window = app.Find("Form1");
  EXPECT_EQ(window.size(), QSize(1280, 720));
  EXPECT_LT(window.minimumSizeHint().height(), 660) << "The title bar and the desktop's panel need room too";
  const QTabBar& tabs = *app.Find<QTabWidget>("tabdata").tabBar();
  EXPECT_LT(tabs.sizeHint().width(), 1270);

  app.ShowPage(Page::ProjectInfo);
  // The Tab order is checked by walking it, each control being compared before the key moves on. A
  // control added to the page must take its place in this list.
  for (const char* next : {"txtProj_0", "txtProj_1", "txtProj_2", "txtProj_3", "txtCensus", "cmbPop2", "cmbPop3",
                           "CmbMktMonth", "txtMktYear", "cmbLifestyles", "txtLowDraw"}) {
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next);
    app.Key(Qt::Key_Tab);
  }

  // The last Tab has left txtLowDraw by now. After the resize the header page must be shown, with
  // the focus on its first field.
  window.resize(1300, 740);
  app.Settle();
  EXPECT_EQ(app.ShownPage(), Page::HeaderInfo);
  EXPECT_TRUE(HasFocus("CmbFldMo"));
}

}  // namespace
}  // namespace tarvo
