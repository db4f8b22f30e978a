/*
 * Draws a histogram from the station's tables in one pass: fetch, read back, summarise, draw. The
 * fetch comes before the header is read because it may be what writes that header. Header, engine
 * settings and fetched statistics are merged into one set of inputs, from which the summary is
 * worked out. The summary's indices and precision then go back into the engine before the drawer
 * runs. Both early exits, for no header and for no readings, go through the same handler.
 */
#include "charttables/station_histogram.h"

#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "charts/histogram/draw_histogram.h"
#include "charttables/histogram_summary.h"
#include "charttables/station_chart_header.h"
#include "charttables/station_header_values.h"

namespace spc {
namespace {

// Starts from the header and the engine's settings, then lets the fetched parameter and its
// statistics add to them. With a null fetch the header's part stands alone, at the precision the
// engine already holds.
HistogramInputs InputsOf(const ChartEngineState& state, const Row& header,
                         const ChartFetch* fetch) {
  const std::optional<double> nominal = header["NominalValue"].OptionalNumber();
  HistogramInputs inputs{.USLValue = StoredText(header, "USLValue"),
                         .LSLvalue = StoredText(header, "LSLvalue"),
                         .OneSideInd = header["OneSideInd"].Text().trimmed(),
                         .NominalText = nominal ? GeneralText(*nominal) : QString("0"),
                         .PrecisionInd = state.station_header.Precision,
                         .CpValue = header["Cp"].OptionalNumber().value_or(0),
                         .CpkValue = header["Cpk"].OptionalNumber().value_or(0),
                         .PpValue = header["Pp"].OptionalNumber().value_or(0),
                         .PpkValue = header["Ppk"].OptionalNumber().value_or(0),
                         .UseNormalityTest = state.station_charts.UseNormalityTest,
                         .UseChiSquare = state.station_charts.UseChiSquare,
                         .UseAndersonDarling = state.station_charts.UseAndersonDarling};
  // A header that leaves the side blank takes the one in the engine's limits.
  if (inputs.OneSideInd.isEmpty()) inputs.OneSideInd = state.limits.OneSideInd;
  if (fetch == nullptr) return inputs;
  const FetchedParameter& parameter = fetch->parameter;
  const FetchStatistics& statistics = fetch->statistics;
  inputs.AbsNominalVal = parameter.AbsNominalVal;
  inputs.SettingValue = parameter.SettingValue;
  // The fetched precision replaces the engine's, which may still be that of the chart drawn
  // before.
  inputs.PrecisionInd = parameter.Precision;
  inputs.XDoubleBar = GeneralText(statistics.XDoubleBar);
  inputs.RBarText = GeneralText(statistics.RBarValue);
  inputs.StdDevRBarByD2 = statistics.SigmaRBarByD2.value_or(0);
  inputs.XBarUCL = statistics.UCLXBarValue;
  inputs.XBarLCL = statistics.LCLXBarValue;
  inputs.PercentInsp = parameter.FullInspection ? "Y" : "N";
  inputs.NoOfReadingsForCpk = parameter.NoOfReadingsForCpk;
  return inputs;
}

// Only the measurement form hears that there is nothing to draw.
void NothingToDraw(ChartEngineState& state) {
  // Matches by prefix and by case; for other calling forms the function returns without a message
  // and leaves NoReadingTaken as it is.
  if (!state.job.CallingFormForChart.startsWith(u"frmMeasur")) return;
  state.modes.NoReadingTaken = true;
  ShowMessage({.text = "No readings taken for the parameter(s)"});
}

}  // namespace

void DrawStationHistogram(ChartEngineState& state, int serial, const QString& part_para_code,
                          ChartCanvas& canvas, const FetchHistogram& fetch) {
  state.job.PartParaCode = part_para_code;
  const StationChart header{"HistHeader", serial, state.job.StationNo};
  // Asked before the fetch, since its answer decides whether the fetch writes the tables; asked
  // afterwards it could find the header just written.
  const bool missing = !HasStationHeader(header, part_para_code);
  const ChartFetch* fetched =
      fetch(state.modes.HistoryChart ? FetchKind::kHistory : FetchKind::kLive, missing);
  // Can be empty even when the check above found a header, because a header whose unit description
  // names no unit is passed over here.
  const std::optional<Record> row = FirstStationHeader(header, true);
  if (!row) return NothingToDraw(state);
  state.modes.NoReadingTaken = false;
  TakeHeaderTexts(state, *row);
  const QString description = QueryText(
      Sql("select PartParaDescription from PartParameter where PartParaCode = {}", part_para_code));
  // An empty answer leaves the description that the engine already has.
  if (!description.isEmpty()) state.station_header.PartParaDescription = description;
  const std::vector<double> readings =
      // In the order they were taken, which Box-Cox's moving ranges follow.
      Query(Sql("select Reading from HistDetail where ChartSerialNumber = {} and StationNo = {} "
                "and {} order by SampleNo, ReadingSerialNo",
                serial, header.station, HasNumber("Reading")),
            [](const Row& reading) { return reading[0].Number(); });
  const HistogramSummary summary = HistogramSummaryFor(readings, InputsOf(state, *row, fetched));
  // A header alone is not enough: without countable readings the page ends here, before the
  // engine's indices are touched.
  if (summary.NoOfReadings == 0) return NothingToDraw(state);
  StationChartHeader& indices = state.station_header;
  // Taken from the summary's inputs and not from the header row, so that the engine shows the same
  // figures as the drawing.
  indices.Cp = summary.inputs.CpValue;
  indices.Cpk = summary.inputs.CpkValue;
  indices.Pp = summary.inputs.PpValue;
  indices.Ppk = summary.inputs.PpkValue;
  indices.Precision = summary.inputs.PrecisionInd;
  HandToDrawer(summary, state);
  DrawHistogramForOnOffLine(state, canvas, "frmChart");
}

}  // namespace spc
