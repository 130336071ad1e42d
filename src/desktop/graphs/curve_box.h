// The box in which the user asks for decay curves: by a facility's map key, or by 0 and then the parameters.
#pragma once

#include <QLineEdit>

#include "desktop/graphs/graph_settings.h"
#include "engine/analysis/decay_curve.h"

namespace tarvo {

class CurveBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit CurveBox(const Model& model);

 signals:
  void CurveChosen(const tarvo::DataSet& curve);

 protected:
  bool event(QEvent* event) override;

 private:
  void Submit();
  void AskParameters();
  void Choose(const QString& legend, const CurveParams& params);

  const Model& model_;
};

}  // namespace tarvo
