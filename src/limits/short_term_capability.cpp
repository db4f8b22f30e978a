/*
 * Works out a Ppk over the last readings and a Cpk over the last samples from data already in
 * memory. Written readings fill a window from the newest sample back; the sample that fills it
 * marks the start, and the centre averages the means of whole samples from there on. Ppk takes
 * sigma from the window's individual readings, Cpk from the mean range. Intermediate figures are
 * rounded to the data's precision, so the order of the steps can affect the last digits.
 */
#include "limits/short_term_capability.h"

#include <algorithm>
#include <vector>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "statistics/capability.h"
#include "statistics/control_limits.h"
#include "statistics/standard_deviation.h"

namespace spc {
namespace {

bool IsWritten(const ShortTermData& data, int sample_no) {
  return std::ranges::binary_search(data.samples, sample_no, {}, &WrittenSample::sample_no);
}

// Positions of the readings of written samples, the newest sample first and the readings of one
// sample in ascending order.
std::vector<size_t> WrittenNewestFirst(const ShortTermData& data) {
  // Sample numbers 1, 1, 2, 2, 3 with sample 2 unwritten give the positions 4, 0, 1. Positions of
  // missing readings are included.
  std::vector<size_t> positions;
  size_t end = data.readings.size();
  while (end > 0) {
    size_t begin = end - 1;
    const int sample_no = data.reading_sample_nos[begin];
    while (begin > 0 && data.reading_sample_nos[begin - 1] == sample_no) --begin;
    if (IsWritten(data, sample_no)) {
      for (size_t at = begin; at < end; ++at) positions.push_back(at);
    }
    end = begin;
  }
  return positions;
}

// The readings of the written samples from `from_sample_no` on, in the order they were read.
std::vector<double> WrittenReadingsFrom(const ShortTermData& data, int from_sample_no) {
  std::vector<double> values;
  for (size_t at = 0; at < data.readings.size(); ++at) {
    const int sample_no = data.reading_sample_nos[at];
    if (sample_no >= from_sample_no && data.readings[at] && IsWritten(data, sample_no)) {
      values.push_back(*data.readings[at]);
    }
  }
  return values;
}

// The mean range of the window; samples of one reading have none, and take the mean moving range
// of the window's readings, the pending one last.
double RBarOf(const ShortTermData& data, const SampleAverages& averages, int from_sample_no,
              std::optional<CompletedSample> pending) {
  if (data.sample_size != 1) return averages.r_bar;
  std::vector<double> readings = WrittenReadingsFrom(data, from_sample_no);
  // With one reading to a sample the pending mean is that reading; it goes last because a moving
  // range compares neighbours in the order they were read.
  if (pending) readings.push_back(pending->mean);
  return MeanMovingRange(readings);
}

SampleSums SamplesFrom(const ShortTermData& data, int from_sample_no) {
  SampleSums sums;
  for (const WrittenSample& sample : data.samples) {
    if (sample.sample_no >= from_sample_no) sums.Add(sample.mean, sample.range, std::nullopt);
  }
  return sums;
}

double Centred(const Tolerance& tolerance, double centre, double sigma, int precision) {
  return RoundTo(CapabilityOf(tolerance, centre, sigma).centred, precision);
}

}  // namespace

QString ShortTermIndex::Text() const {
  return GeneralText(index) + "[" + QString::number(window) + "]";
}

ShortTermIndex PpkForLastSpecifiedReadings(const ShortTermData& data, int window) {
  const int p = data.precision;
  std::vector<double> values;
  size_t in_progress_rows = 0;
  for (size_t at = 0; at < data.readings.size(); ++at) {
    const int sample_no = data.reading_sample_nos[at];
    // Once the sample in progress has a row, the walk over written samples below takes it up, so
    // counting it here too would take it twice.
    if (sample_no != data.sample_in_progress || IsWritten(data, sample_no)) continue;
    ++in_progress_rows;
    if (data.readings[at]) values.push_back(*data.readings[at]);
  }
  // Of a sample in progress beyond the window, only its last readings count.
  const auto wanted = static_cast<size_t>(std::max(window, 0));
  if (values.size() > wanted) values.erase(values.begin(), values.end() - wanted);
  double in_progress_mean = 0;
  const bool has_in_progress = !values.empty();
  if (has_in_progress) {
    double sum = 0;
    for (const double value : values) sum += value;
    in_progress_mean = RoundTo(RoundTo(sum, p) / static_cast<double>(values.size()), p);
  }

  double mean = in_progress_mean;
  // Skipped when the sample in progress has more rows than the window; its own rounded mean is
  // then the centre.
  if (in_progress_rows <= wanted) {
    // Stays 0 when the written readings run out first, which makes SamplesFrom() take all samples.
    int oldest = 0;
    for (const size_t at : WrittenNewestFirst(data)) {
      if (values.size() >= wanted) {
        oldest = data.reading_sample_nos[at];
        break;
      }
      if (data.readings[at]) values.push_back(*data.readings[at]);
      if (values.size() == wanted) {
        oldest = data.reading_sample_nos[at];
        break;
      }
    }
    // The centre weighs whole samples, sigma only the readings collected. With a window of 5, two
    // readings in progress and samples 7 and 8 of two readings each, the walk takes both of 8 and
    // one of 7; the centre averages the means of 7, 8 and the sample in progress.
    SampleSums sums = SamplesFrom(data, oldest);
    if (has_in_progress) sums.Add(in_progress_mean, std::nullopt, std::nullopt);
    mean = RoundTo(AveragesOf(sums).value_or(SampleAverages{}).x_double_bar, p);
  }
  const double sigma = RoundTo(StandardDeviation(values), p);
  return {Centred(data.tolerance, mean, sigma, p), window, 0};
}

std::optional<ShortTermIndex> CpkForLastSpecifiedSamples(const ShortTermData& data,
                                                         std::optional<CompletedSample> pending,
                                                         int window) {
  const int p = data.precision;
  const auto written = WrittenNewestFirst(data);
  if (written.empty()) return std::nullopt;
  const int wanted = window * data.sample_size;
  // A pending sample fills its share of the window: 25 samples of 5 need 125 readings, or 120
  // written ones beside a pending sample.
  const int held = pending ? data.sample_size : 0;
  int from_sample_no = 0;
  if (static_cast<int>(written.size()) >= wanted - held) {
    // The reading that fills the window marks its oldest sample.
    const int filling = std::clamp(wanted - held, 1, static_cast<int>(written.size()));
    // filling is at least 1, so the index stays valid even when the pending sample alone fills the
    // window and wanted - held is 0.
    from_sample_no = data.reading_sample_nos[written[filling - 1]];
  }
  SampleSums sums = SamplesFrom(data, from_sample_no);
  if (pending) sums.Add(RoundTo(pending->mean, p), pending->range, std::nullopt);
  const SampleAverages averages = AveragesOf(sums).value_or(SampleAverages{});
  const double x_double_bar = RoundTo(averages.x_double_bar, p);
  const double r_bar = RoundTo(RBarOf(data, averages, from_sample_no, pending), p);
  // With precision 3, an R-bar of 0.5 and a d2 of 2.326 give 0.21496, which enters the index as
  // 0.215.
  const std::optional<double> sigma = SigmaFromRanges(r_bar, data.d2);
  if (!sigma) return std::nullopt;
  Tolerance tolerance = data.tolerance;
  // An indicator that names no side takes the lower limit; without a limit there is no index.
  if (tolerance.sides == Sides::kUnknown) tolerance.sides = Sides::kLowerOnly;
  return ShortTermIndex{Centred(tolerance, x_double_bar, RoundTo(*sigma, p), p), window,
                        from_sample_no};
}

}  // namespace spc
