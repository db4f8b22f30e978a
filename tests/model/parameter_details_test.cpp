/*
 * Tests how parameter records are filled from the stored settings and how a chart is chosen for
 * them. The chart tests pass hand-made records to ChartChoice. The refill tests store a job
 * through JobFixture, build bare records with AddFixtureJob and run UpdateParameterDetails over
 * them. A SampleSize still at 0 afterwards shows a parameter that the refill did not reach.
 */
#include "model/parameter_details.h"

#include "platform/user_settings.h"
#include "job_rows.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using ParameterDetailsTest = DatabaseTest;

struct ChartCase {
  const char* inspection;
  const char* chart_option;
  // The chart the record already has when ChartChoice is asked; the next field is the expected
  // answer.
  ChartCode chosen_before;
  ChartCode chosen;
};

class ChartChoiceTest : public SandboxTest, public testing::WithParamInterface<ChartCase> {};

// In "abc2" the fourth character is a 2, which gives pre-control even over an earlier choice of
// XMR. In "112" the 2 is only the third character, so the default for sampling holds.
TEST_P(ChartChoiceTest, FollowsTheOptionThenTheUserThenTheDefault) {
  const ChartCase& chart = GetParam();
  const ParameterRecord parameter{.CentPercentInspInd = chart.inspection,
                                  .ChartOptionCode = chart.chart_option,
                                  .CurrentChart = chart.chosen_before};
  EXPECT_EQ(ChartChoice(parameter), chart.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChartChoiceTest,
    testing::Values(ChartCase{"Y", "1111", ChartCode::kNone, ChartCode::kXmr},
                    ChartCase{"N", "1111", ChartCode::kNone, ChartCode::kXBarR},
                    ChartCase{"", "1111", ChartCode::kNone, ChartCode::kXBarR},
                    ChartCase{"N", "1111", ChartCode::kHistogram, ChartCode::kHistogram},
                    ChartCase{"Y", "abc2", ChartCode::kXmr, ChartCode::kPreControl},
                    ChartCase{"N", "112", ChartCode::kNone, ChartCode::kXBarR}));

TEST_F(ChartChoiceTest, TakesTheUsersDefaultEvenWhenEmpty) {
  SaveSetting("DefaultChartForSampling", "XBARS");
  // A default saved as empty still counts: the answer is kNone, not the kXmr that the first case
  // gets for the same inspection.
  SaveSetting("DefaultChartFor100PerCent", "");
  EXPECT_EQ(ChartChoice({.CentPercentInspInd = "N"}), ChartCode::kXBarS);
  EXPECT_EQ(ChartChoice({.CentPercentInspInd = "Y"}), ChartCode::kNone);
}

TEST_F(ParameterDetailsTest, CopiesTheSettingsAndRoundsTheSums) {
  JobFixture()
      .Parameter({{"UCLXBar", 10.5}, {"Cpk", 1.41}, {"Formulae", std::nullopt}})
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.2, 10.4})
      .Sample({1, 2, 3})
      .Homogenise(3);
  // Gives the stored mean more decimals than the sum keeps, so that the rounding shows.
  Execute(Sql("update JobSample set XBar = 2.345675 where SampleNo = 1"));
  std::vector<JobRecord> jobs = AddFixtureJob({"P"});
  // The stored Formulae is null, and a null must leave the record's own value alone.
  jobs[0].Parameters[0].Formulae = "kept";
  UpdateParameterDetails(jobs, "", false, false);
  const ParameterRecord& parameter = jobs[0].Parameters[0];
  EXPECT_EQ(parameter.SampleSize, 3);
  EXPECT_EQ(parameter.PrecisionInd, 2);
  EXPECT_EQ(parameter.OneSidedInd, "B");
  EXPECT_EQ(parameter.ChartOptionCode, "1111");
  EXPECT_EQ(parameter.UomCode, "MM");
  EXPECT_EQ(parameter.UCLXBar, 10.5);
  EXPECT_EQ(parameter.Cpk, 1.41);
  EXPECT_EQ(parameter.Formulae, "kept");
  EXPECT_EQ(parameter.SumXBar, 12.546);  // 2.345675 + 10.2, to 3 decimals
  // Ranges 0.2 + 0.4; sample 3 is homogenised, and its range of 2 stays out.
  EXPECT_EQ(parameter.SumSampleRange, 0.6);
}

// The refill goes in order and stops at the first error: A is filled, B is reported, and C stays
// empty although its own settings are in order.
TEST_F(ParameterDetailsTest, AParameterWithoutItsUnitEndsTheRefill) {
  for (const char* code : {"A", "B", "C"}) JobFixture({1, code});
  JobFixture({1, "B"}).Parameter({{"UomCode", "INCH"}});
  std::vector<JobRecord> jobs = AddFixtureJob({"A", "B", "C"});
  UpdateParameterDetails(jobs, "", false, false);
  EXPECT_EQ(jobs[0].Parameters[0].SampleSize, 3);
  EXPECT_EQ(jobs[0].Parameters[1].SampleSize, 0);
  EXPECT_EQ(jobs[0].Parameters[2].SampleSize, 0);
  EXPECT_THAT(
      dialogs.Errors(),
      testing::ElementsAre("5  Parameter B has no unit of measurement INCH in the units' table "
                           "UpdateParameterDetails()"));
}

// With B as the changed parameter, a deletion stops after B and leaves C at 0. Without a deletion,
// or for a job with a single instrument, the refill goes on to C.
TEST_F(ParameterDetailsTest, ADeletionRefillsUpToTheChangedParameter) {
  for (const char* code : {"A", "B", "C"}) JobFixture({1, code});
  for (const auto& [single_instrument, deleting, refilled] :
       {std::tuple{"N", true, 0}, {"N", false, 3}, {"Y", true, 3}}) {
    JobFixture({1, "A"}).Job({{"SingleInstrument", single_instrument}});
    // New records in each round, so that a size of 3 cannot be left over from the round before.
    std::vector<JobRecord> jobs = AddFixtureJob({"A", "B", "C"});
    UpdateParameterDetails(jobs, "B", deleting, false);
    EXPECT_EQ(jobs[0].Parameters[1].SampleSize, 3);
    EXPECT_EQ(jobs[0].Parameters[2].SampleSize, refilled);
  }
}

}  // namespace
}  // namespace spc
