// The hourglass, and the pause in it while a command waits for its user.
#pragma once

#include <QCursor>
#include <QList>

namespace tarvo {

class Hourglass {
 public:
  Hourglass();
  ~Hourglass();
  Q_DISABLE_COPY_MOVE(Hourglass)
};

// Takes every hourglass away for the length of a scope, so that controls show their own pointers.
class HourglassPause {
 public:
  HourglassPause();
  ~HourglassPause();
  Q_DISABLE_COPY_MOVE(HourglassPause)

 private:
  QList<QCursor> paused_;
};

}  // namespace tarvo
