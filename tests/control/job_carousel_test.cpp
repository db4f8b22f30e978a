// The carousel's list, its page buttons and the back-and-forth order of its timer.
#include "control/job_carousel.h"

#include <gmock/gmock.h>

#include "support/printers.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The entries that the timer shows in `steps` steps from the entry on screen.
std::vector<int> AutomaticSteps(JobCarousel& carousel, int steps) {
  std::vector<int> shown;
  // The walk starts from the entry on screen, which is itself not recorded.
  carousel.StartAutomatic();
  for (int i = 0; i < steps; ++i) {
    const std::optional<int> next = carousel.Automatic();
    if (!next) break;
    // The step has to be taken here, so that the next call goes on from the new entry.
    carousel.MoveTo(*next);
    shown.push_back(*next);
  }
  return shown;
}

TEST(JobCarouselTest, EntriesAreAJobNumberAndTheParameterCodes) {
  // Space before the number is dropped, and so is whatever follows a second semicolon.
  const std::optional<CarouselEntry> entry = ParseCarouselEntry(" 1001;DIA;ignored");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->JobSerialNo, 1001);
  EXPECT_EQ(entry->ParameterCodes, "DIA");
  // In turn: no codes, nothing at all, no number, no whole number, and a number too large for a
  // 32-bit int.
  for (const char* malformed : {"1001", "", "A;DIA", "10.5;DIA", "99999999999;DIA"}) {
    EXPECT_FALSE(ParseCarouselEntry(malformed)) << malformed;
  }
}

TEST(JobCarouselTest, TheTimerGoesBackAndForth) {
  JobCarousel three;
  three.SetList("1;A,2;B,3;C");
  // Indices count from 0. The walk turns at either end without showing the end entry twice; with
  // two entries it alternates, and with one there is no step to take.
  EXPECT_THAT(AutomaticSteps(three, 7), ElementsAre(1, 2, 1, 0, 1, 2, 1));
  JobCarousel two;
  two.SetList("1;A,2;B");
  EXPECT_THAT(AutomaticSteps(two, 4), ElementsAre(1, 0, 1, 0));
  JobCarousel one;
  one.SetList("1;A");
  EXPECT_THAT(AutomaticSteps(one, 3), IsEmpty());
  EXPECT_EQ(one.First(), 0);
  EXPECT_EQ(one.Last(), 0);
  EXPECT_EQ(one.Next(), std::nullopt);
}

TEST(JobCarouselTest, LastStaysOnTheLastEntrySoThatPreviousShowsTheOneBefore) {
  JobCarousel carousel;
  carousel.SetList("1;A,2;B,3;C");
  EXPECT_EQ(carousel.Caption(), "Page 1 Of 3");
  EXPECT_FALSE(carousel.CanGoBack());
  // Last gives index 2, which the caption counts from 1 as page 3; Previous then gives index 1.
  carousel.MoveTo(*carousel.Last());
  EXPECT_EQ(carousel.Caption(), "Page 3 Of 3");
  EXPECT_FALSE(carousel.CanGoOn());
  EXPECT_EQ(carousel.Previous(), 1);
}

TEST(JobCarouselTest, MalformedEntriesAreReportedOnceAndPassedOver) {
  JobCarousel carousel;
  // Entries 1 and 2 cannot be read, one for want of codes and one for its number. They keep their
  // places, so the caption counts four pages, while Next and the timer go from 0 straight to 3.
  carousel.SetList("1;A,2,x;B,4;D");
  EXPECT_THAT(carousel.TakeMalformed(), ElementsAre("2", "x;B"));
  EXPECT_THAT(carousel.TakeMalformed(), IsEmpty());
  EXPECT_EQ(carousel.Caption(), "Page 1 Of 4");
  // Next only names the entry: the walk below still starts from 0.
  EXPECT_EQ(carousel.Next(), 3);
  EXPECT_THAT(AutomaticSteps(carousel, 3), ElementsAre(3, 0, 3));

  JobCarousel empty;
  empty.SetList("");
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_EQ(empty.Caption(), "");
  EXPECT_FALSE(empty.First());
  EXPECT_FALSE(empty.Automatic());
}

TEST(JobCarouselTest, AStepIsDueOnlyAfterMoreThanThePeriod) {
  JobCarousel carousel;
  carousel.SetList("1;A,2;B");
  const QDateTime start(QDate(2026, 3, 5), QTime(10, 0, 0, 900));
  EXPECT_FALSE(carousel.Due(start, 10));                 // The first tick starts the count.
  EXPECT_FALSE(carousel.Due(start.addMSecs(9100), 10));  // 10:00:10.0, ten boundaries.
  // From 10:00:00.9 to 10:00:11.0 eleven second boundaries pass, more than the period of 10.
  EXPECT_TRUE(carousel.Due(start.addMSecs(10100), 10));
  // A step restarts the count: ten seconds after it none is due, eleven seconds after it one is.
  carousel.Stepped(start.addSecs(20));
  EXPECT_FALSE(carousel.Due(start.addSecs(30), 10));
  EXPECT_TRUE(carousel.Due(start.addSecs(31), 10));
  EXPECT_DOUBLE_EQ(SecondsOf("2.5 s"), 2.5);
  // Text without a leading number gives 0.
  EXPECT_DOUBLE_EQ(SecondsOf("soon"), 0);
}

}  // namespace
}  // namespace spc
