// The map of one facility's curve, image and radius overrides.
#pragma once

#include "desktop/maps/share/value_window.h"

namespace tarvo {

class FrmDO : public ValueWindow {
 public:
  FrmDO(Workspace& work, MapState& state);

  // Opens the window on the first facility.
  void ShowDisplayOverrides();

 private:
  QString Summary() const override;
  MapScene Scene() const override;
  void DrawMap(PicturePainter& painter) const override;

  RecordChoice* facility_ = NewChoice("cmbFac", GroupKind::Facilities);
  const Table<Rgb> noChainColors_;  // Colour is kept for the kinds of override.
};

}  // namespace tarvo
