/*
 * Checks the test database's schema through queries: live tables against their history twins, the
 * statistical constants, letter case in keys, and the column and row order that readers depend on.
 */
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using SchemaTest = DatabaseTest;

TEST_F(SchemaTest, EveryTwinHasTheLayoutOfItsLiveTable) {
  const auto layout = [](JobTable table, bool history) {
    const QString name = QString::fromStdString(TableName(table, history).text());
    return RowsOf(Sql("select name, type, pk from pragma_table_info({})", name));
  };
  // Casting a counter to JobTable works only while the enumerators run from 0 without gaps and
  // kCorrectiveAction is the last. A table added after it would escape the check.
  for (int i = 0; i <= static_cast<int>(JobTable::kCorrectiveAction); ++i) {
    const auto table = static_cast<JobTable>(i);
    // A table that does not exist has no columns here, so two missing tables would pass as equal
    // without this line.
    EXPECT_FALSE(layout(table, false).empty());
    EXPECT_EQ(layout(table, false), layout(table, true));
  }
}

TEST_F(SchemaTest, StatisticalTablesHoldThePublishedValues) {
  // Sample size 1 carries the published factors for pairs, such as 1.128, which suit a moving
  // range of two readings.
  EXPECT_THAT(RowsOf(Sql("select A2, D2, D4 from StatsConstants where SampleSize in (1, 5)")),
              ElementsAre("1.88|1.128|3.267", "0.577|2.326|2.114"));
  // Z holds the tenths and X the hundredths, so -1.9 with 0.06 stands for -1.96 and gives 0.025.
  // Zero tenths give two rows, 0.4761 for -0.06 and 0.5239 for 0.06.
  EXPECT_THAT(RowsOf(Sql("select round(StdNormalProb, 4) from ZValue"
                         " where Z in (-1.9, 0, 1.9) and X = 0.06 order by StdNormalProb")),
              ElementsAre("0.025", "0.4761", "0.5239", "0.975"));
  EXPECT_THAT(RowsOf(Sql("select ChiSquareVal from ChiSquare where DegreeOfFreedom = 3"
                         " and ConfidenceLevel in (0.05, 0.01) order by ChiSquareVal")),
              ElementsAre("7.815", "11.345"));
}

TEST_F(SchemaTest, AnArchivedJobLiesInTheTwinsAndItsCodeIgnoresCase) {
  // The readings 9, 10 and 11 make the one sample, with mean 10, range 2 and deviation 1; the
  // left-over 12 makes none.
  JobFixture({7, "Ab", true}).Readings({9, 10, 11, 12});
  const ParameterKey key{7, "aB", true};
  EXPECT_THAT(RowsOf(Sql("select XBar, SampleRange, StdDeviation, SampleDate, SampleTime from {}"
                         " where {} and {}",
                         key.Table(JobTable::kSample), key.Condition(), NotHomogenised())),
              ElementsAre("10|2|1|2026-03-02|08:00:00 AM"));
  // Nothing of the archived job may appear in the live table.
  EXPECT_EQ(QueryInt(Sql("select count(*) from JobReading")), 0);
}

// Readers take these columns by position, so their order is part of the format.
TEST_F(SchemaTest, ChartTablesKeepTheirColumnOrder) {
  // cid counts columns from 0, so the condition keeps the first count names.
  const auto leading = [](const char* table, int count) {
    return RowsOf(Sql("select name from pragma_table_info({}) where cid < {} order by cid",
                      QString::fromLatin1(table), count))
        .join(u',');
  };
  EXPECT_EQ(leading("PHeader", 10),
            "ChartSerialNumber,UserCode,PartNo,WorkOrderNo,MachineNo,processdescription,"
            "PartParaDescription,ProcessCode,PartParaCode,StationNo");
  EXPECT_EQ(leading("CHeader", 3), "ChartSerialNumber,SubgroupSize,UserCode");
  EXPECT_EQ(leading("PDetail", 3), "ReadingNo,ChartSerialNumber,SubGroupSize");
  EXPECT_EQ(leading("XMRDetail", 6),
            "ReadingNo,ChartSerialNumber,Xvalue,MRValue,ReadingDateTime,StationNo");
  EXPECT_EQ(leading("MedianDetail", 6),
            "SampleNo,ChartSerialNumber,MedianValue,SampleRange,SampleDateTime,StationNo");
  EXPECT_EQ(leading("XBarSDetail", 6),
            "SampleNo,ChartSerialNumber,XBar,SampleRange,SampleDateTime,StationNo");
  EXPECT_EQ(leading("WearDetail", 5), "ChartSerialNumber,WearValueY,CalDateX,TotalDays,YEstimate");
  // section skips the first twelve names and leaves the last four of the sixteen.
  EXPECT_EQ(leading("PCTHeader", 16).section(u',', 12),
            "OneSideInd,ProcessCode,PartParaCode,StationNo");
}

TEST_F(SchemaTest, AChartsRowsComeBackInTheOrderWritten) {
  for (const int reading : {3, 1, 2}) {
    for (const char* station : {"STATION2", "STATION1"}) {
      Execute(InsertInto(Sql("XMRDetail"), {{"ReadingNo", reading},
                                            {"ChartSerialNumber", 1},
                                            {"Xvalue", 10.0 + reading},
                                            {"StationNo", station}}));
    }
  }
  // Without an order by, the result depends on how the table and its indexes are laid out; an
  // index led by ReadingNo could return 1, 2, 3. The lower-case station also shows that this
  // column ignores case.
  EXPECT_THAT(RowsOf(Sql("select ReadingNo from XMRDetail where ChartSerialNumber = 1"
                         " and StationNo = 'station1'")),
              ElementsAre("3", "1", "2"));
}

}  // namespace
}  // namespace spc
