#include "controlchart/cls_general_web.h"

#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/clicked_point.h"
#include "charttables/chart_fetch.h"

namespace spc {
namespace {

void SetHeaderAndKey(QString& header, QString& key, const QString& value) {
  header = value;
  key = value;
}

}  // namespace

clsGeneralWeb::clsGeneralWeb() : state_(std::make_unique<ChartEngineState>()) {}
clsGeneralWeb::~clsGeneralWeb() = default;

ChartEngineState& clsGeneralWeb::State() { return *state_; }
const ChartEngineState& clsGeneralWeb::State() const { return *state_; }

void clsGeneralWeb::SetJobSerialNo(int job_serial_no) {
  state_->job.JobSerialNo = job_serial_no;
  Globals().JobSerialNo = job_serial_no;
}

void clsGeneralWeb::SetPartParaCode(const QString& code) {
  state_->job.PartParaCode = code;
  Globals().ParameterCodes = code;
}

void clsGeneralWeb::SetProcessDesc(const QString& process) {
  SetHeaderAndKey(state_->job.ProcessHeader, state_->job.ProcessCode, process);
}

void clsGeneralWeb::SetMachineDesc(const QString& machine) {
  SetHeaderAndKey(state_->job.MachineHeader, state_->job.MachineNo, machine);
}

void clsGeneralWeb::SetPartNoFromChart(const QString& part) {
  SetHeaderAndKey(state_->job.PartNoHeader, state_->job.PartNo, part);
}

void clsGeneralWeb::SetWorkOrderNoFromChart(const QString& work_order) {
  SetHeaderAndKey(state_->job.WorkOrderNoHeader, state_->job.WorkOrderNo, work_order);
}

void clsGeneralWeb::SetBatchNoFromChart(const QString& batch) {
  SetHeaderAndKey(state_->job.BatchNoHeader, state_->job.BatchNo, batch);
}

void clsGeneralWeb::SetProcessCodeFromChart(const QString& process) {
  state_->job.ProcessCode = process;
}

void clsGeneralWeb::SetMachineNoFromChart(const QString& machine) {
  state_->job.MachineNo = machine;
}

void clsGeneralWeb::SetUSLValue(double value) { state_->limits.USLValue = GeneralText(value); }
void clsGeneralWeb::SetLSLvalue(double value) { state_->limits.LSLvalue = GeneralText(value); }
void clsGeneralWeb::SetUCLs(double value) { state_->limits.UCLs = GeneralText(value); }
void clsGeneralWeb::SetLCLs(double value) { state_->limits.LCLs = GeneralText(value); }
void clsGeneralWeb::SetXDoubleBar(double value) { state_->limits.XDoubleBar = GeneralText(value); }

void clsGeneralWeb::SetIncrementValue(float value) {
  state_->histogram.IncrementValue = GeneralText(value);
}

void clsGeneralWeb::CanvasMouseDown(int slot, double x, double y, const QString& chart_code,
                                    const QString& form_name) {
  Reporting("", [&] {
    RecordClick(state_->upper_hover, state_->layout.CurrentChart, slot, x, y, chart_code, form_name,
                state_->clicked);
  });
}

}  // namespace spc
