/*
 * Draws the X bar R, X bar S, X-MR or median chart of a parameter straight from its loaded job.
 * The canvas is cleared, the engine state is filled from job, parameter and request, and two
 * drawers then paint from that state and one shared list of records. The state must be complete
 * before the first drawer runs, because both receive it.
 */
#include "control/chart_view.h"

#include "charts/dispersion/draw_dispersion_chart.h"
#include "charts/xbar/draw_xbar_chart.h"
#include "platform/environment.h"
#include "platform/number_text.h"

namespace spc {
namespace {

constexpr char kFormName[] = "frmMeasurement";

void HandOver(ChartEngineState& engine, const JobRecord& job, const ParameterRecord& parameter,
              const ChartRequest& request) {
  // Replaces the job block whole, so a field not named here falls back to its default. The other
  // blocks are set field by field and keep whatever is not named.
  engine.job = {.JobSerialNo = job.JobSerialNo,
                .PartParaCode = parameter.PartParaCode,
                .StationNo = GetLocalComputerName(),
                .WorkOrderDate = job.WorkOrderDate,
                .WorkOrderNo = job.WorkOrderNo,
                .PartNo = job.PartNo,
                .BatchNo = job.BatchNo,
                .ProcessCode = job.ProcessCode,
                .MachineNo = job.MachineNo,
                .FormType = "ControlChart"};
  engine.layout.CurrentChart = TextOf(request.chart);
  engine.layout.UOM = parameter.UomCode;
  engine.layout.CurrentTab = 2;
  engine.layout.ChartCount = 1;
  engine.layout.ChartIndex = 0;
  engine.layout.GraphFillStyle = request.fill_style;
  engine.modes.HistoryChart = request.history;
  engine.modes.HistoryForm = false;
  // X bar S takes the four S limits; the other three charts share the X bar and r limits. One flag
  // makes the choice for all four values, so that the two sets are not mixed.
  const bool deviation = request.chart == ChartCode::kXBarS;
  engine.limits.UCLXBar = deviation ? parameter.UCLxS : parameter.UCLXBar;
  engine.limits.LCLXBar = deviation ? parameter.LCLxS : parameter.LCLXBar;
  engine.limits.UCLs = GeneralText(deviation ? parameter.UCLs : parameter.UCLr);
  engine.limits.LCLs = GeneralText(deviation ? parameter.LCLs : parameter.LCLr);
  // The specification limits go over twice, as numbers here and as text in USLValue and LSLvalue
  // below; a change has to reach both.
  engine.limits.USLChart = parameter.USLValue;
  engine.limits.LSLChart = parameter.LSLValue;
  engine.limits.USLValue = GeneralText(parameter.USLValue);
  engine.limits.LSLvalue = GeneralText(parameter.LSLValue);
  engine.limits.OneSideInd = parameter.OneSidedInd;
  engine.limits.OneSideIndForChart = parameter.OneSidedInd;
  engine.limits.SampleSize = parameter.SampleSize;
  engine.limits.PrecisionChart = parameter.PrecisionInd;
  engine.limits.NoOfReadings = static_cast<int>(parameter.Readings.size());
  engine.window.FilterCount = request.filter_count;
  engine.window.NoofChartPoints = request.filter_count;
  engine.window.DisplayFilter = "L";
  // At most one of the two flags is true; a request that pages neither way leaves both false.
  engine.window.Navigate = request.page == PageRequest::kPrevious;
  engine.window.NavigateNext = request.page == PageRequest::kNext;
  engine.window.RemainingReadings = false;
  engine.window.AbsolutePosition = request.sample_start;
  engine.window.AbsolutePositionXCHT = request.reading_start;
}

// The records of the charts whose drawers do not read the samples themselves.
ChartRecords RecordsOf(const ParameterRecord& parameter, ChartCode chart) {
  // X bar R and X bar S match neither branch below and get an empty list.
  ChartRecords records;
  if (chart == ChartCode::kXmr) {
    for (size_t i = 0; i < parameter.Readings.size(); ++i) {
      // A shorter list of moving ranges leaves lower empty for the remaining rows: 5 readings with
      // 4 ranges give row 5 none. Dates and times must be as long as the readings.
      records.push_back({.SampleNo = static_cast<int>(i) + 1,
                         .upper = parameter.Readings[i],
                         .lower = i < parameter.MovingRanges.size()
                                      ? std::optional(parameter.MovingRanges[i])
                                      : std::nullopt,
                         .date = parameter.ReadingDates[i],
                         .time = parameter.ReadingTimes[i]});
    }
  } else if (chart == ChartCode::kMedian) {
    for (size_t i = 0; i < parameter.Medians.size(); ++i) {
      records.push_back({.SampleNo = static_cast<int>(i) + 1, .upper = parameter.Medians[i]});
    }
  }
  return records;
}

}  // namespace

void DrawParameterChart(ChartEngineState& engine, ChartCanvas& canvas, const JobRecord& job,
                        const ParameterRecord& parameter, const ChartRequest& request) {
  // Clearing comes before the choice of chart, so a type that is not handled below leaves an empty
  // canvas instead of the previous chart.
  canvas.Clear();
  switch (request.chart) {
    case ChartCode::kXBarR:
    case ChartCode::kXBarS:
    case ChartCode::kXmr:
    case ChartCode::kMedian: {
      HandOver(engine, job, parameter, request);
      ChartRecords records = RecordsOf(parameter, request.chart);
      DrawXBarChartForOnOffLine(engine, canvas, records, kFormName);
      DrawBarRSMRChartForOnOffLine(engine, canvas, records, kFormName);
      break;
    }
    default: break;
  }
}

}  // namespace spc
