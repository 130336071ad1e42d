// What the market-share, crossover and override maps have in common: records are chosen from lists, their values
// are printed beside the nodes, and a few lines under the lists sum them up.
#pragma once

#include "desktop/maps/canvas/map_window.h"
#include "desktop/maps/share/record_choice.h"

namespace tarvo {

inline constexpr Rgb kValueColor = 0xB00000;

// Picks out a chosen record with a frame, and with its key whether or not keys are on.
void DrawChosen(PicturePainter& painter, const Facility& facility, Rgb color);
void DrawChosen(PicturePainter& painter, const Sector& sector, Rgb color);

class ValueWindow : public MapWindow {
 public:
  ValueWindow(const QString& name, Workspace& work, MapState& state);

 protected:
  RecordChoice* NewChoice(const QString& name, GroupKind kind, const std::function<void()>& onChosen = {});

  // The window's own controls, above the summary and the map functions.
  void SetControls(std::vector<FormItem> controls);

  // On showing the window, and on coming back to it from another.
  virtual void Entered();

  // After any change of what is to be shown.
  void ShowChoices();
  virtual QString Summary() const = 0;

 private:
  std::vector<RecordChoice*> choices_;
  QLabel* summary_ = Label({}, "lblSummary");
};

// A value window that shows results, as far as they reach a market-share cutoff.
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
