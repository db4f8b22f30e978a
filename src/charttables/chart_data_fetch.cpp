/*
 * Collects what a chart needs for one parameter of a job, works out its statistics and passes the
 * result to the writer of the chart's tables. FetchChartData settles the global source tag, then
 * calls FetchWindow for each time window of each matching parameter. FetchWindow fills a new
 * ChartFetch, and RunBranch runs the steps that the branch selects. The steps share
 * `fetch.statistics`, so a later one builds on what earlier ones left there. Indices are collected
 * in the caller's capability list.
 */
#include "charttables/chart_data_fetch.h"

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "limits/populate_constants.h"
#include "limits/revision_lookups.h"
#include "engine/chart_engine_state.h"
#include "engine/sliding_limits.h"
#include "charttables/counted_readings.h"
#include "charttables/fetch_limits.h"
#include "charttables/parameter_rows.h"
#include "charttables/window_statistics.h"

namespace spc {
namespace {

// Where the statistics and the writers read: an archived job whole, otherwise as the tag says.
ChartSource StatisticsSource(const FetchRequest& request, const TimeWindow& window) {
  if (request.kind == FetchKind::kHistory) return SourceOf(kHistorySource, true, window);
  return SourceOf(Globals().ChartDataSource, request.history_global_jobs, window);
}

// Where the fetch's own sample and reading statements read.
ChartSource OwnSource(const FetchRequest& request, const TimeWindow& window) {
  // The archived job is read whole: no window is set.
  if (request.kind == FetchKind::kHistory) return {true, std::nullopt};
  return FetchSourceOf(Globals().ChartDataSource, request.history_global_jobs, window);
}

// Decides whether a live or weekly window is charted at all. Full inspection is judged by its
// readings, other parameters by samples that are not homogenised.
bool HasSamples(const FetchedParameter& parameter, const ChartSource& own) {
  const ParameterKey key = own.Key(parameter.JobSerialNo, parameter.PartParaCode);
  if (parameter.FullInspection) return CountChartReadings(key, own) > 0;
  // With the pre-control chart chosen, every sample of the job counts. Access keeps the seconds.
  const Sql window = parameter.ChartChosen(4) ? Sql()
                                              : own.Window(Sql("SampleDate"), Sql("SampleTime"),
                                                           AccessTimeFormat::kLongTime);
  return QueryInt(Sql("select count(*) from {} where {} and {}{}", key.Table(JobTable::kSample),
                      key.Condition(), NotHomogenised(), window)) > 0;
}

// Reads through the fetch's own source, which can differ from `fetch.source`. RunBranch uses the
// number of these readings to decide whether a branch has enough data.
std::vector<FetchedReading> ReadFetchReadings(const FetchedParameter& parameter,
                                              const ChartSource& own) {
  const ParameterKey key = own.Key(parameter.JobSerialNo, parameter.PartParaCode);
  return Query(Sql("select SampleNo, ReadingSerialNo, Reading, ReadingDate, ReadingTime {}"
                   " order by SampleNo, ReadingSerialNo",
                   ChartReadingRows(key, own)),
               [](const Row& row) {
                 return FetchedReading{row[0].Int(), row[1].Int(), row[2].Number(), row[3].Date(),
                                       row[4].Time()};
               });
}

// The statistics start from the stored limits and from zero, never from another parameter's.
FetchStatistics StoredLimits(const FetchedParameter& parameter) {
  FetchStatistics statistics;
  statistics.UCLXBarValue = parameter.UCLXBarValue;
  statistics.LCLXBarValue = parameter.LCLXBarValue;
  statistics.UCLr = parameter.UCLr;
  statistics.LCLr = parameter.LCLr;
  return statistics;
}

// Runs the sliding calculation on a local engine state, filled from the fetch, and copies the four
// limits back. It needs the constants, sample counts and averages in the statistics, so its step
// comes after those that set them.
void SlidingLimitsOf(ChartFetch& fetch) {
  const FetchStatistics& statistics = fetch.statistics;
  const LimitPair stored_s = StoredSigmaLimits(fetch);
  ChartEngineState state;
  state.job.JobSerialNo = fetch.parameter.JobSerialNo;
  state.job.PartParaCode = fetch.parameter.PartParaCode;
  state.modes.HistoryChart = fetch.HistoryChart;
  state.modes.HistoryGlobalJobs = fetch.source.history;
  state.constants = statistics.constants;
  // The centre and S-bar of the chart's own samples, where the limits are not fixed once.
  const std::optional<SampleAverages> exact = ExactAverages(fetch);
  // The engine state holds this limit as text, hence the conversion here and the parsing of the S
  // limits below.
  state.limits.XDoubleBar = GeneralText(exact ? exact->x_double_bar : statistics.XDoubleBar);
  state.sliding = {.sample_count = statistics.NoOfSamples,
                   .homogenised_count = statistics.NoOfHomogenizedSamples,
                   .recalculation = fetch.parameter.RepetativeReCalc,
                   .window = fetch.parameter.RecalcLimitAfterSamples,
                   .precision = fetch.parameter.Precision,
                   .standard_ucl = fetch.parameter.UCLXBarValue,
                   .standard_lcl = fetch.parameter.LCLXBarValue,
                   .standard_ucl_s = FormatFixed(stored_s.upper, fetch.parameter.Precision),
                   .standard_lcl_s = FormatFixed(stored_s.lower, fetch.parameter.Precision),
                   .mean_std_dev = exact ? exact->s_bar : statistics.SBarValue,
                   .individuals = fetch.parameter.SampleSize == 1 ? IndividualsLimits(fetch)
                                                                  : std::optional<LimitPair>{}};
  CalSlidingControlLimits(state);
  fetch.statistics.UCLxSValue = state.sliding.ucl;
  fetch.statistics.LCLxSValue = state.sliding.lcl;
  // Text that is not a number leaves the limit as it was.
  fetch.statistics.UCLs = ParseNumber(state.limits.UCLs).value_or(fetch.statistics.UCLs);
  fetch.statistics.LCLs = ParseNumber(state.limits.LCLs).value_or(fetch.statistics.LCLs);
}

// Takes the indices stored with the parameter instead of calculating them; one that is not stored
// becomes 0.
void StoredIndices(ChartFetch& fetch) {
  FetchStatistics& statistics = fetch.statistics;
  statistics.CpValue = fetch.parameter.Cp.value_or(0);
  statistics.CpkValue = fetch.parameter.Cpk.value_or(0);
  statistics.PpValue = fetch.parameter.Pp.value_or(0);
  statistics.PpkValue = fetch.parameter.Ppk.value_or(0);
}

void Indices(ChartFetch& fetch) {
  // Set ahead of the two calculations, so that they find this parameter's method in the
  // statistics.
  fetch.statistics.CalculationMethod = GetCalculationMethod(fetch.Key());
  CalculateCpkValue(fetch);
  CalculatePpkValue(fetch);
}

// Full inspection has a calculation of its own and skips the separate deviation step.
void InspectionAverages(ChartFetch& fetch) {
  if (fetch.parameter.FullInspection) {
    CalAveragesFor100PercentInspection(fetch);
    return;
  }
  CalAverages(fetch);
  CalculateStddeviation(fetch);
}

using StepWork = void (*)(ChartFetch&);

// `step` is one bit of a branch's `steps` mask, and `work` runs when that bit is set.
struct StepRow {
  FetchStep step;
  StepWork work;
};

// In the order in which they run. Each reports its own failure, and the branch goes on.
constexpr StepRow kSteps[] = {
    {kConstants,
     [](ChartFetch& fetch) {
       // Samples of one reading are charted as individuals.
       if (fetch.parameter.SampleSize == 1) {
         // Constants for individuals, since a sample of one has no range or deviation within it.
         fetch.statistics.constants = Reporting("", IndividualsConstants);
       } else {
         PopulateConstants(fetch.parameter.SampleSize, fetch.statistics.constants);
       }
     }},
    {kCountSamples, GetSampleNo},
    {kAverages, CalAverages},
    {kDeviation, CalculateStddeviation},
    {kInspectionAverages, InspectionAverages},
    {kRoundDeviation,
     [](ChartFetch& fetch) {
       // Comes after the steps that work out the deviation and before the indices, so a branch
       // that selects this step calculates its indices with the rounded value.
       fetch.statistics.OverallStdDev =
           RoundTo(fetch.statistics.OverallStdDev, fetch.parameter.Precision);
     }},
    {kSigmaFromRanges,
     [](ChartFetch& fetch) { fetch.statistics.SigmaRBarByD2 = SigmaOfRanges(fetch); }},
    {kSlidingLimits, SlidingLimitsOf},
    {kXBarLimits, ControlLimitsForXbarR},
    {kIndices, Indices},
    {kStoredIndices, StoredIndices},
    {kStoredXBarLimits,
     [](ChartFetch& fetch) {
       // Last in the table, so the stored limits replace whatever kXBarLimits calculated when a
       // branch selects both.
       fetch.statistics.UCLXBarValue = fetch.parameter.UCLXBarValue;
       fetch.statistics.LCLXBarValue = fetch.parameter.LCLXBarValue;
     }},
};

void RunBranch(ChartFetch& fetch, const ChartBranch& branch, TableWriter writer) {
  // With fewer than two readings such a branch does nothing at all: no step runs and the writer
  // leaves the tables alone.
  if (branch.needs_readings && fetch.readings.size() < 2) return;
  for (const StepRow& row : kSteps) {
    if (branch.steps & row.step) Reporting("", [&] { row.work(fetch); });
  }
  // Runs once all steps are done, also when one of them failed. Without a writer, only the
  // statistics are filled.
  if (writer) Reporting("", [&] { writer(fetch); });
}

CapabilityRow CapabilityOf(const ChartFetch& fetch) {
  const FetchStatistics& statistics = fetch.statistics;
  return {fetch.parameter.PartParaCode, statistics.CpValue, statistics.CpkValue, statistics.PpValue,
          statistics.PpkValue};
}

// Keeps one row per parameter code. An existing row is overwritten only with `replace`; otherwise
// the first one recorded stands.
void Record(std::vector<CapabilityRow>& capability, const ChartFetch& fetch, bool replace) {
  for (CapabilityRow& row : capability) {
    if (!SameParameterCode(row.PartParaCode, fetch.parameter.PartParaCode)) continue;
    if (replace) row = CapabilityOf(fetch);
    return;
  }
  capability.push_back(CapabilityOf(fetch));
}

ChartFetch FetchWindow(const FetchRequest& request, const FetchedParameter& parameter,
                       const TimeWindow& window, std::vector<CapabilityRow>& capability,
                       TableWriter (*writer_of)(QStringView)) {
  ChartFetch fetch;
  fetch.ChartCode = request.chart_code;
  fetch.serial = request.serial;
  fetch.station = request.station;
  fetch.user = request.user;
  fetch.job = request.job;
  fetch.parameter = parameter;
  // Done for every window, so a week does not start from the statistics of the week before.
  fetch.statistics = StoredLimits(parameter);
  // The steps and the writer read through this source, while the reading list and the sample check
  // use `own` below. The two follow different rules for the tag.
  fetch.source = StatisticsSource(request, window);
  fetch.period = window;
  fetch.HomogenizationDone = request.homogenisation_done;
  fetch.HistoryChart = request.history_chart;
  fetch.MedianCentre = request.median_centre;
  fetch.revisions = request.revisions;
  const ChartSource own = OwnSource(request, window);
  fetch.readings = ReadFetchReadings(parameter, own);
  // An archived job is copied whole, even when every sample of it is homogenised.
  if (request.kind != FetchKind::kHistory && !HasSamples(parameter, own)) return fetch;
  // A kind and chart code without a branch still return the fetch with its readings, but run no
  // step and no writer.
  const std::optional<ChartBranch> branch = BranchOf(request.kind, request.chart_code);
  if (branch) RunBranch(fetch, *branch, writer_of(request.chart_code));
  // For a weekly fetch whose branch records, each week replaces the row and the last charted week
  // stands; the call below then finds the row and changes nothing. For a weekly branch that does
  // not record, the first charted week stands.
  if (branch && branch->records_capability) Record(capability, fetch, true);
  if (request.kind == FetchKind::kWeekly) Record(capability, fetch, false);
  return fetch;
}

}  // namespace

// Cuts the period into runs of seven days, the last one shorter if need be. 1 to 17 March is 17
// days: 17 / 7 = 2 with 3 left over, so there are three windows, 1 to 7, 8 to 14 and 15 to 17.
std::vector<TimeWindow> WeekWindows(const TimeWindow& period) {
  // Both end dates count, so a period that starts and ends on the same day has 1 day.
  const qint64 days = period.from_date.daysTo(period.to_date) + 1;
  const qint64 weeks = days / 7;  // Toward zero.
  // Reached when the end lies eight days or more before the start. A smaller reversal gives 0
  // weeks and so one window with the dates as they are.
  if (weeks < 0) return {};
  const qint64 count = weeks == 0 ? 1 : weeks + (days % 7 != 0 ? 1 : 0);
  std::vector<TimeWindow> windows;
  for (qint64 week = 0; week < count; ++week) {
    const QDate start = period.from_date.addDays(7 * week);
    // The last window takes the period's own end, so it neither runs past it nor drops the days
    // left over.
    const QDate end = week + 1 == count ? period.to_date : start.addDays(6);
    windows.push_back({start, end, period.from_time, period.to_time});
  }
  return windows;
}

std::optional<ChartFetch> FetchChartData(const FetchRequest& request,
                                         std::vector<CapabilityRow>& capability,
                                         TableWriter (*writer_of)(QStringView)) {
  // A reference to the global setting: the changes below remain after the call, and later fetches
  // see them.
  QString& tag = Globals().ChartDataSource;
  if (request.kind == FetchKind::kHistory) {
    tag = kHistorySource.toString();
  } else if (!request.history_global_jobs && tag == kHistorySource) {
    // A live job is charted from the live tables, also after a history transfer.
    tag.clear();
  }
  return Reporting("", [&] {
    // Each window replaces the one before, so the caller gets the last window's fetch, or nothing
    // when no parameter matches or the period has no windows. Earlier windows live on only in the
    // tables and the capability list.
    std::optional<ChartFetch> last;
    const bool history = request.kind == FetchKind::kHistory || request.history_global_jobs;
    for (const FetchedParameter& parameter : ReadParameterRows(request.job, history)) {
      if (!SameParameterCode(parameter.PartParaCode, request.part_para_code)) continue;
      // Only a weekly fetch is split; any other kind handles the period as one window.
      const std::vector<TimeWindow> windows = request.kind == FetchKind::kWeekly
                                                  ? WeekWindows(request.period)
                                                  : std::vector{request.period};
      for (const TimeWindow& window : windows) {
        last = FetchWindow(request, parameter, window, capability, writer_of);
      }
    }
    return last;
  });
}

}  // namespace spc
