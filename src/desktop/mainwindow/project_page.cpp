/*
 * Builds the project sheet from groups of fields that write straight into the model's header, or
 * into the system settings for most of those marked with an asterisk. Each bound field has a store
 * or refusal function, whose empty verdict accepts and whose FieldRefusal carries the words to
 * show. The fields hold references into the header and settings, so both must stay in place while
 * the page lives. Changes that touch the tables are announced through the workspace. The lifestyle
 * list is not a bound field, so the page refreshes it itself on the workspace's signals.
 */
#include "desktop/mainwindow/project_page.h"

#include "desktop/mainwindow/market_date_fields.h"
#include "desktop/platform/windows/paste_guard.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/calc/population.h"
#include "engine/model/header_edits.h"
#include "engine/model/header_limits.h"
#include "engine/model/header_repairs.h"
#include "engine/model/record_fields.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kLatestPop2 = 8, kLatestPop3 = 9;
constexpr int kProjectFieldWidth = 44;

struct ProjectLine {
  const char* caption;
  QString ModelHeader::*text;  // As wide as the header's field list keeps it.
};

// The order numbers the controls. The first line becomes txtProj_0, which gets the focus when the
// tabs turn to this page.
constexpr ProjectLine kProjectLines[] = {
    {"Project  Number", &ModelHeader::ProjNumber},
    {"Study Location", &ModelHeader::StudyLocation},
    {"Analyst of Record", &ModelHeader::Analyst},
    {"Client Description", &ModelHeader::ClientDesc},
};

constexpr Slots<const char*, 5> kWeightCaptions{"Obs Vol", "Obs $/SF", "TA Vol", "TA $/SF", "Ratings"};

// Entry n stands for n years; those before `first` are blank.
QStringList YearItems(int first, int last) {
  // YearItems(2, 9) gives ten items, blank at 0 and 1 and "9" at index 9, so the store functions
  // can take the chosen index as the number of years.
  QStringList items(first);
  for (int years = first; years <= last; ++years) items << ShortText(years);
  return items;
}

FieldRule Rule(auto field) { return RuleOf<ModelHeader>(field); }

// A field of the settings, with its own answer to a text that is no number. A refusal that shows a number puts it in
// force. A number outside the setting's range is refused, and the field shows the value in force.
QLineEdit* SettingField(BoundFields& fields, const QString& name, float SystemSettings::*setting,
                        SystemSettings& settings, const FieldRefusal& refusal, const QString& caption) {
  // The refusal function below keeps this reference, so `settings` must outlive the field.
  float& value = settings.*setting;
  const FieldRule rule = SettingRule(setting);
  // The door has refused the text; it is read again only for the words.
  const auto own = [&value, refusal, rule, inRange = InRuleWords(caption, rule)](const QString& typed) -> Verdict {
    if (Verdict outside = inRange(typed, true)) return outside;
    // The share cutoff's refusal carries the text "0", so typing "abc" sets the cutoff to 0,
    // provided its rule admits 0. Low draw's refusal carries no text, and the value in force
    // stays.
    if (refusal.text) value = TypedEntry<float>(rule, *refusal.text).value_or(value);
    return refusal;
  };
  return fields.NumberField(name, caption, rule, value, {}, own);
}

// A weight that is refused keeps the weight in force.
Verdict RefuseWeight(const QString&) {
  return FieldRefusal{.message = "Each weight must be a number between 0 and 100", .keepsFocus = true};
}

Verdict StorePriceAdjust(Workspace& work, std::int16_t percent) {
  // The percentage is kept in the model's header and in the system's, and both are set together so
  // that they agree.
  work.Data().ModelHdr.PriceAdjust = work.System().SysHeader.PriceAdjust = percent;
  return {};
}

// A text that is no number, or one out of range, puts the default of 100 in force, and says so.
Verdict RefusePriceAdjust(Workspace& work, const QString&) {
  StorePriceAdjust(work, 100);
  return FieldRefusal{" The adjustment % must be between 10 and 100 - 100 default"};
}

