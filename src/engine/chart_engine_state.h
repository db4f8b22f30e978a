// All that one chart engine keeps: the values the control hands over, what the drawers leave for
// each other, and the engine's scales, hover tables and sample lists.
#pragma once

#include <vector>

#include "controlchart/chart_engine_state.h"
#include "controlchart/cls_chart.h"
#include "statistics/chart_constants.h"
#include "statistics/control_limits.h"
#include "statistics/pre_control.h"
#include "statistics/tolerance.h"
#include "engine/chart_text.h"
#include "engine/histogram_summary.h"
#include "engine/hover_table.h"
#include "engine/wear_trend.h"

namespace spc {

// The sides of the indicator whose specification limit the engine holds.
inline Sides SidesWithLimits(const ChartLimits& limits, const QString& indicator) {
  return SidesWithLimits(ParseSides(indicator), !limits.LSLMissing, !limits.USLMissing);
}

// Sample numbers that a drawing colours.
using SampleList = std::vector<int>;

// The state that the drawers keep apart from the engine's for their text and colour routines: it
// never sees what the control hands over.
struct AuxiliaryEngine {
  FontVariables font;
  bool CombinePrint = false;  // The smaller printed sizes of the combined page.
  bool HistoryChart = false;  // Corrective actions come from the history tables.
  SampleList red_samples;     // In raised trends.
  SampleList blue_samples;    // With a corrective action entered.
};

// What the chart tables count and compute before the limits over a sliding window are taken.
struct SlidingLimits {
  int sample_count = 0;  // In the chart's window.
  int homogenised_count = 0;
  QString recalculation = "N";  // "Y" when the limits are recalculated repeatedly.
  int window = 0;               // Samples over which limits are recalculated.
  int precision = 0;
  // The X-bar limits over all samples; none where the parameter stores none.
  std::optional<double> standard_ucl;
  std::optional<double> standard_lcl;
  QString standard_ucl_s;  // And those of the dispersion chart.
  QString standard_lcl_s;
  double mean_std_dev = 0;
  // Of single readings, which have no deviation: the limits of individuals over the chart's
  // readings, in place of those of XDoubleBar and the mean standard deviation.
  std::optional<LimitPair> individuals;
  // The result.
  std::optional<double> ucl;
  std::optional<double> lcl;
};

// What the chart tables read of the engine besides the job, and what their last fetch found.
struct ChartTableFlags {
  bool HomogenizationDone = false;  // Samples were just homogenised: the limits are due.
  double MedianCentre = 0;          // The median chart's centre, for its indices.
  bool ChartDataFound = true;       // Cleared when the last fetch had nothing to chart.
};

// The corrective-action row of a sample, as the trend form last found it.
struct SampleTrend {
  int Trends = 0;
  QString Levels;
  bool CorrectiveActionTaken = false;
};

// What the chart form sets, and the transfers leave, when a station's charts are prepared.
struct StationCharts {
  QString UserRights;           // The user's rights; the ninth tells whether charts may be made.
  bool PerUserStation = false;  // On a customer network, each user is a station of their own.
  bool UseNormalityTest = false;
  bool UseAndersonDarling = false;
  bool UseChiSquare = false;
  bool ParetoFlag = false;  // The last chart the index considered was a Pareto chart.
};

// What a chart of the station tables took from its header row and job parameter, for the page
// header and the statistics panels.
struct StationChartHeader {
  QString UserCode;
  QString PartName;
  QString ProcessDescription;
  QString PartParaDescription;
  QString UOMDescription;
  double Cp = 0;
  double Cpk = 0;
  double Pp = 0;
  double Ppk = 0;
  int Precision = 0;  // Of the chart's numbers: the stored PrecisionInd plus 1.
};

struct ChartEngineState {
  ChartJob job;
  ChartLayout layout;
  BandColours bands;
  ChartLimits limits;
  LimitResults results;
  EngineCapability capability;
  HistogramValues histogram;
  ChartWindow window;
  ChartModes modes;
  RevisionWindow revisions;
  RevisionSteps steps;
  ClickedPoint clicked;
  NormalityResults normality;
  StoredOnly stored;
  ChartConstants constants;  // Of the subgroup size in hand.
  SlidingLimits sliding;
  ChartTableFlags chart_tables;
  StationCharts station_charts;
  StationChartHeader station_header;

  // A row per parameter of the offline chart form; empty until the form sizes it.
  std::vector<OfflineStatsRecord> OfflineStatsTable;
  // Two empty rows to begin with; the chart tables add one per parameter.
  std::vector<CapabilityRow> capability_rows = std::vector<CapabilityRow>(2);

  FontVariables font;
  AuxiliaryEngine auxiliary;
  clsChart upper_scale;
  clsChart lower_scale;
  HoverTable upper_hover;
  HoverTable lower_hover;
  // Of the last point the upper chart plotted, 0 when none; the lower chart continues from it.
  int last_window_index = 0;
  PreControlZoneCounts pre_control;
  // The individuals chart draws capability indices ("CP", "CPK", "PP", "PPK") over time.
  bool CapabilityTrendMode = false;
  // The control limits of individual values, rounded to the precision, as the limit routines
  // last stored them; none where the job parameter stores none.
  std::optional<double> UCLxValue;
  std::optional<double> LCLxValue;
  int RaisedTrendCount = 0;  // Of the last trend summary.
  // Twips: where a page header printed the number of trends raised. A click there shows the
  // summary.
  double TrendSummaryLeft = 0;
  double TrendSummaryTop = 0;
  SampleTrend sample_trend;
  QString Instrument;  // Whose wear trend is drawn.
  QString InstrumentDesc;
  WearTrend wear;                      // Of the last calibration step fitted.
  HistogramSummary histogram_summary;  // Of the last histogram of the chart tables.
};

}  // namespace spc
