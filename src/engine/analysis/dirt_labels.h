// Where the labels of the dirt value chart stand: each beside its dot, inside the frame, and off everything else.
#pragma once

#include <QList>
#include <QRectF>
#include <vector>

namespace tarvo {

struct DirtLabel {
  QPointF dot;                // In pixels.
  std::vector<QSizeF> forms;  // The sizes of the whole label, then of ever shorter forms of it; at least one.
};

struct PlacedLabel {
  QRectF box;
  std::size_t form = 0;  // Of the label's forms, the one that fits there.
};

struct LabelRoom {
  QRectF frame;          // Every label stays inside.
  QList<QRectF> taken;   // Words and dots that no label may cover.
  double clearance = 0;  // From the centre of a dot to its label.
};

// The labels with the most dots about them go first. Each takes the first spot beside its dot where it covers nothing:
// every side with the whole label, then with shorter forms, then the same a line, and two lines, further out. Where
// nothing is free, it covers as little as it can, and looks again once all the others stand.
std::vector<PlacedLabel> PlaceDirtLabels(const std::vector<DirtLabel>& labels, const LabelRoom& room);

}  // namespace tarvo
