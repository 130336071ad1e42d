/*
 * Adds a typed cutoff and a guard against stale results to a value window. Each edit redraws
 * through ShowChoices, and entering the window calls EnsureMktCalc before the base class fills the
 * lists.
 */
#include "desktop/maps/share/results_window.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {

namespace {

constexpr int kCutoffCharacters = 6;

}  // namespace

ResultsWindow::ResultsWindow(const QString& name, Workspace& work, MapState& state)
    : ValueWindow(name, work, state), cutoffField_(TextField("txtCutoff", kCutoffCharacters)) {
  // The cutoff only chooses what the window shows.
  connect(cutoffField_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // Text that does not parse keeps the last good cutoff in force; leaving the field then puts
    // that number back.
    cutoff_ = ParseTypedSingle(text).value_or(cutoff_);
    ShowChoices();
  });
  Events().OnLeave(cutoffField_, [this] {
    if (ParseTypedSingle(cutoffField_->text())) return;
    ShowMessage("Market Share Cutoff must be numeric");
    cutoffField_->setText(ShortText(cutoff_));
  });
}

void ResultsWindow::Display(bool withModMap) {
  cutoff_ = Work().Cutoff();
  // setText does not emit textEdited, so the handler that calls ShowChoices stays out of this.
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
  // The base class runs whatever comes of this, and NothingShownText covers results that are still
  // stale.
  if (!Data().IsCalculated()) Work().Run(ClickContext(objectName()), [this] { Work().EnsureMktCalc(); });
  ValueWindow::Entered();
}

}  // namespace tarvo
