/*
 * Chooses the ink of the line between two neighbouring points and cuts it at the limit where it
 * leaves the band.
 */
#include "charts/common/segments.h"

#include <cmath>

namespace spc {

std::optional<QPointF> FindLineIntersection(QPointF a1, QPointF a2, QPointF b1, QPointF b2) {
  const auto dx_a = static_cast<float>(a2.x() - a1.x());
  const auto dy_a = static_cast<float>(a2.y() - a1.y());
  const auto dx_b = static_cast<float>(b2.x() - b1.x());
  const auto dy_b = static_cast<float>(b2.y() - b1.y());
  const float denominator = dy_a * dx_b - dx_a * dy_b;
  if (denominator == 0) return std::nullopt;
  // The position along the first line, 0 at a1 and 1 at a2. For a limit at height 50, given as (0,
  // 50) to (1, 50), and points (10, 80) and (20, 40), t is 700 / 40 = 17.5 and the crossing is
  // (17.5, 50).
  const auto t =
      static_cast<float>(((a1.x() - b1.x()) * dy_b + (b1.y() - a1.y()) * dx_b) / denominator);
  if (!std::isfinite(t)) return std::nullopt;
  return QPointF(static_cast<float>(a1.x() + dx_a * t), static_cast<float>(a1.y() + dy_a * t));
}

std::vector<InkedLine> SegmentBetween(const ChartPoint& previous, const ChartPoint& current,
                                      double ucl_y, double lcl_y) {
  const QPointF p = previous.at;
  const QPointF c = current.at;
  // Also red throughout when the points lie beyond opposite limits, although the line then passes
  // through the band.
  if (previous.side != Side::kInside && current.side != Side::kInside) {
    return {{p, c, Ink::kRed}};
  }
  if (current.side == Side::kInside) return {{p, c, Ink::kBlack}};
  // The previous point is inside from here on, so the limit to cut at is the one on the current
  // point's side.
  const double limit_y = current.side == Side::kAbove ? ucl_y : lcl_y;
  const std::optional<QPointF> crossing =
      FindLineIntersection(QPointF(0, limit_y), QPointF(1, limit_y), p, c);
  // Only a chart whose limit lines coincide has no crossing: all of it lies beyond.
  if (!crossing) return {{p, c, Ink::kRed}};
  return {{p, *crossing, Ink::kBlack}, {*crossing, c, Ink::kRed}};
}

}  // namespace spc
