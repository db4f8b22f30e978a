// The capture queue, and the frame of the drain: repeats, the row match, the parameter choice and
// the choice of road.
#include "instruments/instrument_road.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "model/sample_numbering.h"
#include "instruments/road_parts.h"

namespace spc {

InstrumentRoad::InstrumentRoad(std::vector<JobRecord>& jobs, ParameterEntryTable& grid,
                               ReadingSaver& saver, RoadHost host)
    : jobs_(jobs), grid_(grid), saver_(saver), host_(std::move(host)) {
  // A pass inside the handling of a posted event leaves the other posted events waiting: such as
  // the gatherer's next records, which the road would then not take into this drain.
  if (!host_.pump_events) {
    host_.pump_events = [] {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    };
  }
  if (!host_.pause) host_.pause = [](std::chrono::milliseconds ms) { QThread::msleep(ms.count()); };
}

// Defined here because the header only declares Listeners, and unique_ptr needs the complete type
// to delete it.
InstrumentRoad::~InstrumentRoad() = default;

void InstrumentRoad::SetTables(const InstrumentTables& tables, const StationSettings& station) {
  tables_ = tables;
  station_ = station;
}

void InstrumentRoad::CaptureData(const DataRecord& record) {
  Reporting("CaptureData()", [&] {
    Queue(record);
    StartDrain();
  });
}

void InstrumentRoad::StartDrain() {
  Reporting("CaptureData()", [&] {
    if (capture_busy_ || queue_.empty()) return;
    // Set before the grid is refreshed, so that a record arriving during the refresh only joins
    // the queue and starts no second drain.
    capture_busy_ = true;
    host_.fill_grid_before_dumping();
    ProcessData();
  });
}

void InstrumentRoad::ProcessData() {
  // The test is on draining_ and not on capture_busy_, which StartDrain has already set when it
  // calls this.
  if (draining_) return;
  draining_ = true;
  capture_busy_ = true;
  Drain drain;
  state_.ProtoMode = false;
  state_.WithinPercentage = true;
  state_.NextCycleFlag = false;
  // Records that come during the end step are worked through afterwards.
  do {
    DrainOnce(drain);
    // The same Drain serves all passes, so the end step still knows the job matched last. It runs
    // once even when the queue was empty from the start.
    Reporting("ProcessData()", [&] { EndStep(drain); });
  } while (!queue_.empty());
  capture_busy_ = false;
  draining_ = false;
}

void InstrumentRoad::DrainOnce(Drain& drain) {
  while (!queue_.empty()) {
    // A copy: the queue grows while the record is worked on.
    const DataRecord record = queue_.front();
    Reporting("ProcessData()", [&] { WorkRecord(drain, record); });
    // The record is removed after its work is done; those that arrived meanwhile stand behind it,
    // so the front is still the one worked on.
    queue_.pop_front();
  }
}

void InstrumentRoad::WorkRecord(Drain& drain, const DataRecord& record) {
  drain.last_was_repeat = false;
  // A record with a channel is either tested for a repeat or held for 50 milliseconds, depending
  // on SkipCycleCheck. One without a channel skips both.
  if (!record.ChannelNo.isEmpty()) {
    if (Globals().SkipCycleCheck) {
      if (IsRepeat()) {
        drain.last_was_repeat = true;
        return LogRepeat(record);
      }
    } else {
      host_.pause(std::chrono::milliseconds(50));
    }
  }
  const std::optional<int> job_index = MatchRow(drain, record);
  if (!job_index) return LogRecordOfNoJob(record);
  drain.last_matched_job = job_index;
  const JobRecord& job = jobs_.at(*job_index);
  // The list ends with an empty entry once a "#" was in the reading: "5.1#5.2#" gives three
  // entries and a count of 2. A lone "5.1" gives one entry and a count of 0, which takes the
  // single-value road. An empty list gives -1 and takes no road unless the job is a
  // single-instrument one.
  const qsizetype value_count = record.ReadingArr.size() - 1;
  if (job.SingleSwitch == u"Y" && state_.SwitchActive) PumpEvents(4);
  ChooseParameter(*job_index, drain);
  if (job.SingleInstrument == u"Y" || value_count == 0) {
    SingleValueRoad(drain, record, *job_index);
  } else if (value_count > 0) {
    SeveralValuesRoad(drain, record, *job_index);
  }
}

// Within two seconds after the last saved reading.
bool InstrumentRoad::IsRepeat() const {
  if (!state_.LastReadingTime) return false;
  const qint64 seconds = state_.LastReadingTime->secsTo(Now());
  // secsTo drops the fraction, so 2.9 seconds still count as 2. A clock set back by a second or
  // more gives a negative number, which is no repeat.
  return seconds >= 0 && seconds <= 2;
}

// The result has three meanings for MatchRow: no value leaves the search open to all port rows, an
// index limits it to that row, and -1 means that the parameter has no port row.
std::optional<int> InstrumentRoad::RuvoRow(const DataRecord& record) const {
  if (!tables_.ruvo_present || IsNabo(jobs_.front().Parameters.front())) return std::nullopt;
  const std::optional<ParameterAt> first = FirstRuvoOnPort(jobs_, record.PortNo);
  if (!first) return std::nullopt;
  const std::optional<int> address = AddressIn(record.ReadingArr.value(0));
  // A record without an address, or with one that no parameter on the port has, falls back to the
  // first such parameter of the port.
  const ParameterAt at =
      (address ? RuvoWithAddress(jobs_, record.PortNo, *address) : std::nullopt).value_or(*first);
  const auto& rows = tables_.ports;
  for (int i = 0; i < std::ssize(rows); ++i) {
    if (rows[i].job_index == at.job && rows[i].parameter_index == at.parameter) return i;
  }
  return -1;
}

std::optional<int> InstrumentRoad::MatchRow(Drain& drain, const DataRecord& record) {
  const auto& rows = tables_.ports;
  const std::optional<int> ruvo_row = RuvoRow(record);
  // For -1 the bounds become 0 and 0, so the loop does not run and the record matches nothing. For
  // 3 they are 3 and 4, which tests that row alone.
  const int from = ruvo_row.value_or(0);
  const int to = ruvo_row ? *ruvo_row + 1 : static_cast<int>(rows.size());
  for (int i = std::max(from, 0); i < to; ++i) {
    const InstrumentPortRow& row = rows[i];
    if (row.interface_code == u"QUENBYCSV") continue;
    // Such a row counts only for the first job and its parameter in work, so the match follows the
    // cycle and not the order of the rows.
    if (row.interface_code == u"Nabo" &&
        (row.job_index != 0 || row.parameter_index != state_.CurParam)) {
      continue;
    }
    if (row.port != record.PortNo ||
        (!record.ChannelNo.isEmpty() && row.channel != record.ChannelNo)) {
      state_.CurSettingValue = 0;
      continue;
    }
    const JobRecord& job = jobs_.at(row.job_index);
    const QString& first_code = job.Parameters.front().InterfaceCode;
    // For a record without a channel, a job whose first parameter has one of these two codes keeps
    // CurParam: the cycle decides which parameter comes next, not the matched row.
    if (!record.ChannelNo.isEmpty() || (first_code != u"Nabo" && first_code != u"QUENBYCSV")) {
      state_.CurParam = state_.FirstParam = row.parameter_index;
    }
    if (record.ChannelNo.isEmpty()) state_.RecordJobIndex = row.job_index;
    drain.row_instrument = row.instrument_no;
    drain.row_interface = row.interface_code;
    const ParameterRecord& parameter = job.Parameters.at(state_.CurParam);
    TakeLimits(state_, parameter);
    drain.signal_text = parameter.AckChannelNo;
    return row.job_index;
  }
  return std::nullopt;
}

// Other jobs keep the parameter that MatchRow set. Here FirstParam may move on, but CurParam does
// not: a single-instrument job takes its limits from FirstParam, the other kind from CurParam.
void InstrumentRoad::ChooseParameter(int job_index, Drain& drain) {
  const JobRecord& job = jobs_.at(job_index);
  const bool nabo = IsNabo(job.Parameters.at(state_.FirstParam));
  if (!nabo && job.SingleInstrument != u"Y") return;
  state_.FirstParam = ChooseStartingParameter(job.Parameters, state_.FirstParam);
  if (job.SingleInstrument == u"Y") {
    const ParameterRecord& first = job.Parameters.at(state_.FirstParam);
    TakeLimits(state_, first);
    drain.signal_text = first.AckChannelNo;
  } else if (IsNabo(job.Parameters.at(state_.FirstParam))) {
    TakeLimits(state_, job.Parameters.at(state_.CurParam));
  }
  state_.SingleInstrumentParam = state_.FirstParam;
}

void InstrumentRoad::EndStep(const Drain& drain) {
  if (!drain.last_matched_job) return;
  const JobRecord& job = jobs_.at(*drain.last_matched_job);
  if (job.SingleSwitch != u"Y") return;
  if (!Globals().SkipCycleCheck) {
    // Cleared first so that ValidateDataInGrid saves only if it finds the job's rows filled. On
    // this branch a cycle that is still incomplete is discarded at the end of the drain.
    state_.SwitchActive = false;
    ValidateDataInGrid();
  } else if (!drain.last_was_repeat && job.SwitchPosition == std::ssize(job.Parameters) &&
             state_.SwitchActive) {
    ValidateDataInGrid();
  }
}

void InstrumentRoad::PumpEvents(int passes) {
  for (int pass = 0; pass < passes; ++pass) host_.pump_events();
}

CyclePosition PositionOf(const ParameterRecord& parameter) {
  const ReadingNumbers last = LastStoredNumbers(parameter);
  if (last.sample_no == 0) return {};
  return {last.sample_no, last.reading_no};
}

// Looks forward from `first` and returns the first parameter that qualifies, or `first` itself.
// at() throws on an index out of range, so the list must not be empty.
int ChooseStartingParameter(const std::vector<ParameterRecord>& parameters, int first) {
  const ParameterRecord& current = parameters.at(first);
  const CyclePosition at = PositionOf(current);
  for (int m = first + 1; m < std::ssize(parameters); ++m) {
    const ParameterRecord& candidate = parameters[m];
    // The search covers an unbroken run on one instrument: with A, A, B, A from index 0, the last
    // A is never reached.
    if (candidate.InstrumentNo != current.InstrumentNo) break;
    const CyclePosition other = PositionOf(candidate);
    if (at.last_sample_no != other.last_sample_no) {
      // The sample number decides before the reading number: if the current parameter is at sample
      // 5 and the candidate at sample 4, the candidate is taken whatever their readings are.
      if (at.last_sample_no > other.last_sample_no) return m;
      continue;
    }
    if (at.reading_no > other.reading_no) return m;
    if (at.reading_no == other.reading_no || other.reading_no != candidate.SampleSize) continue;
    if (at.reading_no != 0) return m;
  }
  return first;
}

}  // namespace spc
