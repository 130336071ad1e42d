// The map of one facility's share or volume in each sector, or of each facility's in one sector.
#pragma once

#include "desktop/maps/share/results_window.h"
#include "engine/maps/lifestyle_profile.h"
#include "engine/maps/share_views.h"

namespace tarvo {

class FrmDMS : public ResultsWindow {
 public:
  FrmDMS(Workspace& work, MapState& state);

 private:
  // Colorings() casts 0, 1 and 2 to these values, so their order must match its captions.
  enum class Coloring { Regular, Thematic, Lifestyle };

  QGroupBox* Choices();
  QGroupBox* Colorings();
  void SetMeasure(ShareMeasure measure);
  void ChooseColoring(Coloring coloring);
  Coloring ColoringInUse() const;

  void Entered() override;
  QString Summary() const override;

  void DrawMap(PicturePainter& painter) const override;
  NodeColors ColorsOf(int sec, std::optional<int> fac) const;
  void DrawProfileLegend(PicturePainter& painter) const;

  // The callback reads sector_, which is initialized after this member, so it must not run before
  // both lists exist.
  RecordChoice* facility_ = NewChoice("cmbFac", GroupKind::Facilities, [this] { sector_->SetRecord({}); });
  RecordChoice* sector_ = NewChoice("cmbSec", GroupKind::Sectors, [this] { facility_->SetRecord({}); });
  std::map<Coloring, QRadioButton*> optSC;
  ShareMeasure measure_ = ShareMeasure::Share;
  // The texts go to the dialog and the legend, the limits to ColorsOf.
  LSProfileTexts profileTexts_;
  // Replaced only when the dialog returns limits.
  LSProfileLimits profileLimits_{};
};

}  // namespace tarvo
