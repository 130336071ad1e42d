// A value window that shows results, as far as they reach a market-share cutoff.
#pragma once

#include "desktop/maps/share/value_window.h"

namespace tarvo {

class ResultsWindow : public ValueWindow {
 public:
  ResultsWindow(const QString& name, Workspace& work, MapState& state);

  // Opens the window, with the cutoff at the installation's.
  void Display(bool withModMap = false);

 protected:
  FieldRow CutoffRow() const { return {"Market share cutoff %", cutoffField_}; }
  float Cutoff() const { return cutoff_; }

  // The chosen record; nothing while an edit in the main window has left the results stale.
  std::optional<int> Shown(const RecordChoice* choice) const;

  // `request`, unless there are no results to choose from.
  QString NothingShownText(const QString& request) const;

  void Entered() override;

 private:
  QLineEdit* cutoffField_;
  float cutoff_ = 0;
};

}  // namespace tarvo