// A model's read takes the map path as a folder, ending in its separator, so the width that the file keeps must hold
// the separator too: a path that fills it without one would be a character too long once it is read.
bool FitsPathField(const QString& path) { return AsFolder(path).size() <= kPathWidth; }

QString PathTooLong() { return "Your default file path is too long.  The max length is " + ShortText(kPathWidth); }

}  // namespace

ProjectPage::ProjectPage(Workspace& work)
    : work_(work),
      model_(work.Data()),
      header_(model_.ModelHdr),
      system_(work.System()),
      fields_(*new BoundFields(work, Page::ProjectInfo, this)),
      lifestyles_(Choice("cmbLifestyles",
                         {"0 - OFF- Lifestyles A1-O8", "1 - ON - Lifestyles A1-O8", "2 - OFF - Lifestyles 00-89",
                          "3 - ON - Lifestyles 00-89"},
                         [this](int index) { ChangeLifestyles(static_cast<LifestyleCoding>(index)); })) {
  QLayout* columns = Across({
      AlignedStack({ProjectGroup(), DatesGroup(), new MarketDateFields(work, fields_), LifestylesGroup()}),
      AlignedStack({ReportsGroup(), WeightsGroup()}),
  });
  QLayout* form = Stack({columns, FoldersGroup(), Label("*  -  In .sys file - not in model file")});
  setLayout(Stack({Across({form, kStretch}), kStretch}));

  // Either signal may mean that the header's coding is no longer the one the list shows.
  connect(&work, &Workspace::ModelReplaced, this, &ProjectPage::ShowLifestyles);
  connect(&work, &Workspace::HeaderEdited, this, &ProjectPage::ShowLifestyles);
}

QGroupBox* ProjectPage::ProjectGroup() {
  std::vector<FieldRow> rows;
  for (const ProjectLine& line : kProjectLines) {
    // The functions below capture the header's own string through this reference, not a local
    // copy, so they stay valid after the loop. Width, rule and caption are copied because they end
    // with each turn.
    QString& text = header_.*line.text;
    const int width = TextWidth<ModelHeader>(line.text);
    const FieldRule rule = Rule(line.text);
    const QString caption = QString(line.caption).simplified();
    QLineEdit* field = fields_.Text(
        Element("txtProj", static_cast<int>(rows.size())), kProjectFieldWidth, [&text] { return text; },
        [&text, width, rule, caption](const QString& typed) -> Verdict {
          const auto admitted = Admit(rule, typed, WayIn::Typed);
          if (!admitted) return FieldRefusal{caption + ": " + admitted.error()};
          // Stores what Admit returned, not the typed text, brought to the width of the header's
          // field.
          text = FieldText(admitted->value.Text(), width);
          return {};
        });
    // Qt cuts a paste to this length without a word, so pastes get a guard of their own.
    field->setMaxLength(width);
    GuardPastes(field, caption);
    rows.emplace_back(line.caption, fields_.Ruling(field, rule));
  }
  return Group("Project", Fields(rows));
}

