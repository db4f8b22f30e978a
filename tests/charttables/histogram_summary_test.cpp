#include "charttables/histogram_summary.h"

#include "../statistics/normality_data.h"
#include "../statistics/reference_data.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

const std::vector<double> kFive = {9, 10, 10, 11, 15};

// One sample of five with limits 8 and 14, shown with two decimals.
HistogramInputs FiveInputs() {
  return {.USLValue = "14",
          .LSLvalue = "8",
          .OneSideInd = "B",
          .NominalText = "11",
          .PrecisionInd = 2,
          .XDoubleBar = "11",
          .StdDevRBarByD2 = 2,
          .NoOfReadingsForCpk = 5,
          .UseNormalityTest = true,
          .UseAndersonDarling = true};
}

class HistogramSummaryTest : public DatabaseTest {
 protected:
  void SetCompany(const QString& method, double level = 0.05) {
    Execute(Sql("delete from Company"));
    Execute(Sql("insert into Company (ConfidenceLevel, NonNormalityType) values ({}, {})", level,
                method));
  }
};

TEST_F(HistogramSummaryTest, FiveReadingsWithoutATestUseTheStandardNormalMethod) {
  HistogramInputs inputs = FiveInputs();
  inputs.UseNormalityTest = false;
  const HistogramSummary summary = HistogramSummaryFor(kFive, inputs);
  EXPECT_EQ(summary.NoOfReadings, 5);
  EXPECT_EQ(summary.Mean, 11);
  EXPECT_EQ(summary.StdDeviation, 2.34521);  // sqrt(22 / 4)
  EXPECT_EQ(summary.LowerTol, 3.96);
  EXPECT_EQ(summary.UpperTol, 18.04);
  EXPECT_EQ(summary.NoOfClasses, 7);
  EXPECT_EQ(summary.ClassWidth, 0.86);  // 6 / 7
  EXPECT_THAT(summary.ArrCntOfClsInterval, ElementsAre(1, 2, 1, 0, 0, 0, 1, 0));
  EXPECT_EQ(summary.OutOfToleranceCount, 1);
  EXPECT_EQ(summary.CapabilityMethod, "S");
  EXPECT_EQ(summary.CapabilityIndexCount, 4);
  EXPECT_EQ(summary.NormalityResultText, " NA");
  // Both limits lie 1.28 deviations away, 2 (1 - 0.899727432) per unit; with sigma 2, at 1.5,
  // 2 (1 - 0.933192799).
  EXPECT_EQ(summary.DefectsPerMillion, 200545);
  EXPECT_EQ(summary.DefectsPerMillionRBar, 133614);
  EXPECT_EQ(summary.SigmaPercentMinus1, 60);  // 9 and twice 10; 11 is the mean.
  EXPECT_EQ(summary.SigmaPercentPlus2, 20);

  ChartEngineState engine;
  engine.histogram.LessThanLTCountForChart = 3;
  HandToDrawer(summary, engine);
  EXPECT_EQ(engine.histogram.ClassWidth, "0.86");
  EXPECT_EQ(engine.histogram.XMax, "15");
  EXPECT_EQ(engine.histogram.ArrCntOfClsInterval, summary.ArrCntOfClsInterval);
  EXPECT_EQ(engine.histogram.LessThanLTCountForChart, 0);
  EXPECT_EQ(engine.limits.StdDev, 2.34521);
  EXPECT_EQ(engine.limits.OneSideIndForChart, "B");
  EXPECT_EQ(engine.histogram_summary.NoOfReadings, 5);
}

TEST_F(HistogramSummaryTest, ATestPutsBackTheReadingsOwnUnroundedMean) {
  SetCompany("N");
  HistogramInputs inputs = FiveInputs();
  inputs.XDoubleBar = "10";
  const HistogramSummary summary = HistogramSummaryFor(kNearlyNormal, inputs);
  EXPECT_EQ(summary.AndersonDarlingResult, 1);
  EXPECT_DOUBLE_EQ(summary.Mean, 10.005);
  EXPECT_EQ(summary.NormalityResultText, "Data is normal.");
  EXPECT_EQ(summary.AndersonDarlingShown, 0.27);
  EXPECT_EQ(summary.AndersonDarlingCriticalShown, 0.72);
  EXPECT_EQ(summary.CapabilityMethod, "S");
}

