/*
 * Checks how the charts selected for each parameter become numbered index rows, how the rows pass
 * through the database, and when a parameter counts as having root causes. The builder is fed one
 * parameter at a time with a code, a type and an option text, where the place of a digit picks the
 * chart and the digit 2 selects it. Its counters run on between Add calls, so the order of the
 * calls decides the numbers. The root cause question is handed over as a callable, which lets the
 * builder tests answer it without a database.
 */
#include "charttables/chart_index.h"

#include <gmock/gmock.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const auto kNoRootCauses = [] { return false; };
const auto kRootCauses = [] { return true; };

// Rows as "type serial code".
QStringList Rows(const ChartIndexBuilder& index) {
  // Leaves the station out of the text, so a test that cares about it has to look at the row
  // itself.
  QStringList rows;
  for (const ChartIndexRow& row : index.rows()) {
    rows << QString("%1 %2 %3")
                .arg(row.ChartType)
                .arg(row.ChartSerialNumber)
                .arg(row.PartParaDescription);
  }
  return rows;
}

// P1 selects all eight charts and takes number 1 in each. P2 has only the first digit, so it adds
// XBarR 2; P3 has its 2 in third place and adds HIST 2. P4 is of type A, whose four charts come
// together and start their own count at 1, and type X adds nothing.
TEST(ChartIndexTest, NumbersEachSelectedChartWithinItsFamily) {
  ChartIndexBuilder index("S1", false, true);
  index.Add({"P1", "V", "22222222"}, kRootCauses);
  index.Add({"P2", "V", "2"}, kRootCauses);
  index.Add({"P3", "V", "11211111"}, kRootCauses);
  index.Add({"P4", "A", "22222222"}, kRootCauses);
  index.Add({"P5", "X", "22222222"}, kRootCauses);
  EXPECT_THAT(Rows(index),
              ElementsAre("XBarR 1 P1", "XBarS 1 P1", "HIST 1 P1", "PRECT 1 P1", "XCHT 1 P1",
                          "XMRCT 1 P1", "PARET 1 P1", "MEDN 1 P1", "XBarR 2 P2", "HIST 2 P3",
                          "PCHT 1 P4", "NPCHT 1 P4", "UCHT 1 P4", "CCHT 1 P4"));
  EXPECT_EQ(index.rows()[0].StationNo, "S1");
}

// The seventh digit is the Pareto chart. P1 is refused for want of root causes and uses up no
// number, so P2 still gets PARET 1. The flag follows the latest Add: set by the refusal, cleared
// by the next success.
TEST(ChartIndexTest, GivesAParetoChartANumberOnlyWithRootCauses) {
  ChartIndexBuilder index("S1", false, true);
  index.Add({"P1", "V", "00000020"}, kNoRootCauses);
  EXPECT_THAT(index.rows(), IsEmpty());
  EXPECT_TRUE(index.pareto_flag());
  index.Add({"P2", "V", "00000022"}, kRootCauses);
  EXPECT_THAT(Rows(index), ElementsAre("PARET 1 P2", "MEDN 1 P2"));
  EXPECT_FALSE(index.pareto_flag());

  ChartIndexBuilder variant("S1", false, false);
  // With the last constructor argument false the question must not even be asked: the callable
  // records a test failure if it runs, and the comma then still gives it a bool to return.
  variant.Add({"P1", "V", "00000020"}, [] { return ADD_FAILURE(), true; });
  EXPECT_THAT(variant.rows(), IsEmpty());
  EXPECT_FALSE(variant.pareto_flag());
}

// In this mode neither the type nor the option text matters: P2 has type A and an empty option,
// yet gets its four rows. The number rises once for each parameter.
TEST(ChartIndexTest, GivesTheCapabilityFormTheFourTrendsUnderOneNumber) {
  ChartIndexBuilder index("S1", true, true);
  index.Add({"P1", "V", "2"}, kRootCauses);
  index.Add({"P2", "A", ""}, kRootCauses);
  EXPECT_THAT(Rows(index), ElementsAre("CP 1 P1", "CPK 1 P1", "PP 1 P1", "PPK 1 P1", "CP 2 P2",
                                       "CPK 2 P2", "PP 2 P2", "PPK 2 P2"));
}

// Places count from 1, so place 2 of "12" is the digit 2, and place 3 lies past the end.
TEST(ChartIndexTest, ReadsAShortOrNonDigitOptionAsNotSelected) {
  EXPECT_TRUE(SelectsChart(u"12", 2));
  EXPECT_FALSE(SelectsChart(u"12", 3));
  EXPECT_FALSE(SelectsChart(u"1x", 2));
  EXPECT_FALSE(SelectsChart(u"", 1));
}

class ChartIndexTableTest : public DatabaseTest {};

TEST_F(ChartIndexTableTest, WritesAndReadsTheStationsRows) {
  // The apostrophe tests quoting on both the write and the read. OTHER's row, written later, must
  // neither replace these rows nor turn up among them.
  const std::vector<ChartIndexRow> rows = {{"XBarR", 1, "P", "O'Brien"},
                                           {"HIST", 1, "P", "O'Brien"}};
  WriteChartIndex(rows);
  WriteChartIndex({{"XBarR", 1, "P", "OTHER"}});
  EXPECT_EQ(ReadChartIndex("O'Brien"), rows);
}

TEST_F(ChartIndexTableTest, FindsRootCausesOfTheParameterOnly) {
  JobFixture job;
  const auto action = [](const char* code, int trend, const char* cause) {
    Execute(InsertInto(Sql("CorrectiveAction"), {{"JobSerialNo", 1},
                                                 {"PartParaCode", code},
                                                 {"SampleNo", 1},
                                                 {"Trend", trend},
                                                 {"RootCause", cause}}));
  };
  // An empty cause for P and a real one for Q: the first check turns true if the query forgets
  // either the cause or the parameter. Only the third row satisfies both.
  action("P", 1, "");
  action("Q", 1, "Worn tool");
  EXPECT_FALSE(HasRootCauses(job.key()));
  action("P", 2, "Worn tool");
  EXPECT_TRUE(HasRootCauses(job.key()));
}

}  // namespace
}  // namespace spc
