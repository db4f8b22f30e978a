// The thread's period of the chart tables, for the library's own routines that set it in the
// middle of a page they draw.
#pragma once

#include "controlchart/chart_engine_state.h"

namespace spc {

ReportWindow& ReportWindowInHand();

}  // namespace spc
