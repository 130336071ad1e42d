// The mouse and the eyes of a User, on the picture of the window in front. Points are in the picture's own units.
// The pointer is not held to whole pixels, so a tool receives exactly the point that was given.
#pragma once

#include "desktop/platform/pictures/picture.h"
#include "support/desktop/user.h"

namespace tarvo {

class PictureUser {
 public:
  explicit PictureUser(User& user) : user_(user) {}

  static Picture& Shown() { return User::Find<Picture>("Picture1"); }

  // Takes the window out of its maximised state, to 1280 x 720.
  static void FitSmallScreen();

  // `replies` answer the dialogs that the step opens.
  void Press(QPointF point, const QList<Reply>& replies = {});
  void Move(QPointF point);
  void Release(QPointF point, const QList<Reply>& replies = {});
  void Click(QPointF point, const QList<Reply>& replies = {});
  void Drag(QPointF from, QPointF to, const QList<Reply>& replies = {});

  // What is on the screen, overlay included.
  static Rgb ColorAt(QPointF point);
  static int PixelsOf(Rgb color);

 private:
  User& user_;
};

}  // namespace tarvo
