/*
 * Checks the geometry of chart lines near the control limits. Values beyond a limit are pulled to
 * a fixed place just outside it, and the line between two points is cut where it leaves the
 * limits, the outer part in red. Screen y grows downwards, so above the upper limit means a
 * smaller y.
 */
#include "charts/common/segments.h"

#include <gmock/gmock.h>

#include "charts/common/band_clamp.h"

namespace spc {
namespace {

using testing::ElementsAre;

// Crossings are found in single precision.
MATCHER_P3(Inked, from, to, ink, "") {
  const auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 1e-3; };
  return near(arg.from, from) && near(arg.to, to) && arg.ink == ink;
}

TEST(BandClampTest, PointsBeyondALimitLieHalfAZoneStepOutside) {
  // The arguments are value, upper and lower limit. A zone step is (10 - 4) / 6 = 1, so half of
  // one gives 10.5 above and 3.5 below, however far out the value lies.
  EXPECT_EQ(ClampToLimits(10.01, 10, 4).plotted, 10.5);
  EXPECT_EQ(ClampToLimits(500, 10, 4).plotted, 10.5);
  EXPECT_EQ(ClampToLimits(-3, 10, 4).plotted, 3.5);
  EXPECT_EQ(ClampToLimits(-3, 10, 4).side, Side::kBelow);
  EXPECT_EQ(ClampToLimits(10, 10, 4).side, Side::kInside);
  EXPECT_EQ(ClampToLimits(4, 10, 4).side, Side::kInside);
}

TEST(SegmentsTest, FindLineIntersectionCrossesUnboundedLines) {
  EXPECT_EQ(FindLineIntersection({0, 0}, {10, 0}, {5, -5}, {5, 5}), QPointF(5, 0));
  // The crossing at x 20 lies past the end of the first line at x 10, and still counts.
  EXPECT_EQ(FindLineIntersection({0, 0}, {10, 0}, {20, -5}, {20, 5}), QPointF(20, 0));
  EXPECT_EQ(FindLineIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}), std::nullopt);
}

// The UCL line at y 100, the LCL line at y 700.
TEST(SegmentsTest, OnlyThePartBeyondALimitIsRed) {
  const ChartPoint inside{{0, 400}, Side::kInside};
  const ChartPoint above{{100, 50}, Side::kAbove};
  const ChartPoint below{{100, 750}, Side::kBelow};
  // The line climbs 350 from y 400 to y 50 and meets the limit after 300 of them, so it is cut at
  // x = 100 * 300 / 350, about 85.7.
  EXPECT_THAT(SegmentBetween(inside, above, 100, 700),
              ElementsAre(Inked(QPointF(0, 400), QPointF(100.0 * 300 / 350, 100), Ink::kBlack),
                          Inked(QPointF(100.0 * 300 / 350, 100), QPointF(100, 50), Ink::kRed)));
  EXPECT_THAT(SegmentBetween(inside, below, 100, 700),
              ElementsAre(Inked(QPointF(0, 400), QPointF(100.0 * 300 / 350, 700), Ink::kBlack),
                          Inked(QPointF(100.0 * 300 / 350, 700), QPointF(100, 750), Ink::kRed)));
  // Coming back inside is black throughout; going from beyond to beyond is red throughout.
  EXPECT_THAT(SegmentBetween({{0, 50}, Side::kAbove}, {{100, 400}, Side::kInside}, 100, 700),
              ElementsAre(InkedLine{{0, 50}, {100, 400}, Ink::kBlack}));
  // The stretch between y 100 and y 700 is not split out. With no crossing to compute, the ends
  // can be compared exactly.
  EXPECT_THAT(SegmentBetween({{0, 50}, Side::kAbove}, below, 100, 700),
              ElementsAre(InkedLine{{0, 50}, {100, 750}, Ink::kRed}));
  EXPECT_THAT(SegmentBetween({{0, 50}, Side::kAbove}, above, 100, 700),
              ElementsAre(InkedLine{{0, 50}, {100, 50}, Ink::kRed}));
}

}  // namespace
}  // namespace spc
