/*
 * Checks the recalculation steps on a ParameterInWork filled in by hand: when control limits are
 * recalculated, how sigma and the capability indices are chosen, and which stored samples feed the
 * limits. Some tests need only that structure, while others also use the sandbox database for
 * samples or for the sigma method. The functions change the structure in place, so the order of
 * calls matters wherever a test reuses it.
 */
#include "recalculation/recalculation.h"

#include "platform/error.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// X-double-bar 10, R-bar 0.4, A2 0.577, D3 0, D4 2.114, three decimals.
ParameterInWork LimitCase(const char* rule, int count) {
  return {.Precision = 3,
          .SampleCount = count,
          .Constants = {.a2 = 0.577, .d3 = 0, .d4 = 2.114},
          .XDoubleBar = 10,
          .RBar = 0.4,
          .RepetativeReCalc = rule,
          .RecalcLimitAfterSamples = 5};
}

TEST(ControlLimitsTest, RecalculatesByTheRuleOfTheParameter) {
  struct Case {
    const char* rule;
    int count;
    bool recalculates;
  };
  // With blocks of five, "Y" recalculates only when the count is a multiple of five, whereas "N"
  // does so at any count from five on.
  for (const Case& c :
       {Case{"Y", 10, true}, Case{"Y", 5, true}, Case{"Y", 11, false}, Case{"Y", 4, false},
        Case{"N", 4, false}, Case{"N", 5, true}, Case{"N", 7, true}, Case{"N", 0, false}}) {
    ParameterInWork work = LimitCase(c.rule, c.count);
    CalculateControlLimits(work, false);
    EXPECT_EQ(work.UCLXBar, c.recalculates ? std::optional(10.231) : std::nullopt)
        << c.rule << c.count;
    EXPECT_EQ(work.LCLXBar, c.recalculates ? std::optional(9.769) : std::nullopt)
        << c.rule << c.count;
    EXPECT_EQ(work.UCLr, c.recalculates ? std::optional(0.846) : std::nullopt) << c.rule << c.count;
  }
}

TEST(ControlLimitsTest, KeepsTheLimitsWhileTheUserAsksForStoredOnes) {
  for (const char* rule : {"Y", "N"}) {
    ParameterInWork work = LimitCase(rule, 10);
    // Ten samples would recalculate under both rules, so only this text holds the limits back. The
    // blanks around the 1 do not matter.
    work.CalculateControlLimitText = " 1 ";
    CalculateControlLimits(work, false);
    EXPECT_EQ(work.UCLXBar, std::nullopt);
  }
  ParameterInWork work = LimitCase("N", 10);
  // A block length of 0 also leaves the limits alone, although "N" has ten samples.
  work.RecalcLimitAfterSamples = 0;
  CalculateControlLimits(work, false);
  EXPECT_EQ(work.UCLXBar, std::nullopt);
}

class WindowLimitsTest : public DatabaseTest {};

// With the host's window on, the second argument decides: false leaves the limits empty, and true
// works them out from the stored samples and writes them to JobParameter. The R-bar of 0.4 already
// in the structure is not used, or the limit would be 10.231.
TEST_F(WindowLimitsTest, LeavesTheHostsWindowToTheSampleSave) {
  Globals().CalCtrlLimit = true;
  JobFixture fixture;
  for (int sample = 0; sample < 5; ++sample) fixture.Sample({9.9, 10.0, 10.1});
  ParameterInWork work = LimitCase("Y", 5);
  work.Key = fixture.key();
  CalculateControlLimits(work, false);
  EXPECT_EQ(work.UCLXBar, std::nullopt);
  CalculateControlLimits(work, true);
  // Means 10, ranges 0.2: 10 + 0.577 * 0.2.
  EXPECT_EQ(work.UCLXBar, 10.115);
  EXPECT_THAT(RowsOf(Sql("select UCLXBar from JobParameter")), testing::ElementsAre("10.115"));
}

