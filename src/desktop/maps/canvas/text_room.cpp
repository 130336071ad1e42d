/*
 * Keeps one flag per pixel, row by row, after cutting each box to the picture; Claim tests all
 * rows of a box before it takes any.
 */
#include "desktop/maps/canvas/text_room.h"

#include <algorithm>

namespace tarvo {

// The size of taken_ comes from picture_, so picture_ must stay declared first in the class.
TextRoom::TextRoom(QSizeF picture) : picture_({}, picture.toSize()), taken_(picture_.width() * picture_.height()) {}

void TextRoom::Take(const QRectF& box) {
  const QRect part = Inside(box);
  for (int y = part.top(); y <= part.bottom(); ++y) std::fill_n(RowOf(part, y), part.width(), true);
}

bool TextRoom::Claim(const QRectF& box) {
  const QRect part = Inside(box);
  for (int y = part.top(); y <= part.bottom(); ++y)
    if (std::ranges::count(RowOf(part, y), RowOf(part, y) + part.width(), true) > 0) return false;
  Take(box);
  return true;
}

QRect TextRoom::Inside(const QRectF& box) const { return (box & QRectF(picture_)).toRect() & picture_; }

std::vector<char>::iterator TextRoom::RowOf(const QRect& box, int y) {
  // In a picture 100 pixels wide, row 2 of a box whose left edge is 5 starts at 2 * 100 + 5 = 205.
  return taken_.begin() + y * picture_.width() + box.left();
}

}  // namespace tarvo
