/*
 * Decides which samples and readings count, and works out their means, ranges and deviations. One
 * path asks the database, where CountedSampleNos and InCountedSamples build the conditions that
 * the reading queries share. The other, LoadedCountedFigures, applies its rule to a parameter
 * already in memory. Both give CountedFigures, whose samples SumsOf and LimitAverages then reduce
 * to sums and averages. Sample windows leave out their lower end and include their upper one.
 */
#include "recalculation/counted_data.h"

#include <algorithm>
#include <limits>

#include "shared/dialect.h"
#include "shared/query.h"
#include "limits/sample_queries.h"

namespace spc {
namespace {

// The numbers of the samples that count, or of the first `first` of them.
Sql CountedSampleNos(const ParameterKey& key, std::optional<int> first) {
  const Sql samples = Sql("from {} js where {} and {}", key.Table(JobTable::kSample),
                          key.Condition("js"), NotHomogenised("js"));
  if (!first) return Sql("select js.SampleNo {}", samples);
  // The order makes "first" mean the lowest sample numbers.
  return SelectFirst(*first, Sql("js.SampleNo"), Sql("{} order by js.SampleNo", samples));
}

// The readings of the open sample have no sample row to be counted by.
Sql InCountedSamples(const ParameterKey& key, const CountedSamples& samples) {
  Sql counted = Sql("SampleNo in ({})", CountedSampleNos(key, samples.first));
  if (const std::optional<SampleWindow>& window = samples.window) {
    // A window returns here, so readings without a sample row stay out whatever `open` says.
    return Sql("{} and SampleNo > {} and SampleNo <= {}", counted, window->after, window->last);
  }
  if (samples.open == OpenSample::kLeftOut || samples.first) return counted;
  // The inner select takes all sample rows, homogenised ones too. Otherwise the readings of a
  // homogenised sample would pass as those of the open one.
  return Sql("({} or SampleNo not in (select SampleNo from {} where {}))", counted,
             key.Table(JobTable::kSample), key.Condition());
}

CountedSample SampleOf(int sample_no, const std::vector<double>& readings) {
  const ReadingFigures figures = FiguresOfReadings(readings);
  return {sample_no, figures.mean, figures.range, figures.deviation,
          static_cast<int>(readings.size())};
}

}  // namespace

Sql CountedReadingRows(const ParameterKey& key, const CountedSamples& samples) {
  return Sql("from {} where {} and {} and {}", key.Table(JobTable::kReading), key.Condition(),
             NotHomogenised(), InCountedSamples(key, samples));
}

std::vector<double> ReadingsThatCount(const ParameterKey& key, const CountedSamples& samples) {
  std::vector<double> readings;
  ForEachRow(
      Sql("select Reading {} order by SampleNo, ReadingSerialNo", CountedReadingRows(key, samples)),
      [&](const Row& row) {
        // A reading without a value is skipped, not taken as 0.
        if (const auto reading = row[0].OptionalNumber()) readings.push_back(*reading);
      });
  return readings;
}

CountedFigures ReadCountedFigures(const ParameterKey& key) {
  CountedFigures counted;
  // The order keeps the readings of one sample together.
  ForEachSampleReadings(Sql("select SampleNo, Reading {} order by SampleNo, ReadingSerialNo",
                            CountedReadingRows(key, {})),
                        [&](int sample_no, const std::vector<double>& readings) {
                          counted.spread.insert(counted.spread.end(), readings.begin(),
                                                readings.end());
                          counted.samples.push_back(SampleOf(sample_no, readings));
                        });
  return counted;
}

// The given readings stand in for those loaded under `sample_no`, and come last whatever its
// number. With sample numbers 1, 1, 2 and `sample_no` 2, sample 1 is taken from the record and
// sample 2 from `readings`.
CountedFigures LoadedCountedFigures(const ParameterRecord& parameter, int sample_no,
                                    const std::vector<double>& readings) {
  CountedFigures counted;
  counted.spread.reserve(parameter.Readings.size() + readings.size());
  // Only a sample whose row counts: not one left out, nor one that another system left without
  // its row.
  const auto has_counted_row = [&](int number) {
    // The binary search needs SampleDetails sorted by SampleNo.
    return std::ranges::binary_search(parameter.SampleDetails, number, {},
                                      &SampleDetailRecord::SampleNo);
  };
  std::vector<double> sample;
  const auto close = [&](int number) {
    // A sample that does not count, or has no values, leaves nothing here and so gets no entry.
    if (sample.empty()) return;
    counted.samples.push_back(SampleOf(number, sample));
    sample.clear();
  };
  bool counts = false;
  for (size_t i = 0; i < parameter.Readings.size(); ++i) {
    const int number = parameter.SampleNos[i];
    // Readings and SampleNos run in parallel, and a change of number ends a sample. The readings
    // of one sample must therefore be adjacent, or it would get several entries.
    if (i == 0 || parameter.SampleNos[i - 1] != number) {
      if (i > 0) close(parameter.SampleNos[i - 1]);
      counts = number != sample_no && has_counted_row(number);
    }
    if (!counts || !parameter.Readings[i]) continue;
    counted.spread.push_back(*parameter.Readings[i]);
    sample.push_back(*parameter.Readings[i]);
  }
  // No change of number follows the last sample, so it is closed here.
  if (!parameter.SampleNos.empty()) close(parameter.SampleNos.back());
  counted.spread.insert(counted.spread.end(), readings.begin(), readings.end());
  if (!readings.empty()) counted.samples.push_back(SampleOf(sample_no, readings));
  return counted;
}

SampleSums SumsOf(const std::vector<CountedSample>& samples, std::optional<SampleWindow> window) {
  SampleSums sums;
  for (const CountedSample& sample : samples) {
    if (window && (sample.sample_no <= window->after || sample.sample_no > window->last)) continue;
    sums.Add(sample.mean, sample.range, sample.deviation);
  }
  return sums;
}

namespace {

// Weights each mean by its number of readings: 10 from two readings and 13 from one give 33 / 3 =
// 11, not 11.5. It needs a reading in the window, as it divides by their number; LimitAverages
// calls it only once AveragesOf has given averages.
double MeanOfReadings(const std::vector<CountedSample>& samples, const SampleWindow& window) {
  double total = 0;
  int readings = 0;
  for (const CountedSample& sample : samples) {
    if (!window.Contains(sample.sample_no)) continue;
    total += sample.mean * sample.readings;
    readings += sample.readings;
  }
  return total / readings;
}

}  // namespace

std::optional<SampleAverages> LimitAverages(const std::vector<CountedSample>& samples,
                                            const SampleWindow& window, bool full_inspection) {
  std::optional<SampleAverages> averages = AveragesOf(SumsOf(samples, window));
  // Only the overall mean is replaced; the other averages stay per sample.
  if (averages && full_inspection) averages->x_double_bar = MeanOfReadings(samples, window);
  return averages;
}

// Turns positions among the counted samples into sample numbers. With samples 1, 2, 4, 5 and 7
// counted, positions from 1 to 3 give the window after 1 up to 4, which holds samples 2 and 4.
SampleWindow CountedWindow(const ParameterKey& key, const PositionRange& positions) {
  if (positions.size() <= 0) return {};
  // The highest of the first n samples that count; 0 for none.
  const auto last_of_first = [&](int n) {
    if (n <= 0) return 0;
    return QueryInt(Sql("select max(SampleNo) from ({}) first_samples", CountedSampleNos(key, n)));
  };
  return {last_of_first(positions.begin), last_of_first(positions.end)};
}

SampleSums SumsThatCount(const ParameterKey& key, std::optional<int> first) {
  if (first) return ReadFirstSampleSums(key, *first);
  // The largest int as the end means no upper limit.
  return ReadSampleSums(key, SampleSpan{0, std::numeric_limits<int>::max()});
}

}  // namespace spc