class CapabilityIndexTest : public DatabaseTest {
 protected:
  // The rows stay after the temporary is gone; the tests below change the sigma method in them.
  CapabilityIndexTest() { JobFixture(); }

  // Sampling, one sample, SumXBar 8, specification 4 to 10, two decimals.
  static ParameterInWork Sampling(double std_deviation, Sides sides = Sides::kBoth) {
    return {.Key = {1, "P"},
            .Precision = 2,
            .SampleCount = 1,
            .SampleFigures = {1, 1, 1},
            .Specification = {4, 10, sides},
            .SumXBar = 8,
            .SumSampleRange = 0.9,
            .CentPercentInspInd = "N",
            .StdDeviation = std_deviation,
            .Cp = 7,
            .Cpk = 7,
            .Pp = 7,
            .Ppk = 7};
  }
};

TEST_F(CapabilityIndexTest, GivesTheIndicesWorkedByHand) {
  // Cp, Cpk, Pp and Ppk as a completed sample works them out.
  const auto indices = [](ParameterInWork work) {
    CalculatePpkValue(work);
    CalculateCpkValue(work, IndexCaller::kSampleUpdate);
    return std::vector{work.Cp, work.Cpk, work.Pp, work.Ppk};
  };
  // Cp is 6 / (6 * 0.5) = 2, and Cpk takes the nearer limit: (10 - 8) / (3 * 0.5) = 1.33. Without
  // spread all four become 0.
  EXPECT_THAT(indices(Sampling(0.5)), testing::ElementsAre(2, 1.33, 2, 1.33));
  EXPECT_THAT(indices(Sampling(0)), testing::ElementsAre(0, 0, 0, 0));
}

TEST_F(CapabilityIndexTest, TakesTheSideThatApplies) {
  ParameterInWork lower = Sampling(0.5, Sides::kLowerOnly);
  CalculateCpkValue(lower, IndexCaller::kSampleUpdate);
  EXPECT_EQ(lower.Cp, 0);
  EXPECT_EQ(lower.Cpk, 2.67);
  ParameterInWork upper = Sampling(0.5, Sides::kUpperOnly);
  CalculatePpkValue(upper);
  EXPECT_EQ(upper.Pp, 0);
  EXPECT_EQ(upper.Ppk, 1.33);
}

TEST_F(CapabilityIndexTest, TakesSigmaFromTheRangesOnlyForTheExactMethodText) {
  ParameterInWork work = Sampling(0.5);
  work.Constants.d2 = 2.326;
  Execute(Sql("update JobParameter set CpkCalcFlag = 'rbarbyd2'"));
  CalculateCpkValue(work, IndexCaller::kSampleUpdate);
  EXPECT_EQ(work.Sigma, 0.5);

  Execute(Sql("update JobParameter set CpkCalcFlag = 'RBARBYD2'"));
  // The method is read from the database on each call, since only the row has changed. Cp divides
  // by the unrounded sigma; the stored 0.39 would give 2.56.
  CalculateCpkValue(work, IndexCaller::kSampleUpdate);
  EXPECT_EQ(work.Sigma, 0.39);  // 0.9 / 2.326
  EXPECT_EQ(work.Cp, 2.58);     // 6 / (6 * 0.38693)

  // Without a d2 there is no such sigma, and no Cp or Cpk.
  work.Constants.d2 = 0;
  CalculateCpkValue(work, IndexCaller::kSampleUpdate);
  EXPECT_EQ(work.Cp, 0);
  EXPECT_EQ(work.Cpk, 0);
}

