#include "control/grid_pager.h"

#include <gtest/gtest.h>

namespace spc {
namespace {

struct PageCase {
  int found, start;
  PageRequest request;
  int new_start;
  bool page_end;
  std::optional<bool> previous_enabled, next_enabled;
};

TEST(TurnPageTest, MovesByWholePagesAndStopsAtEitherEnd) {
  constexpr auto kPrevious = PageRequest::kPrevious;
  constexpr auto kNext = PageRequest::kNext;
  constexpr auto kNone = PageRequest::kNone;
  const PageCase cases[] = {
      {12, 0, kNext, 0, false, {}, {}},          // Everything fits on one page.
      {30, 7, kNone, 10, false, true, false},    // Without a request, the newest page.
      {45, 25, kPrevious, 5, false, {}, {}},     // One page back.
      {45, 5, kPrevious, 0, true, false, true},  // A start that is no page away: the first.
      {30, 10, kPrevious, 0, true, false, true}, {45, 0, kNext, 20, false, {}, {}},
      {45, 20, kNext, 25, true, true, false},  // What is left fits: the last page.
      {30, 10, kNext, 10, true, true, false},
  };
  for (const PageCase& c : cases) {
    const PageStep step = TurnPage(c.found, 20, c.start, c.request);
    SCOPED_TRACE(testing::Message() << c.found << " from " << c.start);
    EXPECT_EQ(step.start, c.new_start);
    EXPECT_EQ(step.page_end, c.page_end);
    EXPECT_EQ(step.previous_enabled, c.previous_enabled);
    EXPECT_EQ(step.next_enabled, c.next_enabled);
  }
}

}  // namespace
}  // namespace spc
