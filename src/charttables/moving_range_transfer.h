// Writes the individuals and moving-range chart's tables.
#pragma once

#include "charttables/moving_range_chart.h"
#include "charttables/transfer_source.h"

namespace spc {

struct MovingRangeTransfer {
  ChartRowsKey chart;
  TransferSource source;
  MovingRangeRules rules;
  // The header's specification as the job parameter stores it.
  std::optional<double> USLValue;
  std::optional<double> LSLvalue;
  ChartHeaderTexts texts;
};

// The constants of individuals charts: those of a sample size of 1, or of 2 where the database has
// none for 1.
ChartConstants IndividualsConstants();

// Appends a detail row per reading of non-homogenised samples, in sample and reading order, and
// the header, all or nothing. Writes nothing without a reading.
void TransferXMRChartData(const MovingRangeTransfer& transfer);

}  // namespace spc
