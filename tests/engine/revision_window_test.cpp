/*
 * Checks which control limit revisions a chart window takes and how their limits are merged: the
 * highest of the upper ones and the lowest of the lower ones. The fixture stores four adjoining
 * revisions over samples 1 to 60 but just 30 samples. The tests set the window's sample numbers
 * and switches, call the engine and read the result back from the same state, in which the engine
 * may also move the window.
 */
#include <gtest/gtest.h>

#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

struct Revision {
  int from;
  int to;
  double ucl_xbar;
  double lcl_xbar;
  double ucl_r;
  double lcl_r;
};

constexpr std::nullopt_t kNone = std::nullopt;

// The figures differ so that a merged limit tells where it came from: an upper mean limit of 30 is
// the last revision's, a lower range limit of 0 the first one's.
constexpr Revision kRevisions[] = {
    {1, 12, 20, 0, 5, 0},
    {13, 25, 13, 1, 4, 0.5},
    {26, 40, 14, 2, 6, 0.2},
    {41, 60, 30, -1, 3, 0.1},
};

class RevisionWindowTest : public DatabaseTest {
 protected:
  RevisionWindowTest() {
    JobFixture job;
    for (int sample = 1; sample <= 30; ++sample) job.Sample({10, 11, 12});
    for (const Revision& r : kRevisions) {
      Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                        {"PartParaCode", "P"},
                                                        {"FromSample", r.from},
                                                        {"ToSample", r.to},
                                                        {"UCLXBar", r.ucl_xbar},
                                                        {"LCLXBar", r.lcl_xbar},
                                                        {"UCLr", r.ucl_r},
                                                        {"LCLr", r.lcl_r}}));
    }
  }
  RevisionWindow& window() { return StateInHand(engine).revisions; }
  // Empty where none of the revisions chosen has the limit.
  void ExpectLimits(std::optional<double> max_ucl_xbar, std::optional<double> min_lcl_xbar,
                    std::optional<double> max_ucl_r, std::optional<double> min_lcl_r) {
    EXPECT_EQ(window().MaxUCLXBar, max_ucl_xbar);
    EXPECT_EQ(window().MinLCLXBar, min_lcl_xbar);
    EXPECT_EQ(window().MaxUCLr, max_ucl_r);
    EXPECT_EQ(window().MinLCLr, min_lcl_r);
  }

  clsGeneralWeb engine;
};

