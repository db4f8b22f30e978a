// Every figure that a parameter stores, worked out from its rows that count: the control limits by
// its recalculation rule and window, the centre and spread, and Cp, Cpk, Pp and Ppk. Each road that
// changes the rows (a save, a deletion, a homogenisation, the engine's job update) calls it in the
// transaction of its change, so that no road keeps figures or formulas of its own.
#pragma once

#include "shared/chart_code.h"
#include "model/parameter_in_work.h"
#include "recalculation/counted_data.h"

namespace spc {

// `work` holds the parameter's settings, its samples counted again and the settings of its
// starting limits (ReloadForRecalculation); `counted` its readings and samples that count. Only
// the figures that are stored are rounded, to the work's decimals; no input of a quotient is.
// While no sample that counts is complete every index is 0 and the limits are those of the rule
// for fewer samples than a block: the starting limits, or the stored ones where the block length
// is below 1 or the indicators name none. A pre-control chart keeps the indices.
void WorkOutFigures(ParameterInWork& work, const CountedFigures& counted, ChartCode chart);

}  // namespace spc
