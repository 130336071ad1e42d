/*
 * Offers the options for what stands beside facilities and sectors, and draws the chosen values. A
 * button's id is also its index in the option tables, with 0 for "None" and the ids past the
 * sector table for the model's extra columns; building, resetting and drawing rest on that
 * numbering. The constructor makes the buttons, Reset fits them to the model, and the draw methods
 * read the checked button at each painting, so choosing an option needs only a repaint.
 */
#include "desktop/maps/path/node_labels.h"

#include "desktop/maps/path/path_window.h"
#include "engine/maps/facility_labels.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using enum SectorMeasure;

constexpr int kOptionColumns = 4;
constexpr double kTallestBar = 10;  // In node sizes, above the node.

template <class Value>
struct LabelOption {
  const char* caption;
  Value value;
};

// The id of "$/SqFt", the sixth entry below. Reset renames the button by this number, so the two
// must move together.
constexpr int kVolumePerSizeOption = 6;
constexpr Slots<LabelOption<FacilityLabel>, 15> kFacilityOptions{{{
    {"Image", FacilityLabel::Image},
    {"Curve", FacilityLabel::Curve},
    {"Draw", FacilityLabel::Draw},
    {"Size", FacilityLabel::Size},
    {"Name", FacilityLabel::Name},
    {"$/SqFt", FacilityLabel::VolumePerSize},
    {"Obs Vol", FacilityLabel::ObservedVolume},
    {"TA Vol", FacilityLabel::TradeAreaVolume},
    {"Mkt Shr", FacilityLabel::MarketShare},
    {"Radius", FacilityLabel::Radius},
    {"X Street", FacilityLabel::CrossStreet},
    {"Img rnk", FacilityLabel::ImageRank},
    {"IPA rnk", FacilityLabel::IpaRank},
    {"Addr", FacilityLabel::Address},
    {"City", FacilityLabel::City},
}}};

// The extra columns follow these.
constexpr int kFutureGrowthOption = 22;
// An entry's place here is its button's id, counted from 1. A new entry shifts the ids of the
// extra columns, and kSectorOptionOrder and kFutureGrowthOption have to follow.
constexpr Slots<LabelOption<SectorMeasure>, 23> kSectorOptions{{{
    {"Float $", FloatDollars},   {"Potential $", Potential},   {"Available $", Available},   {"Cen Pop", CensusPop},
    {"Cur Pop", CurrentPop},     {"% Growth", Growth},         {"PCE", PerCapita},           {"HH Size", HouseholdSize},
    {"HH Inc", HouseholdIncome}, {"Radius", Radius},           {"% White", PctWhite},        {"% Black", PctBlack},
    {"% Hisp", PctHispanic},     {"% Asian", PctAsian},        {"% Military", PctMilitary},  {"% Colleg", PctCollege},
    {"% < 18", PctUnder18},      {"% > 65", PctOver65},        {"% Float", PctFloat},        {"Tract", Tract},
    {"% Other", PctOther},       {"% Fut Gwth", FutureGrowth}, {"Lifestyle Seg", Lifestyle},
}}};

// Ids in the order of display, which leaves the ids themselves alone: "% Fut Gwth", 22, comes
// right after "% Growth", 6. Each id from 0 to 33 must appear once, or its button gets no place in
// the grid; 24 and up are the extra columns.
constexpr std::array kSectorOptionOrder{0,  1,  2,  3,  4,  5,  6,  22, 7,  8,  9,  20, 10, 11, 12, 13, 14,
                                        21, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// Filled column by column, so that the list reads downwards.
QGridLayout* OptionGrid(const QButtonGroup& group, const auto& ids) {
  std::vector<QWidget*> options;
  for (const int id : ids) options.push_back(group.button(id));
  return new ControlGrid(kOptionColumns, std::move(options), ControlGrid::Reading::Down);
}

void DrawBar(PicturePainter& painter, QPointF node, double fraction) {
  const double size = NodeSize(painter);
  const double edge = size + 0.5;  // Takes in the node's outline.
  // With a node size of 4 and a fraction of 0.5, the box is 9 wide and runs from 4.5 below the
  // node to 4 + 0.5 * 10 * 4 = 24 above it. A fraction of 0 still boxes in the node.
  painter.Box(painter.Moved(node, -edge, edge), painter.Moved(node, edge, -size - fraction * kTallestBar * size),
              {kBlack}, kSectorColor);
}

}  // namespace

