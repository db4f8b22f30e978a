/*
 * Checks the control limits that PopulateAttributeChart derives from the stored header and detail
 * tables of P, NP, C and U charts. Most tests fill the tables with InsertTables and pass a writer
 * lookup that yields nothing, so the figures can come only from those rows. The last test starts
 * without a header and supplies WriteP, so the job's readings are fetched and written first and
 * the limits follow from the rows written.
 */
#include "charttables/attribute_limits.h"

#include "shared/global_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

struct Tables {
  SqlName header;
  SqlName detail;
  bool counted;  // NP and C: the subgroup size is the header's.
};

constexpr Tables kP{"PHeader", "PDetail", false};
constexpr Tables kNP{"NPHeader", "NPDetail", true};
constexpr Tables kC{"CHeader", "CDetail", true};
constexpr Tables kU{"UHeader", "UDetail", false};

// Subgroup sizes 50, 50, 10 and 90 with 1, 1, 0 and 2 nonconforming: p-bar 4 / 200 = 0.02.
void InsertTables(const Tables& tables, const QString& station, const QString& parameter = "P") {
  // The serial is 1 at each station, so StationNo alone tells the rows of two stations apart.
  Columns header = {{"ChartSerialNumber", 1},    {"UserCode", "U1"},    {"PartNo", "PART1"},
                    {"WorkOrderNo", "WO1"},      {"MachineNo", "M1"},   {"ProcessCode", "TURN"},
                    {"PartParaCode", parameter}, {"StationNo", station}};
  // A counted chart has one size, 50, for all its points; the sizes 10 and 90 below are then left
  // out.
  if (tables.counted) header.push_back({"SubgroupSize", 50});
  Execute(InsertInto(Sql("{}", tables.header), header));
  const int sizes[] = {50, 50, 10, 90};
  const int counts[] = {1, 1, 0, 2};
  for (int i = 0; i < 4; ++i) {
    Columns detail = {{"ReadingNo", i + 1},
                      {"ChartSerialNumber", 1},
                      {"Reading", counts[i]},
                      {"StationNo", station}};
    if (!tables.counted) detail.push_back({"SubGroupSize", sizes[i]});
    Execute(InsertInto(Sql("{}", tables.detail), detail));
  }
}

class AttributeLimitsTest : public DatabaseTest {
 protected:
  AttributeLimitsTest() {
    JobFixture();
    // The serial, station and job key have to agree with the rows of InsertTables, or the tables
    // are not taken as the request's own.
    request.serial = 1;
    request.part_para_code = "P";
    request.job = {1, "WO1", QDate(2026, 3, 1), "PART1", "TURN", "M1"};
    request.station = "STATION1";
  }

  AttributeChartLimits Populate(AttributeChart chart) {
    // No chart code gets a writer, so missing tables cannot be built and the limits come back as
    // zeros.
    return PopulateAttributeChart(chart, request, capability,
                                  [](QStringView) -> TableWriter { return nullptr; });
  }

  FetchRequest request;
  std::vector<CapabilityRow> capability;
};

// The decimals come from the job parameter, also where another writer stored its work order's date
// in another form.
TEST_F(AttributeLimitsTest, TheDecimalsAreTheJobParametersWhateverFormItsDateIsStoredIn) {
  InsertTables(kP, "STATION1");
  Execute(Sql("update JobParameter set WorkOrderDate = '2026/03/01'"));
  EXPECT_EQ(Populate(AttributeChart::kP).precision, 3);
}

