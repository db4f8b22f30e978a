/*
 * Checks that the number of classes steps from 7 to 10, 12 and 20 at 50, 100 and 250 readings,
 * testing both sides of each step.
 */
#include "statistics/histogram_classes.h"

#include <gtest/gtest.h>

namespace spc {
namespace {

TEST(HistogramClassesTest, ClassCountGrowsWithTheReadings) {
  const std::pair<std::int64_t, int> cases[] = {{0, 7},    {49, 7},   {50, 10},  {99, 10},
                                                {100, 12}, {249, 12}, {250, 20}, {100000, 20}};
  for (const auto& [readings, classes] : cases)
    EXPECT_EQ(ClassCountFor(readings), classes) << readings;
}

}  // namespace
}  // namespace spc
