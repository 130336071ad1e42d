// Every form field writes its value through the door: what a field of the header pages or of a dialog keeps comes back
// through a save and a read of the model (and of the header file), and what it refuses changes nothing.
#include <QLineEdit>
#include <QTabWidget>
#include <functional>

#include "desktop/grids/new_survey_dialog.h"
#include "desktop/grids/page.h"
#include "desktop/mainwindow/bound_fields.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/model/header_file.h"
#include "engine/model/header_limits.h"
#include "engine/model/model_file.h"
#include "support/desktop/driver.h"
#include "support/desktop/typed_values.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

bool Same(const Installation& one, const Installation& other) {
  return one.SysHeader == other.SysHeader && one.SysSettings == other.SysSettings;
}

class FormWrites : public testing::Test {
 protected:
  FormWrites() {
    market.ModelHdr.MaxFac = market.ModelHdr.MaxSec = 20;
    market.Store(1, 1).Draw = 80;
    market.Area(1, 1.5f, 1000);
  }

  // Every field of the header pages that takes what is typed by a rule, with the rule.
  std::vector<BoundFields::Ruled> RuledFields() {
    std::vector<BoundFields::Ruled> ruled;
    for (const Page page : {Page::HeaderInfo, Page::ProjectInfo}) {
      app.ShowPage(page);  // A page is made when it is first shown.
      for (QObject* child : app.Find<QTabWidget>("tabdata").widget(static_cast<int>(page))->findChildren<QObject*>()) {
        if (const auto* fields = dynamic_cast<const BoundFields*>(child)) {
          std::ranges::copy(fields->RuledFields(), std::back_inserter(ruled));
        }
      }
    }
    app.ShowPage(Page::HeaderInfo);
    return ruled;
  }

  // The model, the settings and the header file as they were.
  void Restore() {
    WriteFile(sysPath, sysBytes);
    app.Work().System() = installation;
    app.Load(market);
  }

  QStringList TypeAndLeave(const QLineEdit& field, const QString& text) {
    app.Type(field.objectName(), text);
    app.Key(Qt::Key_Tab);
    if (field.hasFocus()) app.Key(Qt::Key_Tab);  // Brought back to it, the user leaves it again.
    return app.TakeMessages();
  }

  // What a field shows of the header file, once it is read as at start-up, and what the read said.
  std::pair<QString, QStringList> ShownOfHeaderFile(const QLineEdit& field) {
    RecordedFeedback feedback;
    app.Work().System() = ReadInstallation(sysPath, feedback);
    app.Work().ShowDefaults();
    return {field.text(), feedback.messages};
  }

  // A dialog of two fields, opened by a button of a page and accepted by `accept` (Return where it is none).
  struct PairDialog {
    const char* name;
    Page page;
    const char *opener, *first, *second, *accept = nullptr;
  };

  // Walks a dialog of two fields, each typed by its rule while the other holds a value that it keeps. A pair kept
  // closes the dialog, says nothing, and `holds` finds it in the model and in a save and a read of it; a pair refused
  // says why, leaves the dialog open and changes nothing.
  void WalkPairs(const PairDialog& form, const FieldRule& first, const FieldRule& second,
                 const std::function<void(const Model&, const QString&, const QString&)>& holds) {
    const QString dialog = form.name;
    const auto add = [&](const QString& one, const QString& other) {
      app.ShowPage(form.page);
      app.Click(form.opener);
      app.Type(form.first, one);
      app.Type(form.second, other);
      if (form.accept) {
        app.Click(form.accept);
      } else {
        app.Key(Qt::Key_Return);
      }
    };
    const QStringList firsts = KeptWhenTyped(first), seconds = KeptWhenTyped(second);
    const auto pairs = [&](const QStringList& ones, const QStringList& others) {
      std::vector<std::pair<QString, QString>> paired;
      for (const QString& one : ones) paired.emplace_back(one, seconds.back());
      for (const QString& other : others) paired.emplace_back(firsts.front(), other);
      return paired;
    };
    NoFeedback silent;
    for (const auto& [one, other] : pairs(firsts, seconds)) {
      SCOPED_TRACE((one + " " + other).toStdString());
      Restore();
      add(one, other);
      EXPECT_THAT(app.TakeMessages(), testing::IsEmpty());
      EXPECT_FALSE(app.IsShown(dialog));
      SaveModel(app.Data(), modelPath);
      for (const Model& model : {app.Data(), ReadData(modelPath, silent).value()}) holds(model, one, other);
    }
    for (const auto& [one, other] : pairs(RefusedWhenTyped(first), RefusedWhenTyped(second))) {
      SCOPED_TRACE((one + " " + other).toStdString());
      Restore();
      const Model before = app.Data();
      add(one, other);
      EXPECT_THAT(app.TakeMessages(), testing::Not(testing::IsEmpty())) << "A refusal says why";
      EXPECT_TRUE(app.IsShown(dialog)) << "A refusal leaves the dialog open";
      EXPECT_TRUE(app.Data() == before);
      app.Click("cmdCancel");
    }
  }