TEST_F(AttributeLimitsTest, APChartJudgesEachPointByItsSubgroupSize) {
  InsertTables(kP, "STATION1");
  InsertTables(kP, "STATION2");
  // If these rows were read too, the centre would be (4 + 160) / 400 = 0.41 instead of 0.02.
  Execute(Sql("update PDetail set Reading = 40 where StationNo = 'STATION2'"));
  const AttributeChartLimits limits = Populate(AttributeChart::kP);
  EXPECT_EQ(limits.precision, 3);
  EXPECT_EQ(limits.reading_count, 4);
  EXPECT_DOUBLE_EQ(limits.centre, 0.02);
  // s = sqrt(0.98 * 0.02) = 0.14; 0.02 +- 3 * 0.14 / sqrt(50).
  EXPECT_DOUBLE_EQ(limits.ucl, 0.079);
  // The lower limit is not cut off at 0: 0.02 - 0.0594 = -0.0394, rounded to the parameter's three
  // decimals.
  EXPECT_DOUBLE_EQ(limits.lcl, -0.039);
  ASSERT_EQ(limits.points.size(), 4u);
  EXPECT_DOUBLE_EQ(limits.points[0].UCLpVal, 0.079);
  // Size 10 lies outside 37.5 to 62.5: 0.02 +- 0.42 / sqrt(10); size 90: 0.42 / sqrt(90).
  EXPECT_DOUBLE_EQ(limits.points[2].UCLpVal, 0.153);
  EXPECT_DOUBLE_EQ(limits.points[2].LCLpVal, -0.113);
  EXPECT_DOUBLE_EQ(limits.points[3].UCLpVal, 0.064);
  EXPECT_DOUBLE_EQ(limits.points[3].LCLpVal, -0.024);
  // The scale reaches to the widest limits of a point, here those of size 10, beyond the chart's
  // own 0.079 and -0.039.
  EXPECT_DOUBLE_EQ(limits.scale_ucl, 0.153);
  EXPECT_DOUBLE_EQ(limits.scale_lcl, -0.113);
  EXPECT_EQ(limits.sample_size, 50);
  EXPECT_EQ(limits.WorkOrderNo, "WO1");
}

TEST_F(AttributeLimitsTest, AUChartReadsOnlyItsStationsRowsAndKeepsItsOwnLimitsUnrounded) {
  InsertTables(kU, "STATION1");
  InsertTables(kU, "STATION2");
  const AttributeChartLimits limits = Populate(AttributeChart::kU);
  // Both stations hold the same counts, so a mix would leave the average at 0.02; it would show
  // here, as eight points.
  ASSERT_EQ(limits.points.size(), 4u);
  // u-bar 0.02; 0.02 +- 3 * sqrt(0.02) / sqrt(50) = 0.02 +- 0.06.
  EXPECT_DOUBLE_EQ(limits.ucl, 0.08);
  EXPECT_DOUBLE_EQ(limits.lcl, -0.04);
  // Size 10 gives 3 * sqrt(0.02 / 10) = 0.1342. The narrow tolerance would reject a value rounded
  // to three decimals, as the P chart's are.
  EXPECT_NEAR(limits.points[2].UCLpVal, 0.02 + 3 * std::sqrt(0.002), 1e-12);
  EXPECT_NEAR(limits.scale_lcl, 0.02 - 3 * std::sqrt(0.002), 1e-12);
}

TEST_F(AttributeLimitsTest, NpAndCChartsCountOverTheirPoints) {
  InsertTables(kNP, "STATION1");
  InsertTables(kC, "STATION1");
  const AttributeChartLimits np = Populate(AttributeChart::kNP);
  // np-bar 4 / 4 = 1, p = 1 / 50 = 0.02: 1 +- 3 * sqrt(0.98).
  EXPECT_DOUBLE_EQ(np.centre, 1);
  EXPECT_DOUBLE_EQ(np.ucl, 3.970);
  EXPECT_DOUBLE_EQ(np.lcl, -1.970);
  EXPECT_EQ(np.sample_size, 50);
  // One subgroup size serves the whole chart, so there are no limits for single points.
  EXPECT_TRUE(np.points.empty());
  const AttributeChartLimits c = Populate(AttributeChart::kC);
  // c-bar is 4 / 4 = 1, and 1 +- 3 * sqrt(1) gives 4 and -2; the subgroup size plays no part.
  EXPECT_DOUBLE_EQ(c.ucl, 4);
  EXPECT_DOUBLE_EQ(c.lcl, -2);
}

