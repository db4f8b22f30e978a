#include "limits/window_limits.h"

#include "shared/audit.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/sample_queries.h"

namespace spc {

std::optional<SampleAverages> ExactAveragesOf(const ParameterKey& key, const SampleSpan& span) {
  const WindowTotals totals = ReadWindowTotals(key, span);
  std::optional<SampleAverages> averages = AveragesOf(totals.sums);
  if (averages && totals.readings_centre) averages->x_double_bar = *totals.readings_centre;
  return averages;
}

void WriteControlLimits(const ParameterKey& key, const XBarRSLimits& limits) {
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
    return ExactAveragesOf(key, {block.after + 1, block.last});
  });
}

std::optional<XBarRSLimits> CalControlLimitsXbarRS(const ParameterKey& key,
                                                   const LimitsRequest& request) {
  return Reporting("", [&]() -> std::optional<XBarRSLimits> {
    const auto sample_nos = ReadSampleNos(key);
    const int count = static_cast<int>(sample_nos.size());
    if (request.sample_limit > 0 && request.sample_limit < count) return std::nullopt;
    const SampleWindow window = BlockWindow(sample_nos, request.n);
    if (window == SampleWindow{}) return std::nullopt;
    const auto averages = ExactAveragesOf(key, {window.after + 1, window.last});
    if (!averages) return std::nullopt;
    const XBarRSLimits limits =
        Rounded(XBarRSLimitsOf(*averages, request.constants), request.precision);
    // An archived job keeps the limits it was closed with.
    if (request.update && !key.history) {
      InTransaction([&] {
        WriteControlLimits(key, limits);
        InsertAuditLog("JobParameter", Change::kUpdate, key);
      });
    }
    return limits;
  });
}

}  // namespace spc
