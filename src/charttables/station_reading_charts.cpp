// The charts of the station tables whose points are single readings: the individuals and
// moving-range pair, and the pre-control chart.
#include "charts/precontrol/draw_pre_control_chart.h"
#include "charttables/offline_figures.h"
#include "charttables/station_chart_steps.h"
#include "charttables/station_header_values.h"
#include "charttables/station_pair_rows.h"
#include "charttables/window_statistics.h"

namespace spc {
namespace {

// Samples of one reading have no range of their own: their sigma is that of the mean moving range.
void TakeSigmaOfMovingRanges(ChartEngineState& state, const Row& header) {
  if (state.limits.SampleSize > 1) return;
  const std::optional<double> sigma = SigmaOfMovingRanges(NumberOf(header, "MRBar"));
  if (sigma) state.results.SigmaRBarByD2 = *sigma;
}

}  // namespace

void DrawMovingRange(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select ReadingNo, Xvalue, MRValue, ReadingDateTime from XMRDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by ReadingNo",
                    run.detail.serial, run.detail.station));
  TakeStoredPair(state, run.header, {{"UCLXBar", "LCLXBar", "UCLmr", "LCLmr"}, "xbaR", "MRBar"});
  state.limits.NoOfReadings = static_cast<int>(records.size());
  state.limits.StdDev = PointDeviation<ChartRecord>(records, &ChartRecord::upper);
  ListOfflineFigures(state, run.header["PartParaCode"].Text());
  TakeSigmaOfMovingRanges(state, run.header);
  DrawPair(run, records);
}

void DrawPreControl(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select ReadingNo, XValue, null, ReadingDateTime from PCTDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by ReadingNo, ReadingDateTime",
                    run.detail.serial, run.detail.station));
  // The drawer numbers the chart form's rows by position and keys their remarks by reading.
  for (size_t i = 0; i < records.size(); ++i) records[i].SampleNo = static_cast<int>(i) + 1;
  ChartLimits& limits = state.limits;
  const Row& header = run.header;
  TakeSampleSizeAndSpecification(limits, header);
  limits.XDoubleBar = TextOf(header, "xbaR");
  limits.OneSideInd = limits.OneSideIndForChart = header["OneSideInd"].Text().trimmed();
  limits.USLChart = header["USLValue"].OptionalNumber();
  limits.LSLChart = header["LSLvalue"].OptionalNumber();
  DrawPreControlForOnOffLine(state, run.canvas, records, kChartForm);
}

}  // namespace spc
