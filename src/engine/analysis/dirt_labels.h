// Where the labels of the dirt value chart stand: each beside its dot, inside the frame, and off everything else.
#pragma once

#include <QList>
#include <QRectF>
#include <optional>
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
  double spacing = 0;    // Between two labels side by side, so that they do not read as one.
};

// Each label takes the first spot beside its dot where it covers nothing: every side with the whole label, then with
// shorter forms, then the same a line further out; only then the shortest form, beside the dot or a line out. The
// labels with the most dots about them choose first; one that finds no room moves a neighbour or two to other spots
// of theirs where that makes room, and is left out (none) where nothing does. Once all stand, each takes the best
// spot that is still free.
std::vector<std::optional<PlacedLabel>> PlaceDirtLabels(const std::vector<DirtLabel>& labels, const LabelRoom& room);

}  // namespace tarvo
