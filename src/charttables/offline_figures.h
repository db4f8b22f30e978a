// The offline chart form's table of parameter figures, as the charts of the station tables list
// their parameter in it.
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <vector>

#include "statistics/standard_deviation.h"
#include "engine/chart_engine_state.h"

namespace spc {

// The sample deviation of the points that have a value, as a chart of readings lists it.
template <typename Point>
double PointDeviation(std::span<const Point> points, std::optional<double> Point::*value) {
  std::vector<double> values;
  for (const Point& point : points) {
    if (point.*value) values.push_back(*(point.*value));
  }
  return StandardDeviation(values);
}

// A parameter listed there takes its sigma back; another is listed with the figures in hand,
// before a new empty last element.
void ListOfflineFigures(ChartEngineState& state, const QString& part_para_code);

}  // namespace spc
