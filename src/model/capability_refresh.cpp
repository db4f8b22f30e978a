/*
 * Builds the Ppk and Cpk texts of loaded parameters over their latest readings and samples. Each
 * parameter's record is gathered into one ShortTermData, from which both indices are taken
 * independently. An index that is not due, or fails, is replaced by the stored one, so both texts
 * are set either way.
 */
#include "model/capability_refresh.h"

#include "platform/number_text.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "limits/short_term_capability.h"
#include "model/parameter_in_work.h"

namespace spc {
namespace {

constexpr int kLastReadingsCount = 30;
constexpr int kLastSamplesCount = 25;

// An index of 1.33 over 12 gives "1.33[12]"; the count is of readings for Ppk and of samples for
// Cpk.
QString StoredText(double index, int count) {
  return GeneralText(index) + "[" + QString::number(count) + "]";
}

}  // namespace

void RefreshShortTermCapability(ParameterRecord& parameter) {
  std::vector<WrittenSample> samples;
  samples.reserve(parameter.SampleDetails.size());
  for (const SampleDetailRecord& sample : parameter.SampleDetails) {
    samples.push_back({sample.SampleNo, sample.XBar, sample.SampleRange});
  }
  const ShortTermData data{.readings = parameter.Readings,
                           .reading_sample_nos = parameter.SampleNos,
                           .samples = samples,
                           .sample_in_progress = parameter.NextSampleNo,
                           .sample_size = parameter.SampleSize,
                           .precision = parameter.PrecisionInd + 1,
                           .tolerance = SpecificationOf(parameter),
                           .d2 = FetchStatsConstants(parameter.SampleSize).d2};

  // The two thresholds are met at different times: with samples of 5, Ppk has its 30 readings
  // after 6 samples, while Cpk waits for the 25th.
  const int completed_readings = parameter.SampleSize * parameter.SampleCount;
  std::optional<ShortTermIndex> ppk;
  if (completed_readings >= kLastReadingsCount) {
    // The result is wrapped in an optional so that a failure caught by Reporting comes back as
    // none and leads to the stored index below.
    ppk = Reporting("PpkForLastSpecifiedReadings()", [&] {
      return std::optional(PpkForLastSpecifiedReadings(data, kLastReadingsCount));
    });
  }
  parameter.LastReadingsPpkText = ppk ? ppk->Text() : StoredText(parameter.Ppk, completed_readings);

  std::optional<ShortTermIndex> cpk;
  if (parameter.SampleCount >= kLastSamplesCount) {
    cpk = Reporting("CpkForLastSpecifiedSamples()", [&] {
      return CpkForLastSpecifiedSamples(data, std::nullopt, kLastSamplesCount);
    });
  }
  parameter.LastSamplesCpkText =
      cpk ? cpk->Text() : StoredText(parameter.Cpk, parameter.SampleCount);
  // Without a window the start is the sample in progress, so no completed sample is marked as part
  // of it.
  parameter.LastSamplesFromSampleNo = cpk ? cpk->from_sample_no : parameter.NextSampleNo;
}

void UpdateCpkPpk(std::vector<JobRecord>& jobs) {
  Reporting("UpdateCpkPpk()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        // A pre-control parameter keeps whatever texts its record already holds.
        if (parameter.CurrentChart != ChartCode::kPreControl) RefreshShortTermCapability(parameter);
      }
    }
  });
}

}  // namespace spc
