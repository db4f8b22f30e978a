/*
 * Checks the control limits and capability indices that WorkOutFigures derives from a job stored
 * in the sandbox database. The constructor stores twelve samples, each test writes its settings as
 * rows, and WorkedOut then loads the job and calculates from what it finds. Apart from one global
 * switch, the settings reach the calculation through the database, so they must be written before
 * WorkedOut is called.
 */
#include "recalculation/parameter_figures.h"

#include <gmock/gmock.h>

#include "shared/global_settings.h"
#include "model/job_load.h"
#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Eight samples (9.9, 10, 10.1) and then four (12, 13, 14), specification 6 to 16, three decimals;
// A2 1.023, D3 0, D4 2.575 and d2 1.693 for samples of three.
class ParameterFiguresTest : public DatabaseTest {
 protected:
  ParameterFiguresTest() {
    for (int k = 0; k < 8; ++k) job.Sample({9.9, 10, 10.1});
    for (int k = 0; k < 4; ++k) job.Sample({12, 13, 14});
  }

  // Loads the job anew on each call, so no figures carry over in memory between the cases of a
  // loop. The first job and its first parameter are taken, which requires the fixture's job 1 to
  // exist.
  static ParameterInWork WorkedOut() {
    const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
    ParameterInWork work = ReloadForRecalculation(jobs.front(), jobs.front().Parameters.front());
    WorkOutFigures(work, ReadCountedFigures(work.Key), ChartCode::kXBarR);
    return work;
  }

  JobFixture job;
};

TEST_F(ParameterFiguresTest, TheLimitsComeFromTheWindowOfTheRule) {
  struct Case {
    const char* rule;
    int every;
    bool host_window;
    double ucl_xbar, lcl_xbar, ucl_r;
  };
  for (const Case& c : {
           // Twelve samples give the mean (8 * 10 + 4 * 13) / 12 = 11 and R-bar (8 * 0.2 + 4 * 2)
           // / 12 = 0.8, so the second case expects 11 + 1.023 * 0.8 = 11.818 and 2.575 * 0.8 =
           // 2.06. With too few samples the limits are 11 plus and minus 3.75, and the range limit
           // is 7.5.
           Case{"N", 4, false, 10.205, 9.795, 0.515},   // The first four.
           Case{"Y", 4, false, 11.818, 10.182, 2.06},   // Every complete block: all twelve.
           Case{"Y", 5, false, 11.173, 10.027, 1.442},  // The first ten.
           Case{"Y", 4, true, 15.046, 10.954, 5.15},    // The last complete block alone.
           Case{"Y", 13, false, 14.75, 7.25, 7.5},      // Too few: 75 % of the tolerance.
           Case{"N", 13, false, 14.75, 7.25, 7.5},
       }) {
    // Set for each case, because the case after the host's window needs the switch off again.
    Globals().CalCtrlLimit = c.host_window;
    job.Parameter({{"RepetativeReCalc", c.rule},
                   {"RecalcLimitAfterSamples", c.every},
                   {"CheckSpecLmtInd", "C"}});
    const ParameterInWork work = WorkedOut();
    EXPECT_THAT(work.UCLXBar, testing::Optional(testing::DoubleEq(c.ucl_xbar)))
        << c.rule << c.every << c.host_window;
    EXPECT_THAT(work.LCLXBar, testing::Optional(testing::DoubleEq(c.lcl_xbar)))
        << c.rule << c.every << c.host_window;
    EXPECT_THAT(work.UCLr, testing::Optional(testing::DoubleEq(c.ucl_r)))
        << c.rule << c.every << c.host_window;
  }
}

TEST_F(ParameterFiguresTest, WithoutABlockLengthTheLimitsStand) {
  job.Parameter({{"RecalcLimitAfterSamples", 0}, {"UCLXBar", 12.5}, {"LCLXBar", 8.5}});
  const ParameterInWork work = WorkedOut();
  EXPECT_EQ(work.UCLXBar, 12.5);
  EXPECT_EQ(work.LCLXBar, 8.5);
  EXPECT_FALSE(work.WorkedOut.xbar);
}

// The deviation of the 36 readings is 1.513369; R-bar 0.8 over d2 1.693 is 0.472534. Both centre
// on 11.
TEST_F(ParameterFiguresTest, TheIndicesTakeTheSigmaOfTheMethod) {
  struct Case {
    const char* method;
    double d2;
    double cp;
  };
  // The tolerance of 10 gives 10 / (6 * 1.513369) = 1.101 and 10 / (6 * 0.472534) = 3.527. The
  // method text is case-sensitive, and a d2 of 0 zeroes Cp and Cpk while Pp and Ppk keep the
  // deviation of the readings.
  for (const Case& c : {Case{"", 1.693, 1.101}, Case{"rbarbyd2", 1.693, 1.101},
                        Case{"RBARBYD2", 1.693, 3.527}, Case{"RBARBYD2", 0, 0}}) {
    job.Parameter({{"CpkCalcFlag", c.method}});
    Execute(Sql("update StatsConstants set D2 = {} where SampleSize = 3", c.d2));
    const ParameterInWork work = WorkedOut();
    EXPECT_DOUBLE_EQ(work.Cp, c.cp) << c.method << c.d2;
    EXPECT_DOUBLE_EQ(work.Cpk, c.cp) << c.method << c.d2;
    EXPECT_DOUBLE_EQ(work.Pp, 1.101) << c.method << c.d2;
    EXPECT_DOUBLE_EQ(work.Ppk, 1.101) << c.method << c.d2;
  }
}

}  // namespace
}  // namespace spc
