// Rows that another system left in the readings and samples without their value, NULL or blank, on
// a shown control: its charts, limits and counters take them as no value, never as 0.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include <optional>
#include <utility>
#include <vector>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// How another system leaves a value out.
struct Missing {
  const char* name;
  SqlValue value;
};

void PrintTo(const Missing& missing, std::ostream* out) { *out << missing.name; }

std::string NameOf(const testing::TestParamInfo<Missing>& info) { return info.param.name; }

// A shown control over a job of samples of three, specification 0 to 30.
class MissingReadingRowTest : public DatabaseTest, public testing::WithParamInterface<Missing> {
 protected:
  MissingReadingRowTest() { job.Parameter({{"LSLValue", 0}, {"USLValue", 30}}); }

  // The rows of `table` that `rows` picks lose the value of `column`.
  static void LeaveOut(SqlName table, SqlName column, const Sql& rows) {
    Execute(Update(Sql("{}", table), {{column, GetParam().value}}, rows));
  }

  void Show(const char* menu_entry) {
    ShowToAnAdministrator(chart, ConnectionString());
    chart.findChild<QAction*>(menu_entry)->trigger();
  }

  // The points of the chart on screen: each record's sample or reading number and its values.
  std::vector<std::pair<std::optional<double>, std::optional<double>>> Points() const {
    std::vector<std::pair<std::optional<double>, std::optional<double>>> points;
    for (const ChartRecord& record : std::get<ChartRecords>(probe.Records())) {
      points.emplace_back(record.upper, record.lower);
    }
    return points;
  }

  JobFixture job;
  OcxControlChart chart;
  ControlProbe probe{chart};
};

constexpr std::nullopt_t kNone = std::nullopt;

// Inspected in full, the places 10, -, 11, 11, 12, 13, 12, -: a row without a value has no moving
// range, and a reading pairs with the one before it that has a value, also 15 typed after a row
// without one.
TEST_P(MissingReadingRowTest, OnTheMovingRangeChartARowWithoutAValueHasNoRange) {
  job.Parameter({{"CentPercentInspInd", "Y"}});
  job.Sample({10, 12, 11}).Sample({11, 12, 13}).OpenSample({12, 14});
  LeaveOut("JobReading", "Reading", Sql("ReadingSerialNo = 2 and SampleNo <> 2"));
  Show("mnuXMRChart");
  using Point = std::pair<std::optional<double>, std::optional<double>>;
  std::vector<Point> expected = {{10, 0}, {kNone, kNone}, {11, 1}, {11, 0},
                                 {12, 1}, {13, 1},        {12, 1}, {kNone, kNone}};
  EXPECT_EQ(Points(), expected);
  TypeIntoGrid(*chart.findChild<QTableWidget*>("grdReading"), "15");
  expected.push_back({15, 3});
  EXPECT_EQ(Points(), expected);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Sample 2 lacks every value, sample 3 has a reading row fewer than its size: each median stands
// at its own sample, and neither sample 2 nor the incomplete sample 3 has one, as on the page.
TEST_P(MissingReadingRowTest, OnTheMedianChartEachMedianIsOfItsOwnSample) {
  job.Sample({10, 11, 12}).Sample({20, 21, 22}).Sample({13, 14, 15}).Sample({15, 16, 17});
  LeaveOut("JobReading", "Reading", Sql("SampleNo = 2"));
  Execute(Sql("delete from JobReading where SampleNo = 3 and ReadingSerialNo = 3"));
  Show("mnuMedianchart");
  std::vector<std::pair<int, std::optional<double>>> medians;
  for (const ChartRecord& record : std::get<ChartRecords>(probe.Records())) {
    medians.emplace_back(record.SampleNo, record.upper);
  }
  const std::vector<std::pair<int, std::optional<double>>> expected = {
      {1, 11}, {2, kNone}, {3, kNone}, {4, 16}};
  EXPECT_EQ(medians, expected);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// Medians 10.1, 10.4 and 10.0 and ranges 0.3 and 0.3, the third sample's range missing: R-bar is
// 0.3 over the two ranges there are, and the limits 10.167 -+ 1.187 * 0.3.
TEST_P(MissingReadingRowTest, TheMedianLimitsTakeOnlyTheRangesThereAre) {
  job.Parameter({{"RepetativeReCalc", ""}});
  job.Sample({10.0, 10.1, 10.3}).Sample({10.2, 10.4, 10.5}).Sample({9.9, 10.0, 10.2});
  LeaveOut("JobSample", "SampleRange", Sql("SampleNo = 3"));
  Show("mnuMedianchart");
  const ParameterRecord& parameter = probe.Jobs().front().Parameters.front();
  EXPECT_THAT(parameter.UCLMedian, Optional(DoubleEq(10.523)));
  EXPECT_THAT(parameter.LCLMedian, Optional(DoubleEq(9.811)));
}

// Of the places 10, -, 11, 11, 12, 13 and 12, 14 six hold a reading, on the statistics panel and on
// the entry row of a parameter inspected in full.
TEST_P(MissingReadingRowTest, TheCountersCountOnlyReadingsWithAValue) {
  job.Parameter({{"CentPercentInspInd", "Y"}});
  job.Sample({10, 12, 11}).Sample({11, 12, 13}).OpenSample({12, 14});
  LeaveOut("JobReading", "Reading", Sql("SampleNo = 1 and ReadingSerialNo = 2"));
  for (const char* entry : {"mnuXChart", "mnuXMRChart", "mnuHistogram"}) {
    Show(entry);
    EXPECT_EQ(chart.findChild<QLabel*>("lblTotalReadingsValue")->text(), "7") << entry;
    EXPECT_EQ(probe.EntryTable().front()[kProgressColumn], "7") << entry;
  }
}

// Counts of 2 1 3 and 2 1 0 and a row without one, each of a subgroup of 100: the C chart's limits
// are those of the six counts, 1.5 -+ 3 sqrt(1.5), and no chart of counts takes the row as a point.
TEST_P(MissingReadingRowTest, AnAttributeChartTakesNoPointForARowWithoutACount) {
  Execute(Sql("update WoQapParameter set Chart = '22212112'"));
  job.Sample({2, 1, 3}).Sample({2, 1, 0});
  InsertForeignReading(3, 1, GetParam().value);
  Execute(Sql("update JobReading set SubGroupSize = 100"));
  ShowToAnAdministrator(chart, ConnectionString());
  const std::pair<const char*, Sql> charts[] = {
      {"mnuPChart", Sql("select count(*) from PDetail")},
      {"mnuNPChart", Sql("select count(*) from NPDetail")},
      {"mnuUChart", Sql("select count(*) from UDetail")},
      {"mnuCChart", Sql("select count(*) from CDetail")},
  };
  for (const auto& [entry, points] : charts) {
    ChoosePointMenuEntry(chart, {1, 1}, entry);
    EXPECT_THAT(RowsOf(points), ElementsAre("6")) << entry;
  }
  EXPECT_DOUBLE_EQ(probe.Engine().upper_scale.ucl(), 5.174);
  EXPECT_DOUBLE_EQ(probe.Engine().upper_scale.lcl(), -2.174);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Values, MissingReadingRowTest,
                         testing::Values(Missing{"Null", std::nullopt}, Missing{"Blank", " "}),
                         NameOf);

}  // namespace
}  // namespace spc
