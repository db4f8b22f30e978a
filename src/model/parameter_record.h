// One measured parameter of a loaded job: its settings, limits, samples and readings.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

#include "statistics/control_limits.h"
#include "shared/chart_code.h"
#include "model/sample_detail_record.h"

namespace spc {

// Every field starts empty, and a NULL column leaves it so.
struct ParameterRecord {
  // Its key within the job, with the description shown beside it.
  QString PartParaCode;
  QString PartParaDescription;

  // Settings of the job parameter and of its quality plan.
  QString CentPercentInspInd;  // "Y": every part is inspected; "N", or NULL, parts are sampled.
  QString CriticalInd;
  QString RepetativeReCalc;  // "Y": limits over each block of RecalcLimitAfterSamples; "N": once.
  // The limits to start from while too few samples count (see ParameterInWork).
  QString CLCalculateSpecifyInd;
  QString CheckSpecLmtInd;
  QString InstrumentNo;
  QString InstrumentAddress;  // On an instrument that measures at several addresses.
  // Its instrument, as the instrument tables of automatic mode set them.
  QString InterfaceCode;  // "Nabo", "Ruvo", "PROTO", "QUENBYCSV" have handling of their own.
  QString InterfaceDLL;
  QString PortNo;
  QString ChannelNo;
  QString AckChannelNo;  // The signal's channel on the operator's device; empty for none.
  QString BaudRate;
  QString Parity;
  QString Databits;
  QString Stopbits;
  QString SerialPort;
  QString Calibrationdate;
  QString ChartOptionCode;  // The plan's Chart: a 4th character "2" asks for the pre-control chart.
  QString UomCode;
  QString OneSidedInd;  // "B", "L" or "U".
  QString Formulae;
  int SampleSize = 0;
  int PrecisionInd = 0;  // Limits and sums are worked to PrecisionInd + 1 decimals.
  int RecalcLimitAfterSamples = 0;
  int SampleFrequency = 0;
  int CpkPpkLastSamples = 0;

  // Control-limit revisions.
  QString LatestRevisionMonth;
  QString OpenRevisionMonth;
  QString CalculationMethod;
  int MonthCpk = 0;
  int MonthCtrlLimits = 0;
  int LatestRevisionFromSample = 0;

  // Specification and stored control limits.
  double LSLValue = 0;
  double USLValue = 0;
  // NULL in the job parameter, as another system may leave a specification limit.
  bool LSLMissing = false;
  bool USLMissing = false;
  double NominalValue = 0;
  double SettingValue = 0;
  // Control limits are NULL on a new job until their first recalculation.
  std::optional<double> LCLXBar;
  std::optional<double> UCLXBar;
  std::optional<double> LCLr;
  std::optional<double> UCLr;

  // Limits of the X-bar/S, individuals, moving-range and median charts.
  // Those that the stored ones stand in for are missing with them.
  std::optional<double> LCLs;
  std::optional<double> UCLs;
  std::optional<double> LCLxS;
  std::optional<double> UCLxS;
  double MRBar = 0;
  std::optional<double> UCLmr;
  std::optional<double> LCLmr;
  std::optional<double> UCLx;
  std::optional<double> LCLx;
  std::optional<double> UCLMedian;
  std::optional<double> LCLMedian;

  // Indices, as stored and as recalculated, and the short-term ones for display: "1.27[30]".
  double Pp = 0;
  double Ppk = 0;
  double Cp = 0;
  double Cpk = 0;
  QString LastReadingsPpkText;
  QString LastSamplesCpkText;
  int LastSamplesFromSampleNo = 0;  // Where the Cpk window over the last samples starts.
  double LastCp = 0;                // Over the last CpkPpkLastSamples samples.
  double LastCpk = 0;
  double LastPp = 0;
  double LastPpk = 0;

  // Sums over the samples that are not homogenised.
  double SumXBar = 0;
  double SumSampleRange = 0;
  double SumStdDeviation = 0;

  ChartCode CurrentChart = ChartCode::kNone;

  // Where the parameter stands.
  int SampleCount = 0;          // Samples that are not homogenised.
  FigureCounts SampleFigures;   // Of them, those with each figure of the sums.
  int HomogenizedCount = 0;     // Samples that are.
  int LastSampleNo = 0;         // The highest of the samples that count; 0 before the first.
  int NextSampleNo = 0;         // The sample in progress.
  int LastReadingSerialNo = 0;  // Of its last reading; 0 when it holds none or is full.
  QString LastReading;  // That reading, with a point whatever the locale, and its variation.
  double LastVariation = 0;
  QDateTime LastSampleTime;  // Midnight of the day of the load; the reading road moves it on.

  // One element per reading that is not homogenised, in the order of sample and serial number.
  // A NULL reading keeps its position, with no value, no date and a moving range of 0.
  std::vector<std::optional<double>> Readings;
  std::vector<QDate> ReadingDates;
  std::vector<QTime> ReadingTimes;
  std::vector<double> MovingRanges;
  std::vector<int> ReadingSerialNos;
  std::vector<int> SampleNos;
  std::vector<QString> BatchNos;  // Only with the batch-number options.
  double XBarSums = 0;            // Of the readings.
  double MRSums = 0;              // Of their moving ranges.
  double LastSampleXBar = 0;      // The mean of the most recent sample.
  int GridRow = 0;                // Its row of the parameter entry table.

  // One per written sample that counts, none for one without a reading that has a value.
  std::vector<std::optional<double>> Medians;
  std::vector<SampleDetailRecord> SampleDetails;  // One per written sample that counts.
};

// The specification limits, each missing where the job parameter leaves it NULL.
inline std::optional<double> LowerLimitOf(const ParameterRecord& parameter) {
  return parameter.LSLMissing ? std::nullopt : std::optional(parameter.LSLValue);
}
inline std::optional<double> UpperLimitOf(const ParameterRecord& parameter) {
  return parameter.USLMissing ? std::nullopt : std::optional(parameter.USLValue);
}

}  // namespace spc
