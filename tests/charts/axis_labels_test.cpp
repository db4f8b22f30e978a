#include "charts/common/axis_labels.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr double kValueWidth = kValueCharacters * kDigitTwips;

TEST(AxisLabelsTest, ChartsOfFiftyRecordsOrAFilterLabelEveryPoint) {
  // Fifty records give an interval of 2.5, which goes to the even 2: every point is labelled.
  EXPECT_THAT(LabelledSlots(50, {.count = 50}), SizeIs(50));
  // A filter labels every point of its window.
  EXPECT_THAT(LabelledSlots(60, {.skip = 50, .count = 10, .filter_count = 10}), SizeIs(10));
}

TEST(AxisLabelsTest, LabelsStandUprightOnFewerSlotsWhenTheStripIsShort) {
  const PointWindow window{.count = 10};
  const LabelPlan roomy = PlanLabels(10, window, 300, 600, kValueWidth);
  EXPECT_FALSE(roomy.upright);
  EXPECT_THAT(roomy.slots, SizeIs(10));
  const LabelPlan short_strip = PlanLabels(10, window, 300, 400, kValueWidth);
  EXPECT_TRUE(short_strip.upright);
  EXPECT_THAT(short_strip.slots, ElementsAre(0, 2, 4, 6, 8));
  const LabelPlan narrow = PlanLabels(10, window, 120, 600, kValueWidth);
  EXPECT_TRUE(narrow.upright);
  EXPECT_THAT(narrow.slots, ElementsAre(0, 5));
}

}  // namespace
}  // namespace spc
