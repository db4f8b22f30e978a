/*
 * Draws a station chart by one common sequence, steered by a table with one row per chart kind.
 * The sequence looks for the chart's header, runs the fetch when it is missing and allowed, then
 * reads the header again and stops if there still is none. Header texts, precision and sidedness
 * go into the shared engine state before the kind's own draw function runs, because that function
 * works from this state and the detail table. What differs between kinds, such as tables, fetch
 * code, messages and fallbacks, sits in the table and not in the sequence.
 */
#include "charttables/station_chart_drivers.h"

#include <algorithm>
#include <array>
#include <optional>

#include "shared/job_tables.h"
#include "shared/query.h"
#include "charttables/station_chart_header.h"
#include "charttables/station_chart_steps.h"
#include "charttables/station_header_values.h"

namespace spc {
namespace {

// The indices that the last fetch recorded for the parameter; 0 without a record.
void TakeRecordedIndices(ChartEngineState& state) {
  StationChartHeader& header = state.station_header;
  // Cleared first, so that a parameter without a record does not show the indices of the chart
  // drawn before it.
  header.Cp = header.Cpk = header.Pp = header.Ppk = 0;
  const auto& rows = state.capability_rows;
  // Searched from the back: if a parameter was recorded more than once, its latest entry counts.
  const auto found = std::find_if(rows.rbegin(), rows.rend(), [&](const CapabilityRow& row) {
    return SameParameterCode(row.PartParaCode, state.job.PartParaCode);
  });
  if (found == rows.rend()) return;
  header.Cp = found->Cp.value_or(0);
  header.Cpk = found->Cpk.value_or(0);
  header.Pp = found->Pp.value_or(0);
  header.Ppk = found->Ppk.value_or(0);
}

void TakeParameter(ChartEngineState& state, const ChartParameter& parameter) {
  state.station_header.Precision = parameter.precision;
  ChartLimits& limits = state.limits;
  limits.Precision = limits.PrecisionChart = parameter.precision;
  limits.OneSideInd = limits.OneSideIndForChart = parameter.one_side;
  // Without a nominal value the limits keep the one they already had.
  if (parameter.abs_nominal) {
    limits.AbsNominalVal = ChartRounded(*parameter.abs_nominal, parameter.precision);
  }
}

// Only this station's rows of a chart that has lost its points here go.
void ClearChartWithoutPoints(const StationChart& header, const StationChart& detail) {
  const Sql on_station =
      Sql("ChartSerialNumber = {} and StationNo = {}", detail.serial, detail.station);
  // A single remaining detail row is enough to keep the chart and its header.
  if (FirstRow(Sql("select 1 from {} where {}", detail.table, on_station))) return;
  Execute(Sql("delete from {} where {}", header.table, on_station));
  Execute(Sql("delete from {} where {}", detail.table, on_station));
}

// The fields are filled by position in the table below, so a field added or moved here means
// changing each row there.
struct Driver {
  StationChartKind kind;
  const char* fetch_code;  // Empty: the engine's chart code says.
  SqlName header;
  SqlName detail;
  bool header_with_unit;
  bool recorded_indices;  // Starts from the indices that the fetch recorded.
  bool honours_xchart;    // The engine's XChart keeps the fetch from running.
  const char* no_header;  // Said when the tables hold no header; empty: nothing is said.
  bool no_header_names_parameter;
  const char* no_parameter;  // Said without a job parameter; empty: the earlier precision stays.
  void (*draw)(DriverRun&);
};

// Ends in a space because the parameter's code is appended to it.
constexpr char kNoneLeft[] = "No readings left to plot the chart for ";

// Needs a row for every StationChartKind: DrawStationChart uses the row it finds without checking
// that there is one.
constexpr std::array kDrivers = {
    Driver{StationChartKind::kIndividuals, "", "XHeader", "XDetail", true, false, true,
           kNoReadingTaken, false, kNoReadingTaken, DrawIndividuals},
    Driver{StationChartKind::kMovingRange, "XMRCT", "XMRHEADER", "XMRDetail", true, true, false,
           "No readings taken for the parameter(s)", false, kNoReadingTaken, DrawMovingRange},
    Driver{StationChartKind::kMedian, "Median", "MedianHeader", "MedianDetail", false, true, false,
           kNoneLeft, true, "", DrawMedian},
    Driver{StationChartKind::kPreControl, "PRECT", "PCTHeader", "PCTDetail", false, false, false,
           "", false, "", DrawPreControl},
    Driver{StationChartKind::kXBarR, "XBarR", "XBarRHeader", "XBarRDetail", false, true, true,
           kNoneLeft, true, kNoReadingTaken, DrawXBarR},
    Driver{StationChartKind::kXBarS, "XBarS", "XBarSHeader", "XBarSDetail", true, false, false,
           "No Reading taken for a parameter", false, "No Reading taken for a parameter",
           DrawXBarS},
};

// The individuals chart fetches by the chart code: a trend week by week, and an archived job
// has none.
std::optional<FetchKind> FetchKindOf(const ChartEngineState& state, const Driver& driver,
                                     bool trend) {
  if (driver.honours_xchart && state.layout.XChart) return std::nullopt;
  // Both history cases end here: an archived trend is not fetched and can only be drawn from
  // tables that already hold its header.
  if (state.modes.HistoryChart) return trend ? std::nullopt : std::optional(FetchKind::kHistory);
  return trend ? FetchKind::kWeekly : FetchKind::kLive;
}

}  // namespace

void DrawStationChart(ChartEngineState& state, StationChartKind kind, int serial,
                      const QString& part_para_code, ChartCanvas& canvas,
                      const FillStationTables& fill) {
  const Driver& driver = *std::ranges::find(kDrivers, kind, &Driver::kind);
  const QString chart_code = state.layout.CurrentChart.toUpper();
  // Set before the recorded indices are taken, as they are looked up by this code.
  state.job.PartParaCode = part_para_code;
  const StationChart header{driver.header, serial, state.job.StationNo};
  const StationChart detail{driver.detail, serial, state.job.StationNo};
  // Has to come before the header check: a header left without points would pass as present and
  // keep the fetch from running.
  if (kind == StationChartKind::kIndividuals) ClearChartWithoutPoints(header, detail);
  bool fetched = false;
  if (!HasStationHeader(header, part_para_code)) {
    const bool trend = IsCapabilityTrend(chart_code);
    // The kind's own code comes first. The individuals chart has none, so it passes on the
    // engine's code for a capability trend and XCHT for anything else.
    const QString fetch_code = *driver.fetch_code ? QString(driver.fetch_code)
                               : trend            ? chart_code
                                                  : QString("XCHT");
    if (const std::optional<FetchKind> fetch = FetchKindOf(state, driver, trend)) {
      fill(*fetch, fetch_code);
      fetched = true;
    }
  }
  // Comes after the fetch, which may just have recorded the indices.
  if (driver.recorded_indices) TakeRecordedIndices(state);
  // Read again because the fetch may have written it. This lookup goes by serial number and
  // station, while the check above also compares the parameter's code.
  const std::optional<Record> row = FirstStationHeader(header, driver.header_with_unit);
  // Written on each call that gets this far, so a successful chart also clears the flag left by an
  // earlier one.
  state.modes.NoReadingLeftToPlot = !row;
  if (!row) {
    // The pre-control chart has no text here and ends silently.
    if (*driver.no_header) {
      Tell(driver.no_header + (driver.no_header_names_parameter ? part_para_code : QString()));
    }
    return;
  }
  TakeHeaderTexts(state, *row);
  std::optional<ChartParameter> parameter = ReadChartParameter(state, *row);
  if (!parameter && *driver.no_parameter) return Tell(driver.no_parameter);
  // Reached by the median and pre-control charts only, the two kinds without a no_parameter text.
  // They go on with the precision and sidedness of the previous state, and with its nominal value,
  // since none is set here.
  if (!parameter) {
    parameter = ChartParameter{.precision = state.station_header.Precision,
                               .one_side = state.limits.OneSideInd};
  }
  TakeParameter(state, *parameter);
  DriverRun run{state, *row, *parameter, detail, canvas, chart_code, fetched};
  driver.draw(run);
}

}  // namespace spc
