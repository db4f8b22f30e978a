// The values of the parameter that the control works on: loading, entering and deleting readings
// set them from its record before they compute.
#pragma once

#include "model/job_record.h"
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

  // Sums over the samples that are not homogenised, and the averages of the samples that the
  // limits come from.
  double SumXBar = 0;
  double SumSampleRange = 0;
  double SumStdDeviation = 0;
  double XDoubleBar = 0;
  double RBar = 0;
  double SBar = 0;

  // The X-bar/S limits worked out from them.
  double UCLs = 0;
  double LCLs = 0;
  double UCLxS = 0;
  double LCLxS = 0;

  // While a deletion reloads the records.
  bool DeletionInProgress = false;
};

// The values of a parameter as its record holds them, with the constants of its sample size.
ParameterInWork WorkOn(const JobRecord& job, const ParameterRecord& parameter, bool history);

}  // namespace spc
