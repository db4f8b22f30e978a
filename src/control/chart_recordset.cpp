#include "control/chart_recordset.h"

#include <algorithm>

namespace spc {
namespace {

// One row per loaded reading; the first `stored_count` also carry `with_identity`'s fields.
template <typename Identity>
ChartRecords ReadingRows(const ParameterRecord& parameter, int stored_count,
                         Identity with_identity) {
  ChartRecords rows;
  const int count = static_cast<int>(parameter.Readings.size());
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    ChartRecord& row = rows.emplace_back(ChartRecord{.SampleNo = i + 1,
                                                     .upper = parameter.Readings[i],
                                                     .date = parameter.ReadingDates[i],
                                                     .time = parameter.ReadingTimes[i]});
    if (i < stored_count) {
      row.ReadingSerialNo = parameter.ReadingSerialNos[i];
      row.SampleNo1 = parameter.SampleNos[i];
      with_identity(row, i);
    }
  }
  return rows;
}

}  // namespace

int StoredReadingCount(const StoredReadings& stored) {
  return static_cast<int>(
      std::ranges::count_if(stored.readings, [](const StoredReading& r) { return r.Kept; }));
}

ChartRecords AppendRstDetail(const ParameterRecord& parameter, int stored_count) {
  return ReadingRows(parameter, stored_count,
                     [&](ChartRecord& row, int i) { row.lower = parameter.MovingRanges[i]; });
}

ChartRecords AppendRstDetailForMedian(const ParameterRecord& parameter) {
  // A sample being filled has no median yet: it gets no row.
  const size_t count = std::min(parameter.Medians.size(), parameter.SampleDetails.size());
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

ChartRecords AppendRstDetailForXChart(const ParameterRecord& parameter, int stored_count) {
  ChartRecords rows = ReadingRows(parameter, stored_count, [](ChartRecord&, int) {});
  // The batch numbers are loaded only with the batch-number options, and then for every reading.
  for (size_t i = 0; i < parameter.BatchNos.size() && i < rows.size(); ++i) {
    rows[i].BatchNo = parameter.BatchNos[i];
  }
  return rows;
}

}  // namespace spc
