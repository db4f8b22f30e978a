// Columns that another system may leave empty, each in turn on a shown job: the load, the readings
// typed into the grid that complete the open sample, a sample deleted from its point's menu and
// another homogenised from the chart engine all go through; and each column, NULL and then blank,
// judges nothing that is not there on any chart that the screen offers.
#include <gmock/gmock.h>

#include <QAction>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>
#include <vector>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "engine/chart_engine_state.h"
#include "control/state_in_hand.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// A parameter without a sample size takes no reading.
constexpr const char* kNoSampleSize = "Parameter P has no sample size: the reading is not saved";
// A job parameter whose copy of a key of the job's plan is missing cannot find its settings.
#define SPC_NO_PLAN_KEY(column)                \
  "5  Parameter P of job 1 has no " column     \
  " to find its row in the work order's plan " \
  "UpdateParameterDetails()"
// A parameter whose unit is missing cannot be read, and the job is not loaded.
constexpr const char* kNoUnit =
    "5  Parameter P has no unit of measurement UpdateParameterDetails()";

struct EmptyColumn {
  SqlName table;
  SqlName column;
  Sql rows = Sql("JobSerialNo = 1");  // Which rows lose their value.
  const char* refusal = nullptr;      // The box that refuses the reading, when one does.
  bool blank = false;                 // The empty text in place of NULL.
};

void PrintTo(const EmptyColumn& empty, std::ostream* out) {
  *out << empty.table.text() << "." << empty.column.text() << (empty.blank ? " blank" : "");
}

