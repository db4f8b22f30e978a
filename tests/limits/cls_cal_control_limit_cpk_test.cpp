#include <vector>

#include <controlchart/cls_cal_control_limit_cpk.h>

#include "shared/global_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Job 40000 needs more than 16 bits.
const ParameterKey kKey{40000, "P"};

class CapabilityCalculatorTest : public DatabaseTest {
 protected:
  CapabilityCalculatorTest() {
    calculator.SetOneSideInd("B");
    calculator.SetPrecisionInd(2);
    calculator.SetSampleSize(3);
  }

  void AddRevision(int from, std::optional<int> to, int month, int year) {
    Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", kKey.job},
                                                      {"PartParaCode", kKey.code},
                                                      {"FromSample", from},
                                                      {"ToSample", to},
                                                      {"Month", month},
                                                      {"Year", year}}));
  }

  // The latest revision, of March 2026, from the first sample to the one before `next_from`.
  void OpenRevisionUntil(int next_from) {
    AddRevision(1, std::nullopt, 3, 2026);
    Globals().LatestRevisionFromSample = 1;
    Globals().NextRevisionFromSample = next_from;
    Globals().RevisionMonthYear = "3-2026";
  }

  // What the host reads back: ucl, lcl, UCLr, LCLr, UCLxS, LCLxS, UCLs and LCLs.
  QString HostsLimits() const {
    QStringList texts;
    for (const double limit :
         {calculator.ucl(), calculator.lcl(), calculator.UCLr(), calculator.LCLr(),
          calculator.UCLxS(), calculator.LCLxS(), calculator.UCLs(), calculator.LCLs()}) {
      texts << QString::number(limit);
    }
    return texts.join('|');
  }

  // Over the samples of a deletion window, with the results written to its revision.
  void CloseWindow(int from, int to) {
    calculator.CalculateLastSampleNo(kKey.job, kKey.code, {}, {}, false, 16, 6, true, from, to);
  }

  QStringList RevisionIndices() {
    return RowsOf(
        Sql("select FromSample, Cp, Cpk, Pp, Ppk from ControlLimitsRevision order by "
            "FromSample"));
  }

  ClsCalControlLimitCpk calculator;
};

TEST_F(CapabilityCalculatorTest, ADeletionWindowClosesItsRevision) {
  Globals().WebdashboardFlag = true;
  JobFixture(kKey).Sample({9, 10, 11}).Sample({10, 11, 12});
  AddRevision(1, std::nullopt, 3, 2026);
  calculator.SetCalculationMethod("RBARBYD2");
  CloseWindow(1, 2);
  // X-double-bar 10.5; sigma 2 / 1.693 for Cp and Cpk, the readings' 1.0488 for Pp and Ppk.
  EXPECT_THAT(RevisionIndices(), ElementsAre("1|1.41|1.27|1.59|1.43"));
  EXPECT_EQ(calculator.GetMaxSampleNo(), 2);
  EXPECT_EQ(QueryInt(Sql("select count(*) from AuditLog")), 0);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CapabilityCalculatorTest, MissingReadingsLeaveTheDeviation) {
  JobFixture(kKey).Sample({9, 10, 11}).Sample({10, 11, 12});
  Execute(Sql("update JobReading set Reading = null where SampleNo = 2 and ReadingSerialNo = 2"));
  AddRevision(1, std::nullopt, 3, 2026);
  CloseWindow(1, 2);
  // 9, 10, 11, 10, 12: s = sqrt(5.2 / 4) = 1.1402 against the stored means 10 and 11.
  EXPECT_DOUBLE_EQ(calculator.Pp(), 1.46);
  EXPECT_DOUBLE_EQ(calculator.Ppk(), 1.32);
}

TEST_F(CapabilityCalculatorTest, TheMonthWindowRunsFromTheRevisionMonthToThisMonth) {
  JobFixture job(kKey);
  job.At(QDateTime(QDate(2026, 1, 31), QTime(8, 0))).Sample({1, 1, 1});
  job.At(QDateTime(QDate(2026, 2, 1), QTime(8, 0))).Sample({9, 10, 11});
  job.At(QDateTime(QDate(2026, 3, 5), QTime(8, 0))).Sample({10, 11, 12});
  calculator.SetCalculationMethod("RBARBYD2");
  // This month is March 2026.
  calculator.CalculateLastSampleNo(kKey.job, kKey.code, QDate(2026, 2, 1), now.date(), true, 16, 6,
                                   false, 0, 0);
  EXPECT_EQ(calculator.GetMaxSampleNo(), 3);
  EXPECT_EQ(calculator.LastCpValue(), 1.41);
  EXPECT_EQ(calculator.LastCpkValue(), 1.27);
  EXPECT_EQ(calculator.LastPpValue(), 1.59);
  EXPECT_EQ(calculator.LastPpkValue(), 1.43);
  EXPECT_EQ(calculator.SampleStartEnd(kKey.job, kKey.code, true), (std::array{2, 3}));
  // Without a revision month: this month alone.
  calculator.CalculateLastSampleNo(kKey.job, kKey.code, {}, now.date(), true, 16, 6, false, 0, 0);
  EXPECT_EQ(calculator.SampleStartEnd(kKey.job, kKey.code, true), (std::array{3, 3}));
  EXPECT_THAT(RevisionIndices(), IsEmpty());
}

