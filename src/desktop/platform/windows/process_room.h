// How much the system still lets the process take, by the limits that hold it now, and whether that is enough for a
// piece of work that needs so much: a limit may be lowered while the program runs (`prlimit --pid`).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tarvo {

// Bytes and counts; a limit that is not set is empty.
struct ProcessRoom {
  std::optional<qint64> addressSpaceLimit;  // ulimit -v
  qint64 addressSpaceMapped = 0;
  std::optional<qint64> threadsLeft;  // Under the user's limit of processes or the control group's, the nearer.
  QString threadsBound;               // Which of the two that is: "ulimit -u" or "the control group's pids.max".
  std::optional<qint64> filesLeft;    // ulimit -n
};

// Of the process, now.
ProcessRoom CurrentProcessRoom();

// What a piece of work takes beside what the process holds. The processes that it starts are held by the same limit
// of address space, so that limit must be at least as large as the largest of them.
struct RoomNeeded {
  qint64 addressSpace = 0;
  qint64 addressSpaceLimit = 0;
  qint64 threads = 0;
  qint64 files = 0;
};

// A line for each thing that is short, naming how much is needed and how much is left; none where there is room.
QStringList WhatIsShort(const ProcessRoom& room, const RoomNeeded& needed);

}  // namespace tarvo