TEST_F(HistogramSummaryTest, ReadingsThatAreNotNormalGetTheCompanysMethod) {
  struct Case {
    const char* method;
    const char* verdict;
    const char* capability;
    int index_count;
    const char* note;
  };
  const Case cases[] = {
      {"N", "Data is not normal.", "N", 2, "Using Non-Parametric Method"},
      {" B ", "Data is not normal.", "B", 4, "Using Box-Cox Transformation Method."},
      {"n", "", "", 0, ""},
      {"", "", "", 0, ""},
  };
  for (const Case& c : cases) {
    SetCompany(c.method);
    HistogramInputs inputs = FiveInputs();
    inputs.LSLvalue = "0.5";
    const HistogramSummary summary = HistogramSummaryFor(kSkewed, inputs);
    EXPECT_EQ(summary.AndersonDarlingResult, 0) << c.method;
    EXPECT_EQ(summary.NormalityResultText, c.verdict) << c.method;
    EXPECT_EQ(summary.CapabilityMethod, c.capability) << c.method;
    EXPECT_EQ(summary.CapabilityIndexCount, c.index_count) << c.method;
    EXPECT_EQ(summary.CapabilityMethodText, c.note) << c.method;
  }
  SetCompany("B");
  HistogramInputs inputs = FiveInputs();
  inputs.LSLvalue = "0.5";
  const HistogramSummary box_cox = HistogramSummaryFor(kSkewed, inputs);
  EXPECT_NEAR(box_cox.OptimizedLamda, -0.9723, 1e-3);
  EXPECT_GT(box_cox.PpkByBoxCox, 0);
  ChartEngineState engine;
  HandToDrawer(box_cox, engine);
  EXPECT_EQ(engine.normality.OptimizedLamda, box_cox.OptimizedLamda);
  EXPECT_EQ(engine.normality.PpkByBoxCox, box_cox.PpkByBoxCox);
  SetCompany("N");
  const HistogramSummary non_parametric = HistogramSummaryFor(kSkewed, inputs);
  EXPECT_GT(non_parametric.PpByNonParametric, 0);
  EXPECT_EQ(non_parametric.CpByBoxCox, 0);
}

TEST_F(HistogramSummaryTest, BoxCoxTakesTheReadingsInTheOrderTheyWereTaken) {
  // Ozone is far from normal by Anderson-Darling. Worked apart at lambda 0.20339 with limits 1 and
  // 200: the moving ranges of the days in turn give Cp 1.31697 and Cpk 1.22791; those of the sorted
  // readings would give 22.83 and 21.28.
  SetCompany("B");
  HistogramInputs inputs = FiveInputs();
  inputs.LSLvalue = "1";
  inputs.USLValue = "200";
  inputs.PrecisionInd = 4;
  const HistogramSummary summary = HistogramSummaryFor(kOzone, inputs);
  EXPECT_EQ(summary.AndersonDarlingResult, 0);
  EXPECT_EQ(summary.CapabilityMethod, "B");
  EXPECT_NEAR(summary.OptimizedLamda, 0.20339, 5e-4);
  EXPECT_NEAR(summary.CpByBoxCox, 1.31697, 1e-3);
  EXPECT_NEAR(summary.CpkByBoxCox, 1.22791, 1e-3);
  EXPECT_NEAR(summary.PpByBoxCox, 0.93675, 1e-3);
  EXPECT_NEAR(summary.PpkByBoxCox, 0.87341, 1e-3);
}

