// Everything a histogram of the chart tables shows, worked out once from the chart's readings,
// limits and settings. The histogram drawer, the histogram statistics panel and the combined
// statistics panel all read this one record.
#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace spc {

// What the chart's header row, the parameter's statistics and the user's settings give.
struct HistogramInputs {
  QString USLValue;  // As stored; empty for the limit a one-sided parameter lacks.
  QString LSLvalue;
  QString OneSideInd;   // "B" both limits, "L" lower only, "U" upper only.
  QString NominalText;  // "0" when the header holds none.
  double AbsNominalVal = 0;
  double SettingValue = 0;  // Shifts no negative readings for Box-Cox unless 0.
  int PrecisionInd = 0;     // Decimals of every rounding: the stored ones plus 1.
  QString XDoubleBar;       // Of the parameter's samples, as text.
  QString RBarText;
  double StdDevRBarByD2 = 0;
  std::optional<double> XBarUCL;  // None where the job parameter stores none.
  std::optional<double> XBarLCL;
  QString PercentInsp;            // "Y" 100-percent inspection, "N" sampling.
  double NoOfReadingsForCpk = 0;  // Fewest readings the chi-square test takes.
  double CpValue = 0;             // The standard normal indices of the header.
  double CpkValue = 0;
  double PpValue = 0;
  double PpkValue = 0;
  bool UseNormalityTest = false;
  bool UseChiSquare = false;  // Takes precedence over Anderson-Darling.
  bool UseAndersonDarling = false;
};

struct HistogramSummary {
  HistogramInputs inputs;
  int NoOfReadings = 0;
  // The readings' mean until skewness and kurtosis take X-double-bar in its place; a normality
  // test puts back the readings' unrounded mean. The sigma bands and the panels use this one.
  double Mean = 0;
  double StdDeviation = 0;  // Divisor n - 1, five decimals.
  std::optional<double> XMin;
  std::optional<double> XMax;
  double LowerTol = 0;  // Mean -/+ 3 StdDeviation of the readings, rounded.
  double UpperTol = 0;
  double Skewness = 0;
  double Kurtosis = 0;
  int ChiSquareResult = 0;  // 0 not normal, 1 normal, 2 the test cannot be made.
  int AndersonDarlingResult = 0;
  double ChiSquareShown = 0;  // Rounded statistics.
  double AndersonDarlingShown = 0;
  double AndersonDarlingCriticalShown = 0;
  double ConfidenceLevel = 0;  // Of the chi-square test, as the installation keeps it.
  int DegreeOfFreedom = 0;
  int CapabilityIndexCount = 0;  // 4 Cp, Cpk, Pp and Ppk apply; 2 Pp and Ppk; 0 none.
  QString CapabilityMethod;      // "S" standard normal, "N" non-parametric, "B" Box-Cox, "".
  QString CapabilityMethodText;
  QString NormalityResultText;
  double PpByNonParametric = 0;
  double PpkByNonParametric = 0;
  double CpByBoxCox = 0;
  double CpkByBoxCox = 0;
  double PpByBoxCox = 0;
  double PpkByBoxCox = 0;
  double OptimizedLamda = 0;
  double SigmaPercentPlus1 = 0;  // Percent of the readings in each one-sigma band.
  double SigmaPercentPlus2 = 0;
  double SigmaPercentPlus3 = 0;
  double SigmaPercentMinus1 = 0;
  double SigmaPercentMinus2 = 0;
  double SigmaPercentMinus3 = 0;
  int NoOfClasses = 0;
  double ClassWidth = 0;                   // Rounded.
  std::vector<float> ArrCntOfClsInterval;  // Class j at j - 1, and one spare slot.
  double OutOfToleranceCount = 0;
  double DefectsPerMillion = 0;      // With the readings' deviation, whole.
  double DefectsPerMillionRBar = 0;  // With R-bar / d2, whole.
};

}  // namespace spc
