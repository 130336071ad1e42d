/*
 * Shows one site evaluation as a form of 23 fixed rows: a title block, the item lines, a gap and
 * the analysis. ReadChosen lays the chosen record out on those rows and WriteRecords gathers it
 * back, both finding an item's line through RowOfItem. The traffic year has its own text field
 * beside the grid, so it is read, checked and written apart from the rows. Adding and printing
 * store pending changes first, and adding or deleting ends with the Stored signal.
 */
#include "desktop/grids/site_grid.h"

#include "desktop/grids/new_site_dialog.h"
#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/paste_guard.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

constexpr int kLabelCol = 1;
constexpr int kTextCol = 2;

constexpr int kTitleRow = 2;
constexpr int kNameRow = 3;
constexpr int kSiteRow = 4;
constexpr int kFirstItemRow = 5;
constexpr int kTrafficRow = 15;
// The 17 entries of kItemLabels fill rows 5 to 21. A label added or removed moves this row, and
// also kTrafficRow if it comes before the traffic counts.
constexpr int kLastItemRow = 21;
constexpr int kAnalysisRow = 23;

// As the site's record keeps them.
const int kItemWidth = RuleOf<SiteEvaluation>(Slot(&SiteEvaluation::Items, 1)).width;
// Serves as the cell's length limit and again as the width when the text is stored.
const int kAnalysisWidth = RuleOf<SiteEvaluation>(&SiteEvaluation::Analysis).width;
constexpr int kAnalysisLines = 11;

// Of the rows from kFirstItemRow on. A row without a label continues the one above.
constexpr const char* kItemLabels[] = {
    "Total Area",        "Sales Area",          "Proposed Parking",
    "Co-Tenants",        "Grade Of Lot",        "Currrent Land Use",
    "Adjacent Land Use", "Street Conditions",   "",
    "Traffic Controls",  "Traffic Counts ADT ", "",
    "Traffic Flow",      "Visibility",          "Accessibility",
    "Ingress/Egress",    "Transient Exposure",
};

// The first item, the site's name, stands in the title block.
constexpr int RowOfItem(int item) { return item == 1 ? kNameRow : kFirstItemRow + item - 2; }

}  // namespace

SiteGrid::SiteGrid(Model& model, Feedback& feedback)
    : ChosenRecordGrid(
          {.name = "spSite", .loader = "LoadSite", .subject = "site evaluation grid", .fitsColumns = false}, "cmbSite",
          model, feedback),
      year_(TextField("txtTrafYear", 6)) {
  View().ShowHeadings(false, false);
  // The same limit as in the new site dialog, so a year fits both ways of entering it.
  year_->setMaxLength(FrmNewSite::kYearWidth);
  GuardPastes(year_, "Traffic Cnt Year");
  // textEdited comes only from the user's typing, not from setText, so showing another site does
  // not mark the grid as changed.
  connect(year_, &QLineEdit::textEdited, this, &DataGrid::MarkChanged);
}

QWidget* SiteGrid::MakePage() {
  return PageBeside(
      {
          Group("Site Evaluation", Stack({Fields({{"Site", List()}, {"Traffic Cnt Year", year_}}),
                                          Button("cmdAddSite", "Add New Site", [this] { AskNewSite(); }),
                                          Button("cmdDelSite", "Delete Current Site", [this] { DeleteSite(); }),
                                          Button("cmdPrintSE", "Print", [this] { Print(); })})),
      },
      View());
}

void SiteGrid::DefineColumns() {
  rows_.SetColumns({
      {"", TextCell() | kBold | kLocked, &Line::label},
      {"", TextCell() | kLocked, &Line::text},
  });
}

QStringList SiteGrid::ListEntries() const {
  QStringList ids;
  for (const SiteEvaluation& site : model_.SiteEvaluations) ids << site.SiteId;
  return ids;
}

void SiteGrid::ReadChosen() {
  // With no site chosen an empty record stands in, so the form keeps its rows and labels and only
  // the texts are blank.
  const SiteEvaluation site = Chosen() == 0 ? SiteEvaluation() : model_.SiteEvaluations[Chosen()];
  Table<Line> lines(kAnalysisRow);
  lines[kTitleRow].text = "Site Evaluation";
  if (Chosen() != 0) lines[kSiteRow].text = "Site " + site.SiteId;
  for (int row = kFirstItemRow; const char* label : kItemLabels) lines[row++].label = label;
  // Must follow the loop above, which sets the plain label. The label ends in a space, so a year
  // of 1998 gives "Traffic Counts ADT 1998".
  lines[kTrafficRow].label += site.TrafficYear;
  for (const int item : site.Items.Indexes()) lines[RowOfItem(item)].text = site.Items[item].trimmed();
  lines[kAnalysisRow] = {"Analysis", WithLineBreaks(site.Analysis.trimmed())};
  rows_.Load(std::move(lines));
  year_->setText(site.TrafficYear);
  year_->setEnabled(Chosen() != 0);
}

// The year is typed beside the grid, and kept only as the door takes it.
std::optional<Refusal> SiteGrid::Check() {
  if (Chosen() == 0) return {};
  const FieldRule rule = RuleOf<SiteEvaluation>(&SiteEvaluation::TrafficYear);
  // Trimmed just as WriteRecords does it, so the text that was checked is the text that is stored.
  const auto admitted = Admit(rule, TrimmedRight(year_->text()), WayIn::Typed);
  if (admitted) return {};
  return Refusal{.text = rule.name + ": " + admitted.error(), .field = year_};
}