TEST_F(HistogramSummaryTest, ChiSquareNeedsEnoughReadingsAndACriticalValue) {
  HistogramInputs inputs = FiveInputs();
  inputs.UseChiSquare = true;  // Before Anderson-Darling.
  inputs.NoOfReadingsForCpk = 6;
  SetCompany("N");
  const HistogramSummary few = HistogramSummaryFor(kFive, inputs);
  EXPECT_EQ(few.NormalityResultText, "Insufficient Data.");
  EXPECT_EQ(few.ChiSquareResult, 2);
  EXPECT_EQ(few.AndersonDarlingResult, 0);
  EXPECT_EQ(few.CapabilityIndexCount, 0);
  // A level that the chi-square table lacks gives no verdict.
  SetCompany("N", 0.02);
  inputs.NoOfReadingsForCpk = 5;
  std::vector<double> forty;
  for (const auto& [value, count] : {std::pair{-1.5, 5}, {-0.5, 15}, {0.5, 15}, {1.5, 5}}) {
    forty.insert(forty.end(), count, value);
  }
  inputs.XDoubleBar = "0";
  EXPECT_EQ(HistogramSummaryFor(forty, inputs).NormalityResultText,
            "Data is not proper for Chi-Square Test.");
  SetCompany("N", 0.05);
  const HistogramSummary four_values = HistogramSummaryFor(forty, inputs);
  // Standardised by their own deviation, 0.87706, five classes are left after pooling, expecting
  // 9.308, 6.899, 7.587, 6.899 and 9.308: 30.6006, worked apart.
  EXPECT_EQ(four_values.ChiSquareResult, 0);
  EXPECT_EQ(four_values.ChiSquareShown, 30.6);
  EXPECT_EQ(four_values.DegreeOfFreedom, 2);
  EXPECT_EQ(four_values.ConfidenceLevel, 0.05);
}

TEST_F(HistogramSummaryTest, NormalityVerdictsAgreeWithPearsonAndAndersonDarlingOnRealData) {
  // Pearson's chi-square test and the Anderson-Darling test of a statistics package agree on each
  // of these at 5 %. The statistics are those of equal classes over the range of z with the outer
  // classes open and the sparse ones pooled, and classes - 3 degrees of freedom, worked apart.
  struct Case {
    const char* name;
    std::vector<double> readings;
    int verdict;
    int freedom;
    double statistic;
  };
  const Case cases[] = {
      {"ozone", kOzone, 0, 5, 19.9007},
      {"precipitation", kPrecip, 0, 4, 11.9618},
      {"waiting", kWaiting, 0, 16, 126.2114},
      {"eruptions", kEruptions, 0, 17, 338.5038},
      {"tree heights", kTreeHeights, 1, 2, 0.97},
      {"rivers", kRivers, 0, 2, 20.6973},
      {"lognormal", LognormalSample(), 0, 2, 14.8113},
      {"exponential", ExponentialSample(), 0, 3, 8.9793},
      {"NumAcc2", NumAcc(1), 0, 17, 1712.8149},
      {"NumAcc3", NumAcc(1000000), 0, 17, 1712.8149},
      {"NumAcc4", NumAcc(10000000), 0, 17, 1712.8149},
  };
  SetCompany("N");
  HistogramInputs inputs = FiveInputs();
  inputs.PrecisionInd = 4;
  inputs.NoOfReadingsForCpk = 3;
  for (const Case& c : cases) {
    inputs.UseChiSquare = true;
    const HistogramSummary chi_square = HistogramSummaryFor(c.readings, inputs);
    EXPECT_EQ(chi_square.ChiSquareResult, c.verdict) << c.name;
    EXPECT_EQ(chi_square.DegreeOfFreedom, c.freedom) << c.name;
    EXPECT_NEAR(chi_square.ChiSquareShown, c.statistic, 2e-4) << c.name;
    inputs.UseChiSquare = false;
    EXPECT_EQ(HistogramSummaryFor(c.readings, inputs).AndersonDarlingResult, c.verdict) << c.name;
  }
  // Three readings, NumAcc1, leave too few degrees of freedom.
  inputs.UseChiSquare = true;
  const HistogramSummary three =
      HistogramSummaryFor(std::vector<double>{10000001, 10000003, 10000002}, inputs);
  EXPECT_EQ(three.ChiSquareResult, 2);
  EXPECT_EQ(three.NormalityResultText, "Data is not proper for Chi-Square Test.");
}

