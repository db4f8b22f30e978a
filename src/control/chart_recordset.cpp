/*
 * Copies a parameter's loaded lists, position by position, into the rows that a chart is drawn
 * from. For reading rows the caller passes the number of stored readings, and rows past it keep
 * their value, date and time but no identity. The readings list sets the number of rows; for
 * medians it is the shorter of two lists.
 */
#include "control/chart_recordset.h"

#include <algorithm>

namespace spc {

int StoredReadingCount(const StoredReadings& stored) {
  return static_cast<int>(
      std::ranges::count_if(stored.readings, [](const StoredReading& r) { return r.Kept; }));
}

ChartRecords AppendRstDetail(const ParameterRecord& parameter, int stored_count) {
  ChartRecords rows;
  const int count = static_cast<int>(parameter.Readings.size());
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Dates and times must cover every reading, since at() throws std::out_of_range on a shorter
    // list.
    ChartRecord& row = rows.emplace_back(ChartRecord{.SampleNo = i + 1,
                                                     .upper = parameter.Readings[i],
                                                     .date = parameter.ReadingDates.at(i),
                                                     .time = parameter.ReadingTimes.at(i)});
    // Example: with 10 readings and a stored count of 8, rows 1 to 8 get their serial and sample
    // numbers, and rows 9 and 10 leave them unset.
    if (i < stored_count) {
      // A row without a value has no moving range either.
      if (row.upper) row.lower = parameter.MovingRanges.at(i);
      row.ReadingSerialNo = parameter.ReadingSerialNos.at(i);
      row.SampleNo1 = parameter.SampleNos.at(i);
    }
  }
  return rows;
}

ChartRecords AppendRstDetailForMedian(const ParameterRecord& parameter) {
  // A sample being filled has no median yet: it gets no row.
  const size_t count = std::min(parameter.Medians.size(), parameter.SampleDetails.size());
  // Example: 5 samples with 4 medians give 4 rows. Medians and samples are paired by position, so
  // both lists must run in the same order.
  ChartRecords rows;
  rows.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const SampleDetailRecord& sample = parameter.SampleDetails[i];
    rows.push_back({.SampleNo = sample.SampleNo,
                    .upper = parameter.Medians[i],
                    .lower = sample.SampleRange,
                    .date = sample.SampleDate,
                    .time = sample.SampleTime});
  }
  return rows;
}

IndividualRecords AppendRstDetailForXChart(const ParameterRecord& parameter, int stored_count) {
  IndividualRecords rows;
  const int count = static_cast<int>(parameter.Readings.size());
  // The batch numbers are loaded only with the batch-number options, and then for every reading.
  const bool batches = parameter.BatchNos.size() == parameter.Readings.size();
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    IndividualRecord& row =
        rows.emplace_back(IndividualRecord{.ReadingNo = i + 1,
                                           .value = parameter.Readings[i],
                                           .date = parameter.ReadingDates.at(i),
                                           .time = parameter.ReadingTimes.at(i)});
    if (i < stored_count) {
      row.SampleNo = parameter.SampleNos.at(i);
      row.ReadingSerialNo = parameter.ReadingSerialNos.at(i);
    }
    // When the lengths differ, as with an empty list beside loaded readings, BatchNo stays unset
    // in every row instead of being paired with the wrong reading.
    if (batches) row.BatchNo = parameter.BatchNos[i];
  }
  return rows;
}

// The reading's position becomes SampleNo and its real sample goes to SampleNo1; lower is left
// unset, as these rows have no moving range.
ChartRecords PreControlRecordsOf(const IndividualRecords& readings) {
  ChartRecords rows;
  rows.reserve(readings.size());
  for (const IndividualRecord& reading : readings) {
    rows.push_back({.SampleNo = reading.ReadingNo,
                    .upper = reading.value,
                    .date = reading.date,
                    .time = reading.time,
                    .ReadingSerialNo = reading.ReadingSerialNo,
                    .SampleNo1 = reading.SampleNo});
  }
  return rows;
}

}  // namespace spc