// The job's own columns, its plan's, its masters' and the constants of its sample size of three.
const EmptyColumn kEmptyColumns[] = {
    {"Job", "WorkOrderNo"},
    {"Job", "WorkOrderDate"},
    {"Job", "PartNo"},
    {"Job", "ProcessCode"},
    {"Job", "MachineNo"},
    {"Job", "BatchNo"},
    {"Job", "JobStartDate"},
    {"Job", "JobStartTime"},
    {"Job", "SingleSwitch"},
    {.table = "JobParameter", .column = "WorkOrderNo", .refusal = SPC_NO_PLAN_KEY("WorkOrderNo")},
    {.table = "JobParameter",
     .column = "WorkOrderDate",
     .refusal = SPC_NO_PLAN_KEY("WorkOrderDate")},
    {.table = "JobParameter", .column = "PartNo", .refusal = SPC_NO_PLAN_KEY("PartNo")},
    {.table = "JobParameter", .column = "ProcessCode", .refusal = SPC_NO_PLAN_KEY("ProcessCode")},
    {"JobParameter", "StationNo"},
    {"JobParameter", "PartParaType"},
    {"JobParameter", "MachineNo"},
    {"JobParameter", "BatchNo"},
    {"JobParameter", "JobStartDate"},
    {"JobParameter", "JobStartTime"},
    {.table = "JobParameter", .column = "UomCode", .refusal = kNoUnit},
    {"JobParameter", "InstrumentNo"},
    {"JobParameter", "InstrumentAddress"},
    {"JobParameter", "AckChannelNo"},
    {.table = "JobParameter", .column = "SampleSize", .refusal = kNoSampleSize},
    {"JobParameter", "SubGroupSize"},
    {"JobParameter", "PrecisionInd"},
    {"JobParameter", "OneSidedInd"},
    {.table = "JobParameter", .column = "CentPercentInspInd"},
    {"JobParameter", "CheckSpecLmtInd"},
    {"JobParameter", "CLCalculateSpecifyInd"},
    {"JobParameter", "RepetativeReCalc"},
    {"JobParameter", "RecalcLimitAfterSamples"},
    {"JobParameter", "CpkPpkLastSamples"},
    {"JobParameter", "NoOfReadingsForCpk"},
    {"JobParameter", "MonthCpk"},
    {"JobParameter", "MonthCtrlLimits"},
    {"JobParameter", "ReadingNumberToXBar"},
    {"JobParameter", "CpkCalcFlag"},
    {"JobParameter", "ColorStatus"},
    {"JobParameter", "Formulae"},
    {"JobParameter", "USLValue"},
    {"JobParameter", "LSLValue"},
    {"JobParameter", "NominalValue"},
    {"JobParameter", "AbsNominalValue"},
    {"JobParameter", "BestSample"},
    {"JobParameter", "UCLXBar"},
    {"JobParameter", "LCLXBar"},
    {"JobParameter", "UCLr"},
    {"JobParameter", "LCLr"},
    {"JobParameter", "UCLs"},
    {"JobParameter", "LCLs"},
    {"JobParameter", "UCLInitXbar"},
    {"JobParameter", "LCLInitXbar"},
    {"JobParameter", "UCLRInitValue"},
    {"JobParameter", "LCLRInitValue"},
    {"JobParameter", "Cp"},
    {"JobParameter", "Cpk"},
    {"JobParameter", "Pp"},
    {"JobParameter", "Ppk"},
    {"JobParameter", "LastCp"},
    {"JobParameter", "LastCpk"},
    {"JobParameter", "LastPp"},
    {"JobParameter", "LastPpk"},
    {"JobParameter", "TCpk"},
    {"WoQapParameter", "InterfaceCode", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "PartParaType", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "MeasuringType", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "OneSidedInd", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "CriticalInd", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "Chart", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "PartParaSeqNo", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "PrecisionInd", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "SampleFrequency", Sql("PartParaCode = 'P'")},
    {"WoQapParameter", "SettingValue", Sql("PartParaCode = 'P'")},
    // One sample's mean, so that its point is not drawn but the second one's can be clicked.
    {"JobSample", "XBar", Sql("JobSerialNo = 1 and SampleNo = 3")},
    {"JobSample", "SampleRange"},
    {"JobSample", "StdDeviation"},
    {"JobSample", "HomogenizationInd"},
    {"JobSample", "SampleDate"},
    {"JobSample", "SampleTime"},
    {"JobSample", "JobStartDate"},
    {"JobSample", "JobStartTime"},
    {"JobSample", "MachineNo"},
    {"JobSample", "Operator"},
    {"JobSample", "PartParaType"},
    {"JobSample", "ReadingMode"},
    {"JobSample", "SetFault"},
    {"JobSample", "AssignableCause"},
    {"JobSample", "ColorStatus"},
    {"JobSample", "Cp"},
    {"JobSample", "Cpk"},
    {"JobSample", "Pp"},
    {"JobSample", "Ppk"},
    {.table = "JobReading",
     .column = "Reading",
     .rows = Sql("SampleNo = 3 and ReadingSerialNo = 2")},
    {"JobReading", "ReadingDate"},
    {"JobReading", "ReadingTime"},
    {"JobReading", "HomogenizationInd"},
    {"JobReading", "JobStartDate"},
    {"JobReading", "JobStartTime"},
    {"JobReading", "BatchNo"},
    {"JobReading", "RollNo"},
    {"JobReading", "ShiftCode"},
    {"JobReading", "Operator"},
    {"JobReading", "ReadingMode"},
    {"JobReading", "ComponentNo"},
    {"JobReading", "Variation"},
    {"JobReading", "SubGroupSize"},
    {"Process", "ProcessDescription", Sql("ProcessCode = 'TURN'")},
    {"Machine", "Description", Sql("MachineNo = 'M1'")},
    {"Machine", "LocationCode", Sql("MachineNo = 'M1'")},
    {"Location", "LocationDescription", Sql("LocationCode = 'CELL1'")},
    {"UnitOfMeasurement", "UOMDescription", Sql("UomCode = 'MM'")},
    {"StatsConstants", "A2", Sql("SampleSize = 3")},
    {.table = "StatsConstants", .column = "D2", .rows = Sql("SampleSize = 3")},
    {"StatsConstants", "D3", Sql("SampleSize = 3")},
    {"StatsConstants", "D4", Sql("SampleSize = 3")},
    {"StatsConstants", "B3", Sql("SampleSize = 3")},
    {"StatsConstants", "B4", Sql("SampleSize = 3")},
    {"StatsConstants", "E2", Sql("SampleSize = 3")},
    {"StatsConstants", "A3", Sql("SampleSize = 3")},
    {"StatsConstants", "A2Median", Sql("SampleSize = 3")},
    // Dates and times that another writer left as an empty text.
    {.table = "Job", .column = "JobStartDate", .blank = true},
    {.table = "Job", .column = "JobStartTime", .blank = true},
    {.table = "JobParameter", .column = "JobStartDate", .blank = true},
    {.table = "JobParameter", .column = "JobStartTime", .blank = true},
    {.table = "JobSample", .column = "SampleDate", .blank = true},
    {.table = "JobSample", .column = "SampleTime", .blank = true},
    {.table = "JobReading", .column = "ReadingDate", .blank = true},
    {.table = "JobReading", .column = "ReadingTime", .blank = true},
};

