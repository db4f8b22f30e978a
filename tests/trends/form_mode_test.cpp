/*
 * Runs the trend analyser over four rising means in two modes, with its counters kept in the
 * analyser or stored in the database. The parameter picks the mode, and the test compares both the
 * trends raised and the statements executed.
 */
#include "shared/query.h"
#include "support/sandbox.h"
#include "trend_station.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CounterModeTest : public DatabaseTest, public testing::WithParamInterface<bool> {};

// Both levels of rising means, with the runs 2 and 3. A level-2 raise clears its counter only
// while the counters stay in the analyser, so only then does the next rise raise level 1 again.
TEST_P(CounterModeTest, ALevelTwoRaiseStartsTheRunAgainOnlyWhenTheCountersStayInTheAnalyser) {
  const bool on_form = GetParam();
  WriteTrendSettings({{"TrendsUpMean", "Y"},
                      {"TrendsUpMeanLevel2", "Y"},
                      {"TrendsRuns", 2},
                      {"TrendsRunsLevel2", 3}});
  JobFixture job;
  ClsTrendAnalysis analyser([] { return QString("frmMonitor"); });
  analyser.RaisingTrendSetting();
  // This call alone separates the two modes; the rest of the set-up is shared.
  if (on_form) analyser.ActiveForm("frmMonitor");
  analyser.SetJobSrNo(1);
  analyser.SetPartParameterCode("P");
  analyser.SetMachineNo("M1");
  // Means from 9 to 10.5 and a range of 1 stay within these limits, leaving the rise as the trend
  // under test.
  analyser.SetUSL(20);
  analyser.SetUCLx(13);
  analyser.SetLCLx(7);
  analyser.SetUCLr(5);
  // Drops the statements of the set-up, so that the search below sees just those run from here on.
  statements.clear();
  std::vector<std::vector<RaisedTrend>> raised;
  int sample_no = 0;
  for (const double mean : {9.0, 9.5, 10.0, 10.5}) {
    job.Sample({mean - 0.5, mean, mean + 0.5});
    analyser.SetSampleNo(++sample_no);
    analyser.SetMean(mean);
    analyser.SetRange(1);
    raised.push_back(analyser.TrendAnalysis());
  }

  // The second mean completes the run of 2 and the third the run of 3. The fourth raises level 1
  // again only on the form.
  const std::vector<RaisedTrend> fourth =
      on_form ? std::vector<RaisedTrend>{{1, 4}} : std::vector<RaisedTrend>{};
  EXPECT_THAT(raised, ElementsAre(IsEmpty(), ElementsAre(RaisedTrend{1, 4}),
                                  ElementsAre(RaisedTrend{2, 4}), fourth));
  const bool stored = std::ranges::any_of(statements, [](const std::string& statement) {
    return statement.find("TrendForXBar") != std::string::npos;
  });
  EXPECT_EQ(stored, !on_form);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, CounterModeTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnTheForm" : "Stored"; });

}  // namespace
}  // namespace spc
