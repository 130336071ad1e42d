// Which parts of a picture are taken, so that texts with room can be told from those in a crowd.
#pragma once

#include <QRectF>
#include <vector>

namespace tarvo {

// Boxes are in pixels. Whatever lies outside the picture is always free.
class TextRoom {
 public:
  explicit TextRoom(QSizeF picture);

  void Take(const QRectF& box);

  // Takes the box if all of it is free, and says whether it was.
  bool Claim(const QRectF& box);

 private:
  QRect Inside(const QRectF& box) const;
  std::vector<char>::iterator RowOf(const QRect& box, int y);

  QRect picture_;
  std::vector<char> taken_;
};

}  // namespace tarvo
