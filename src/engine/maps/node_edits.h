// Moving and adding facilities and sectors on a map. Each edit marks the distances stale.
#pragma once

#include <QPointF>
#include <QString>
#include <expected>

#include "engine/model/model.h"

namespace tarvo {

// The sister bars follow, so that a path traced next has the length that the next calculation will find.
void MoveFacility(Model& model, int fac, QPointF place);
void MoveSector(Model& model, int sec, QPointF place);

// Appends a trial store, and returns its index or the message that refuses it. Its key is one more than the
// last record's or, when that is taken, than the largest.
std::expected<int, QString> AddFacility(Model& model, QPointF place);

}  // namespace tarvo