// The limits of the mean and the range stored around samples near 10, and the inspection.
Columns StoredLimits(bool in_full) {
  return {{"LCLXBar", 9},
          {"UCLXBar", 11},
          {"LCLr", 0},
          {"UCLr", 2},
          {"CentPercentInspInd", in_full ? "Y" : "N"}};
}

// Sample `sample_no` homogenised from the chart engine, with the assignable cause typed.
void HomogeniseSample(ScriptedDialogs& dialogs, int sample_no) {
  clsGeneralWeb engine;
  StateInHand(engine).modes.RecalculateHomo = true;
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  StateInHand(engine).clicked.SampleNoMouseDn = sample_no;
  dialogs.typed = {QString("Tool")};
  engine.HomogizationClick();
}

// A sampled parameter shows its X-bar/R chart and a grid of samples, one inspected in full its
// X/moving-range chart and a grid of readings.
enum class Inspection { kSampling, kInFull };

using Cell = std::tuple<EmptyColumn, Inspection>;

std::string NameOf(const testing::TestParamInfo<Cell>& info) {
  const auto& [empty, inspection] = info.param;
  return std::string(empty.table.text()) + "_" + std::string(empty.column.text()) +
         (empty.blank ? "_Blank" : "") +
         (inspection == Inspection::kInFull ? "_InFull" : "_Sampled");
}

// Three samples of three within the limits, a fourth that is homogenised, and an open sample of two
// readings.
class EmptyColumnTest : public DatabaseTest, public testing::WithParamInterface<Cell> {
 protected:
  EmptyColumnTest() {
    job.Parameter(StoredLimits(InFull()))
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.2, 10.4})
        .Sample({9.8, 10.0, 10.3})
        .Sample({12.5, 12.9, 13.2})
        .Homogenise(4)
        .OpenSample({10.1, 10.2});
    const EmptyColumn& empty = std::get<EmptyColumn>(GetParam());
    const SqlValue value = empty.blank ? SqlValue(QString()) : SqlValue(std::nullopt);
    Execute(Update(Sql("{}", empty.table), {{empty.column, value}}, empty.rows));
  }

  void Show() { ShowToAnAdministrator(chart, ConnectionString()); }

  // An empty inspection indicator stands for sampling.
  static bool InFull() {
    const auto& [empty, inspection] = GetParam();
    return inspection == Inspection::kInFull && empty.column.text() != "CentPercentInspInd";
  }

  // The open sample's last reading, in the last column, after the samples or readings that count.
  void CompleteTheOpenSample() {
    auto& grid = *chart.findChild<QTableWidget*>("grdReading");
    grid.setCurrentCell(InFull() ? 1 : 3, grid.columnCount() - 1);
    TypeIntoGrid(grid, "10.3");
  }

  // Sample 2 goes with its point on the X-bar chart, or, on the chart of individual readings, with
  // its last reading, the sixth.
  void DeleteTheSecondSample() {
    if (InFull()) chart.findChild<QAction*>("mnuXChart")->trigger();
    dialogs.answers = {Answer::kYes, Answer::kYes};
    const QPoint at = FindPoint(chart, InFull() ? "Reading No. : 6\n" : "   Sample No :  2");
    ChoosePointMenuEntry(chart, at, "mnuDeleteReading");
  }

  JobFixture job;
  OcxControlChart chart;
};

// A box of the load's or of a road's failure, other than the refusal that the cell expects.
MATCHER_P(FailureOtherThan, refusal, "") {
  const QString text = arg;
  return text != refusal && (text.contains("Invalid use of Null") ||
                             text.contains("Division by zero") || text.contains("failed"));
}

