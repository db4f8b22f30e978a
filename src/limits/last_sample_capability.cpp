/*
 * Judges a parameter by its latest samples: capability indices, last mean and status colour. The
 * number of samples decides whether new indices are worked out from the live readings or the
 * request's current ones are returned. The colour then combines capability with the control
 * limits, and the settings row supplies the capability limits.
 */
#include "limits/last_sample_capability.h"

#include <algorithm>

#include "statistics/standard_deviation.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/populate_constants.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "limits/window_indices.h"

namespace spc {
namespace {

constexpr double kDefaultCapabilityLimit = 1.66;

// The window of the request, or none where the current indices stand in.
std::optional<SampleSpan> WindowOf(const LastSampleRequest& request, const SampleSpan& last) {
  const int all = request.sample_count;
  const int n = request.last_samples;
  // With 30 samples and n = 10 the window is the last ten; with 8 samples and n = 10 it runs from
  // sample 1 to the last one. With 10 and 10, or either at 0, there is no window.
  if (n == 0 || all == 0 || all == n) return std::nullopt;
  return all > n ? last : SampleSpan{1, last.last};
}

// From the n-th last sample to the last one, both included.
SampleSpan GetLastSampleNoRange(const ParameterKey& key, int n) {
  // The span needs no more than the last n numbers, and the last one when n asks for none.
  return Reporting(
      "", [&] { return LastSamplesSpan(ReadLastSampleNos(key.Live(), std::max(n, 1)), n); });
}

}  // namespace

double StdDeviationForLastSampleNo(const ParameterKey& key, const SampleSpan& span) {
  return Reporting("", [&] { return StandardDeviation(ReadSpanReadings(key.Live(), span)); });
}

LastSampleResult CalculateLastSampleNo(const ParameterKey& key, const LastSampleRequest& request,
                                       ChartConstants& constants) {
  const SampleSpan last = GetLastSampleNoRange(key, request.last_samples);
  // Starts from the current indices, so they are the answer when there is no window or the
  // calculation fails. The last sample number is filled in either way.
  LastSampleResult result{request.current, last.last};
  const auto window = WindowOf(request, last);
  if (!window) return result;
  Reporting("", [&] {
    const WindowTotals totals = ReadWindowTotals(key.Live(), *window);
    // Has to come before the rules, which take d2 from the constants. The caller's constants
    // change too, and a size of 1 or less keeps those passed in.
    PopulateConstants(request.sample_size, constants);
    const IndexRules rules{request.tolerance, request.precision,
                           IsRBarByD2(GetCalculationMethod(key)), constants.d2,
                           request.sample_size == 1};
    const Capability short_term = CpCpkOf(totals, rules);
    const Capability overall = PpPpkOf(totals, rules);
    result.indices = {short_term.potential, short_term.centred, overall.potential, overall.centred};
  });
  return result;
}

// A sample whose mean is NULL gives none, while a parameter without counting samples gives 0.
std::optional<double> XBarValue(const ParameterKey& key) {
  return Reporting("", [&]() -> std::optional<double> {
    const int last = QueryInt(Sql("select max(SampleNo) from JobSample where {} and {}",
                                  key.Live().Condition(), NotHomogenised()));
    if (last == 0) return 0.0;
    const std::optional<Record> row = FirstRow(
        Sql("select XBar from JobSample where {} and SampleNo = {}", key.Live().Condition(), last));
    return row ? (*row)[0].MaybeNumber() : std::optional(0.0);
  });
}

QString StatusColour(double xbar, std::optional<double> lcl, std::optional<double> ucl, double cpk,
                     double ppk, const QString& mode, double cpk_limit, double ppk_limit) {
  // Tested before the mode, so "N" is returned even for a mode that is not known.
  if (xbar == 0 && cpk == 0 && ppk == 0) return "N";
  const auto capable = [](double index, double limit) {
    // An index equal to its limit is capable: with a limit of 0, 1.66 passes and 1.65 does not.
    return index >= (limit == 0 ? kDefaultCapabilityLimit : limit);
  };
  bool is_capable = false;
  if (mode == u"Ppk") {
    is_capable = capable(ppk, ppk_limit);
  } else if (mode == u"Cpk") {
    is_capable = capable(cpk, cpk_limit);
  } else {
    return "";
  }
  // A limit that is not there yet bounds nothing.
  const bool in_control = (!lcl || *lcl <= xbar) && (!ucl || xbar <= *ucl);
  // With limits 9 and 11, a capable process is "G" at a mean of 10 and "Y" at 12; one that is not
  // capable is "B" and "R". A mean exactly on a limit is in control.
  if (is_capable) return in_control ? "G" : "Y";
  return in_control ? "B" : "R";
}

QString ProcessStatusColor(double xbar, std::optional<double> lcl, std::optional<double> ucl,
                           double cpk, double ppk, const QString& mode) {
  return Reporting("", [&] {
    const auto limits = FirstRow(Sql("select CpkLimit, PpkLimit from XBarSettings"));
    // Without a settings row both limits are 0, which makes StatusColour use its default.
    const double cpk_limit = limits ? (*limits)[0].Number() : 0;
    const double ppk_limit = limits ? (*limits)[1].Number() : 0;
    return StatusColour(xbar, lcl, ucl, cpk, ppk, mode, cpk_limit, ppk_limit);
  });
}

}  // namespace spc
