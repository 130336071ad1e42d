// The Project Info page: what the study is, its dates, and the settings of reports and folders.
#pragma once

#include "desktop/mainwindow/bound_fields.h"

namespace tarvo {

class ProjectPage : public QWidget {
 public:
  explicit ProjectPage(Workspace& work);

 private:
  QGroupBox* ProjectGroup();
  QGroupBox* DatesGroup();
  QGroupBox* LifestylesGroup();
  QGroupBox* ReportsGroup();
  QGroupBox* WeightsGroup();
  QGroupBox* FoldersGroup();

  Verdict StorePopulationYears(int second, int third);
  void ChangeLifestyles(LifestyleCoding coding);
  void ShowLifestyles();

  // A path field with its button. The first of `copies` is the one it shows.
  QLayout* PathField(int index, const std::vector<QString*>& copies);

  Workspace& work_;
  Model& model_;
  ModelHeader& header_;
  Installation& system_;
  BoundFields& fields_;
  QComboBox* lifestyles_;
};

}  // namespace tarvo
