// The two key boxes of the path window. A key in both traces the path; a key in one is a node to zoom on.
#pragma once

#include <QLineEdit>

#include "desktop/platform/pictures/picture_painter.h"
#include "engine/maps/record_mark.h"
#include "engine/maps/traced_path.h"
#include "engine/model/designation.h"

namespace tarvo {

class FrmDP;

class PathFinder {
 public:
  explicit PathFinder(FrmDP& window);

  QLineEdit* Box(GroupKind kind) { return End(kind).box; }

  // Empties the box and drops its choice.
  void Forget(GroupKind kind);
  void ForgetBoth();

  // Asks for a width, and shows that much around the chosen node.
  void ZoomOn(GroupKind kind);

  void DrawPath(PicturePainter& painter) const;
  void HidePath() { path_ = {}; }

 private:
  struct PathEnd {
    QString noun, title;
    QLineEdit* box;
    RecordMark choice;
  };

  PathEnd& End(GroupKind kind) { return kind == GroupKind::Facilities ? facility_ : sector_; }
  std::optional<int> Chosen(GroupKind kind) const;
  void LookUp(GroupKind kind);
  void ShowPath(int fac, int sec);

  FrmDP& window_;
  PathEnd facility_, sector_;
  TracedPath path_;
};

}  // namespace tarvo
