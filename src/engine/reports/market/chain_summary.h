// Chain Summary: a row for each chain, with totals and averages.
#pragma once

#include "engine/analysis/chain_totals.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

enum class ChainColumns { Plain, WithChange };

Sheet RptChainSummary(const Model& model, const ChainSummary& summary, float lowDraw, ChainColumns columns);

}  // namespace tarvo