TEST_P(EmptyColumnTest, EveryRoadGoesThroughOrTheReadingIsRefused) {
  const EmptyColumn& empty = std::get<EmptyColumn>(GetParam());
  Show();
  CompleteTheOpenSample();
  const QStringList typed =
      RowsOf(Sql("select Reading from JobReading where SampleNo = 5 and ReadingSerialNo = 3"));
  if (empty.refusal != nullptr) {
    EXPECT_THAT(typed, IsEmpty());
    EXPECT_THAT(dialogs.Texts(), Contains(QString(empty.refusal)));
    EXPECT_THAT(dialogs.Texts(), Not(Contains(FailureOtherThan(QString(empty.refusal)))));
    return;
  }
  EXPECT_THAT(typed, ElementsAre("10.3"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where SampleNo = 5")), ElementsAre("1"));
  DeleteTheSecondSample();
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample order by SampleNo")),
              ElementsAre("1", "3", "4", "5"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobReading where SampleNo = 2")), ElementsAre("0"));
  HomogeniseSample(dialogs, 1);
  EXPECT_THAT(RowsOf(Sql("select HomogenizationInd from JobSample where SampleNo = 1")),
              ElementsAre("Y"));
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(dialogs.Texts(), Not(Contains(FailureOtherThan(QString()))));
}

INSTANTIATE_TEST_SUITE_P(Columns, EmptyColumnTest,
                         testing::Combine(testing::ValuesIn(kEmptyColumns),
                                          testing::Values(Inspection::kSampling,
                                                          Inspection::kInFull)),
                         NameOf);

// Another system may store a blank text where it means no value.
enum class Empty { kNull, kBlank };

// The columns whose emptiness refuses no reading.
// Each column once: the judgement empties it as NULL and then as a blank itself.
std::vector<EmptyColumn> ColumnsThatTakeReadings() {
  std::vector<EmptyColumn> columns;
  std::ranges::copy_if(kEmptyColumns, std::back_inserter(columns), [](const EmptyColumn& empty) {
    return empty.refusal == nullptr && !empty.blank;
  });
  return columns;
}

// A chart that the screen offers a parameter of measured readings, chosen from the chart menu or,
// for pre-control, by the plan's chart option, and the reading typed on it.
struct Family {
  const char* name;
  const char* menu_entry;  // nullptr: the chart of the plan's option.
  const char* reading;
  // Captions of the lower range limit, which is stored as 0: a real 0 is drawn.
  int zero_captions;
};

// The control opens on the plan's chart, pre-control; each reading differs from the one before, so
// that no range or moving range is 0.
const Family kFamilies[] = {
    {"PreControl", nullptr, "10.3", 0}, {"XBarR", "mnuXBarR", "10.0", 1},
    {"XBarS", "mnuXBarS", "10.2", 1},   {"Median", "mnuMedianchart", "10.4", 1},
    {"XMR", "mnuXMRChart", "10.1", 1},  {"X", "mnuXChart", "10.3", 0},
};

using JudgedCell = std::tuple<EmptyColumn, Empty, Inspection>;

std::string JudgedName(const testing::TestParamInfo<JudgedCell>& info) {
  const auto& [empty, kind, inspection] = info.param;
  return std::string(empty.table.text()) + "_" + std::string(empty.column.text()) +
         (kind == Empty::kNull ? "_Null" : "_Blank") +
         (inspection == Inspection::kInFull ? "_InFull" : "_Sampled");
}

// A text of a value of 0, such as "0.00" or "-0,0".
bool IsZeroText(const QString& text) {
  static const QRegularExpression zero("^-?0([.,]0*)?$");
  return zero.match(text.trimmed()).hasMatch();
}

// The fixture's specification of 6 to 16 on a manned station, the control limits stored, three
// samples within them and an open sample of two readings; the plan's chart option is pre-control.
class EmptyColumnJudgementTest : public DatabaseTest,
                                 public testing::WithParamInterface<JudgedCell> {
 protected:
  EmptyColumnJudgementTest() {
    const auto& [empty, kind, inspection] = GetParam();
    job.Plan({{"Chart", "1112"}})
        .Parameter(StoredLimits(InFull()))
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.4, 10.2})
        .Sample({9.8, 10.0, 10.3})
        .OpenSample({10.1, 10.2});
    Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
    const SqlValue none = kind == Empty::kNull ? SqlValue(std::nullopt) : SqlValue(" ");
    Execute(Update(Sql("{}", empty.table), {{empty.column, none}}, empty.rows));
  }

  static bool InFull() {
    const auto& [empty, kind, inspection] = GetParam();
    return inspection == Inspection::kInFull && empty.column.text() != "CentPercentInspInd";
  }

  // Pre-control is the plan's chart option; without one the parameter has no such chart.
  static bool Offered(const Family& family) {
    return family.menu_entry != nullptr ||
           std::get<EmptyColumn>(GetParam()).column.text() != "Chart";
  }

  // A reading typed where the grid puts the cursor, and the chart drawn again.
  void TypeAndLook(const Family& family) {
    SCOPED_TRACE(family.name);
    if (family.menu_entry != nullptr) chart.findChild<QAction*>(family.menu_entry)->trigger();
    TypeIntoGrid(*chart.findChild<QTableWidget*>("grdReading"), family.reading);
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
    dialogs.shown.clear();
    const RecordingCanvas canvas = ShownChartDrawnAgain(chart);
    const std::vector<CircleCall> points = canvas.Of<CircleCall>();
    EXPECT_THAT(points, Not(IsEmpty()));
    EXPECT_EQ(std::ranges::count(points, colours::kRed, &CircleCall::colour), 0);
    const std::vector<QString> texts = canvas.Texts();
    const bool stored_zero = std::get<EmptyColumn>(GetParam()).column.text() != "LCLr";
    EXPECT_EQ(std::ranges::count_if(texts, IsZeroText), stored_zero ? family.zero_captions : 0)
        << testing::PrintToString(texts);
    // The means and readings lie near 10: a scale that reaches down to 0 drew a missing value.
    EXPECT_GT(probe.Engine().upper_scale.lcl(), 1);
  }

  JobFixture job;
  OcxControlChart chart;
  ControlProbe probe{chart};
};

TEST_P(EmptyColumnJudgementTest, ReadingsWithinEveryLimitThatIsThereAreJudgedSoOnEveryChart) {
  ShowToAnAdministrator(chart, ConnectionString());
  for (const Family& family : kFamilies) {
    if (Offered(family)) TypeAndLook(family);
  }
  // The limit trends are raised afresh over the samples that remain.
  HomogeniseSample(dialogs, 2);
  EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where SetFault = 'Y'")), ElementsAre("0"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from CorrectiveAction")), ElementsAre("0"));
  EXPECT_THAT(RowsOf(Sql("select coalesce(ColorStatus, '') in ('Y', 'R') from JobParameter")),
              ElementsAre("0"));
}

