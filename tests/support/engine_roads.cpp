/*
 * Drives clsGeneralWeb without a chart form: each road creates a fresh engine, hands it the job's
 * keys, sets the state its operation relies on and then calls that operation. The two homogenising
 * roads first write the chart rows to the database. They use different chart serial numbers, so
 * the unmarked and the marked chart stay apart when one test takes both roads.
 */
#include "support/engine_roads.h"

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"

namespace spc {
namespace {

// The station's X-bar/R chart `serial_no` of parameter "P" holds the sample, once.
void ChartHolds(int serial_no, const QString& homogenised, const Columns& sample) {
  const QString station = Globals().ComputerName;
  // The header is written only on the first call for a serial number, so further samples can join
  // the same chart; the homogenised flag of those later calls is not used. The detail row is
  // inserted on every call.
  if (QueryInt(Sql("select count(*) from XBarRHeader where ChartSerialNumber = {}", serial_no)) ==
      0) {
    Execute(InsertInto(Sql("XBarRHeader"), {{"ChartSerialNumber", serial_no},
                                            {"PartParaCode", "P"},
                                            {"HomogenizeInd", homogenised},
                                            {"StationNo", station}}));
  }
  Columns detail = {{"ChartSerialNumber", serial_no}, {"StationNo", station}};
  detail.insert(detail.end(), sample.begin(), sample.end());
  Execute(InsertInto(Sql("XBarRDetail"), detail));
}

}  // namespace

// The keys go in twice, through the setters and directly into the engine's job state, so a key
// added to one group may be needed in the other. The station comes from the same global setting as
// the rows that ChartHolds writes, which keeps the two in agreement.
void HandOverJob(const JobHeader& header, clsGeneralWeb& engine) {
  engine.SetJobSerialNo(1);
  engine.SetPartParaCode("P");
  engine.SetWorkOrderNoFromChart(header.WorkOrderNo);
  engine.SetPartNoFromChart(header.PartNo);
  engine.SetProcessCodeFromChart(header.ProcessCode);
  engine.SetMachineNoFromChart(header.MachineNo);
  engine.SetBatchNoFromChart(header.BatchNo);
  ChartJob& keys = engine.State().job;
  keys.WorkOrderNo = header.WorkOrderNo;
  keys.WorkOrderDate = header.WorkOrderDate.toString(Qt::ISODate);
  keys.PartNo = header.PartNo;
  keys.ProcessCode = header.ProcessCode;
  keys.BatchNo = header.BatchNo;
  keys.MachineNo = header.MachineNo;
  keys.StationNo = Globals().ComputerName;
}

void ClickToHomogenise(const JobHeader& header, int sample_no, ScriptedDialogs& dialogs) {
  // The header says "N" and the detail row carries no mark, so the homogenising is left to the
  // click.
  ChartHolds(1, "N", {{"SampleNo", sample_no}});
  clsGeneralWeb engine;
  HandOverJob(header, engine);
  // The control sets both before it draws an X-bar/R chart.
  engine.State().modes.VisualHomo = true;
  engine.State().modes.RecalculateHomo = true;
  // Stands in for the mouse press: the sample number is set directly, with no position on a chart
  // to work it out from.
  engine.State().clicked.SampleNoMouseDn = sample_no;
  // The answer must be in place before the click runs; the assignment also replaces answers left
  // from earlier.
  dialogs.typed = {QString("Tool")};
  engine.HomogizationClick();
}

void HomogeniseMarked(const JobHeader& header, int sample_no) {
  // One reading of the clock fills both the date and the time column, so they cannot fall on
  // different sides of midnight.
  const QDateTime now = Now();
  ChartHolds(2, "Y",
             {{"SampleNo", sample_no},
              {"HomogenizationInd", "Y"},
              {"AssignableCause", "Tool"},
              {"HomogenizedDate", now.date()},
              {"HomogenizedTime", now}});
  clsGeneralWeb engine;
  HandOverJob(header, engine);
  // Unlike the click, this road leaves VisualHomo as the new engine has it.
  engine.State().modes.RecalculateHomo = true;
  engine.TransferHomogenizedValues();
}

void UpdateJobThroughEngine(const JobHeader& header, const QString& chart) {
  clsGeneralWeb engine;
  HandOverJob(header, engine);
  // The chart on show and the job's start are set after the keys and before UpdateJob, the last
  // call. The start date goes in as ISO text, the start time as the header holds it.
  engine.State().layout.CurrentChart = chart;
  engine.SetSettingJobStartDate(header.JobStartDate.toString(Qt::ISODate));
  engine.SetSettingJobStartTime(header.JobStartTime);
  engine.SetSettingForm("Chart");
  engine.UpdateJob();
}

}  // namespace spc