TEST_F(CapabilityCalculatorTest, AnEmptyMonthLeavesNoEarlierIndices) {
  JobFixture job(kKey);
  job.At(QDateTime(QDate(2026, 2, 1), QTime(8, 0))).Sample({9, 10, 11}).Sample({10, 11, 12});
  calculator.CalculateLastSampleNo(kKey.job, kKey.code, QDate(2026, 2, 1), now.date(), true, 16, 6,
                                   false, 0, 0);
  ASSERT_EQ(calculator.LastPpValue(), 1.59);
  // Another parameter, nothing this month and no revision to fall back on.
  calculator.CalculateLastSampleNo(kKey.job, "Q", {}, now.date(), true, 16, 6, false, 0, 0);
  EXPECT_EQ(calculator.GetMaxSampleNo(), 0);
  EXPECT_EQ(calculator.LastCpValue(), 0);
  EXPECT_EQ(calculator.LastCpkValue(), 0);
  EXPECT_EQ(calculator.LastPpValue(), 0);
  EXPECT_EQ(calculator.LastPpkValue(), 0);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CapabilityCalculatorTest, D2ComesFromTheSampleSizeOrItsProperty) {
  JobFixture(kKey).Sample({9, 10, 11}).Sample({10, 11, 12});
  AddRevision(1, std::nullopt, 3, 2026);
  calculator.SetCalculationMethod("RBARBYD2");
  calculator.SetSampleSize(99);  // No constants.
  calculator.SetD2(1.693);
  CloseWindow(1, 2);
  EXPECT_EQ(calculator.Cp(), 1.41);
  // A size with constants replaces it, and a size without then leaves none: there is no sigma
  // from the ranges then, and no Cp or Cpk, which is no fault to report.
  calculator.SetSampleSize(2);
  CloseWindow(1, 2);
  EXPECT_EQ(calculator.Cp(), 0.94);  // 10 / (6 * 2 / 1.128).
  calculator.SetSampleSize(99);
  CloseWindow(1, 2);
  EXPECT_EQ(calculator.Cp(), 0);
  EXPECT_EQ(calculator.Cpk(), 0);
  EXPECT_EQ(calculator.Pp(), 1.59);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

TEST_F(CapabilityCalculatorTest, IndicesOfOneSidedAndUnknownTolerances) {
  // An empty deletion window only takes the specification limits, 6 to 16.
  CloseWindow(0, 0);
  // Three samples, X-double-bar 10.5, and a deviation of 1.
  for (const auto& [indicator, cpk] : {std::pair{"L", 1.5}, {"U", 1.83}, {"b", 0.0}}) {
    calculator.SetCpk(7);
    calculator.SetOneSideInd(indicator);
    calculator.CalculateCpkValue(3, 31.5, 6, 1);
    EXPECT_EQ(calculator.Cp(), 0) << indicator;
    EXPECT_EQ(calculator.Cpk(), cpk) << indicator;
  }
  calculator.SetOneSideInd("B");
  calculator.LastSampleNoPpkValue(3, 31.5, 0);
  EXPECT_EQ(calculator.LastPpValue(), 0);
  calculator.LastSampleNoCpkValue(0, 31.5, 6, 1);
  EXPECT_EQ(calculator.LastCpkValue(), 0);
}

TEST_F(CapabilityCalculatorTest, StandardDeviationOfEqualValuesIsZero) {
  EXPECT_EQ(calculator.StandardDeviation(std::vector<double>(10, 10.1)), 0);
  EXPECT_NEAR(calculator.StandardDeviation(std::vector<double>{9, 10, 11, 10, 11, 12}), 1.0488,
              5e-5);
}

TEST_F(CapabilityCalculatorTest, RevisionWindowLimits) {
  JobFixture(kKey).Sample({9.9, 10.0, 10.1}).Sample({10.0, 10.2, 10.4}).Sample({20, 20, 20});
  OpenRevisionUntil(3);
  calculator.CalNUpdateControlLimitForMonths(kKey.job, kKey.code, 3, 1.023, 0, 2.574, 0, 2.568,
                                             1.954, true, 0);
  EXPECT_EQ(calculator.ucl(), 10.407);
  EXPECT_EQ(calculator.lcl(), 9.793);
  EXPECT_EQ(calculator.UCLr(), 0.772);
  EXPECT_EQ(calculator.UCLs(), 0.385);
  EXPECT_EQ(calculator.UCLxS(), 10.393);
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
              ElementsAre("10.407|9.793|0.772|0|0.385|0"));
  EXPECT_THAT(RowsOf(Sql("select ToSample from ControlLimitsRevision")), ElementsAre("2"));
  // Beyond the sample count nothing is computed or written.
  Globals().NextRevisionFromSample = 2;
  calculator.CalNUpdateControlLimitForMonths(kKey.job, kKey.code, 3, 1.023, 0, 2.574, 0, 2.568,
                                             1.954, true, 2);
  EXPECT_THAT(RowsOf(Sql("select ToSample from ControlLimitsRevision")), ElementsAre("2"));
}