INSTANTIATE_TEST_SUITE_P(Columns, EmptyColumnJudgementTest,
                         testing::Combine(testing::ValuesIn(ColumnsThatTakeReadings()),
                                          testing::Values(Empty::kNull, Empty::kBlank),
                                          testing::Values(Inspection::kSampling,
                                                          Inspection::kInFull)),
                         JudgedName);

// The ends of an attribute chart's scale: its common limits widened to every point's own.
struct Scale {
  double upper;
  double lower;
};

// A column that the attribute charts read, emptied, and the scale of each chart in the order of
// the chart menu, P, np, U and C, over the points that are still there.
struct AttributeCell {
  EmptyColumn empty;
  Scale scales[4];
};

void PrintTo(const AttributeCell& cell, std::ostream* out) { PrintTo(cell.empty, out); }

// Counts 2 1 3 2 1 0 on subgroups of 100 100 100 75 126 10, and a seventh reading of 4 on 50, with
// three decimals. The points of P and U are proportions of their own subgroups, those of np and C
// counts; np takes the parameter's subgroup of 3.
constexpr Scale kSixP = {0.144, -0.108};
constexpr Scale kSixU = {0.145279220613579, -0.109279220613579};
constexpr Scale kSevenP = {0.165, -0.119};
constexpr Scale kSevenU = {0.166874945699382, -0.120874945699382};
constexpr Scale kSevenC = {5.945, -2.231};
const AttributeCell kAttributeCells[] = {
    // The seventh count: a point of none of the charts.
    {{"JobReading", "Reading", Sql("SampleNo = 3")},
     {kSixP, {4.098, -1.098}, kSixU, {5.174, -2.174}}},
    // The seventh subgroup: no proportion, but still a count.
    {{"JobReading", "SubGroupSize", Sql("SampleNo = 3")}, {kSixP, {4.38, -0.666}, kSixU, kSevenC}},
    // The parameter's subgroup: np without a share of nonconforming units spreads as C does.
    {{"JobParameter", "SubGroupSize"}, {kSevenP, kSevenC, kSevenU, kSevenC}},
};