TEST_F(HistogramSummaryTest, ReadingsOnABandsOuterBoundCountInThatBand) {
  // Each NumAcc set has its mean at its first reading and 500 readings each at the mean - s and
  // the mean + s: 500 / 1001 of them in each first band, 49.95 %, and none further out. The test
  // leaves the bands about the mean of the readings.
  const HistogramInputs inputs = FiveInputs();
  for (const double base : {1.0, 1000000.0, 10000000.0}) {
    const HistogramSummary summary = HistogramSummaryFor(NumAcc(base), inputs);
    EXPECT_DOUBLE_EQ(summary.Mean, base + 0.2) << base;
    EXPECT_EQ(summary.StdDeviation, 0.1) << base;
    EXPECT_EQ(summary.SigmaPercentMinus1, 49.95) << base;
    EXPECT_EQ(summary.SigmaPercentPlus1, 49.95) << base;
    EXPECT_EQ(summary.SigmaPercentMinus2 + summary.SigmaPercentPlus2, 0) << base;
  }
  // 0 and 1.8 about seventeen readings of 0.9 have mean 0.9 and s 0.3: each lies on a third band's
  // outer bound, where 0.9 - 3 * 0.3 comes out a hair above 0. One of 19 in each, 5.26 %.
  std::vector<double> flat = {0, 1.8};
  flat.insert(flat.end(), 17, 0.9);
  HistogramInputs flat_inputs = inputs;
  flat_inputs.XDoubleBar = "0.9";
  const HistogramSummary outer = HistogramSummaryFor(flat, flat_inputs);
  EXPECT_EQ(outer.StdDeviation, 0.3);
  EXPECT_EQ(outer.SigmaPercentMinus3, 5.26);
  EXPECT_EQ(outer.SigmaPercentPlus3, 5.26);
}

// Where the standard normal table lacks a row or its probability, chi-square computes it, as
// the defects per million do: the verdict is the one the whole table gives.
TEST_F(HistogramSummaryTest, ChiSquareComputesWhatTheNormalTableLacks) {
  SetCompany("N", 0.05);
  HistogramInputs inputs = FiveInputs();
  inputs.UseChiSquare = true;
  inputs.XDoubleBar = "0";
  std::vector<double> forty;
  for (const auto& [value, count] : {std::pair{-1.5, 5}, {-0.5, 15}, {0.5, 15}, {1.5, 5}}) {
    forty.insert(forty.end(), count, value);
  }
  const HistogramSummary whole = HistogramSummaryFor(forty, inputs);
  ASSERT_NE(whole.ChiSquareResult, 2);
  Execute(Sql("update ZValue set StdNormalProb = null where Z between 0.5 and 1.5"));
  Execute(Sql("delete from ZValue where Z between -1.9 and -0.5"));
  const HistogramSummary lacking = HistogramSummaryFor(forty, inputs);
  EXPECT_EQ(lacking.ChiSquareResult, whole.ChiSquareResult);
  EXPECT_EQ(lacking.ChiSquareShown, whole.ChiSquareShown);
  EXPECT_EQ(lacking.DegreeOfFreedom, whole.DegreeOfFreedom);
  EXPECT_EQ(lacking.NormalityResultText, whole.NormalityResultText);
}

TEST_F(HistogramSummaryTest, BadInputEndsInFiguresNotFaults) {
  HistogramInputs lower_only = FiveInputs();
  lower_only.OneSideInd = "L";
  lower_only.USLValue = "";
  lower_only.UseNormalityTest = false;
  // 15 lies above the upper limit a lower-limit-only parameter does not have.
  EXPECT_EQ(HistogramSummaryFor(kFive, lower_only).OutOfToleranceCount, 0);
  lower_only.LSLvalue = "9.5";
  EXPECT_EQ(HistogramSummaryFor(kFive, lower_only).OutOfToleranceCount, 1);

  SetCompany("B");
  const std::vector<double> same(12, 4.25);
  const std::vector<double> one = {4.25};
  for (const std::vector<double>& readings : {same, one}) {
    const HistogramSummary summary = HistogramSummaryFor(readings, FiveInputs());
    EXPECT_EQ(summary.StdDeviation, 0);
    EXPECT_EQ(summary.LowerTol, 4.25);
    EXPECT_EQ(summary.ArrCntOfClsInterval.back(), 0);
    for (const double value :
         {summary.Skewness, summary.Kurtosis, summary.AndersonDarlingShown, summary.CpByBoxCox,
          summary.PpkByBoxCox, summary.DefectsPerMillion, summary.SigmaPercentPlus1}) {
      EXPECT_TRUE(std::isfinite(value));
    }
  }
  const HistogramSummary none = HistogramSummaryFor({}, FiveInputs());
  EXPECT_EQ(none.NoOfReadings, 0);
  EXPECT_TRUE(none.NormalityResultText.isEmpty());
}

}  // namespace
}  // namespace spc
