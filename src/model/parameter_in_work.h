// The values of the parameter that the control works on: loading, entering and deleting readings
// set them from its record before they compute.
#pragma once

#include <optional>

#include "statistics/chart_constants.h"
#include "statistics/control_limits.h"
#include "statistics/tolerance.h"
#include "shared/job_tables.h"
#include "model/job_record.h"

namespace spc {

// Which pairs of the stored limits the steps of a calculation have set since the work was taken
// from its record.
struct LimitsSet {
  bool xbar = false;
  bool range = false;
  bool s = false;
};

struct ParameterInWork {
  ParameterKey Key;
  int SampleSize = 0;
  int Precision = 0;  // Decimals: the parameter's PrecisionInd + 1.
  int SampleCount = 0;
  FigureCounts SampleFigures;  // Of the samples counted, those with each figure of the sums.
  int HomogenizedCount = 0;
  Tolerance Specification;  // Without a side whose limit is missing.
  bool LSLMissing = false;
  bool USLMissing = false;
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
  std::optional<double> UCLs;
  std::optional<double> LCLs;
  std::optional<double> UCLxS;
  std::optional<double> LCLxS;

  // How the limits are recalculated, and the X-bar/R limits in force.
  QString CentPercentInspInd;
  QString RepetativeReCalc;
  int RecalcLimitAfterSamples = 0;
  QString CalculateControlLimitText;  // The user's "CalculateControlLimit", once a sample read it.
  std::optional<double> UCLXBar;      // Missing until they are first worked out or stored.
  std::optional<double> LCLXBar;
  std::optional<double> UCLr;
  std::optional<double> LCLr;

  // The figures of the capability indices: the overall standard deviation of the readings, the
  // mean range of the samples that fix the limits (the mean moving range of single readings), and
  // the sigma chosen for Cp and Cpk.
  double StdDeviation = 0;
  double RBarOfJob = 0;
  double Sigma = 0;
  double Cp = 0;
  double Cpk = 0;
  double Pp = 0;
  double Ppk = 0;
  int LastCompleteSampleNo = 0;
  int LastSampleNo = 0;  // The highest of the samples that are not homogenised.

  // What a recalculation reloads: the limits to start from while there are too few samples.
  QString CLCalculateSpecifyInd;  // "S": the specified starting limits; "C": from the tolerance.
  QString CheckSpecLmtInd;        // With "C": "C" 75 % of the tolerance, "S" all of it.
  std::optional<double> NominalValue;  // Another system may leave it NULL.
  double UCLInitXbar = 0;
  double LCLInitXbar = 0;
  double UCLRInitValue = 0;
  double LCLRInitValue = 0;

  // Limits set to 0 rather than worked out, which the chart engine keeps as the text "0".
  bool PlainZeroLCLr = false;
  bool PlainZeroSLimits = false;
  // A pair not worked out holds what the record showed, which may stand in for another pair.
  LimitsSet WorkedOut;
  // Inspected in full, but no reading that counts was found: there is nothing to write back.
  bool NoReadings = false;
};

// The specification limits of a parameter that it has, on the sides that its indicator names.
Tolerance SpecificationOf(const ParameterRecord& parameter);
// Its specification limits that it has, on both sides whatever its indicator says: the tests of a
// single reading's colour, variation and corrective action are two-sided.
Tolerance BothSpecificationLimitsOf(const ParameterRecord& parameter);

// The values of a parameter as its record holds them, with the constants of its sample size.
ParameterInWork WorkOn(const JobRecord& job, const ParameterRecord& parameter, bool history);

// With the station's option the user's "CalculateControlLimit" setting keeps the stored limits,
// on every road that works the figures out; empty otherwise.
QString UsersLimitsSetting();

// The columns of the limits that the work has worked out; the others are to keep their stored
// values.
Columns WorkedOutLimits(const ParameterInWork& work);

}  // namespace spc
