// Jobs whose one instrument measures their parameters in turn, and jobs driven by one switch,
// whose values are only shown until a cycle over all their parameters is complete.
#include "platform/date_text.h"
#include "platform/environment.h"
#include "shared/reporting.h"
#include "entry/reading_log.h"
#include "instruments/instrument_log.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {
namespace {

// Whether every parameter after the first has its sample complete.
bool LaterSamplesComplete(const std::vector<ParameterRecord>& parameters) {
  for (int j = 1; j < std::ssize(parameters); ++j) {
    if (PositionOf(parameters[j]).reading_no != parameters[j].SampleSize) return false;
  }
  return true;
}

}  // namespace

void InstrumentRoad::SingleInstrument(const QString& value, int job_index, int value_count,
                                      const DataRecord& record, int value_index) {
  Reporting("SingleInstrument()", [&] {
    RoadState& s = state_;
    const JobRecord& job = jobs_.at(job_index);
    if (job.SingleInstrument != u"Y") return;
    const std::vector<ParameterRecord>& parameters = job.Parameters;
    if (ShowsAsText(value, value_count)) {
      grid_.at(parameters.at(s.CurParam).GridRow)[kLastReadingColumn] = value;
    }
    // The last parameter has none after it to hand the value on to: it takes the first value,
    // and the values after that are beyond the job's parameters.
    if (s.CurParam + 1 >= std::ssize(parameters)) {
      if (job.SingleSwitch != u"Y" && value_index == 0) ContNext(value_count, value, job_index);
      if (job.SingleSwitch != u"Y" && value_index > 0) {
        LogValueBeyondParameters(parameters.at(s.CurParam).InstrumentNo, value);
      }
      s.SingleInstrumentDone = true;
      return;
    }
    bool equal_readings = false;
    bool left = false;
    for (int i = s.CurParam + 1; i < std::ssize(parameters) && !left; ++i) {
      const ParameterRecord& current = parameters.at(s.CurParam);
      const CyclePosition at = PositionOf(current);
      const CyclePosition other = PositionOf(parameters[i]);
      left = true;
      // The cases are tested in this order, and several of them end alike.
      // NOLINTBEGIN(bugprone-branch-clone)
      if (current.InstrumentNo != parameters[i].InstrumentNo) {
        ContNext1(job_index, record);
      } else if (at.last_sample_no > other.last_sample_no ||
                 (at.last_sample_no == other.last_sample_no && at.reading_no > other.reading_no)) {
        s.CurParam = i;
        ContNext(value_count, value, job_index);
      } else if (at.last_sample_no != other.last_sample_no) {
        left = false;
      } else if (at.reading_no == other.reading_no) {
        equal_readings = true;
        if (value_index > 0) {
          s.CurParam += 1;
          value_index = 0;
        }
        left = false;
      } else if (other.reading_no != parameters[i].SampleSize ||
                 (at.reading_no == 0 && PositionOf(parameters.front()).reading_no != 0)) {
        left = false;
      } else if (at.reading_no != 0) {
        s.CurParam = i;
        ContNext(value_count, value, job_index);
      } else if (LaterSamplesComplete(parameters)) {
        s.CurParam = 0;
        ContNext(value_count, value, job_index);
      } else {
        left = false;
      }
      // NOLINTEND(bugprone-branch-clone)
    }
    if (!left && equal_readings) ContNext1(job_index, record);
    if (s.NextCycleFlag && equal_readings) ContNext(value_count, value, job_index);
    s.SingleInstrumentDone = true;
  });
}

// The switch has come round to a parameter that still shows its value: the cycle shown ends
// before the value takes its place.
void InstrumentRoad::EndShownCycle() {
  const int parameter = state_.CurParam;
  ValidateDataInGrid();
  state_.CurParam = parameter;
}

void InstrumentRoad::SingleSwitch(int job_index, const QString& value, const QString& port,
                                  const QString& channel) {
  Reporting("SingleSwitch()", [&] {
    RoadState& s = state_;
    JobRecord& job = jobs_.at(job_index);
    s.SwitchJobSerialNo = job.JobSerialNo;
    if (value.isEmpty()) {
      s.SwitchActive = false;
      job.SwitchPosition = 0;
      s.SwitchDone = true;
      return;
    }
    if (!grid_.at(job.Parameters.at(s.CurParam).GridRow)[kSwitchValueColumn].isEmpty()) {
      EndShownCycle();
    }
    ParameterEntryRow& row = grid_.at(jobs_.at(job_index).Parameters.at(s.CurParam).GridRow);
    row[kSwitchValueColumn] = value;
    row[kSwitchPortColumn] = port;
    row[kSwitchChannelColumn] = channel;
    row[kSwitchTimeColumn] = FormatTime(Now().time(), u"HH:MM:SS AM/PM");
    host_.pause(std::chrono::milliseconds(50));
    PumpEvents(4);
    JobRecord& still = jobs_.at(job_index);
    s.SwitchJobSerialNo = still.JobSerialNo;
    s.SwitchParaCode = still.Parameters.at(s.CurParam).PartParaCode;
    s.SwitchParamUpper = static_cast<int>(still.Parameters.size());
    still.SwitchPosition += 1;
    if (still.SwitchPosition > s.SwitchParamUpper) still.SwitchPosition = 0;
    s.SwitchActive = s.SwitchDone = true;
  });
}

}  // namespace spc
