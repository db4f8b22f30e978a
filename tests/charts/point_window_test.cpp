/*
 * Checks which stretch of records a chart plots: how many are skipped, how many are drawn and how
 * many slots the axis gets. Requests start from an online page of a given size, to which tests add
 * paging or the control's own form; the chart form is instead driven by a filter letter and count.
 */
#include "charts/common/point_window.h"

#include <gmock/gmock.h>

namespace spc {
namespace {

WindowRequest Online(int points) { return {.online = true, .NoofChartPoints = points}; }

TEST(PointWindowTest, OnlineShowsTheNewestPageAndRemembersWhereItStarts) {
  const PointWindow page = WindowFor(39, Online(14));
  // The newest page ends at the last record: 39 - 14 = 25 are skipped.
  EXPECT_EQ(page.skip, 25);
  EXPECT_EQ(page.count, 14);
  EXPECT_EQ(page.slots, 14);
  EXPECT_EQ(page.newest_skip, 25);

  const PointWindow few = WindowFor(10, Online(25));
  EXPECT_EQ(few.skip, 0);
  EXPECT_EQ(few.count, 10);
  // All ten records fit on the page, so no start position is remembered.
  EXPECT_EQ(few.newest_skip, std::nullopt);
}

TEST(PointWindowTest, TheControlsOwnFormHasAtLeastFourteenSlotsAndShowsItsWholePage) {
  WindowRequest request = Online(25);
  request.control_chart = true;
  const PointWindow large = WindowFor(39, request);
  EXPECT_EQ(large.skip, 14);
  EXPECT_EQ(large.count, 25);
  EXPECT_EQ(large.slots, 25);

  const PointWindow small = WindowFor(5, request);
  EXPECT_EQ(small.count, 5);
  // Five records would need five slots, but this form does not go below 14, even though the
  // request asks for 25 points.
  EXPECT_EQ(small.slots, 14);
}

TEST(PointWindowTest, PagingTakesTheFirstPageTheLastPageOrTheKeptPosition) {
  struct Case {
    bool remaining, back, next, xmr;
    int skip;
  };
  // With RemainingReadings set, paging back or not at all starts at 0, and paging on takes the
  // last page, 30 - 10 = 20. Without it the kept position counts.
  for (const Case c : {Case{true, true, false, false, 0}, Case{true, false, true, false, 20},
                       Case{true, false, false, false, 0}, Case{false, true, false, false, 7},
                       Case{false, false, true, true, 3}}) {
    WindowRequest request = Online(10);
    request.RemainingReadings = c.remaining;
    request.Navigate = c.back;
    request.NavigateNext = c.next;
    request.pages_readings = c.xmr;
    // The two kept positions differ so that the result tells which was used: 7 normally, 3 when
    // pages_readings is set.
    request.AbsolutePosition = 7;
    request.AbsolutePositionXCHT = 3;
    const PointWindow window = WindowFor(30, request);
    EXPECT_EQ(window.skip, c.skip);
    EXPECT_EQ(window.count, 10);
  }
}

TEST(PointWindowTest, APagedPositionBeyondTheRecordsPlotsWhatIsLeft) {
  WindowRequest request = Online(10);
  request.Navigate = true;
  request.AbsolutePosition = 25;
  const PointWindow window = WindowFor(30, request);
  EXPECT_EQ(window.skip, 25);
  // Only 30 - 25 = 5 records are left, yet the axis keeps its ten slots.
  EXPECT_EQ(window.count, 5);
  EXPECT_EQ(window.slots, 10);
}

TEST(PointWindowTest, TheChartFormFiltersTheFirstOrTheLastSamples) {
  struct Case {
    const char* filter;
    int records, skip, count, filter_count;
  };
  // "L" skips 50 - 20 = 30 records, but with only 8 it skips none and still reports the filter
  // count of 20. An unknown letter such as "X" shows all records, like "A".
  for (const Case c : {Case{"A", 50, 0, 50, 0}, Case{"L", 50, 30, 20, 20}, Case{"F", 50, 0, 20, 20},
                       Case{"L", 8, 0, 8, 20}, Case{"X", 50, 0, 50, 0}}) {
    const PointWindow window =
        WindowFor(c.records, {.chart_form = true, .DisplayFilter = c.filter, .FilterCount = 20});
    EXPECT_EQ(window.skip, c.skip) << c.filter;
    EXPECT_EQ(window.count, c.count) << c.filter;
    EXPECT_EQ(window.filter_count, c.filter_count) << c.filter;
  }
}

}  // namespace
}  // namespace spc