NodeLabels::NodeLabels(FrmDP& window)
    : window_(window), varIconSize_(Tick("CheckVarIcon", "Variable Icon Size", [this](bool on) {
        if (on || !ChosenMeasure()) return window_.Repaint();
        window_.ResetModes();
        window_.RedrawWithLabels();
      })) {
  // "None" must be added first: AddOption uses the number of buttons so far as the id, so it gets
  // 0 and the table's entries follow from 1.
  AddOption(facilityOptions_, "OptFac", "None");
  for (const auto& option : kFacilityOptions) AddOption(facilityOptions_, "OptFac", option.caption);
  AddOption(sectorOptions_, "OptSec", "None");
  for (const auto& [caption, measure] : kSectorOptions)
    AddOption(sectorOptions_, "OptSec", measure == PerCapita ? TermPCS : caption);
  // These have no captions yet, because the names and their number depend on the model; Reset
  // fills in those in use and hides the rest.
  for (int column = 1; column <= kExtraColumns; ++column) AddOption(sectorOptions_, "OptSec", {});
}

void NodeLabels::AddOption(QButtonGroup& group, const QString& array, const QString& caption) {
  const int id = int(group.buttons().size());
  group.addButton(Option(Element(array, id), caption, [this] { window_.Repaint(); }), id);
}

QGridLayout* NodeLabels::FacilityOptions() const {
  return OptionGrid(facilityOptions_, std::views::iota(0, kFacilityOptions.size() + 1));
}

QGridLayout* NodeLabels::SectorOptions() const { return OptionGrid(sectorOptions_, kSectorOptionOrder); }

void NodeLabels::Reset() {
  facilityOptions_.button(0)->setChecked(true);
  sectorOptions_.button(0)->setChecked(true);
  // By now "None" is chosen, so if clearing the tick runs its callback, that finds no measure and
  // only repaints.
  varIconSize_->setChecked(false);

  const Model& model = window_.Data();
  facilityOptions_.button(kVolumePerSizeOption)->setText(model.ModelHdr.InSquareFeet() ? "$/SqFt" : "$/SqMt");
  sectorOptions_.button(kFutureGrowthOption)->setEnabled(HasFutureGrowth(model));
  for (const int column : OneTo(kExtraColumns)) {
    // Extra columns follow the table's 23 entries: column 1 has the button 24.
    QAbstractButton* option = sectorOptions_.button(kSectorOptions.size() + column);
    const bool inUse = column <= model.ModelHdr.NumExtraCols;
    // A single & in a button's text marks a shortcut and is not shown, so "R&D" has to be set as
    // "R&&D".
    option->setText(inUse ? QString(model.ExtraColumnNames[column]).replace("&", "&&") : QString());
    option->setVisible(inUse);
  }
}

std::optional<SectorMeasure> NodeLabels::ChosenMeasure() const {
  const int option = sectorOptions_.checkedId();
  // Takes in both 0, for "None", and the -1 that Qt gives when no button is checked.
  if (option < 1) return std::nullopt;
  // Past the table the id is turned back into a column: 25 - 23 is extra column 2.
  return kSectorOptions.Has(option) ? kSectorOptions[option].value : ExtraColumnMeasure(option - kSectorOptions.size());
}

void NodeLabels::DrawSectorIcons(PicturePainter& painter, const MapScene& scene) const {
  const std::optional<SectorMeasure> measure = ChosenMeasure();
  // Lifestyle draws its icons whether or not the box is ticked.
  if (!measure || !(varIconSize_->isChecked() || measure == Lifestyle)) return;
  // This may come back empty; then no bars are drawn, and at most a plain node marks each sector.
  const Table<double> fractions = FractionsOfLargest(scene.model, *measure);
  for (const int sec : scene.model.Sectors.Indexes()) {
    const QPointF node = NodeOf(scene.model.Sectors[sec]);
    if (!fractions.empty())
      DrawBar(painter, node, fractions[sec]);
    else if (scene.state.ShowSelSectors)  // Otherwise every sector has its node already, perhaps in a telling colour.
      DrawSectorNode(painter, node, kSectorColor);
  }
}

void NodeLabels::DrawFacInfo(PicturePainter& painter, const MapScene& scene) const {
  const int option = facilityOptions_.checkedId();
  // "None" has the id 0, which lies outside the table, so nothing is drawn for it.
  if (!kFacilityOptions.Has(option)) return;
  const Table<QString> texts = FacilityLabels(scene.model, kFacilityOptions[option].value, scene.ShowClosedFacs);
  // The texts share the facilities' indexes, so one number finds the label, the node and the
  // colour.
  for (const int fac : texts.Indexes())
    DrawVeiledLabel(painter, NodeOf(scene.model.Facilities[fac]), texts[fac], scene.ChainColor(fac));
}

void NodeLabels::DrawSecInfo(PicturePainter& painter, const MapScene& scene) const {
  if (const std::optional<SectorMeasure> measure = ChosenMeasure()) DrawSectorLabels(painter, scene.model, *measure);
}

}  // namespace tarvo