using AttributeJudgedCell = std::tuple<AttributeCell, Empty>;

std::string AttributeJudgedName(const testing::TestParamInfo<AttributeJudgedCell>& info) {
  const auto& [cell, kind] = info.param;
  return std::string(cell.empty.table.text()) + "_" + std::string(cell.empty.column.text()) +
         (kind == Empty::kNull ? "_Null" : "_Blank");
}

class EmptyAttributeColumnTest : public DatabaseTest,
                                 public testing::WithParamInterface<AttributeJudgedCell> {
 protected:
  EmptyAttributeColumnTest() {
    const auto& [cell, kind] = GetParam();
    Execute(Sql("update WoQapParameter set Chart = '22212112'"));
    job.Sample({2, 1, 3}).Sample({2, 1, 0});
    InsertForeignReading(3, 1, 4);
    Execute(Sql("update JobReading set SubGroupSize = 100 where SampleNo = 1"));
    for (const auto& [serial, size] : {std::pair{1, 75}, std::pair{2, 126}, std::pair{3, 10}}) {
      Execute(Update(Sql("JobReading"), {{"SubGroupSize", size}},
                     Sql("SampleNo = 2 and ReadingSerialNo = {}", serial)));
    }
    Execute(Sql("update JobReading set SubGroupSize = 50 where SampleNo = 3"));
    const SqlValue none = kind == Empty::kNull ? SqlValue(std::nullopt) : SqlValue(" ");
    Execute(Update(Sql("{}", cell.empty.table), {{cell.empty.column, none}}, cell.empty.rows));
  }

  JobFixture job;
  OcxControlChart chart;
  ControlProbe probe{chart};
};

TEST_P(EmptyAttributeColumnTest, EachAttributeChartIsScaledOnThePointsThatAreThere) {
  const AttributeCell& cell = std::get<AttributeCell>(GetParam());
  ShowToAnAdministrator(chart, ConnectionString());
  const char* const entries[] = {"mnuPChart", "mnuNPChart", "mnuUChart", "mnuCChart"};
  for (int i = 0; i < 4; ++i) {
    ChoosePointMenuEntry(chart, {1, 1}, entries[i]);
    EXPECT_NEAR(probe.Engine().upper_scale.ucl(), cell.scales[i].upper, 1e-12) << entries[i];
    EXPECT_NEAR(probe.Engine().upper_scale.lcl(), cell.scales[i].lower, 1e-12) << entries[i];
  }
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Columns, EmptyAttributeColumnTest,
                         testing::Combine(testing::ValuesIn(kAttributeCells),
                                          testing::Values(Empty::kNull, Empty::kBlank)),
                         AttributeJudgedName);

using LastMeanMissingTest = DatabaseTest;

// After the last sample is deleted, the one before it is the last, and its mean, which another
// system stored without a value, judges nothing: the parameter is not out of control.
TEST_F(LastMeanMissingTest, TheStatusAfterADeletionJudgesNoMissingMean) {
  JobFixture job;
  job.Parameter(StoredLimits(false))
      .Sample({9.9, 10.0, 10.1})
      .Sample({10.0, 10.4, 10.2})
      .Sample({9.8, 10.0, 10.3})
      .Sample({10.1, 10.2, 10.0});
  Execute(Sql("update JobSample set XBar = null where SampleNo = 3"));
  OcxControlChart chart;
  ShowToAnAdministrator(chart, ConnectionString());
  dialogs.answers = {Answer::kYes, Answer::kYes};
  ChoosePointMenuEntry(chart, FindPoint(chart, "   Sample No :  4"), "mnuDeleteReading");
  EXPECT_THAT(RowsOf(Sql("select max(SampleNo) from JobSample")), ElementsAre("3"));
  EXPECT_THAT(RowsOf(Sql("select coalesce(ColorStatus, '') in ('Y', 'R') from JobParameter")),
              ElementsAre("0"));
}

}  // namespace
}  // namespace spc