TEST_F(AttributeLimitsTest, AnotherParametersTablesAreRebuiltAndNoTablesGiveZeros) {
  InsertTables(kP, "STATION1", "Q");
  InsertTables(kP, "STATION2", "Q");
  Globals().ChartDataSource = "SEARCH";
  for (const AttributeChart chart :
       {AttributeChart::kP, AttributeChart::kNP, AttributeChart::kC, AttributeChart::kU}) {
    // For P the tables exist but belong to parameter Q; for the other three charts there are none.
    // Both ways end in zeros, because no writer is at hand.
    const AttributeChartLimits limits = Populate(chart);
    EXPECT_EQ(limits.centre, 0);
    EXPECT_EQ(limits.ucl, 0);
    EXPECT_EQ(limits.scale_lcl, 0);
    EXPECT_EQ(limits.reading_count, 0);
  }
  // The rows of STATION1 were deleted before the rebuild, while rows with the same serial at
  // STATION2 stay: the delete must name the station as well.
  EXPECT_THAT(RowsOf(Sql("select distinct StationNo from PDetail")),
              testing::ElementsAre("STATION2"));
  EXPECT_THAT(RowsOf(Sql("select StationNo from PHeader")), testing::ElementsAre("STATION2"));
  EXPECT_EQ(Globals().ChartDataSource, "SEARCH");
}

// WriteP is a plain function without captures, so it leaves the tag it saw here for the test to
// read.
QString& SourceSeen() {
  static QString source;
  return source;
}

// Stands in for the P chart's writer: every reading becomes a point of 50 units.
void WriteP(ChartFetch& fetch) {
  // The tag has to be noted while the fetch runs, since the caller's own value is back once
  // PopulateAttributeChart returns.
  SourceSeen() = Globals().ChartDataSource;
  Execute(InsertInto(Sql("PHeader"), {{"ChartSerialNumber", fetch.serial},
                                      {"PartNo", fetch.job.PartNo},
                                      {"WorkOrderNo", fetch.job.WorkOrderNo},
                                      {"MachineNo", fetch.job.MachineNo},
                                      {"ProcessCode", fetch.job.ProcessCode},
                                      {"PartParaCode", fetch.parameter.PartParaCode},
                                      {"StationNo", fetch.station}}));
  for (const FetchedReading& reading : fetch.readings) {
    Execute(InsertInto(Sql("PDetail"), {{"ReadingNo", reading.ReadingSerialNo},
                                        {"ChartSerialNumber", fetch.serial},
                                        {"SubGroupSize", 50},
                                        {"Reading", reading.Reading},
                                        {"StationNo", fetch.station}}));
  }
}

TEST_F(AttributeLimitsTest, AMissingHeaderIsBuiltFromTheWholeLiveJob) {
  JobFixture().At({QDate(2020, 1, 1), QTime(8, 0)}).Sample({1, 0, 2});
  Globals().ChartDataSource = "SEARCH";  // With a period that holds none of the readings.
  const AttributeChartLimits limits = PopulateAttributeChart(
      AttributeChart::kP, request, capability,
      [](QStringView code) -> TableWriter { return code == u"PCHT" ? WriteP : nullptr; });
  EXPECT_EQ(SourceSeen(), "ON");
  EXPECT_EQ(Globals().ChartDataSource, "SEARCH");
  EXPECT_EQ(limits.reading_count, 3);
  // Three points of 50 units: (1 + 0 + 2) / 150 = 0.02, and again 0.02 + 0.42 / sqrt(50) = 0.079.
  EXPECT_DOUBLE_EQ(limits.centre, 0.02);
  EXPECT_DOUBLE_EQ(limits.ucl, 0.079);
}

}  // namespace
}  // namespace spc