// The window's figures are those of its readings that count, never the rounded ones of its rows:
// the third reading of sample 2 is left out after its row was written, and the rows' means are
// off by 0.3. Under full inspection the
// centre is the mean of the five readings, 10.04, rather than of the two sample means, 10.05;
// R-bar 0.2 and S-bar (0.1 + 0.141421) / 2 either way.
TEST_F(CapabilityCalculatorTest, RevisionWindowLimitsTakeTheReadingsThatCount) {
  for (const auto& [full_inspection, limits] :
       {std::pair{"N", "10.255|9.845|0.515|0|10.286|9.814|0.31|0"},
        std::pair{"Y", "10.245|9.835|0.515|0|10.276|9.804|0.31|0"}}) {
    SCOPED_TRACE(full_inspection);
    Execute(Sql("delete from JobReading"));
    Execute(Sql("delete from JobSample"));
    Execute(Sql("delete from ControlLimitsRevision"));
    JobFixture(kKey)
        .Parameter({{"CentPercentInspInd", full_inspection}})
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.2, 10.4});
    Execute(
        Sql("update JobReading set HomogenizationInd = 'Y' where SampleNo = 2 and "
            "ReadingSerialNo = 3"));
    Execute(Sql("update JobSample set XBar = XBar + 0.3"));
    OpenRevisionUntil(3);
    calculator.CalNUpdateControlLimitForMonths(kKey.job, kKey.code, 3, 1.023, 0, 2.574, 0, 2.568,
                                               1.954, true, 0);
    EXPECT_EQ(HostsLimits(), limits);
    EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar from JobParameter")),
                ElementsAre(QString(limits).section('|', 0, 1)));
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Samples of one reading have no range: the window's five readings, mean 10.0576 and MR-bar
// (0.225 + 0.315 + 0.171 + 0.07) / 5 = 0.1562, take E2 2.659 and D4 3.267 of moving ranges of two,
// whatever constants the host gives; the sixth sample lies beyond the window.
TEST_F(CapabilityCalculatorTest, SingleReadingsTakeTheLimitsOfIndividuals) {
  JobFixture job(kKey);
  job.Parameter({{"SampleSize", 1}, {"SubGroupSize", 1}, {"PrecisionInd", 3}});
  for (const double reading : {10.131, 9.906, 10.221, 10.05, 9.98, 12.0}) job.Sample({reading});
  OpenRevisionUntil(6);
  calculator.CalNUpdateControlLimitForMonths(kKey.job, kKey.code, 3, 1.880, 0, 3.267, 0, 3.267,
                                             2.659, true, 0);
  EXPECT_EQ(HostsLimits(), "10.473|9.642|0.51|0|10.473|9.642|0|0");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs from JobParameter")),
              ElementsAre("10.473|9.642|0.51|0|0|0"));
  EXPECT_THAT(RowsOf(Sql("select ToSample from ControlLimitsRevision")), ElementsAre("5"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(CapabilityCalculatorTest, MonthsOfRevisions) {
  JobFixture(kKey).Readings(std::vector<double>(9 * 3, 10));
  AddRevision(1, 3, 1, 2026);
  AddRevision(4, 6, 2, 2026);
  AddRevision(7, 9, 3, 2026);
  EXPECT_EQ(calculator.GetMonthYearFromRev(kKey.job, kKey.code, 7), "2-2026");
  EXPECT_EQ(calculator.GetMonthYearFromRev(kKey.job, kKey.code, 1), "");
  EXPECT_EQ(calculator.GetMonthYearFromRevForToDate(kKey.job, kKey.code, 5), "2-2026");
  EXPECT_EQ(calculator.GetMonthYearFromRevForToDate(kKey.job, kKey.code, 8), "");
  calculator.UpdateToSample(12, kKey.job, kKey.code);  // The latest is not set: no row.
  calculator.SetCp(1.5);
  calculator.UpdateCpkPpkValues("2", "2026", 4, kKey.job, kKey.code, 7, true, 0.25);
  EXPECT_THAT(RowsOf(Sql("select FromSample, ToSample, Cp, RBar from ControlLimitsRevision "
                         "order by FromSample")),
              ElementsAre("1|3|NULL|NULL", "4|6|1.5|NULL", "7|9|NULL|NULL"));
}

}  // namespace
}  // namespace spc
