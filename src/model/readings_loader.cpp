#include "model/readings_loader.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "platform/rounding.h"
#include "statistics/control_limits.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "model/repeated_texts.h"

namespace spc {
namespace {

void ClearReadings(ParameterRecord& parameter) {
  parameter.Readings.clear();
  parameter.ReadingDates.clear();
  parameter.ReadingTimes.clear();
  parameter.MovingRanges.clear();
  parameter.ReadingSerialNos.clear();
  parameter.SampleNos.clear();
  parameter.BatchNos.clear();
  parameter.XBarSums = 0;
  parameter.MRSums = 0;
}

// Room for `readings` and for those of the samples that the station will take next, so that the
// arrays do not double, and hold three times the job for a moment, at the first new reading.
size_t RoomFor(size_t readings) { return readings + readings / 16 + 256; }

template <typename... Arrays>
void ReserveEach(size_t room, Arrays&... arrays) {
  (arrays.reserve(room), ...);
}

// Room for the readings that the sample numbers promise, so that the arrays grow once. A promise
// that the readings do not keep is given back by Fit.
void Reserve(ParameterRecord& parameter, bool batch_numbers) {
  const size_t room = RoomFor(static_cast<size_t>(std::max(0, parameter.SampleSize)) *
                                  std::max(0, parameter.SampleCount) +
                              std::max(0, parameter.LastReadingSerialNo));
  ReserveEach(room, parameter.Readings, parameter.ReadingDates, parameter.ReadingTimes,
              parameter.MovingRanges, parameter.ReadingSerialNos, parameter.SampleNos);
  if (batch_numbers) parameter.BatchNos.reserve(room);
}

template <typename... Arrays>
void FitEach(size_t room, Arrays&... arrays) {
  ((arrays.capacity() > room ? (arrays.shrink_to_fit(), arrays.reserve(room)) : void()), ...);
}

void Fit(ParameterRecord& parameter) {
  const size_t room = RoomFor(parameter.Readings.size());
  if (parameter.Readings.capacity() <= room) return;
  FitEach(room, parameter.Readings, parameter.ReadingDates, parameter.ReadingTimes,
          parameter.MovingRanges, parameter.ReadingSerialNos, parameter.SampleNos,
          parameter.BatchNos);
}

// The samples that their rows leave out, in order: few, so that their readings are left out here
// rather than by a test in the statement on every reading.
std::vector<int> SamplesLeftOut(const ParameterKey& key) {
  return Query(Sql("select SampleNo from {} where {} and {} order by SampleNo",
                   key.Table(JobTable::kSample), key.Condition(), Homogenised()),
               [](const Row& row) { return row[0].Int(); });
}

// Also gives every reading, homogenised ones too, to `every` when there is one.
void ReadReadings(const ParameterKey& key, ParameterRecord& parameter,
                  std::vector<StoredReading>* every) {
  const bool batch_numbers = Globals().QuenbyCommonFile || Globals().ComponentNoo;
  ClearReadings(parameter);
  Reserve(parameter, batch_numbers);
  if (every != nullptr) every->reserve(parameter.Readings.capacity());
  std::optional<double> previous;
  RepeatedDate date;
  RepeatedTime time;
  // The batch number lies at the far end of the row, where reading it costs time.
  const SqlName batch_column = batch_numbers ? SqlName(", JR.BatchNo") : SqlName("");
  const std::vector<int> left_out = SamplesLeftOut(key);
  ForEachRow(
      Sql("select JR.SampleNo, JR.Reading, JR.ReadingDate, JR.ReadingTime, JR.ReadingSerialNo, "
          "case when {} then 1 else 0 end{} from {} JR where {} order by JR.SampleNo, "
          "JR.ReadingSerialNo",
          NotHomogenised("JR"), batch_column, key.Table(JobTable::kReading), key.Condition("JR")),
      [&](const Row& row) {
        const Field value = row[1];
        const bool kept = row[5].Int() == 1 && !std::ranges::binary_search(left_out, row[0].Int());
        if (every != nullptr) {
          every->push_back(
              {.SampleNo = row[0].Int(), .Reading = value.OptionalNumber(), .Kept = kept});
        }
        if (!kept) return;
        const std::optional<double> reading = value.MaybeNumber();
        double moving_range = 0;
        if (reading) {
          if (previous) moving_range = std::abs(*reading - *previous);
          previous = reading;
          parameter.XBarSums += *reading;
          parameter.MRSums += moving_range;
        }
        parameter.Readings.push_back(reading);
        parameter.ReadingDates.push_back(date(row[2]));
        parameter.ReadingTimes.push_back(time(row[3]));
        parameter.MovingRanges.push_back(moving_range);
        parameter.ReadingSerialNos.push_back(row[4].Int());
        parameter.SampleNos.push_back(row[0].Int());
        if (batch_numbers) parameter.BatchNos.push_back(row[6].Text());
      });
  Fit(parameter);
}

// Limits from the readings at `first` and the `count` after it. A window without a value changes
// nothing.
void LimitsOver(ParameterRecord& parameter, const ChartConstants& constants, size_t first,
                size_t count) {
  const MovingRangeTotals totals = SumMovingRanges(
      std::span(parameter.Readings).subspan(first, count), ReadingBefore(parameter, first));
  if (totals.count == 0) return;
  const int precision = parameter.PrecisionInd + 1;
  // Divides by the readings, not by their differences: stored limits were computed this way.
  parameter.MRBar = RoundTo(totals.ranges / totals.count, precision);
  const double mean = RoundTo(totals.values / totals.count, precision);
  const MovingRangeLimits limits = MovingRangeLimitsOf(mean, parameter.MRBar, constants);
  const LimitPair individuals = Rounded(limits.individuals, precision);
  const LimitPair moving_range = Rounded(limits.moving_range, precision);
  parameter.UCLx = individuals.upper;
  parameter.LCLx = individuals.lower;
  parameter.UCLmr = moving_range.upper;
  parameter.LCLmr = moving_range.lower;
}

void TakeStoredLimits(ParameterRecord& parameter) {
  parameter.UCLx = parameter.UCLXBar;
  parameter.LCLx = parameter.LCLXBar;
  parameter.UCLmr = parameter.UCLr;
  parameter.LCLmr = parameter.LCLr;
}

}  // namespace

std::optional<double> ReadingBefore(const ParameterRecord& parameter, size_t position) {
  while (position > 0) {
    if (const std::optional<double>& reading = parameter.Readings[--position]) return reading;
  }
  return std::nullopt;
}

void UpdateIndividualsLimits(ParameterRecord& parameter, const ChartConstants& constants) {
  const size_t readings = parameter.Readings.size();
  // Without a sample size there are no samples to take the limits over.
  if (readings == 0 || parameter.SampleSize <= 0) return;
  const size_t size = parameter.SampleSize;
  const size_t complete = readings / size;
  const int block = parameter.RecalcLimitAfterSamples;
  const size_t block_readings = static_cast<size_t>(std::max(block, 0)) * size;

  if (parameter.RepetativeReCalc == "Y" && block >= 1) {
    if (complete == 0) {
      LimitsOver(parameter, constants, 0, readings);
    } else if (complete >= static_cast<size_t>(block)) {
      // The last complete block of samples, counted from the first reading.
      const size_t blocks = complete / block;
      LimitsOver(parameter, constants, (blocks - 1) * block_readings, block_readings);
    } else {
      TakeStoredLimits(parameter);
    }
  } else if (parameter.RepetativeReCalc == "N" && block >= 1 &&
             complete >= static_cast<size_t>(block)) {
    LimitsOver(parameter, constants, 0, block_readings);
  } else if (parameter.RepetativeReCalc == "N" && block >= 0) {
    const MovingRangeTotals totals = SumMovingRanges(parameter.Readings);
    if (totals.count > 0) {
      parameter.MRBar = RoundTo(totals.ranges / totals.count, parameter.PrecisionInd + 1);
    }
    TakeStoredLimits(parameter);
  } else {
    LimitsOver(parameter, constants, 0, readings);
  }
}

std::vector<StoredReading> GetReadings(std::vector<JobRecord>& jobs, bool history) {
  std::vector<StoredReading> first;
  Reporting("GetReadings()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        std::vector<StoredReading>* every =
            &parameter == &jobs.front().Parameters.front() ? &first : nullptr;
        ReadReadings({job.JobSerialNo, parameter.PartParaCode, history}, parameter, every);
        UpdateIndividualsLimits(parameter, FetchStatsConstants(parameter.SampleSize));
      }
    }
  });
  return first;
}

}  // namespace spc
