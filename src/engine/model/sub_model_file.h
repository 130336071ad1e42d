// Writes a part of a market as a Balance model of its own.
#pragma once

#include <QString>

#include "engine/model/model.h"

namespace tarvo {

struct SubModelContents {
  Members facilities, sectors;  // Each is written once, in record order.
  bool overrides = true;
  bool surveys = true;
};

// The chosen records with the overrides, sister pairs and survey entries that concern only them, and every
// barrier and site; no groups and no results. As in any Balance save, the chosen records of `model` first
// get their base values. Throws Failure.
void WriteSubMod(Model& model, const QString& path, const SubModelContents& contents);

}  // namespace tarvo
