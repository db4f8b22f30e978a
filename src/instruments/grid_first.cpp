// The end of a single switch's cycle: the values it showed are saved when every parameter has
// one, and otherwise written to the day's "Reading Details" file and thrown away.
#include "platform/environment.h"
#include "shared/reporting.h"
#include "entry/reading_log.h"
#include "instruments/instrument_log.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {
namespace {

// The cell holds text and is compared as a number. Text that is no number reads as 0 and so
// matches no job with another serial number.
bool OfJob(const ParameterEntryRow& row, int job_serial_no) {
  return row[kJobSerialColumn].toDouble() == job_serial_no;
}

void WriteReadingDetails(const ParameterEntryRow& row) {
  AppendLines(ReadingDetailsFile(Now().date()),
              {"Job is:- " + row[kWorkOrderColumn], "Machine is:- " + row[kMachineColumn],
               "Part code is:- " + row[kPartColumn],
               "Parameter Code is:- " + RetrieveParameter(row[kParameterColumn]),
               "Reading is displayed only for parameter :- " + row[kParameterColumn] + "  " +
                   row[kSwitchValueColumn] + " at " + row[kSwitchTimeColumn],
               "Reading Time is " + row[kSwitchTimeColumn],
               "Reading No is:- " + row[kReadingNoColumn], QString(84, u'*')});
}

}  // namespace

// Closes the cycle of the job in SwitchJobSerialNo; without such a job, or if it is no
// single-switch job, nothing changes. The cycle is saved as a whole or not at all: with the cells
// 1.2, empty and 1.4 the loop stops at the second row, and 1.2 and 1.4 go to the details file.
void InstrumentRoad::ValidateDataInGrid() {
  Reporting("ValidateDataInGrid()", [&] {
    RoadState& s = state_;
    const auto job = std::ranges::find_if(
        jobs_, [&](const JobRecord& j) { return j.JobSerialNo == s.SwitchJobSerialNo; });
    if (job == jobs_.end() || job->SingleSwitch != u"Y") return;
    for (const ParameterEntryRow& row : grid_) {
      if (!OfJob(row, s.SwitchJobSerialNo)) continue;
      s.SwitchActive = !row[kSwitchValueColumn].isEmpty();
      if (!s.SwitchActive) return DiscardSwitchValues(static_cast<int>(job - jobs_.begin()));
    }
    // If the grid has no row of the job, the loop above leaves SwitchActive as it was, so the
    // caller's setting decides here.
    if (s.SwitchActive) ProcessDataGrid();
    job->SwitchPosition = 0;
    // The cells are cleared after ProcessDataGrid because it reads its values from them.
    for (ParameterEntryRow& row : grid_) {
      if (OfJob(row, s.SwitchJobSerialNo)) row[kSwitchValueColumn].clear();
    }
    s.CurParam = 0;
  });
}

void InstrumentRoad::DiscardSwitchValues(int switch_job) {
  for (ParameterEntryRow& row : grid_) {
    if (!OfJob(row, state_.SwitchJobSerialNo)) continue;
    // The row is written before its cell is cleared, as the details line takes the value from that
    // cell.
    if (!row[kSwitchValueColumn].isEmpty()) WriteReadingDetails(row);
    row[kSwitchValueColumn].clear();
    jobs_.at(switch_job).SwitchPosition = 0;
  }
}

void InstrumentRoad::ProcessDataGrid() {
  Reporting("ProcessDataGrid()", [&] {
    RoadState& s = state_;
    s.ProtoMode = false;
    for (ParameterEntryRow& row : grid_) {
      if (!OfJob(row, s.SwitchJobSerialNo) || row[kSwitchValueColumn].isEmpty()) continue;
      const QString value = row[kSwitchValueColumn];
      const QString& port = row[kSwitchPortColumn];
      const QString& channel = row[kSwitchChannelColumn];
      // A row without a channel matches on the port alone, and the first port row that fits wins.
      const auto match = std::ranges::find_if(tables_.ports, [&](const InstrumentPortRow& r) {
        return r.port == port && (channel.isEmpty() || r.channel == channel);
      });
      // Shown, and not saved: the other values of the cycle still are.
      if (match == tables_.ports.end() || !GaugeNumber(value)) {
        WriteReadingDetails(row);
        continue;
      }
      const int j = match->job_index;
      s.CurParam = match->parameter_index;
      if (channel.isEmpty()) s.RecordJobIndex = j;
      const ParameterRecord& parameter = jobs_.at(j).Parameters.at(s.CurParam);
      TakeLimits(s, parameter);
      s.WithinPercentage = true;
      if (!parameter.AckChannelNo.isEmpty()) {
        const double x = ReadNumber(value) + s.CurSettingValue;
        // A percentage of 0 or less switches the band test off, so the value counts as within. A
        // parameter without an acknowledgement channel is not tested at all.
        s.WithinPercentage = rejection_percentage_ <= 0 || WithinBand(s.CurSpecification, x);
        if (s.WithinPercentage) {
          SendTrendSignalToOperator(parameter.AckChannelNo, "ACK", j, true, true);
        } else {
          OutOfBandBlock(j, s.CurParam, x, {});
        }
      }
      s.CurJob = j;
      // A value outside the band comes here as well; WithinPercentage carries the result of the
      // test along.
      ContNext(0, value, j);
    }
    // While a drain is running it clears the flag itself at its end. Clearing it here would let
    // StartDrain refresh the grid in the middle of that drain.
    if (!draining_) capture_busy_ = false;
  });
}

}  // namespace spc
