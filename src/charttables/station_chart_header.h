// The header row of a chart in the station's tables, read back for drawing: whether it is there,
// its first row, and the texts and job parameter it names.
#pragma once

#include <QString>

#include <optional>

#include "platform/database/row.h"
#include "shared/sql.h"
#include "engine/chart_engine_state.h"

namespace spc {

// A header or detail table and the chart's rows in it.
struct StationChart {
  SqlName table;
  int serial = 0;
  QString station;
};

// Whether the station holds a header row of the chart for this parameter.
bool HasStationHeader(const StationChart& header, const QString& part_para_code);

// The first header row of the chart on the station, whatever its parameter. `with_unit` adds the
// unit's code as UomCode and passes over a header whose unit description names no unit.
std::optional<Record> FirstStationHeader(const StationChart& header, bool with_unit);

// Takes over the job's keys and the texts that name the chart, then the part's name, so that the
// name always belongs to the header's part.
void TakeHeaderTexts(ChartEngineState& state, const Row& header);

// What the chart's job parameter says of its numbers.
struct ChartParameter {
  int precision = 0;  // The stored PrecisionInd plus 1.
  QString one_side;
  std::optional<double> abs_nominal;
};

// The job parameter of the header's keys and the engine's job, from the history tables when the
// chart or the calling form is of an archived job. None when there is no such row.
std::optional<ChartParameter> ReadChartParameter(const ChartEngineState& state, const Row& header);

}  // namespace spc