QGroupBox* ProjectPage::DatesGroup() {
  const auto storeSecond = [this](int years) -> Verdict {
    // A year that is out of order is left to StorePopulationYears, so that its words win. With a
    // third date of 5, choosing 6 is told about the order, while the blank entry 0 is told the
    // range.
    const bool inOrder = years < header_.Pop3Years;
    if (inOrder && (years < 1 || years > kLatestPop2)) {
      return FieldRefusal{" The 2nd population date must be between 1 and 8"};
    }
    return StorePopulationYears(years, header_.Pop3Years);
  };
  const auto storeThird = [this](int years) -> Verdict {
    // Needs no lower limit of its own: with the second date at 1 or more, the blank entries 0 and
    // 1 fail the test of order.
    if (years > kLatestPop3) return FieldRefusal{" The 3nd population date must be between 2 and 9"};
    return StorePopulationYears(header_.Pop2Years, years);
  };
  QComboBox* second = fields_.List(
      "cmbPop2", YearItems(1, kLatestPop2), [this] { return header_.Pop2Years; }, storeSecond);
  QComboBox* third = fields_.List(
      "cmbPop3", YearItems(2, kLatestPop3), [this] { return header_.Pop3Years; }, storeThird);
  const auto inYears = [](QComboBox* list) {
    return Across({AsWideAsNumbers(list), Label("years after the field date"), kStretch});
  };
  const auto censusOutOfRange = [](const QString& typed) -> Verdict {  // Reads the refused text for the words.
    // Only a number gets the words about the range; other text gets an empty verdict from here.
    if (!ParseNumber(typed)) return {};
    return FieldRefusal{"Census Year " + RuleOf(kCensusYear)};
  };
  return Group("Population Dates", Fields({fields_.Number("txtCensus", "Census Year", Rule(&ModelHeader::CensusYear),
                                                          header_.CensusYear, {}, censusOutOfRange),
                                           {"2nd Population", inYears(second)},
                                           {"3rd Population", inYears(third)}}));
}

Verdict ProjectPage::StorePopulationYears(int second, int third) {
  // Tests the pair before storing either year, so a refusal leaves both as they were.
  if (second >= third) return FieldRefusal{" The 2nd population date must be before the 3rd population date"};
  header_.Pop2Years = static_cast<std::int16_t>(second);
  header_.Pop3Years = static_cast<std::int16_t>(third);
  // In Tactics the current population is worked out again from the new years, and only then are
  // the sectors announced as changed, so that whoever redraws them finds the new figures.
  if (model_.InTactics()) {
    CalcCurPop(model_, work_.User());
    work_.TablesChanged(DataTable::Sectors);
  }
  return {};
}

QGroupBox* ProjectPage::LifestylesGroup() { return Group("Lifestyles", Fields({{"Segments", lifestyles_}})); }

void ProjectPage::ChangeLifestyles(LifestyleCoding coding) {
  // Also makes ShowLifestyles harmless: when it sets the list to the header's coding, a report of
  // that as a choice ends here.
  if (coding == header_.LifestyleMode) return;
  // The user is asked only when the new coding changes the segments and there are facilities or
  // sectors to reset. On Cancel the header is untouched, so the list is put back from it.
  const bool resets = ChangesSegments(header_.LifestyleMode, coding) && model_.HasFacilitiesOrSectors();
  if (resets && !AskOkCancel("All facility lifestyle weights will set to 100 and all sector lifestyle segments will "
                             "be set to the default.  Press OK to continue.",
                             "Are you sure you want to change the lifestyle segments?")) {
    return ShowLifestyles();
  }
  SetLifestyleCoding(model_, coding);
  work_.HeaderChanged();
  if (resets) work_.TablesChanged(DataTable::Facilities | DataTable::Sectors);
}

// The index is the coding's own number, so the captions given in the constructor must keep the
// order of LifestyleCoding.
void ProjectPage::ShowLifestyles() { lifestyles_->setCurrentIndex(static_cast<int>(header_.LifestyleMode)); }

QGroupBox* ProjectPage::ReportsGroup() {
  SystemSettings& settings = system_.SysSettings;
  const QString lowDraw = "Low " + TermDraw, cutoff = "Market Share Cutoff";
  const FieldRefusal noDraw{.message = lowDraw + " must be numeric", .keepsFocus = true};
  const FieldRefusal noCutoff{.message = cutoff + " must be numeric", .keepsFocus = true, .text = "0"};
  const auto includeAddresses = [&settings](bool include) { settings.IncludeAddresses = include; };
  return Group(
      "Reports",
      Fields({
          {lowDraw + " (for reports)*",
           SettingField(fields_, "txtLowDraw", &SystemSettings::LowDraw, settings, noDraw, lowDraw)},
          {cutoff + " *", SettingField(fields_, "txtMScut", &SystemSettings::MSCutoff, settings, noCutoff, cutoff)},
          {"Include Addresses *", AsWideAsNumbers(fields_.Enumeration("cmbInclAddr", {"No", "Yes"},
                                                                      settings.IncludeAddresses, includeAddresses))},
          {"Price store IPA adjust %",
           fields_.NumberField("txtPrcAdj", "Price store IPA adjust %", Rule(&ModelHeader::PriceAdjust),
                               header_.PriceAdjust, std::bind_front(StorePriceAdjust, std::ref(work_)),
                               std::bind_front(RefusePriceAdjust, std::ref(work_)))},
      }));
}

