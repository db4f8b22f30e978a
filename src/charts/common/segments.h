// The line from one point to the next: black inside the limits, red where it runs beyond them.
#pragma once

#include <QPointF>

#include <optional>
#include <vector>

#include "charts/common/band_clamp.h"

namespace spc {

enum class Ink { kBlack, kRed };

struct InkedLine {
  QPointF from;
  QPointF to;
  Ink ink = Ink::kBlack;

  bool operator==(const InkedLine&) const = default;
};

struct ChartPoint {
  QPointF at;
  Side side = Side::kInside;
};

// Where the unbounded line through a1 and a2 crosses the one through b1 and b2, in single
// precision; nothing for parallel lines.
std::optional<QPointF> FindLineIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2);

// `ucl_y` and `lcl_y` are the heights of the drawn limit lines. A segment that comes back from
// beyond a limit is black over its whole length; one that goes out is cut where it crosses.
std::vector<InkedLine> SegmentBetween(const ChartPoint& previous, const ChartPoint& current,
                                      double ucl_y, double lcl_y);

}  // namespace spc
