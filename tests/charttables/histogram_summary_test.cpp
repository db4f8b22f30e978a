#include "charttables/histogram_summary.h"

#include "../statistics/normality_data.h"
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
  const HistogramSummary normal = HistogramSummaryFor(forty, inputs);
  EXPECT_EQ(normal.ChiSquareResult, 1);
  // Standardised by their own deviation, 0.87706: 4 classes expecting 6.050, 12.204, 12.204 and
  // 6.050 give 1.6457, worked apart.
  EXPECT_EQ(normal.ChiSquareShown, 1.65);
  EXPECT_EQ(normal.DegreeOfFreedom, 3);
  EXPECT_EQ(normal.ConfidenceLevel, 0.05);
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