  Driver app;
  Market market;
  const QString sysPath = app.Work().System().SysFilePath, modelPath = app.Path("walked.bal");
  const QByteArray sysBytes = ReadFile(sysPath);
  const Installation installation = app.Work().System();
};

// A field that stored its value around the door would keep what the door refuses, or give back after a save and a read
// another value than it showed.
TEST_F(FormWrites, EveryFieldOfTheHeaderPagesWritesThroughTheDoorAndASaveAndAReadGiveBackWhatItKept) {
  std::vector<BoundFields::Ruled> ruled = RuledFields();
  NoFeedback silent;
  for (const auto& [field, rule] : ruled) {
    SCOPED_TRACE(field->objectName().toStdString());
    Restore();
    const QString ofHeaderFile = ShownOfHeaderFile(*field).first;
    Restore();
    Installation adoptedBefore = installation;
    (void)AdoptDefaults(adoptedBefore, app.Data().ModelHdr);
    const QStringList keptValues = KeptWhenTyped(rule);
    const auto kept = std::ranges::find_if(keptValues, [&](const QString& text) { return text != field->text(); });
    ASSERT_NE(kept, keptValues.end());
    EXPECT_THAT(TypeAndLeave(*field, *kept), testing::IsEmpty());
    EXPECT_EQ(field->text(), *kept);

    // The header file keeps what the settings hold and what Save Header Info takes from the model's header.
    Installation adopted = app.Work().System();
    (void)AdoptDefaults(adopted, app.Data().ModelHdr);
    const bool keptByHeaderFile = !Same(app.Work().System(), installation) || !Same(adopted, adoptedBefore);

    SaveModel(app.Data(), modelPath);
    const std::optional<Model> read = ReadData(modelPath, silent);
    ASSERT_TRUE(read);
    app.Load(*read);
    EXPECT_EQ(field->text(), *kept) << "through a save and a read of the model";

    // The header file gives back what was kept, or the read names what it changed.
    app.Run("mnuFSysSave", {Yes()});
    EXPECT_THAT(app.TakeMessages(), testing::ElementsAre("Are you sure?"));
    const auto [ofSaved, said] = ShownOfHeaderFile(*field);
    if (said.isEmpty()) {
      EXPECT_EQ(ofSaved, keptByHeaderFile ? *kept : ofHeaderFile)
          << "through Save Header Info and a read of the header file";
    } else {
      EXPECT_THAT(said, testing::ElementsAre(HasText(sysPath + " cannot be kept as it is: its ")));
    }

    for (const QString& text : RefusedWhenTyped(rule)) {
      SCOPED_TRACE(text.toStdString());
      Restore();
      const QString shown = field->text();
      const Model before = app.Data();
      const QStringList messages = TypeAndLeave(*field, text);
      EXPECT_THAT(messages, testing::Not(testing::IsEmpty())) << "A refusal says why";
      if (app.Data() == before && Same(app.Work().System(), installation)) {
        EXPECT_EQ(field->text(), shown);
      } else {
        // A field may put a value of its own in force, which its words name: a maximum distance of 0.
        EXPECT_NE(field->text(), shown);
        EXPECT_THAT(messages.join(u'\n'), HasText(field->text()));
      }
    }
  }

  // Every single and maximum of the header, and every setting, is typed on the pages: the unit factors follow from the
  // units that are chosen.
  const auto walked = [&](const FieldRule& rule) {
    return std::ranges::any_of(ruled, [&](const BoundFields::Ruled& field) { return field.rule == rule; });
  };
  for (const auto& limit : kHeaderSingles) {
    if (limit.field == &ModelHeader::DistFactor || limit.field == &ModelHeader::AreaFactor) continue;
    EXPECT_TRUE(walked(RuleOf<ModelHeader>(limit.field))) << limit.range.name;
  }
  for (const MaximumRange& maximum : kMaximumRanges) {
    EXPECT_TRUE(walked(RuleOf<ModelHeader>(maximum.field))) << maximum.records;
  }
  for (const auto& setting : kSettingsSingles) EXPECT_TRUE(walked(SettingRule(setting.field))) << setting.range.name;
  EXPECT_GT(ruled.size(), 35u);
}

