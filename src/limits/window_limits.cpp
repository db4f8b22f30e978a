/*
 * Takes control limits for one parameter from its stored samples and, on request, writes them
 * back. Sample numbers are read first and cut into a window, which is then turned into a span
 * whose figures are read in a second step. The stored sample size decides whether those figures
 * are sample totals or single readings. Errors of the window, averages and CalControlLimitsXbarRS
 * routines end in Reporting, while LimitsOverSpan and WriteControlLimits let them pass to their
 * caller.
 */
#include "limits/window_limits.h"

#include <vector>

#include "shared/audit.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "limits/sample_queries.h"

namespace spc {
namespace {

std::optional<SampleAverages> ExactAveragesOf(const ParameterKey& key, const SampleSpan& span) {
  const WindowTotals totals = ReadWindowTotals(key, span);
  std::optional<SampleAverages> averages = AveragesOf(totals.sums);
  // Only the centre is replaced; R-bar and S-bar still come from the sums per sample.
  if (averages && totals.readings_centre) averages->x_double_bar = *totals.readings_centre;
  return averages;
}

std::optional<SpanLimits> OfSamples(const ParameterKey& key, const SampleSpan& span, int precision,
                                    const ChartConstants& constants) {
  const std::optional<SampleAverages> averages = ExactAveragesOf(key, span);
  if (!averages) return std::nullopt;
  // Rounding touches the limits alone. The centre and R-bar go out unrounded, so a caller can
  // calculate further with them.
  return SpanLimits{Rounded(XBarRSLimitsOf(*averages, constants), precision),
                    averages->x_double_bar, averages->r_bar};
}

std::optional<SpanLimits> OfIndividuals(const ParameterKey& key, const SampleSpan& span,
                                        int precision) {
  const std::vector<double> readings = ReadSpanReadings(key, span);
  if (readings.empty()) return std::nullopt;
  const double mean = FiguresOfReadings(readings).mean;
  // Moving ranges depend on the order of the readings: 10, 12, 11 give 2 and 1, a mean of 1.5,
  // while 10, 11, 12 give 1 and 1.
  const double mr_bar = MeanMovingRange(readings);
  const MovingRangeLimits limits = MovingRangeLimitsOf(mean, mr_bar, IndividualsConstants());
  const LimitPair individuals = Rounded(limits.individuals, precision);
  // The mean moving range fills the place of R-bar, so for samples of one reading `r_bar` means
  // something else than it does from OfSamples.
  return SpanLimits{{.xbar_r = individuals,
                     .range = Rounded(limits.moving_range, precision),
                     .xbar_s = individuals,
                     .sigma = {}},
                    mean,
                    mr_bar};
}

int SampleSizeOf(const ParameterKey& key) {
  return QueryInt(
      Sql("select SampleSize from {} where {}", key.Table(JobTable::kParameter), key.Condition()));
}

}  // namespace

std::optional<SpanLimits> LimitsOverSpan(const ParameterKey& key, const SampleSpan& span,
                                         int precision, const ChartConstants& constants) {
  // The size is queried on each call and alone picks the branch; `constants` must already suit
  // that size, as nothing here compares the two.
  return SampleSizeOf(key) == 1 ? OfIndividuals(key, span, precision)
                                : OfSamples(key, span, precision, constants);
}

void WriteControlLimits(const ParameterKey& key, const XBarRSLimits& limits) {
  // The X-bar/S pair in `limits.xbar_s` is not among the columns written.
  Execute(Update(key.Table(JobTable::kParameter),
                 {{"LclXBar", limits.xbar_r.lower},
                  {"UclXBar", limits.xbar_r.upper},
                  {"Uclr", limits.range.upper},
                  {"Lclr", limits.range.lower},
                  {"lcls", limits.sigma.lower},
                  {"ucls", limits.sigma.upper}},
                 key.Condition()));
}

SampleWindow LastSamplesStartEnd(const ParameterKey& key, int n) {
  return Reporting("", [&] { return SlidingWindow(ReadSampleNos(key), n); });
}

SampleWindow LastSamplesStartEndLong(const ParameterKey& key, int n) {
  return Reporting("", [&] { return BlockWindow(ReadSampleNos(key), n); });
}

std::optional<SampleAverages> AveragesForLastSamples(const ParameterKey& key, int n) {
  return Reporting("", [&] {
    const SampleWindow block = BlockWindow(ReadSampleNos(key), n);
    // A window excludes `after` and includes `last`, hence the 1 added: after 10 and last 15 give
    // the samples 11 to 15.
    return ExactAveragesOf(key, {block.after + 1, block.last});
  });
}

std::optional<XBarRSLimits> CalControlLimitsXbarRS(const ParameterKey& key,
                                                   const LimitsRequest& request) {
  return Reporting("", [&]() -> std::optional<XBarRSLimits> {
    const auto sample_nos = ReadSampleNos(key);
    const int count = static_cast<int>(sample_nos.size());
    // With a limit of 50, the 50th sample still gets limits and the 51st gets none; 0 switches the
    // check off.
    if (request.sample_limit > 0 && request.sample_limit < count) return std::nullopt;
    const SampleWindow window = BlockWindow(sample_nos, request.n);
    if (window == SampleWindow{}) return std::nullopt;
    const std::optional<SpanLimits> worked_out =
        LimitsOverSpan(key, {window.after + 1, window.last}, request.precision, request.constants);
    if (!worked_out) return std::nullopt;
    const XBarRSLimits& limits = worked_out->limits;
    // An archived job keeps the limits it was closed with.
    if (request.update && !key.history) {
      // One transaction holds both writes, so that changed limits and their audit row stand or
      // fall together. A failure here also costs the caller the limits already worked out, since
      // Reporting then returns none.
      InTransaction([&] {
        WriteControlLimits(key, limits);
        InsertAuditLog("JobParameter", Change::kUpdate, key);
      });
    }
    return limits;
  });
}

}  // namespace spc
