// Writes the individuals chart's tables, which also hold the capability trends.
#pragma once

#include "charttables/chart_fetch.h"

namespace spc {

// The readings of the chart in `source`, unordered, each as the detail row of the chart: ReadingNo,
// ChartSerialNumber, XValue, SampleDateTime, StationNo, BatchNo, RollNo and SampleNo. A whole
// history job, and sampling inspection, take the readings of samples that are not homogenised; 100
// % inspection takes every reading of the job or window. A windowed source under sampling also
// wants the sample inside the window.
Sql IndividualReadings(const ChartFetch& fetch, const ChartSource& source);

// Copies the readings into the detail table in one statement, then adds the header with the mean
// of the station's points and the stored control limits, all or nothing. Without a point there
// is no header.
void TransferXChartData(const ChartFetch& fetch);

}  // namespace spc