// The dialogs that put a number into the model take it by the rule of its field, as the pages do: a value kept is what
// a save and a read give back, and one refused changes nothing.
TEST_F(FormWrites, TheDialogsThatWriteAModelFieldWriteThroughTheDoor) {
  const auto newModel = [this](const QString& box, const QString& typed, bool kept) -> QList<Reply> {
    return {No(), [=, this](QDialog& dialog) {
              app.Type(box, typed);
              app.Click("cmdOK");
              if (!kept) {
                EXPECT_TRUE(dialog.isVisible()) << "A refusal leaves the dialog open";
                app.Click("cmdCancel");
              }
            }};
  };
  const auto radius = [](const QString&, const QString& typed, bool kept) -> QList<Reply> {
    if (kept) return {Enter("1"), Enter(typed)};
    return {Enter("1"), Enter(typed), Cancel()};
  };
  const struct {
    const char *command, *box;
    FieldRule rule;
    std::function<QList<Reply>(const QString& box, const QString& typed, bool kept)> answers;
    std::function<QString(const Model&)> held;  // As a field shows it.
  } dialogs[] = {
      {"mnuFNewModel", "txtFacMax", RuleOf<ModelHeader>(&ModelHeader::MaxFac), newModel,
       [](const Model& model) { return ShortText(model.ModelHdr.MaxFac); }},
      {"mnuFNewModel", "txtSecMax", RuleOf<ModelHeader>(&ModelHeader::MaxSec), newModel,
       [](const Model& model) { return ShortText(model.ModelHdr.MaxSec); }},
      {"mnuCalcUpdSecRadius", "", RuleOf<Sector>(&Sector::Radius), radius,
       [](const Model& model) { return ShortText(model.Sectors[1].Radius); }},
  };
  NoFeedback silent;
  for (const auto& [command, box, rule, answers, held] : dialogs) {
    SCOPED_TRACE(std::string(command) + " " + box);
    QStringList asked;  // The questions on the way to the value.
    for (const QString& text : KeptWhenTyped(rule)) {
      Restore();
      app.Run(command, answers(box, text, true));
      asked = app.TakeMessages();
      EXPECT_EQ(held(app.Data()), text);
      SaveModel(app.Data(), modelPath);
      EXPECT_EQ(held(ReadData(modelPath, silent).value()), text) << "through a save and a read";
    }
    for (const QString& text : RefusedWhenTyped(rule)) {
      SCOPED_TRACE(text.toStdString());
      Restore();
      const Model before = app.Data();
      app.Run(command, answers(box, text, false));
      QStringList said = app.TakeMessages();
      for (const QString& question : asked) said.removeOne(question);
      EXPECT_THAT(said, testing::Not(testing::IsEmpty())) << "A refusal says why";
      EXPECT_TRUE(app.Data() == before);
    }
  }
}

