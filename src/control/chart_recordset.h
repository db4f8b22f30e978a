// The points a chart of the parameter on show is drawn from, built from its loaded records.
//
// Reading rows are numbered 1, 2, ... by position; a median row carries its sample's number. Rows
// beyond the readings that the database holds carry no moving range and no reading identity.
#pragma once

#include <variant>

#include "model/parameter_record.h"
#include "recalculation/stored_readings.h"
#include "charts/common/chart_records.h"
#include "charts/individuals/individual_records.h"

namespace spc {

// The individuals chart has rows of its own; every other chart takes chart records.
using ChartRecordset = std::variant<ChartRecords, IndividualRecords>;

// The readings of the parameter that are not homogenised themselves, with or without a value.
int StoredReadingCount(const StoredReadings& stored);

// "XMR": the readings above their moving ranges.
ChartRecords AppendRstDetail(const ParameterRecord& parameter, int stored_count);
// "MEDN": the medians of the complete samples above their ranges.
ChartRecords AppendRstDetailForMedian(const ParameterRecord& parameter);
// "XCHT": the readings, each with its batch number when those are loaded.
IndividualRecords AppendRstDetailForXChart(const ParameterRecord& parameter, int stored_count);
// "PRECT": the same readings as chart records, each with its sample as SampleNo1.
ChartRecords PreControlRecordsOf(const IndividualRecords& readings);

}  // namespace spc