TEST_F(RevisionWindowTest, ASampleRangeTakesTheRevisionsThatHoldIt) {
  // 17 to 30 overlaps the second and third revisions, so the limits mix: 1 comes from the second,
  // while 14, 6 and 0.2 come from the third. The blanks around the job number do no harm.
  engine.GetRevisionLimitsForSampleRange(" 1 ", "P", 17, 30);
  ExpectLimits(14, 1, 6, 0.2);
  engine.GetRevisionLimitsForSampleRange("1", "P", 70, 80);
  ExpectLimits(kNone, kNone, kNone, kNone);
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(RevisionWindowTest, WithoutPagingTheWindowCoversEveryRevision) {
  // Without a paging switch the window is overwritten, here with the first and last sample number
  // of the revisions.
  window().FromSampleNo = -5;
  engine.GetRevisionLimitsForWindow("1", "P");
  ExpectLimits(30, -1, 6, 0);
  EXPECT_EQ(window().FromSampleNo, 1);
  EXPECT_EQ(window().ToSampleNo, 60);
}

TEST_F(RevisionWindowTest, PagingChoosesTheRevisionsBeforeOrAfterTheWindowAndKeepsIt) {
  window().FromSampleNo = 26;
  window().ToSampleNo = 30;
  window().DisplayPrevData = true;
  engine.GetRevisionLimitsForWindow("1", "P");
  // The range limit 6 belongs to the revision from 26, so paging back still counts the one in
  // which the window starts.
  ExpectLimits(20, 0, 6, 0);
  window().DisplayPrevData = false;
  window().DisplayNextData = true;
  engine.GetRevisionLimitsForWindow("1", "P");
  ExpectLimits(30, -1, 3, 0.1);
  EXPECT_EQ(window().FromSampleNo, 26);
  EXPECT_EQ(window().ToSampleNo, 30);
}

TEST_F(RevisionWindowTest, ThePlainTextSwitchShowsThreeRevisions) {
  engine.VariableForFont(0, 0, 0, 0, 0, 0, false, true);
  window().ToSampleNo = 60;
  window().DisplayPrevData = true;
  engine.GetRevisionLimitsForWindow("1", "P");
  // A lower range limit of 0.1 and not 0 shows that the first revision is left out.
  ExpectLimits(30, -1, 6, 0.1);
}

TEST_F(RevisionWindowTest, TheDateModeTakesRevisionsThatStartedInTheReportWindow) {
  StateInHand(engine).modes.DateSelection = true;
  engine.GetRevisionLimitsForWindow("1", "P");
  ExpectLimits(kNone, kNone, kNone, kNone);
  EXPECT_EQ(window().ToSampleNo, 0);
  SetReportWindow({.FromDate = QDate(2026, 3, 2), .ToDate = QDate(2026, 3, 2)});
  engine.GetRevisionLimitsForWindow("1", "P");
  // The report window is set outside the engine, so it is cleared again as soon as the call has
  // used it.
  SetReportWindow({});
  // The samples run to 30, so the revision from 41 is left out.
  ExpectLimits(20, 0, 6, 0);
  EXPECT_EQ(window().ToSampleNo, 40);
}

TEST_F(RevisionWindowTest, ACountOfSamplesTakesTheRevisionsThatHoldTheWholeWindow) {
  struct CountCase {
    int to_sample;
    int count;
    int from_sample;
    std::optional<double> max_ucl_xbar;
  };
  // The start is end - count + 1: 38 - 10 + 1 = 29. A negative result, as in 10 - 14 + 1 = -3,
  // becomes 1, while 13 - 14 + 1 = 0 stays 0.
  const CountCase cases[] = {
      {38, 10, 29, 14},     // Within one revision.
      {30, 14, 17, kNone},  // Across two, which no revision holds.
      {10, 14, 1, 20},      // From the first sample: every revision that starts by its end.
      {13, 14, 0, 20},
  };
  for (const CountCase& c : cases) {
    window().ToSampleNo = c.to_sample;
    engine.GetRevisionLimitsForSample("1", "P", c.count);
    EXPECT_EQ(window().FromSampleNo, c.from_sample) << c.to_sample;
    EXPECT_EQ(window().MaxUCLXBar, c.max_ucl_xbar) << c.to_sample;
  }
}

TEST_F(RevisionWindowTest, ReportsAJobSerialNumberThatIsNoNumber) {
  // A limit from an earlier call stays in place when the job number cannot be read.
  window().MaxUCLXBar = 7;
  engine.GetRevisionLimitsForSampleRange("one", "P", 1, 2);
  EXPECT_EQ(window().MaxUCLXBar, 7);
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST_F(RevisionWindowTest, OnlyAnExactNMeansTheLimitsAreNotRecalculated) {
  // The comparison minds the case of the letter, so n counts as repeated; NULL and a missing row
  // do not.
  const std::pair<SqlValue, bool> cases[] = {
      {"Y", true}, {"n", true}, {"N", false}, {std::nullopt, false}};
  for (const auto& [value, repeated] : cases) {
    Execute(Sql("update JobParameter set RepetativeReCalc = {}", value));
    EXPECT_EQ(engine.CheckrepetativeCalc("1", "P"), repeated) << value.text();
  }
  EXPECT_FALSE(engine.CheckrepetativeCalc("2", "P"));
  StateInHand(engine).modes.HistoryGlobalJobs = true;
  Execute(Sql("update JobParameter set RepetativeReCalc = 'Y'"));
  EXPECT_FALSE(engine.CheckrepetativeCalc("1", "P"));
}

}  // namespace
}  // namespace spc