QGroupBox* ProjectPage::WeightsGroup() {
  std::vector<FieldRow> rows;
  for (const int i : header_.IPAWeight.Indexes()) {
    // Refers to the weight inside the header, so each field stays bound to its own slot after the
    // loop.
    std::int16_t& weight = header_.IPAWeight[i];
    rows.push_back(fields_.Number(Element("txtIPAwt", i), kWeightCaptions[i], Rule(Slot(&ModelHeader::IPAWeight, i)),
                                  weight, {}, RefuseWeight));
  }
  // The total is tested on request and not as each weight is stored, since changing 50 and 50 to
  // 60 and 40 has to pass through a total of 110 or 90.
  const auto check = [this] {
    ShowMessage(IPAWeightsAddUp(header_) ? "Weights are OK" : "Performance Allignment Weights must total to 100");
  };
  rows.emplace_back(QString(), Across({Button("CmdChkWts", "Check Weights", check), kStretch}));
  return Group("IPA Weights - whole numbers - must add up to 100", Fields(rows));
}

QGroupBox* ProjectPage::FoldersGroup() {
  return Group("Folders",
               Fields({{"Default  File Path *", PathField(0, {&system_.SysSettings.DefaultFilePath})},
                       {"Default Map File Path *", PathField(1, {&header_.MapPath, &system_.SysHeader.MapPath})}}));
}

// The first copy is the one shown, and a store writes them all. The map path thus stays the same
// in the model's header and the system's, while the default file path has a single copy.
QLayout* ProjectPage::PathField(int index, const std::vector<QString*>& copies) {
  // Both paths are as wide as the header's map path.
  const auto store = [copies](const QString& path) -> Verdict {
    // The refusal hands the typed path back, so that the user can shorten it instead of typing it
    // again.
    if (!FitsPathField(path)) return FieldRefusal{.message = PathTooLong(), .text = path};
    const auto admitted = Admit(Rule(&ModelHeader::MapPath), path.trimmed(), WayIn::Typed);
    if (!admitted) return FieldRefusal{"Default file path: " + admitted.error()};
    for (QString* copy : copies) *copy = admitted->value.Text();
    return {};
  };
  QLineEdit* field =
      fields_.Ruling(fields_.Text(
                         Element("txtDefaultPath", index), 0, [copies] { return *copies.front(); }, store),
                     Rule(&ModelHeader::MapPath));
  // A path that is too long can stand in the field without having been stored. This check fails
  // while it does, and takes the user back to the field before saying why.
  work_.AddCheck([this, field] {
    if (FitsPathField(field->text())) return true;
    fields_.ReturnTo(field);
    ShowMessage(PathTooLong());
    return false;
  });

  const auto browse = [=, this] {
    // A save dialog serves to choose a folder: only the folder of the answer is used, and no file
    // is written under the proposed name.
    const auto file = AskSaveFile({.title = "Choose the directory you want and click on save",
                                   .filter = "All Files (*.*)|*.*",
                                   .folder = work_.DefaultFolder(),
                                   .name = "IgnorThis.txt"});
    if (!file) return;
    // Takes the same store function as typing does, so the same limits hold.
    if (const Verdict refusal = store(FolderOf(*file))) return ShowMessage(refusal->message);
    // Shows the stored copy and not the chosen folder, because the store trims the path.
    field->setText(*copies.front());
    work_.HeaderChanged();
  };
  return Across({field, Button(Element("cmdSetFilePath", index), "Set File Path", browse)});
}

}  // namespace tarvo
