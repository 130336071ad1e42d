// The models that earlier builds' map-link imports wrote without a word, each giving one map key to two records of a
// table. The program opens them, and the grid of that table refuses to be stored until the analyst changes a key.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "engine/model/model.h"

namespace tarvo {

struct RepeatedKeyModel {
  QString name;             // Of the table: "facilities", "sectors", "barriers".
  Model model;              // As the import left it, with a survey, overrides and history besides.
  QString named;            // What the reader says of the key given twice.
  int secondRow;            // The grid's row of the second record with that key, once the grid is in key order.
  QByteArray File() const;  // As saved.
};

// Facility map-link keys 1 and 1.004, both kept as 1; a sector key on two lines; barrier keys 1.5 and 2.5, both
// rounded to 2, each of which took every crosspoint of key 2.
std::vector<RepeatedKeyModel> RepeatedKeyModels();

}  // namespace tarvo
