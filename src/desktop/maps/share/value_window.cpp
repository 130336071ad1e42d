#include "desktop/maps/share/value_window.h"

#include "desktop/platform/prompts.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr int kCutoffCharacters = 6;

void DrawFrame(PicturePainter& painter, QPointF node, Rgb color) {
  const double reach = 1.8 * NodeSize(painter);
  painter.Box(painter.Moved(node, -reach, -reach), painter.Moved(node, reach, reach), {color, 2});
}

}  // namespace

void DrawChosen(PicturePainter& painter, const Facility& facility, Rgb color) {
  DrawFrame(painter, NodeOf(facility), color);
  DrawFacilitySymbol(painter, NodeOf(facility), color);
  DrawFacilityKey(painter, NodeOf(facility), KeyText(facility.Key), color);
}

void DrawChosen(PicturePainter& painter, const Sector& sector, Rgb color) {
  DrawFrame(painter, NodeOf(sector), color);
  DrawSectorNode(painter, NodeOf(sector), color);
  DrawFacilityKey(painter, NodeOf(sector), KeyText(sector.Key), color);
}

ValueWindow::ValueWindow(const QString& name, Workspace& work, MapState& state) : MapWindow(name, work, state) {
  FollowSisBarsInCaption();
  summary_->setWordWrap(true);
  Events().OnEntered([this] { Entered(); });
}

RecordChoice* ValueWindow::NewChoice(const QString& name, GroupKind kind, const std::function<void()>& onChosen) {
  return choices_.emplace_back(new RecordChoice(name, Work(), kind, [this, onChosen] {
    if (onChosen) onChosen();
    ShowChoices();
  }));
}

void ValueWindow::SetControls(std::vector<FormItem> controls) {
  controls.insert(controls.end(), {summary_, kStretch, MapFunctions()});
  SetToolColumn(Stack(controls));
}

void ValueWindow::Entered() {
  for (RecordChoice* choice : choices_) choice->ListRecords();
  ShowChoices();
}

void ValueWindow::ShowChoices() {
  summary_->setText(Summary());
  Repaint();
}

ResultsWindow::ResultsWindow(const QString& name, Workspace& work, MapState& state)
    : ValueWindow(name, work, state), cutoffField_(TextField("txtCutoff", kCutoffCharacters)) {
  connect(cutoffField_, &QLineEdit::textEdited, this, [this](const QString& text) {
    cutoff_ = ParseSingle(text).value_or(cutoff_);
    ShowChoices();
  });
  Events().OnLeave(cutoffField_, [this] {
    if (ParseSingle(cutoffField_->text())) return;
    ShowMessage("Market Share Cutoff must be numeric");
    cutoffField_->setText(ShortText(cutoff_));
  });
}

void ResultsWindow::Display(bool withModMap) {
  cutoff_ = Work().Cutoff();
  cutoffField_->setText(ShortText(cutoff_));
  if (Open(withModMap)) Entered();
}

std::optional<int> ResultsWindow::Shown(const RecordChoice* choice) const {
  return Data().IsCalculated() ? choice->Record() : std::nullopt;
}

QString ResultsWindow::NothingShownText(const QString& request) const {
  return Data().IsCalculated() ? request : "The market has changed and could not be calculated.";
}

void ResultsWindow::Entered() {
  if (!Data().IsCalculated()) Work().Run(ClickContext(objectName()), [this] { Work().EnsureMktCalc(); });
  ValueWindow::Entered();
}

}  // namespace tarvo
