// The options of the path window's two frames: which value stands beside the facilities, and which beside the sectors.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>

#include "desktop/maps/canvas/map_display.h"

namespace tarvo {

class FrmDP;

class NodeLabels {
 public:
  explicit NodeLabels(FrmDP& window);

  // Each is called once, for the frame that holds it.
  QGridLayout* FacilityOptions() const;
  QGridLayout* SectorOptions() const;
  QCheckBox* VarIconSize() const { return varIconSize_; }

  // Chooses "None" twice, and offers what the model now has.
  void Reset();

  std::optional<SectorMeasure> ChosenMeasure() const;

  // From back to front.
  void DrawSectorIcons(PicturePainter& painter, const MapScene& scene) const;
  void DrawSecInfo(PicturePainter& painter, const MapScene& scene) const;
  void DrawFacInfo(PicturePainter& painter, const MapScene& scene) const;

 private:
  void AddOption(QButtonGroup& group, const QString& array, const QString& caption);

  FrmDP& window_;
  QButtonGroup facilityOptions_, sectorOptions_;  // "None" has the id 0.
  QCheckBox* varIconSize_;
};

}  // namespace tarvo
