// The reading dates and times of the points a chart slot plots, read back out of the labels that
// the drawers gave the points.
#pragma once

#include <QString>

#include <vector>

#include "engine/hover_table.h"

namespace spc {

struct PointTimeOptions {
  bool fixed_columns = false;   // CustomerLogFolder: the point charts' labels set in columns.
  bool time_line_ends = false;  // QuenbyCommonFile or ComponentNoo: a line follows the time.
};

struct PointTimes {
  std::vector<QString> dates;
  std::vector<QString> times;
};

// A date and a time for each position of `slot`, and an empty spare at the end. A point without a
// label has empty texts, and so has every point of a chart whose labels carry no date, such as
// the histogram. `chart_code` is compared in any letter case.
PointTimes PointTimesOf(const HoverSlot& slot, const QString& chart_code,
                        const PointTimeOptions& options);

}  // namespace spc
