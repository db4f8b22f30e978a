// A chart-data fetch for the job keys, station, flags and period that an engine holds.
#pragma once

#include <QString>

#include "engine/chart_engine_state.h"
#include "charttables/chart_data_fetch.h"

namespace spc {

FetchRequest ChartFetchRequest(const ChartEngineState& state, FetchKind kind,
                               int chart_serial_number, const QString& chart_code,
                               const QString& part_para_code);

}  // namespace spc
