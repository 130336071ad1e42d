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
  QLabel* summary_ = WrappedLabel({}, "lblSummary");
};

}  // namespace tarvo
