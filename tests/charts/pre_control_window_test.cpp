/*
 * Checks which readings of a long chart get a slot: the setting first, then the newest of the run,
 * with the readings between them skipped as the gap. A second test maps reading numbers to slots.
 */
#include "charts/precontrol/pre_control_window.h"

#include <gtest/gtest.h>

namespace spc {
namespace {

struct WindowCase {
  ChartForm form;
  const char* filter;
  int points;  // NoofChartPoints online, FilterCount on the chart form.
  int setting;
  int records;
  int start, gap, slots, limit;
};

TEST(PreControlWindowTest, ALongChartShowsTheSettingThenTheNewestReadings) {
  const ChartForm online = ChartForm::kOnline;
  const ChartForm chart = ChartForm::kChartForm;
  // Of 40 readings the newest 20 begin after reading 20, so the gap is 20 - 5 = 15 and 40 - 15 =
  // 25 slots remain. With 24 readings, 24 - 20 = 4 falls inside the setting, so the start stays at
  // 5 and nothing is skipped.
  const WindowCase cases[] = {
      {online, "", 20, 5, 40, 20, 15, 25, 20},
      {online, "", 20, 5, 24, 5, 0, 24, 20},
      // Without points or setting nothing gets a slot.
      {online, "", 0, 0, 3, 3, 3, 0, 0},
      {chart, "L", 10, 5, 40, 30, 25, 15, 10},
      {chart, "A", 0, 5, 12, 5, 0, 12, 12},
      // The first readings get five slots more than they fill.
      {chart, "F", 10, 5, 20, 5, 0, 15, 10},
      {chart, "F", 10, 5, 14, 5, 0, 14, 10},
      {chart, "F", 10, 5, 8, 5, 0, 8, 10},
      {chart, "X", 10, 5, 8, 0, 0, 8, 0},
  };
  for (const WindowCase& c : cases) {
    // Both counts get the same number, as the form decides which of them applies.
    ChartWindow request{.NoofChartPoints = c.points, .FilterCount = c.points};
    request.DisplayFilter = c.filter;
    const PreControlWindow window = PreControlWindowFor(c.records, c.setting, c.form, request);
    EXPECT_EQ(window.start, c.start) << c.filter << c.records;
    EXPECT_EQ(window.gap, c.gap) << c.filter << c.records;
    EXPECT_EQ(window.slots, c.slots) << c.filter << c.records;
    EXPECT_EQ(window.point_limit, c.limit) << c.filter << c.records;
  }
}

TEST(PreControlWindowTest, RunReadingsStandAfterTheSettingAcrossTheGap) {
  const PreControlWindow window =
      PreControlWindowFor(50, 5, ChartForm::kOnline, {.NoofChartPoints = 30});
  EXPECT_FALSE(window.InRun(5));
  EXPECT_FALSE(window.InRun(20));
  EXPECT_TRUE(window.InRun(21));
  EXPECT_TRUE(window.InRun(50));
  EXPECT_EQ(window.SlotOf(5), 4);
  // Readings count from 1 and slots from 0: 21 - 1 - 15 = 5.
  EXPECT_EQ(window.SlotOf(21), 5);
  EXPECT_EQ(window.SlotOf(50), 34);
}

}  // namespace
}  // namespace spc
