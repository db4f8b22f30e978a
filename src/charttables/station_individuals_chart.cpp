// The individuals chart of the station tables and the four capability trends that share its
// tables: a trend scales to the indices it plots instead of the specification.
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <optional>

#include "shared/query.h"
#include "charts/individuals/draw_individuals_chart.h"
#include "charttables/offline_figures.h"
#include "charttables/station_chart_steps.h"
#include "charttables/station_header_values.h"

namespace spc {
namespace {

IndividualRecord IndividualOf(const Row& row) {
  const QDateTime taken = row[2].DateTime();
  const auto text = [&](int column) -> std::optional<QString> {
    if (row[column].IsNull()) return std::nullopt;
    return row[column].Text();
  };
  return {.ReadingNo = row[0].OptionalInt().value_or(0),
          .value = row[1].OptionalNumber(),
          .date = taken.date(),
          .time = taken.time(),
          .SampleNo = row[3].OptionalInt().value_or(0),
          .ReadingSerialNo = row[0].OptionalInt().value_or(0),
          .BatchNo = text(4),
          .CpkValue = row[8].OptionalNumber(),
          .PpValue = row[9].OptionalNumber(),
          .PpkValue = row[10].OptionalNumber(),
          .rollno = text(5),
          .OutSpecLabel = row[6].Text(),
          .BelowOutSpecLabel = row[7].Text()};
}

// Whether the job parameter behind the station's header of the parameter has an upper limit only.
bool UpperSideOnly(const StationChart& header, const QString& part_para_code) {
  const std::optional<Record> keys =
      FirstRow(Sql("select PartNo, MachineNo, WorkOrderNo from {} where ChartSerialNumber = {} "
                   "and StationNo = {} and PartParaCode = {}",
                   header.table, header.serial, header.station, part_para_code));
  if (!keys) return false;
  return QueryText(Sql("select OneSidedInd from JobParameter where WorkOrderNo = {} and "
                       "PartNo = {} and MachineNo = {} and PartParaCode = {}",
                       (*keys)[2].Text(), (*keys)[0].Text(), (*keys)[1].Text(), part_para_code)) ==
         u"U";
}

struct ValueRange {
  double lowest = 0;
  double highest = 0;
};

std::optional<ValueRange> PlottedRange(const IndividualRecords& records,
                                       const QString& chart_code) {
  std::optional<ValueRange> range;
  for (const IndividualRecord& record : records) {
    const std::optional<double> value = PlottedValueOf(record, true, chart_code);
    if (!value) continue;
    if (!range) range = ValueRange{*value, *value};
    range->lowest = std::min(range->lowest, *value);
    range->highest = std::max(range->highest, *value);
  }
  return range;
}

// A trend whose indices are all alike is scaled a tenth of the index either side of it, and at
// least so far that the zone values still differ at the chart's decimals.
ValueRange WithSpan(ValueRange range, int decimals) {
  if (range.highest > range.lowest) return range;
  const double half = std::max(std::abs(range.highest) / 10, 3 * std::pow(10.0, -decimals));
  return {range.lowest - half, range.highest + half};
}

}  // namespace

void DrawIndividuals(DriverRun& run) {
  ChartEngineState& state = run.state;
  const QString& code = run.chart_code;
  const bool trend = IsCapabilityTrend(code);
  const StationChart header{"XHeader", run.detail.serial, run.detail.station};
  if ((code == u"CP" || code == u"PP") && UpperSideOnly(header, state.job.PartParaCode)) {
    Tell("No Cp/Pp trend available for Parameter as Single sided [Upper] , , " +
         state.job.PartParaCode);
    return;
  }
  IndividualRecords records = Query(
      Sql("select ReadingNo, XValue, SampleDateTime, SampleNo, BatchNo, RollNo, OutSpecLabel, "
          "BelowOutSpecLabel, CpkValue, PpValue, PpkValue from XDetail where "
          "ChartSerialNumber = {} and StationNo = {} order by SampleDateTime",
          run.detail.serial, run.detail.station),
      IndividualOf);
  // The chart rests on the specification limits that are there, a trend on its indices.
  ChartLimits& limits = state.limits;
  limits.USLChart = run.header["USLValue"].OptionalNumber();
  limits.LSLChart = run.header["LSLvalue"].OptionalNumber();
  if (trend) {
    const std::optional<ValueRange> plotted = PlottedRange(records, code);
    if (!plotted) {
      Tell(kNoReadingTaken);
      return;
    }
    const ValueRange scale = WithSpan(*plotted, state.limits.PrecisionChart);
    limits.USLChart = scale.highest;
    limits.LSLChart = scale.lowest;
  }
  TakeSampleSizeAndSpecification(limits, run.header);
  limits.UCLXBar = limits.UCLChart = state.UCLxValue = run.header["UCLXBar"].OptionalNumber();
  limits.LCLXBar = limits.LCLChart = state.LCLxValue = run.header["LCLXBar"].OptionalNumber();
  state.job.HeaderXBar = TextOf(run.header, "xbaR");
  limits.NoOfReadings = static_cast<int>(records.size());
  // A trend plots indices, not readings.
  limits.StdDev = trend ? 0 : PointDeviation<IndividualRecord>(records, &IndividualRecord::value);
  ListOfflineFigures(state, run.header["PartParaCode"].Text());
  DrawXChartForOnOffLine(state, run.canvas, records, kChartForm);
}

}  // namespace spc
