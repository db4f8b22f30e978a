// What a chart-data fetch loads and works out for one job parameter, as the table writers read
// it. A writer takes a ChartFetch and appends the chart's header row and detail rows under
// `serial` and `station`.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

#include "statistics/chart_constants.h"
#include "statistics/tolerance.h"
#include "engine/revision_window.h"
#include "charttables/chart_source.h"

namespace spc {

// The job of the chart form, by the keys of its work-order plan.
struct ChartJobKey {
  int JobSerialNo = 0;
  QString WorkOrderNo;
  QDate WorkOrderDate;
  QString PartNo;
  QString ProcessCode;
  QString MachineNo;
};

// The parameter's row of the job tables. Limits and values are numbers; a NULL number is 0 and a
// NULL indicator empty, unless said otherwise.
struct FetchedParameter {
  int JobSerialNo = 0;
  QString PartParaCode;
  QString PartParaType;
  QString ChartOptionCode;  // The plan's chart choice, "1121...": 2 marks a chosen chart.
  int Precision = 0;        // Decimals of the chart's numbers: the stored PrecisionInd plus 1.
  int SampleSize = 0;
  std::optional<int> SubGroupSize;
  // Rounded to Precision decimals; none where another system left the limit NULL.
  std::optional<double> USLValue;
  std::optional<double> LSLvalue;
  Sides OneSideInd = Sides::kUnknown;
  bool FullInspection = false;  // CentPercentInspInd "Y"; any other value is sampling.
  // The stored control limits; none where the parameter has none.
  std::optional<double> UCLXBarValue;
  std::optional<double> LCLXBarValue;
  std::optional<double> UCLr;
  std::optional<double> LCLr;
  std::optional<double> UCLs;
  std::optional<double> LCLs;
  std::optional<double> Cp;  // The stored indices.
  std::optional<double> Cpk;
  std::optional<double> Pp;
  std::optional<double> Ppk;
  QString RepetativeReCalc;  // "Y": the limits are recalculated every RecalcLimitAfterSamples.
  int RecalcLimitAfterSamples = 0;
  QString CLCalculateSpecifyInd;
  QString CheckSpecLmtInd;
  double UCLInitXbar = 0;
  double LCLInitXbar = 0;
  double UCLRInitValue = 0;
  double LCLRInitValue = 0;
  std::optional<double> NominalValue;
  double AbsNominalVal = 0;
  double SettingValue = 0;
  double NoOfReadingsForCpk = 0;
  // Texts of the chart headers.
  QString PartParaDescription;
  QString ProcessDescription;
  QString UOMDescription;
  QString ProcessCode;

  // Whether the option code's character at `position` (from 1) is a 2. A missing or non-digit
  // character is not.
  bool ChartChosen(int position) const;
  // The limits that it has, on the sides that the indicator names.
  Tolerance Specification() const {
    return {LSLvalue.value_or(0), USLValue.value_or(0),
            SidesWithLimits(OneSideInd, LSLvalue.has_value(), USLValue.has_value())};
  }
};

// One reading that counts of the fetch's own source, in sample and reading order.
struct FetchedReading {
  int SampleNo = 0;
  int ReadingSerialNo = 0;
  double Reading = 0;
  QDate ReadingDate;
  QTime ReadingTime;
};

// The statistics of the parameter over the source's samples or readings. A chart code that runs
// statistics starts from zero, so nothing here is another parameter's.
struct FetchStatistics {
  int NoOfSamples = 0;  // Homogenised ones included.
  int NoOfHomogenizedSamples = 0;
  ChartConstants constants;  // Of the sample size.
  double XDoubleBar = 0;
  double XMedianBar = 0;
  double RBarValue = 0;  // The mean range, or under 100 % inspection the mean moving range.
  double SBarValue = 0;
  double OverallStdDev = 0;
  std::optional<double> SigmaRBarByD2;  // Only where the fetch works it out.
  double CapabilitySigma = 0;           // The sigma of Cp and Cpk.
  double UCLXBarValue = 0;              // Paired with the range.
  double LCLXBarValue = 0;
  double UCLxSValue = 0;  // Paired with the standard deviation, over the sliding window.
  double LCLxSValue = 0;
  double UCLr = 0;
  double LCLr = 0;
  double UCLs = 0;
  double LCLs = 0;
  double CpValue = 0;
  double CpkValue = 0;
  double PpValue = 0;
  double PpkValue = 0;
  QString CalculationMethod;  // "RBARBYD2" takes sigma from the ranges.

  int CountedSamples() const { return NoOfSamples - NoOfHomogenizedSamples; }
};

// The chart form's display of several control-limit revisions, while it is shown and not printed.
struct RevisionDisplay {
  RevisionChoice choice;
  RevisionWindow window;  // Its paging in; the revisions' samples and outermost limits out.
};

// Everything that one fetch hands to the chart's table writer.
struct ChartFetch {
  QString ChartCode;
  int serial = 0;   // The chart serial number of the rows.
  QString station;  // The engine's StationNo, under which the rows are written.
  QString user;
  ChartJobKey job;
  FetchedParameter parameter;
  FetchStatistics statistics;
  // Of the statistics and the transfers; the fetch's own statements follow FetchSourceOf.
  ChartSource source;
  TimeWindow period;  // Of this fetch: the chart form's, or one week of a trend.
  std::vector<FetchedReading> readings;
  bool ChartDataFound = true;  // Cleared by a writer that finds nothing to chart.
  // The X-bar/R header then carries the outermost limits of the revisions on show.
  std::optional<RevisionDisplay> revisions;
  // What the engine says of the job.
  bool HomogenizationDone = false;  // Samples were just homogenised: the limits are due.
  bool HistoryChart = false;        // A windowed deviation reads the history tables.
  double MedianCentre = 0;          // The centre of the median chart's indices.

  ParameterKey Key() const { return source.Key(parameter.JobSerialNo, parameter.PartParaCode); }
};

}  // namespace spc
