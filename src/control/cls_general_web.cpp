/*
 * Takes what the host sets into the engine's state: job, headers, limits, zone bands and the
 * setting form's values. The setters hand a small change to held_, which runs it when the engine
 * is free, so a value may not be in place yet when the setter returns. A change carries its value
 * by copy and writes through a reference into the engine. The click on the canvas is recorded
 * directly instead, for the homogenisation to read later.
 */
#include "controlchart/cls_general_web.h"

#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/clicked_point.h"
#include "engine/held_changes.h"
#include "engine/report_window.h"
#include "engine/zone_colours.h"
#include "charttables/chart_fetch.h"
#include "control/state_in_hand.h"
#include "control/thread_changes.h"

namespace spc {
namespace {

// The target is kept by reference until the change runs, so it must be a member that lives as long
// as the engine. An argument such as GeneralText(value) is worked out at the call; only the
// assignment waits.
template <typename Value>
void StoreWhenFree(HeldChanges& held, Value& target, Value value) {
  held.WhenFree([&target, value = std::move(value)] { target = value; });
}

// Both members are written in one change, so no other held change can run between them and find a
// new header beside an old key.
void SetHeaderAndKey(HeldChanges& held, QString& header, QString& key, const QString& value) {
  held.WhenFree([&header, &key, value] {
    header = value;
    key = value;
  });
}

}  // namespace

// The window belongs to the thread and not to one engine, hence the null owner.
// ReportWindowInHand() is looked up when the change runs, not when it is asked for.
void SetReportWindow(const ReportWindow& window) {
  WhenThreadJobsFree(nullptr, [window] { ReportWindowInHand() = window; });
}

// Passes itself as the owner of its changes, the same pointer under which the destructor has them
// forgotten.
clsGeneralWeb::clsGeneralWeb()
    : state_(std::make_unique<ChartEngineState>()),
      held_(std::make_unique<HeldChanges>(
          [this](std::function<void()> change) { WhenThreadJobsFree(this, std::move(change)); })) {}

// The parameter only selects this constructor. HeldChanges gets no function here that passes
// changes on to the thread.
clsGeneralWeb::clsGeneralWeb(const ControlsOwnEngine& /*own*/)
    : state_(std::make_unique<ChartEngineState>()), held_(std::make_unique<HeldChanges>()) {}

// Waiting changes capture this engine's pointer and would write into a destroyed state if they ran
// later.
clsGeneralWeb::~clsGeneralWeb() { ForgetThreadChanges(this); }

const ChartEngineState& clsGeneralWeb::State() const { return *state_; }

void clsGeneralWeb::ChangeState(std::function<void(ChartEngineState&)> change) {
  held_->WhenFree([this, change = std::move(change)] { change(*state_); });
}

// Gives the state for writing, past held_: what is written through it takes effect at once.
ChartEngineState& EngineInHand::State(clsGeneralWeb& engine) { return *engine.state_; }

ChartEngineState& StateInHand(clsGeneralWeb& engine) { return EngineInHand::State(engine); }

// The engine and the global settings get the number in the same change, so they do not part while
// it waits.
void clsGeneralWeb::SetJobSerialNo(int job_serial_no) {
  held_->WhenFree([this, job_serial_no] {
    state_->job.JobSerialNo = job_serial_no;
    Globals().JobSerialNo = job_serial_no;
  });
}

// The code is stored as given, blanks included; UpdateJobParaInTurn, for one, trims it before it
// builds its key.
void clsGeneralWeb::SetPartParaCode(const QString& code) {
  held_->WhenFree([this, code] {
    state_->job.PartParaCode = code;
    Globals().ParameterCodes = code;
  });
}

void clsGeneralWeb::SetProcessDesc(const QString& process) {
  SetHeaderAndKey(*held_, state_->job.ProcessHeader, state_->job.ProcessCode, process);
}

void clsGeneralWeb::SetMachineDesc(const QString& machine) {
  SetHeaderAndKey(*held_, state_->job.MachineHeader, state_->job.MachineNo, machine);
}

void clsGeneralWeb::SetPartNoFromChart(const QString& part) {
  SetHeaderAndKey(*held_, state_->job.PartNoHeader, state_->job.PartNo, part);
}

void clsGeneralWeb::SetWorkOrderNoFromChart(const QString& work_order) {
  SetHeaderAndKey(*held_, state_->job.WorkOrderNoHeader, state_->job.WorkOrderNo, work_order);
}

void clsGeneralWeb::SetBatchNoFromChart(const QString& batch) {
  SetHeaderAndKey(*held_, state_->job.BatchNoHeader, state_->job.BatchNo, batch);
}

// Changes the key alone. After SetProcessDesc("A") and then this with "B", ProcessHeader is still
// "A" while ProcessCode is "B".
void clsGeneralWeb::SetProcessCodeFromChart(const QString& process) {
  StoreWhenFree(*held_, state_->job.ProcessCode, process);
}

void clsGeneralWeb::SetMachineNoFromChart(const QString& machine) {
  StoreWhenFree(*held_, state_->job.MachineNo, machine);
}

void clsGeneralWeb::SetUSLValue(double value) {
  StoreWhenFree(*held_, state_->limits.USLValue, GeneralText(value));
}
void clsGeneralWeb::SetLSLvalue(double value) {
  StoreWhenFree(*held_, state_->limits.LSLvalue, GeneralText(value));
}
void clsGeneralWeb::SetUCLs(double value) {
  StoreWhenFree(*held_, state_->limits.UCLs, GeneralText(value));
}
void clsGeneralWeb::SetLCLs(double value) {
  StoreWhenFree(*held_, state_->limits.LCLs, GeneralText(value));
}
void clsGeneralWeb::SetXDoubleBar(double value) {
  StoreWhenFree(*held_, state_->limits.XDoubleBar, GeneralText(value));
}

void clsGeneralWeb::SetIncrementValue(float value) {
  StoreWhenFree(*held_, state_->histogram.IncrementValue, GeneralText(value));
}

void clsGeneralWeb::SetZoneColours(int fill_style) {
  StoreWhenFree(*held_, state_->bands, ZoneColours(fill_style));
}

void clsGeneralWeb::SetSettingJobStartDate(const QString& date) {
  StoreWhenFree(*held_, setting_job_start_date_, date);
}

// A time written with points is brought to colons, so "08.30.15" is kept as "08:30:15". The copy
// is needed because replace edits the string in place.
void clsGeneralWeb::SetSettingJobStartTime(const QString& time) {
  StoreWhenFree(*held_, setting_job_start_time_, QString(time).replace(u'.', u':'));
}

// UpdateJob compares this text with "Chart" exactly; with another form it takes the figures into
// the engine without writing them back.
void clsGeneralWeb::SetSettingForm(const QString& form) {
  StoreWhenFree(*held_, setting_form_, form);
}

void clsGeneralWeb::SetInstrument(const QString& instrument) {
  StoreWhenFree(*held_, state_->Instrument, instrument);
}

void clsGeneralWeb::SetInstrumentDesc(const QString& description) {
  StoreWhenFree(*held_, state_->InstrumentDesc, description);
}

void clsGeneralWeb::CanvasMouseDown(int slot, double x, double y, const QString& chart_code,
                                    const QString& form_name) {
  Reporting("", [&] {
    RecordClick(state_->upper_hover, state_->layout.CurrentChart, slot, x, y, chart_code, form_name,
                state_->clicked);
  });
}

}  // namespace spc
