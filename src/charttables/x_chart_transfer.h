// Writes the individuals chart's tables, which also hold the capability trends.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// The columns of a reading as the chart's detail row: ReadingNo, ChartSerialNumber, XValue,
// SampleDateTime, StationNo, BatchNo, RollNo and SampleNo.
Sql IndividualColumns(const ChartFetch& fetch);

// "from ... where ..." of the chart's readings, unordered: those of the source that count.
Sql IndividualReadings(const ChartFetch& fetch);

// The moment of a reading of IndividualReadings.
Sql ReadingMoment();

// Adds the chart's header with the mean of its points and the stored control limits.
void WriteXHeader(const ChartFetch& fetch, double mean);

// Copies the readings into the detail table in one statement, then adds the header with the mean
// of the station's points and the stored control limits, all or nothing. Without a point there
// is no header.
void TransferXChartData(const ChartFetch& fetch);

}  // namespace spc
