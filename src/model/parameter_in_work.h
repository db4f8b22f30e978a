// The values of the parameter that the control works on: loading, entering and deleting readings
// set them from its record before they compute.
#pragma once

#include "shared/job_tables.h"
#include "statistics/chart_constants.h"
#include "statistics/tolerance.h"

namespace spc {

struct ParameterInWork {
  ParameterKey Key;
  int SampleSize = 0;
  int Precision = 0;  // Decimals: the parameter's PrecisionInd + 1.
  int SampleCount = 0;
  int HomogenizedCount = 0;
  Tolerance Specification;
  ChartConstants Constants;  // Of SampleSize.

  // Over the samples that are not homogenised, or over the window that the limits come from.
  double SumXBar = 0;
  double SumSampleRange = 0;
  double SumStdDeviation = 0;
  double XDoubleBar = 0;
  double RBar = 0;
  double SBar = 0;

  // Limits worked out for the parameter.
  double UCLr = 0;
  double LCLr = 0;
  double UCLs = 0;
  double LCLs = 0;
  double UCLxS = 0;
  double LCLxS = 0;

  // While a deletion reloads the records.
  bool DeletionInProgress = false;
};

}  // namespace spc
