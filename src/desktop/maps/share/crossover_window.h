// The map of the sectors that two facilities both draw from.
#pragma once

#include "desktop/maps/share/results_window.h"

namespace tarvo {

class FrmDCO : public ResultsWindow {
 public:
  FrmDCO(Workspace& work, MapState& state);

 private:
  QString Summary() const override;
  void DrawMap(PicturePainter& painter) const override;

  RecordChoice* first_ = NewChoice("cmbFac1", GroupKind::Facilities);
  RecordChoice* second_ = NewChoice("cmbFac2", GroupKind::Facilities);
};

}  // namespace tarvo