// What a model field holds, as its field shows it.
template <class Field>
QString ShownText(const FieldRule& rule, const Field& field) {
  const Value shown = Shown(rule, field);
  return shown.IsText() ? shown.Text() : ShortText(shown.Number());
}

// The new survey dialog takes its facility by the rule of the survey's key, and its length by the rule of the count:
// a survey added is what a save and a read give back, and what either field refuses adds none and says why.
TEST_F(FormWrites, TheNewSurveyDialogWritesThroughTheDoor) {
  const FieldRule keyRule = RuleOf<CorrelationSet>(&CorrelationSet::FacKey);
  for (const QString& key : KeptWhenTyped(keyRule)) {
    market.Store(2, 2).Key = ParseKey(key).value();  // A survey is of a facility.
  }
  market.ModelHdr.MaxCorr = 3;
  WalkPairs({"FrmNewCorr", Page::Correlation, "cmdNewCorr", "txtFacID", "txtNumSec"}, keyRule,
            FrmNewCorr::SectorsRule(), [&](const Model& model, const QString& key, const QString& count) {
              ASSERT_EQ(model.CorrelationSets.size(), 1);
              EXPECT_EQ(ShownText(keyRule, model.CorrelationSets[1].FacKey), key);
              EXPECT_EQ(ShortText(model.CorrelationSets[1].Entries.size()), count);
            });
}

// The survey's volume not included is kept by its field's rule when the survey is stored, and a save and a read give
// back what the field showed; what it refuses is named when the survey is stored, and changes nothing.
TEST_F(FormWrites, TheSurveysVolumeNotIncludedWritesThroughTheDoor) {
  const FieldRule rule = RuleOf<CorrelationSet>(&CorrelationSet::VolNotIncluded);
  market.CorrelationSets.Append({.FacKey = market.Facilities[1].Key, .VolNotIncluded = 40, .Entries = {{100, 1, 1}}});
  const auto type = [this](const QString& text) {
    app.ShowPage(Page::Correlation);
    app.Type("txtNotInc", text);
    const bool stored = app.Work().CheckLast();
    app.Settle();
    return stored;
  };
  NoFeedback silent;
  for (const QString& text : KeptWhenTyped(rule)) {
    SCOPED_TRACE(text.toStdString());
    Restore();
    EXPECT_TRUE(type(text));
    EXPECT_THAT(app.TakeMessages(), testing::IsEmpty());
    EXPECT_EQ(ShownText(rule, app.Data().CorrelationSets[1].VolNotIncluded), text);
    SaveModel(app.Data(), modelPath);
    app.Load(ReadData(modelPath, silent).value());
    app.ShowPage(Page::Correlation);
    EXPECT_EQ(app.TextOf("txtNotInc"), text) << "through a save and a read";
  }
  for (const QString& text : RefusedWhenTyped(rule)) {
    SCOPED_TRACE(text.toStdString());
    Restore();
    const Model before = app.Data();
    EXPECT_FALSE(type(text));
    EXPECT_THAT(app.TakeMessages(), testing::Not(testing::IsEmpty())) << "A refusal says why";
    EXPECT_TRUE(app.Data() == before);
  }
}

// The new site's id and traffic count year are kept by the rules of the site's fields: a site added is what a save and
// a read give back, and what either refuses adds none and says why.
TEST_F(FormWrites, TheNewSiteDialogWritesThroughTheDoor) {
  market.ModelHdr.MaxSites = 3;
  WalkPairs({"FrmNewSite", Page::SiteEvaluation, "cmdAddSite", "txtSite", "txtYear", "cmdOK"},
            RuleOf<SiteEvaluation>(&SiteEvaluation::SiteId), RuleOf<SiteEvaluation>(&SiteEvaluation::TrafficYear),
            [](const Model& model, const QString& id, const QString& year) {
              ASSERT_EQ(model.SiteEvaluations.size(), 1);
              EXPECT_EQ(model.SiteEvaluations[1].SiteId, id);
              EXPECT_EQ(model.SiteEvaluations[1].TrafficYear, year);
            });
}

}  // namespace
}  // namespace tarvo