// The first call uses the range sum read after the deletion, 2 / 2 = 1. That sum serves once: the
// second call returns to SumSampleRange, 0.9 / 2 = 0.45.
TEST_F(CapabilityIndexTest, DividesTheRangesReadAfterADeletionOnce) {
  Execute(Sql("update JobParameter set CpkCalcFlag = 'RBARBYD2'"));
  ParameterInWork work = Sampling(0.5);
  work.Constants.d2 = 2;
  work.SumRangeFromDb = 2;
  work.DeletionInProgress = true;
  CalculateCpkValue(work, IndexCaller::kJobRecalculation);
  EXPECT_EQ(work.Sigma, 1);
  CalculateCpkValue(work, IndexCaller::kJobRecalculation);
  EXPECT_EQ(work.Sigma, 0.45);
}

}  // namespace
}  // namespace spc

namespace spc {
namespace {

class RecalculationInputsTest : public DatabaseTest {
 protected:
  static ParameterInWork Window(const char* inspection, int every, int blocks) {
    return {.Key = {1, "P"},
            .SampleSize = 3,
            .Precision = 3,
            .SampleCount = 12,
            .Constants = {.a2 = 1.023, .d3 = 0, .d4 = 2.574},
            .CentPercentInspInd = inspection,
            .RepetativeReCalc = "Y",
            .RecalcLimitAfterSamples = every,
            .RecalcBlockCount = blocks};
  }
};

// Two blocks of five cover the first ten samples. The two at 13 must stay out, or the mean would
// be 10.5.
TEST_F(RecalculationInputsTest, DividesTheFirstSamplesByTheirNumber) {
  JobFixture fixture;
  for (int sample = 0; sample < 10; ++sample) fixture.Sample({9.9, 10.0, 10.1});
  fixture.Sample({12, 13, 14}).Sample({12, 13, 14});
  ParameterInWork work = Window("N", 5, 2);
  DataForControlLimitsCalculation(work);
  EXPECT_EQ(work.XDoubleBar, 10);
  EXPECT_EQ(work.RBarOfJob, 0.2);
  EXPECT_EQ(work.UCLr, 0.515);  // 2.574 * 0.2
}

// One block of one sample covers the readings 1, 3 and 2 only. The first has no predecessor and
// counts as a range of 0, yet the sum is still divided by three. The limits for s, set to 5
// beforehand, must be cleared.
TEST_F(RecalculationInputsTest, AveragesTheMovingRangesOfAFullInspection) {
  JobFixture().Parameter({{"CentPercentInspInd", "Y"}}).Sample({1, 3, 2}).Sample({7, 7, 7});
  ParameterInWork work = Window("Y", 1, 1);
  work.LCLs = work.UCLs = 5;
  DataForControlLimitsCalculation(work);
  EXPECT_EQ(work.XDoubleBar, 2);
  EXPECT_EQ(work.RBarOfJob, 1);  // (0 + 2 + 1) / 3
  EXPECT_EQ(work.LCLs, 0);
  EXPECT_EQ(work.UCLs, 0);
}

// Four complete samples do not fill a block of five, so the limits come from the tolerance of 1:
// 10 plus and minus 0.375, and 0.75 for the range. No samples are stored here.
TEST_F(RecalculationInputsTest, StartsFromTheToleranceWhileTheFirstBlockIsOpen) {
  ParameterInWork work = Window("N", 5, 0);
  work.Specification = {9.5, 10.5, Sides::kBoth};
  work.NominalValue = 10;
  work.CLCalculateSpecifyInd = "C";
  work.CheckSpecLmtInd = "C";
  work.LastCompleteSampleNo = 4;
  DataForControlLimitsCalculation(work);
  EXPECT_EQ(work.UCLXBar, 10.375);
  EXPECT_EQ(work.LCLXBar, 9.625);
  EXPECT_EQ(work.UCLr, 0.75);
  EXPECT_EQ(work.LCLr, 0);

  // An empty inspection setting is neither sampling nor full inspection and is refused with an
  // Error.
  work.CentPercentInspInd = "";
  EXPECT_THROW(DataForControlLimitsCalculation(work), Error);
}

}  // namespace
}  // namespace spc
