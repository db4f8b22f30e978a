#include "shared/query.h"
#include "support/sandbox.h"
#include "trend_station.h"

namespace spc {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

// A series of samples taken one by one, and the corrective-action rows of its last sample:
// "trend|level|samples of the run". The specification is 0 to 20, the mean limits 7 to 13 (centre
// 10, sigma 1) and the range limits 0 to 5 (centre 2.5); ranges are 1 unless given.
struct Series {
  const char* name;
  Columns settings;
  std::vector<std::pair<double, double>> samples;
  QStringList raised;
  double cpk = 0;
  double ppk = 0;
  const char* inspection = "N";
  int recalculation = 0;  // Samples before the limits settle.
};

class TrendRuleTest : public DatabaseTest, public testing::WithParamInterface<Series> {};

TEST_P(TrendRuleTest, TheLastSampleRaisesWhatItsSeriesShows) {
  const Series& series = GetParam();
  WriteTrendSettings(series.settings);
  TrendStation station;
  station.sample.LastCpk = series.cpk;
  station.sample.LastPpk = series.ppk;
  station.sample.CentPercentInspInd = series.inspection;
  station.sample.RecalcLimitAfterSamples = series.recalculation;
  station.Take(series.samples);

  EXPECT_THAT(station.RaisedOnLastSample(), ElementsAreArray(series.raised));
  EXPECT_EQ(station.signals.back(), series.raised.isEmpty() ? "GAUGE1 OK" : "GAUGE1 ERR");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Each series beside the nearest one that does not raise its trend. Level-2 switches left NULL
// count as off.
INSTANTIATE_TEST_SUITE_P(
    Series, TrendRuleTest,
    testing::Values(
        Series{"MeanBeyondSpecification", {}, {{20.01, 1}}, {"1|2|NULL"}},
        Series{"MeanOnSpecification", {}, {{20, 1}}, {"2|1|NULL"}},
        Series{"MeanBeyondControl", {}, {{13.01, 1}}, {"2|1|NULL"}},
        Series{"MeanOnControl", {}, {{13, 1}}, {}},
        Series{"RangeBeyondControl", {}, {{10, 5.01}}, {"3|1|NULL"}},
        Series{"RangeOnControl", {}, {{10, 5}}, {}},
        Series{"MeanBeyondHidesRange", {}, {{14, 6}}, {"2|1|NULL"}},
        Series{"RisingMeans",
               {{"TrendsUpMean", "Y"}, {"TrendsRuns", 5}},
               {{9, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}, {9.8, 1}},
               {"4|1|1,2,3,4,5,"}},
        Series{"RisingMeansBrokenByAnEqualOne",
               {{"TrendsUpMean", "Y"}, {"TrendsRuns", 5}},
               {{9, 1}, {9.2, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}},
               {}},
        Series{"FallingMeans",
               {{"TrendsDownMean", "Y"}, {"TrendsRuns", 5}},
               {{10.8, 1}, {10.6, 1}, {10.4, 1}, {10.2, 1}, {10, 1}},
               {"5|1|1,2,3,4,5,"}},
        Series{"FallingMeansHeldByAnEqualOne",
               {{"TrendsDownMean", "Y"}, {"TrendsRuns", 5}},
               {{10.8, 1}, {10.6, 1}, {10.4, 1}, {10.2, 1}, {10.2, 1}},
               {}},
        Series{"RisingRanges",
               {{"TrendsUpRange", "Y"}, {"TrendsRuns", 4}},
               {{10, 1}, {10, 1.5}, {10, 2}, {10, 2.5}},
               {"6|1|1,2,3,4,"}},
        Series{"RangesRisingThenFalling",
               {{"TrendsUpRange", "Y"}, {"TrendsRuns", 4}},
               {{10, 1}, {10, 1.5}, {10, 2}, {10, 1.8}},
               {}},
        Series{"RisingMeansAtLevelTwo",
               {{"TrendsUpMeanLevel2", "Y"}, {"TrendsRunsLevel2", 6}},
               {{9, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}, {9.8, 1}, {10, 1}},
               {"4|2|1,2,3,4,5,6,"}},
        Series{"RisingMeansShortOfLevelTwo",
               {{"TrendsUpMeanLevel2", "Y"}, {"TrendsRunsLevel2", 6}},
               {{9, 1}, {9.2, 1}, {9.4, 1}, {9.6, 1}, {9.8, 1}},
               {}},
        Series{"MeansAboveCentre",
               {{"GreaterThanMean", "Y"}, {"Runs", 7}},
               {{10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}},
               {"8|1|1,2,3,4,5,6,7,"}},
        Series{"MeansAboveCentreWithOneOnIt",
               {{"GreaterThanMean", "Y"}, {"Runs", 7}},
               {{10.5, 1}, {10.5, 1}, {10.5, 1}, {10, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}},
               {}},
        // Once limits are recalculated, a centre-line run starts at the first settled sample.
        Series{"MeansAboveCentreOnceTheLimitsSettle",
               {{"GreaterThanMean", "Y"}, {"Runs", 2}},
               {{10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}},
               {"8|1|3,4,"},
               0,
               0,
               "N",
               3},
        Series{"MeansAboveCentreBeforeTheLimitsSettle",
               {{"GreaterThanMean", "Y"}, {"Runs", 2}},
               {{10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}},
               {},
               0,
               0,
               "N",
               5},
        Series{"RangesBelowCentre",
               {{"LessThanMeanRange", "Y"}, {"Runs", 5}},
               {{10, 1}, {10, 1}, {10, 1}, {10, 1}, {10, 1}},
               {"11|1|1,2,3,4,5,"}},
        Series{"RangesBelowCentreWithOneOnIt",
               {{"LessThanMeanRange", "Y"}, {"Runs", 5}},
               {{10, 1}, {10, 1}, {10, 2.5}, {10, 1}, {10, 1}},
               {}},
        Series{"TwoOfThreeMeansBeyondTwoSigma",
               {{"ZoneAMean", "Y"}},
               {{10, 1}, {12, 1}, {12.5, 1}},
               {"18|1|NULL"}},
        Series{"OneOfThreeMeansBeyondTwoSigma",
               {{"ZoneAMean", "Y"}},
               {{10, 1}, {11.9, 1}, {12.5, 1}},
               {}},
        Series{"FourOfFiveMeansBeyondOneSigma",
               {{"ZoneBMean", "Y"}},
               {{11, 1}, {11, 1}, {9, 1}, {11, 1}, {11, 1}},
               {"16|1|NULL"}},
        Series{"ThreeOfFiveMeansBeyondOneSigma",
               {{"ZoneBMean", "Y"}},
               {{11, 1}, {9, 1}, {9, 1}, {11, 1}, {11, 1}},
               {}},
        Series{"EightMeansAboveCentre",
               {{"ZoneCMean", "Y"}},
               {{10.5, 1},
                {10.5, 1},
                {10.5, 1},
                {10.5, 1},
                {10.5, 1},
                {10.5, 1},
                {10.5, 1},
                {10.5, 1}},
               {"14|1|NULL"}},
        Series{
            "SevenMeansAboveCentreAndOneOnIt",
            {{"ZoneCMean", "Y"}},
            {{10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10.5, 1}, {10, 1}},
            {}},
        Series{"SevenRangesAtOrAboveCentre",
               {{"ZoneCRange", "Y"}},
               {{10, 2.5}, {10, 3}, {10, 3}, {10, 3}, {10, 3}, {10, 3}, {10, 3}},
               {"20|1|NULL"}},
        Series{"SixRangesAtOrAboveCentre",
               {{"ZoneCRange", "Y"}},
               {{10, 2}, {10, 3}, {10, 3}, {10, 3}, {10, 3}, {10, 3}, {10, 3}},
               {}},
        Series{"FourRangesBelowTwoSigma",
               {{"ZoneARange", "Y"}},
               {{10, 0.5}, {10, 0.5}, {10, 0.5}, {10, 0.5}},
               {"25|1|NULL"}},
        Series{"ThreeRangesBelowTwoSigmaAndOneOnIt",
               {{"ZoneARange", "Y"}},
               {{10, 0.5}, {10, 0.5}, {10, 0.5}, {10, 0.83}},
               {}},
        Series{"MeansInTheMiddleThird",
               {{"MiddleThirdMean", "Y"}},
               {{10, 1}, {10, 1}, {10.9, 1}, {12, 1}},
               {"12|1|NULL"}},
        Series{"MeansOnTheMiddleThird",
               {{"MiddleThirdMean", "Y"}},
               {{10, 1}, {10, 1}, {11, 1}, {12, 1}},
               {}},
        Series{"CpkBelowItsLimit",
               {{"RaisePpkTrend", "Y"}, {"CpkLimit", 1.33}},
               {{10, 1}, {10, 1}},
               {"28|1|NULL"},
               1.32},
        Series{"CpkOnItsLimit",
               {{"RaisePpkTrend", "Y"}, {"CpkLimit", 1.33}},
               {{10, 1}, {10, 1}},
               {},
               1.33},
        Series{"PpkBelowItsLimitAtFullInspection",
               {{"RaisePpkTrend", "Y"}, {"PpkLimit", 1.33}},
               {{21, 1}},
               {"26|1|NULL"},
               0,
               1.32,
               "Y"},
        Series{"PpkOnItsLimitAtFullInspection",
               {{"RaisePpkTrend", "Y"}, {"PpkLimit", 1.33}},
               {{21, 1}},
               {},
               0,
               1.33,
               "Y"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spc
