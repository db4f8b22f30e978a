// The median and X-bar/S charts of the station tables, whose points are samples.
#include <optional>

#include "platform/number_text.h"
#include "shared/query.h"
#include "engine/chart_numbers.h"
#include "charttables/offline_figures.h"
#include "charttables/station_chart_steps.h"
#include "charttables/station_header_values.h"
#include "charttables/station_pair_rows.h"

namespace spc {

// Works out a mean of the medians first, then lets the header's numbers replace the centre. The
// order matters because XDoubleBar is written up to twice: before the offline figures are listed,
// and again from the header for the drawing.
void DrawMedian(DriverRun& run) {
  ChartEngineState& state = run.state;
  const Sql on_station =
      Sql("ChartSerialNumber = {} and StationNo = {}", run.detail.serial, run.detail.station);
  ChartRecords records = ReadPairs(
      Sql("select SampleNo, MedianValue, SampleRange, SampleDateTime from MedianDetail where {} "
          "order by SampleNo",
          on_station));
  state.modes.HomogenizationDone = false;
  ChartLimits& limits = state.limits;
  const std::optional<Record> sums = FirstRow(
      Sql("select sum(MedianValue), count(SampleNo) from MedianDetail where {}", on_station));
  // Medians of 10, 12 and 14 give 36 / 3 = 12. With no detail rows the division is skipped and
  // Mean keeps its value.
  if (sums && (*sums)[1].Int() > 0) limits.Mean = (*sums)[0].Number() / (*sums)[1].Int();
  // Without a fetch the engine's centre is another parameter's.
  if (!run.fetched) limits.XDoubleBar = GeneralText(limits.Mean);
  const Row& header = run.header;
  ListOfflineFigures(state, header["PartParaCode"].Text());
  const int decimals = run.parameter.precision;
  TakeSampleSizeAndSpecification(limits, header);
  TakePairLimits(state, header, {"UCLMedian", "LCLMedian", "UCLr", "LCLr"}, decimals);
  // Replaces the centre set above with the header's, rounded; a NULL XMedianBar gives 0.
  limits.XDoubleBar = GeneralText(ChartRounded(NumberOf(header, "XMedianBar"), decimals));
  state.results.RBarValue = DecToString(NumberOf(header, "RBar"), decimals);
  TakeHeaderIndices(state.station_header, header, decimals);
  TakeSampleSpread(state, header);
  DrawPair(run, records);
}

// Draws limits and centres as stored, so the job parameter's precision plays no part here, unlike
// in the median chart.
void DrawXBarS(DriverRun& run) {
  ChartEngineState& state = run.state;
  ChartRecords records =
      ReadPairs(Sql("select SampleNo, XBar, SampleRange, SampleDateTime from XBarSDetail where "
                    "ChartSerialNumber = {} and StationNo = {} order by SampleNo",
                    run.detail.serial, run.detail.station));
  const Row& header = run.header;
  TakeStoredPair(state, header, {{"UCLXBar", "LCLXBar", "UCLs", "LCLs"}, "XDoubleBar", "SBar"});
  StationChartHeader& indices = state.station_header;
  // Assigned directly instead of through TakeHeaderIndices: the values stay unrounded, and a NULL
  // Pp or Ppk becomes 0 rather than keeping the engine's value.
  indices.Cp = NumberOf(header, "Cp");
  indices.Cpk = NumberOf(header, "Cpk");
  indices.Pp = NumberOf(header, "Pp");
  indices.Ppk = NumberOf(header, "Ppk");
  // Sets NoOfReadings and StdDev, which the drawing below takes from the engine, so it comes
  // before DrawPair.
  TakeSampleSpread(state, header);
  DrawPair(run, records);
}

}  // namespace spc
