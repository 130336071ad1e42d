// The window of the bar, pie and curve graphs, with the menus that restyle, print and save them.
#pragma once

#include <QLabel>

#include "desktop/graphs/curve_box.h"
#include "desktop/graphs/graph.h"
#include "desktop/mainwindow/workspace.h"

namespace tarvo {

class FrmGraph : public Window {
 public:
  explicit FrmGraph(Workspace& work);

  // One graph, or two side by side. Nothing is kept of those before. A curve graph comes with the box that adds to it.
  void Show(const QList<GraphSettings>& graphs);

 private:
  void AddMenus();
  void Activated();
  void AddCurve(const DataSet& curve);

  void Print();
  void PaintPage(QPainter& painter, const QRectF& page) const;
  void Exit();
  void ChangeLabelFont(int percent);
  void AskRotation();
  void AskStyle();
  void ChangeBoth(const std::function<void(GraphSettings&)>& change);

  Workspace& work_;
  Graph* graph1_ = new Graph("Graph1");
  Graph* graph2_ = new Graph("Graph2");
  QLabel* facilityLabel_;
  CurveBox* facility_;
  QLabel* hint_;
  bool replaceLastSet_ = true;  // The first curve after a return to the window takes the place of the last one.
};

}  // namespace tarvo
