/*
 * Copies the control's context, parameter record, paging, settings and histogram figures into the
 * engine's state, ready for a chart to be drawn. SetChartObjectProperties is the way in: it sets
 * what all charts share, then calls one of four setters by chart code. A setter writes just the
 * fields its charts need, so the rest of the engine's state stays as earlier charts left it. A
 * field that a chart depends on must therefore be set on that chart's own path.
 */
#include "control/chart_handover.h"

#include <cstdint>
#include <limits>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/user_settings.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

void SetSlot(ChartEngineState& engine, const ChartHandOver& chart, int canvas_index, double zoom) {
  engine.layout.ChartIndex = canvas_index;
  engine.layout.CanvasZoom = zoom;
  engine.layout.CurrentChart = TextOf(chart.context.CurrentChart);
  engine.layout.ChartCount = chart.settings.ParameterCount;
  engine.window.NoofChartPoints = chart.settings.FilterCount;
  engine.limits.PrecisionChart = chart.DecimalsShown;
}

// The sample grid's AbsolutePosition is left out; SetXBarFamily copies it itself, and on the
// individuals chart the engine keeps the one it had.
void SetPaging(ChartEngineState& engine, const PagingPosition& paging) {
  engine.window.RemainingReadings = paging.RemainingReadings;
  engine.window.Navigate = paging.Navigate;
  engine.window.NavigateNext = paging.NavigateNext;
  engine.window.AbsolutePositionXCHT = paging.AbsolutePositionXCHT;
}

void SetIndividuals(clsGeneralWeb& web, const ChartHandOver& chart) {
  ChartEngineState& engine = StateInHand(web);
  const ParameterRecord& parameter = chart.parameter;
  engine.layout.UOM = parameter.UomCode;
  // Both pairs of limits come from the context, so they are as fresh as its last copy, while the
  // counts and sums below come from the parameter record.
  engine.limits.USLChart = chart.context.USLValue;
  engine.limits.LSLChart = chart.context.LSLValue;
  engine.limits.UCLChart = chart.context.UCLXBar;
  engine.limits.LCLChart = chart.context.LCLXBar;
  SetPaging(engine, chart.paging);
  web.SetJobSerialNo(chart.context.JobSerialNo);
  web.SetPartParaCode(chart.context.PartParaCode);
  engine.stored.TotalReadingsValue = chart.settings.TotalReadings;
  engine.stored.SampleSizeChart = parameter.SampleSize;
  engine.stored.SampleCountChart = parameter.SampleCount;
  engine.stored.XBarSums = parameter.XBarSums;
  engine.layout.CurrentTab = 2;
  engine.layout.DisplayCtrl = 0;
}

// The best sample stands in for the upper limit of a lower-only parameter; missing when it is
// empty.
std::optional<double> BestSample(const ChartContext& context, bool history) {
  const ParameterKey key{context.JobSerialNo, context.PartParaCode.trimmed(), history};
  // The joins are inner ones: a parameter whose plan, instrument, unit, part or process row is
  // absent gives no row, although BestSample is the one column read.
  const auto row = FirstRow(Sql(
      "select JP.BestSample from {} JP join {} WP on WP.PartNo = JP.PartNo "
      "and WP.WorkOrderNo = JP.WorkOrderNo and {} "
      "and WP.ProcessCode = JP.ProcessCode and WP.PartParaCode = JP.PartParaCode "
      "join Instrument I on I.InstrumentNo = JP.InstrumentNo "
      "join UnitOfMeasurement U on U.UomCode = JP.UomCode join Part PA on PA.PartNo = JP.PartNo "
      "join Process PR on PR.ProcessCode = JP.ProcessCode where {}",
      key.Table(JobTable::kParameter), key.Table(JobTable::kPlan),
      SameStoredDates(Sql("JP.WorkOrderDate"), Sql("WP.WorkOrderDate")), key.Condition("JP")));
  // No row is an error, unlike a row with an empty BestSample, which returns a missing value.
  if (!row) throw Error(ErrorNumber::kNoCurrentRow);
  return (*row)[0].OptionalNumber();
}

