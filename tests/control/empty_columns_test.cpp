// Columns that another system may leave empty, each in turn on a shown job: the load, the readings
// typed into the grid that complete the open sample, a sample deleted from its point's menu and
// another homogenised from the chart engine all go through.
#include <gmock/gmock.h>

#include <QAction>
#include <QTableWidget>

#include <tuple>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "engine/chart_engine_state.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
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
};

void PrintTo(const EmptyColumn& empty, std::ostream* out) {
  *out << empty.table.text() << "." << empty.column.text();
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
};

// A sampled parameter shows its X-bar/R chart and a grid of samples, one inspected in full its
// X/moving-range chart and a grid of readings.
enum class Inspection { kSampling, kInFull };

using Cell = std::tuple<EmptyColumn, Inspection>;

std::string NameOf(const testing::TestParamInfo<Cell>& info) {
  const auto& [empty, inspection] = info.param;
  return std::string(empty.table.text()) + "_" + std::string(empty.column.text()) +
         (inspection == Inspection::kInFull ? "_InFull" : "_Sampled");
}

// Three samples of three within the limits, a fourth that is homogenised, and an open sample of two
// readings.
class EmptyColumnTest : public DatabaseTest, public testing::WithParamInterface<Cell> {
 protected:
  EmptyColumnTest() {
    job.Parameter({{"LCLXBar", 9},
                   {"UCLXBar", 11},
                   {"LCLr", 0},
                   {"UCLr", 2},
                   {"CentPercentInspInd", InFull() ? "Y" : "N"}})
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.2, 10.4})
        .Sample({9.8, 10.0, 10.3})
        .Sample({12.5, 12.9, 13.2})
        .Homogenise(4)
        .OpenSample({10.1, 10.2});
    const EmptyColumn& empty = std::get<EmptyColumn>(GetParam());
    Execute(Update(Sql("{}", empty.table), {{empty.column, std::nullopt}}, empty.rows));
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

  void HomogeniseSample(int sample_no) {
    clsGeneralWeb engine;
    engine.State().modes.RecalculateHomo = true;
    engine.SetJobSerialNo(1);
    engine.SetPartParaCode("P");
    engine.State().clicked.SampleNoMouseDn = sample_no;
    dialogs.typed = {QString("Tool")};
    engine.HomogizationClick();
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
  HomogeniseSample(1);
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

}  // namespace
}  // namespace spc
