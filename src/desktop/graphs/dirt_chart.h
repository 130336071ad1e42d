// The dirt value chart: a dot for each point in one of four quadrants, with labels that can be dragged.
#pragma once

#include <map>

#include "desktop/platform/pictures/picture.h"
#include "engine/analysis/dirt_frame.h"

namespace tarvo {

class DirtChart : public Picture {
 public:
  DirtChart();

  // With every label beside its dot.
  void Show(const DirtValues& values);

  // The top left of each dot's label, in the chart's units.
  std::vector<QPointF> LabelPlaces() const;

  // In pixels: the labels as they are shown, the frame in which the dots stand, and the words in and beside it that
  // no label covers. A label with no room beside its dot is left out; its dot still shows.
  std::vector<QRectF> LabelBoxes() const;
  QRectF FrameBox() const;
  QList<QRectF> WordBoxes() const;
  std::vector<QRectF> AxisTitleBoxes() const;  // Beside the frame, then under it.

  // In move mode a press picks up the nearest label shown, and the release puts it down.
  bool InMoveMode() const { return moveMode_; }
  void SetMoveMode(bool on);

  // Only the last move can be undone. False when there is none.
  bool UndoMove();
  void ForgetMove() { lastMove_.reset(); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent*) override {}  // A second press would make the first move final.

 private:
  struct Word {
    QString text;
    QPointF place;   // In the chart's units.
    QPointF anchor;  // The point of the text that stands there, in fractions of it from its top left.
  };

  struct Move {
    std::size_t dot;
    QPointF from;
  };

  void PlaceLabels();
  std::vector<Word> AxisTitles() const;
  void DrawDirtValue(PicturePainter& painter) const;
  void DrawGrid(PicturePainter& painter) const;
  void DrawWords(PicturePainter& painter) const;
  double DotRadius() const;  // In pixels.
  void MoveLabel(std::size_t dot, QPointF place);

  QString title_;
  std::vector<DirtPoint> dots_;
  DirtFrame frame_;
  std::vector<QPointF> beside_;  // Where each label stands until it is moved.
  std::vector<QString> shown_;   // Each label, shortened where it would cover another; empty where left out.
  std::map<std::size_t, QPointF> moved_;
  std::optional<Move> lastMove_;
  bool moveMode_ = false;
  bool holding_ = false;  // The label of the last move.
};

}  // namespace tarvo