void SetPreControl(clsGeneralWeb& web, const ChartHandOver& chart) {
  ChartEngineState& engine = StateInHand(web);
  // ChartContextOf does not fill this in. If the caller leaves it empty, a lower-only parameter
  // gets its ordinary upper limit instead of the best sample.
  const QString& one_sided = chart.context.OneSidedInd;
  engine.limits.OneSideInd = one_sided;
  web.SetJobSerialNo(chart.context.JobSerialNo);
  web.SetPartParaCode(chart.context.PartParaCode);
  engine.stored.SignalPassed = chart.settings.SignalPassed;
  engine.modes.ReadingMode = chart.settings.AutomaticMode;
  // The database is read for "L" alone; other values, the empty one included, take the parameter's
  // upper limit.
  engine.limits.USLChart = one_sided == u"L" ? BestSample(chart.context, chart.settings.HistoryJob)
                                             : UpperLimitOf(chart.parameter);
  engine.limits.LSLChart = LowerLimitOf(chart.parameter);
}

void SetHistogram(clsGeneralWeb& web, const ChartHandOver& chart) {
  ChartEngineState& engine = StateInHand(web);
  const HistogramStatistics& histogram = chart.histogram;
  engine.layout.PixelRatioX = GeneralText(chart.TwipsPerPixelX);
  engine.layout.PixelRatioY = GeneralText(chart.TwipsPerPixelY);
  engine.layout.CurrentTab = 2;
  web.SetUSLValue(histogram.USLValue);
  engine.limits.UCLXBar = histogram.UCLXBar;
  engine.limits.LCLXBar = histogram.LCLXBar;
  web.SetLSLvalue(histogram.LSLValue);
  engine.limits.LSLMissing = histogram.LSLMissing;
  engine.limits.USLMissing = histogram.USLMissing;
  // A limit that is missing draws no line.
  if (histogram.LSLMissing) engine.limits.LSLvalue.clear();
  // Clearing follows the setters above, so that a number handed to them for a missing limit does
  // not remain. The Missing flags are passed on as well, so flag and value agree.
  if (histogram.USLMissing) engine.limits.USLValue.clear();
  engine.limits.StdDev = histogram.StdDev;
  // Emptied so that the bands of an earlier chart are not carried into this one.
  engine.bands = {};
  engine.histogram.ArrCntOfClsInterval = histogram.ArrCntOfClsInterval;
  engine.histogram.UpperTol = histogram.UpperTol;
  engine.histogram.LowerTol = histogram.LowerTol;
  engine.histogram.XMax = GeneralText(histogram.XMax);
  engine.histogram.XMin = GeneralText(histogram.XMin);
  engine.histogram.ClassWidth = GeneralText(histogram.ClassWidth);
  engine.limits.Mean = histogram.Mean;
  engine.limits.NominalValue = GeneralText(histogram.NominalValue);
  engine.limits.OneSideIndForChart = histogram.OneSidedInd;
  engine.limits.NoOfReadings = histogram.NoOfReadings;
  // This count and the next start at zero for each hand-over instead of adding to the last
  // histogram's.
  engine.histogram.LessThanLTCountForChart = 0;
  engine.histogram.GreaterThanUTCount = 0;
  engine.histogram.NoOfClasses = histogram.NoOfClasses;
  web.SetIncrementValue(0);
}

// Each may be missing.
struct ChartLimitPairs {
  std::optional<double> upper;
  std::optional<double> lower;
  // These two belong to the lower chart: the limits of the moving range, the range or the standard
  // deviation, depending on the chart code.
  std::optional<double> dispersion_upper;
  std::optional<double> dispersion_lower;
};

// No value at all differs from a pair with missing members: the first leaves the engine's limits
// untouched, the second overwrites them with missing ones. The members are filled by position and
// share one type, so a swapped upper and lower limit would still compile. The median chart shares
// its range limits with X-bar/R.
std::optional<ChartLimitPairs> LimitsOf(ChartCode code, const ParameterRecord& p) {
  switch (code) {
    case ChartCode::kXmr: return ChartLimitPairs{p.UCLx, p.LCLx, p.UCLmr, p.LCLmr};
    case ChartCode::kXBarR: return ChartLimitPairs{p.UCLXBar, p.LCLXBar, p.UCLr, p.LCLr};
    case ChartCode::kXBarS: return ChartLimitPairs{p.UCLxS, p.LCLxS, p.UCLs, p.LCLs};
    case ChartCode::kMedian: return ChartLimitPairs{p.UCLMedian, p.LCLMedian, p.UCLr, p.LCLr};
    default: return std::nullopt;
  }
}

