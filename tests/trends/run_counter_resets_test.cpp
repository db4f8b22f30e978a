#include "shared/query.h"
#include "support/sandbox.h"
#include "trend_station.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A host that keeps one analyser for a shift starts a run again between two samples. Each run
// rule is on with a run of 3; the third sample would complete the run, but after the reset the run
// holds only the second and third samples.
struct ResetCase {
  const char* name;
  SqlName rule;
  void (ClsTrendAnalysis::*reset)(int);
  std::vector<std::pair<double, double>> samples;  // Mean and range.
  SqlName counter;
};

class RunResetTest : public DatabaseTest, public testing::WithParamInterface<ResetCase> {};

TEST_P(RunResetTest, TheNextSampleStartsTheRunAgain) {
  const ResetCase& reset = GetParam();
  WriteTrendSettings({{reset.rule, "Y"}, {"TrendsRuns", 3}, {"Runs", 3}});
  TrendStation station;
  station.Take(reset.samples[0].first, reset.samples[0].second)
      .Take(reset.samples[1].first, reset.samples[1].second);
  (station.analysers[0].analyser.get()->*reset.reset)(0);
  station.Take(reset.samples[2].first, reset.samples[2].second);

  EXPECT_THAT(station.RaisedOnLastSample(), IsEmpty());
  EXPECT_EQ(QueryInt(Sql("select {} from TrendForXBar", reset.counter)), 2);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The centre mean is 10 and the centre range 2.5.
INSTANTIATE_TEST_SUITE_P(Resets, RunResetTest,
                         testing::Values(ResetCase{"RisingMeans",
                                                   "TrendsUpMean",
                                                   &ClsTrendAnalysis::TrendRun,
                                                   {{9.5, 1}, {10, 1}, {10.5, 1}},
                                                   "UpMeanRuns"},
                                         ResetCase{"FallingMeans",
                                                   "TrendsDownMean",
                                                   &ClsTrendAnalysis::TrendRunDown,
                                                   {{10.5, 1}, {10, 1}, {9.5, 1}},
                                                   "DownMeanRuns"},
                                         ResetCase{"RisingRanges",
                                                   "TrendsUpRange",
                                                   &ClsTrendAnalysis::RunRange,
                                                   {{10, 1}, {10, 2}, {10, 3}},
                                                   "UpRangeRuns"},
                                         ResetCase{"FallingRanges",
                                                   "TrendsDownRange",
                                                   &ClsTrendAnalysis::DownRange,
                                                   {{10, 3}, {10, 2}, {10, 1}},
                                                   "DownRangeRuns"},
                                         ResetCase{"MeansAboveCentre",
                                                   "GreaterThanMean",
                                                   &ClsTrendAnalysis::GreaterThanMean,
                                                   {{10.5, 1}, {10.5, 1}, {10.5, 1}},
                                                   "GreaterThanMeanRuns"},
                                         ResetCase{"MeansBelowCentre",
                                                   "LessThanMean",
                                                   &ClsTrendAnalysis::LessThanMean,
                                                   {{9.5, 1}, {9.5, 1}, {9.5, 1}},
                                                   "LessThanMeansRuns"},
                                         ResetCase{"RangesAboveCentre",
                                                   "GreaterThanMeanRange",
                                                   &ClsTrendAnalysis::GreaterThanRange,
                                                   {{10, 3}, {10, 3}, {10, 3}},
                                                   "GreaterThanRangeRuns"},
                                         ResetCase{"RangesBelowCentre",
                                                   "LessThanMeanRange",
                                                   &ClsTrendAnalysis::LessThanRange,
                                                   {{10, 1}, {10, 1}, {10, 1}},
                                                   "LessThanRangeRuns"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rising means with a run of 6: the host says the run is already 4 long after the second sample,
// so the third makes it 5, not 3.
class AnalyserOfAShiftTest : public DatabaseTest {};

TEST_F(AnalyserOfAShiftTest, SetTrendRunsGivesTheLengthOfTheRunOfRisingMeans) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", 6}});
  TrendStation station;
  station.Take(9).Take(9.5);
  station.analysers[0].analyser->SetTrendRuns(4);
  station.Take(10);

  EXPECT_EQ(QueryInt(Sql("select UpMeanRuns from TrendForXBar")), 5);
  EXPECT_THAT(station.RaisedOnLastSample(), IsEmpty());
}

// Between samples the host lets go of the analyser's rows and names another station: the runs go
// on, and the rows stay under this computer's name.
TEST_F(AnalyserOfAShiftTest, DisposeAndAnotherStationLeaveTheRunsAndTheRowsAsTheyWere) {
  WriteTrendSettings({{"TrendsUpMean", "Y"}, {"TrendsRuns", 3}});
  TrendStation station;
  station.Take(9).Take(9.5);
  ClsTrendAnalysis& analyser = *station.analysers[0].analyser;
  analyser.Dispose();
  analyser.Dispose();
  analyser.SetStationNo("LINE 2");
  station.Take(10);

  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAre("4|1|1,2,3,"));
  EXPECT_THAT(RowsOf(Sql("select distinct StationNo from CorrectiveAction union all "
                         "select distinct StationNo from TrendForXBar")),
              ElementsAre("STATION1", "STATION1"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