void SiteGrid::WriteRecords() {
  if (Chosen() == 0) return;
  SiteEvaluation& site = model_.SiteEvaluations[Chosen()];
  site.TrafficYear = TrimmedRight(year_->text());
  // Built anew from the constant label, as adding to the shown one would pile up a year with each
  // store. The index is 15 - 5 = 10.
  rows_[kTrafficRow].label = kItemLabels[kTrafficRow - kFirstItemRow] + site.TrafficYear;
  for (const int item : site.Items.Indexes()) site.Items[item] = FieldText(rows_[RowOfItem(item)].text, kItemWidth);
  // Files end their lines in CR LF. Where that would cost the end of a full text, a bare LF has to do.
  const QString analysis = WithLineBreaks(rows_[kAnalysisRow].text);
  const QString filed = WithLineBreaks(analysis, u"\r\n");
  // With three line breaks, a text two characters short of the width grows by three and ends up
  // one too long, so the bare LF form is stored.
  site.Analysis = FieldText(filed.size() <= kAnalysisWidth ? filed : analysis, kAnalysisWidth);
}

void SiteGrid::StyleSheet(Sheet& sheet) const {
  sheet.look.fontName = "Times New Roman";
  sheet.look.fontSize = 12;
  sheet.ColumnAt(kLabelCol).width = 23;
  sheet.ColumnAt(kTextCol).width = 60;
  sheet.SetRowHeight(kAnalysisRow, kAnalysisLines);
}

void SiteGrid::StyleRow(Sheet& sheet, int row) const {
  const Block text{row, kTextCol, row, kTextCol};
  const Block both{row, kLabelCol, row, kTextCol};
  // DefineColumns locks both columns. This opens the text cells of the name, the items and the
  // analysis, but only while a site is chosen.
  const bool locked = Chosen() == 0;
  if (row == kAnalysisRow) sheet.Apply(text, {.locked = locked, .maxLength = kAnalysisWidth});
  if (row == kAnalysisRow) sheet.Apply(both, {.kind = CellKind::MultiLine});
  // Row 22, the gap, and row 23, the analysis, get no frame and no title colour.
  if (row > kLastItemRow) return;
  if (row == kNameRow || row >= kFirstItemRow) sheet.Apply(text, {.locked = locked, .maxLength = kItemWidth});
  if (row < kFirstItemRow) sheet.Apply(both, kCentre | kBold | Style{.background = 0xDEDEFF});

  sheet.Apply({row, kLabelCol, row, kLabelCol}, {.borders = Edge::Left});
  sheet.Apply(text, {.borders = Edge::Right});
  if (row == 1) sheet.Apply(both, {.borders = Edge::Top});
  // Closes the frame at row 21 and draws the line under row 4 that parts the title block from the
  // items.
  if (row == kSiteRow || row == kLastItemRow) sheet.Apply(both, {.borders = Edge::Bottom});
}

bool SiteGrid::HasRoom() {
  const int maximum = model_.ModelHdr.MaxSites;
  if (ChosenRecordGrid::HasRoom(maximum, "site evaluation")) return true;
  // The signal goes out only when the maximum is above 0. With a maximum of 0 the answer is just
  // false.
  if (maximum > 0) emit MaximumWanted();
  return false;
}

void SiteGrid::AskNewSite() {
  if (!HasRoom()) return;
  if (!newSite_) {
    // Made on first use and then kept, so later calls open the same dialog.
    newSite_ = new FrmNewSite([this](SiteEvaluation site) { return AddSite(std::move(site)); }, View().window());
  }
  newSite_->Open();
}

bool SiteGrid::AddSite(SiteEvaluation site) {
  // Room is asked for again because this is the step that really appends. Typed changes to the
  // shown site are stored before Show moves on to another one, and if they are refused nothing is
  // added.
  if (!HasRoom() || !StoreChanges()) return false;
  // Append gives the new record's number, which Show needs to choose it.
  Show(model_.SiteEvaluations.Append(std::move(site)));
  emit Stored();
  Reveal();
  View().SetActive(kNameRow, kTextCol);
  return true;
}

void SiteGrid::DeleteSite() {
  if (Chosen() == 0) return feedback_.Message("There are no site evaluations to delete.");
  if (!feedback_.Confirm("Are you sure you want to delete the current site evaluation?")) return;
  model_.SiteEvaluations.Remove(Chosen());
  // The same number now belongs to the site that followed, if there was one: after removing 2 of
  // 3, the former third site is shown.
  Show(Chosen());
  emit Stored();
}

void SiteGrid::Print() {
  // The store also renews the traffic label, so the printed sheet carries the year just typed. A
  // refused store prints nothing.
  if (!StoreChanges()) return;
  const PageSetup setup{
      .margins = {.left = 900}, .orientation = Orientation::Portrait, .headings = false, .gridLines = false};
  const auto print = [&](PrintJob& job) { job.Print(View().Cells(), setup); };
  AskAndPrint({"Print Report ShowPrinter - Error # ", " Print site evaluation- Error # ", "Error in cmdPrintSE_Click "},
              print, View().LastBlock());
}

}  // namespace tarvo
