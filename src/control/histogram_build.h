// The histogram of the parameter on show: its rows, its classes and the statistics beside it.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "model/parameter_record.h"
#include "recalculation/reading_counts.h"

namespace spc {

// Limits and class bounds are single precision, as the histogram's drawing takes them.
struct HistogramStatistics {
  float USLValue = 0;
  float LSLValue = 0;
  bool USLMissing = false;  // Left NULL by another system: its side counts nothing.
  bool LSLMissing = false;
  float XMax = 0;
  float XMin = 0;
  float ClassWidth = 0;
  std::optional<double> UCLXBar;  // Missing until the job parameter stores them.
  std::optional<double> LCLXBar;
  double NominalValue = 0;
  double Mean = 0;
  double StdDev = 0;
  double LowerTol = 0;  // Mean -+ 3 StdDev.
  double UpperTol = 0;
  double Skewness = 0;
  double Kurtosis = 0;
  QString OneSidedInd;
  QString RepetativeReCalc;
  int DecimalsShown = 0;  // The parameter's PrecisionInd + 1.
  int NoOfReadings = 0;
  int NoOfClasses = 0;
  int BelowLSLCount = 0;
  int AboveUSLCount = 0;
  // Readings per class, and a last entry that stays 0.
  std::vector<float> ArrCntOfClsInterval;
  double CalculatedStdDev = 0;  // The last deviation worked out from the database.
  double ReadingsMean = 0;      // Of the readings that skewness and kurtosis were taken over.
};

// The captions of the statistics panel that a build sets; each stays as it is when empty.
struct StatisticsCaptions {
  std::optional<QString> TotalReadings;
  std::optional<QString> Above;
  std::optional<QString> Below;
  std::optional<QString> Skewness;
  std::optional<QString> Kurtosis;
  std::optional<QString> DPM;
  std::optional<QString> Mean;
};

// A loaded reading that the histogram covers.
struct HistogramPoint {
  int SampleNo = 0;  // Its position among the parameter's loaded readings, from 1.
  double value = 0;
};

struct HistogramBuild {
  std::vector<HistogramPoint> rows;  // One per reading covered that has a value.
  std::optional<ReadingCounts> counts;
  StatisticsCaptions captions;
};

// `window` is that of the last samples when the statistics are restricted to it. Keeps in
// `statistics` what a parameter without readings leaves alone.
HistogramBuild AppendRstDetailHist(HistogramStatistics& statistics,
                                   const ParameterRecord& parameter, const StoredReadings& stored,
                                   const std::optional<SampleWindow>& window);

}  // namespace spc