// Serves X-bar/R, X-bar/s, median and moving-range charts, and any code without a setter of its
// own.
void SetXBarFamily(clsGeneralWeb& web, const ChartHandOver& chart) {
  ChartEngineState& engine = StateInHand(web);
  const ChartContext& context = chart.context;
  const ParameterRecord& parameter = chart.parameter;
  engine.layout.CurrentTab = 2;
  engine.layout.DisplayCtrl = 0;
  // The labels of the points show degrees, minutes and seconds by it, from the first drawing on.
  engine.layout.UOM = parameter.UomCode;
  engine.limits.USLChart = context.USLValue;
  engine.limits.LSLChart = context.LSLValue;
  engine.stored.SampleCountChart = parameter.SampleCount;
  engine.limits.SampleSize = parameter.SampleSize;
  SetPaging(engine, chart.paging);
  engine.window.AbsolutePosition = chart.paging.AbsolutePosition;
  // A chart code without limits of its own keeps those of the previous chart.
  if (const auto limits = LimitsOf(context.CurrentChart, parameter)) {
    engine.limits.UCLXBar = limits->upper;
    engine.limits.LCLXBar = limits->lower;
    // The engine keeps a dispersion limit as text, empty while it is missing.
    engine.limits.UCLs = GeneralText(limits->dispersion_upper);
    engine.limits.LCLs = GeneralText(limits->dispersion_lower);
  }
  // The computer's name is the station, as for the attribute charts; ChartFetchRequest passes it
  // on with each fetch.
  engine.job.StationNo = Globals().ComputerName;
  web.SetJobSerialNo(context.JobSerialNo);
  web.SetPartParaCode(context.PartParaCode);
  // An archived job's points are coloured from the history of its corrective actions.
  engine.modes.HistoryChart = chart.settings.HistoryJob;
  // An attribute chart of an archived job may have left this set.
  engine.modes.HistoryForm = false;
  const bool sampled = context.SampleCount >= 1;
  const FigureCounts& figures = parameter.SampleFigures;
  // The averages are given their own counts of ranges and means, not SampleCount, which decides
  // just whether there is anything to average. With a SampleCount of 0, RBar is the text "0" and
  // Mean is 0, so neither keeps the previous chart's figure.
  engine.limits.RBar =
      sampled ? GeneralText(AverageOf(parameter.SumSampleRange, figures.ranges)) : QString("0");
  engine.limits.Mean = sampled ? AverageOf(parameter.SumXBar, figures.means) : 0;
  // Must be ISO text, because ChartFetchRequest parses it back with Qt::ISODate; another format
  // would give the fetch an invalid date.
  engine.job.WorkOrderDate = context.WorkOrderDate.toString(Qt::ISODate);
  web.SetPartNoFromChart(context.PartNo);
  web.SetWorkOrderNoFromChart(context.WorkOrderNo);
  web.SetProcessDesc(context.ProcessCode);
  web.SetMachineDesc(context.MachineNo);
  web.SetBatchNoFromChart(context.BatchNo);
}

}  // namespace

// Falls back to 0 when the setting is no number or lies outside the 16-bit range. The range is
// tested before rounding: "2.6" gives 3, "40000" gives 0, and "32767.4" gives 0 too, although it
// would round to 32767.
int GraphFillStyleSetting() {
  const std::optional<double> value = ParseNumber(GetSetting("GraphFillStyle"));
  if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
      *value > std::numeric_limits<std::int16_t>::max()) {
    return 0;
  }
  return RoundToWhole(*value);
}

void SetChartObjectProperties(clsGeneralWeb& web, const ChartHandOver& chart, int canvas_index,
                              double zoom) {
  ChartEngineState& engine = StateInHand(web);
  // Set here for all charts, whereas HistoryChart is set by SetXBarFamily alone among the setters.
  engine.modes.HistoryGlobalJobs = chart.settings.HistoryJob;
  // Read again at each hand-over, so a changed setting takes effect with the next chart.
  engine.layout.GraphFillStyle = GraphFillStyleSetting();
  SetSlot(engine, chart, canvas_index, zoom);
  // A sample homogenised from the chart is recalculated on the X-bar/R chart alone.
  const bool xbar_r = chart.context.CurrentChart == ChartCode::kXBarR;
  // Assigned for other charts too, as false, so the flags do not outlast an X-bar/R chart.
  engine.modes.VisualHomo = engine.modes.RecalculateHomo = xbar_r;
  // Runs after SetSlot, so the setters can overwrite the shared values but are not overwritten by
  // them. A new chart code lands in the default case, where LimitsOf has to know it or the
  // previous chart's limits stay.
  switch (chart.context.CurrentChart) {
    case ChartCode::kIndividuals: return SetIndividuals(web, chart);
    case ChartCode::kPreControl: return SetPreControl(web, chart);
    case ChartCode::kHistogram: return SetHistogram(web, chart);
    default: return SetXBarFamily(web, chart);
  }
}

}  // namespace spc
