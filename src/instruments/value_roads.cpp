// The two roads of a matched record's values: one value after the other through the checks and
// the cycle of the job's parameters, or several values at once to the instrument's parameters.
#include "platform/date_text.h"
#include "platform/environment.h"
#include "shared/global_settings.h"
#include "entry/reading_checks.h"
#include "entry/reading_log.h"
#include "instruments/instrument_log.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {

// Cuts the prefix by the interface of the parameter at CurParam, which must be set first:
// "A0712.5" of a Ruvo becomes "12.5". A value shorter than its prefix becomes empty and so counts
// as no number.
QString InstrumentRoad::WorkingValue(const QString& value, int job_index) const {
  const ParameterRecord& parameter = jobs_.at(job_index).Parameters.at(state_.CurParam);
  if (IsNabo(parameter)) return value.mid(5);
  if (IsRuvo(parameter)) return value.mid(3);
  return value;
}

// `x` is the reading with the setting value already added. Callers ask only when the rejection
// percentage is above 0.
bool InstrumentRoad::WithinBand(const Tolerance& specification, double x) const {
  return InRejectionBand(specification, rejection_percentage_, x);
}

// Only writes to the daily log; whether the reading may be saved is decided by WithinPercentage,
// which the callers set.
void InstrumentRoad::OutOfBandBlock(int job_index, int parameter_index, double x,
                                    const QString& own_line) {
  const JobRecord& job = jobs_.at(job_index);
  const ParameterRecord& parameter = job.Parameters.at(parameter_index);
  QStringList own;
  if (!own_line.isEmpty()) own << own_line;
  AppendToDailyLog(
      Now().date(),
      ReadingLogBlock(job, {.parameter = &parameter, .value = x, .at = Now(), .own_lines = own}));
}

// Each value passes the checks, then the Nabo or single-instrument step, then the switch, and last
// ContNext(), unless a flag set on the way shows that it is already dealt with.
void InstrumentRoad::SingleValueRoad(Drain& drain, const DataRecord& record, int job_index) {
  // Three pieces give a count of 2 and two values; one piece gives 0 and one value; an empty
  // record gives -1 and none.
  const int value_count = static_cast<int>(record.ReadingArr.size()) - 1;
  // A record of one piece has one value; the last piece of a longer one is none.
  const int values = value_count < 0 ? 0 : std::max(value_count, 1);
  for (int n = 0; n < values; ++n) {
    const QString& value = record.ReadingArr.at(n);
    const JobRecord& job = jobs_.at(job_index);
    state_.FrequencyNotElapsed = false;  // Of this value's signal, when it gets one.
    // A refused value drops the rest of the record as well. ChecksAndSignal() may also change
    // `job_index`, and the new job then holds for the values that follow.
    if (!drain.signal_text.isEmpty() && job.SingleSwitch != u"Y" &&
        !ChecksAndSignal(drain, record, job_index, n)) {
      return;
    }
    // Set after the checks, as they may have moved the record to another job.
    state_.CurJob = job_index;
    // Cleared for each value, since a flag left from the one before would end the loop or skip the
    // save.
    state_.CycleCompleted = state_.SingleInstrumentDone = state_.SwitchDone = false;
    if (IsNabo(jobs_.at(job_index).Parameters.at(state_.CurParam))) {
      NaboInstrument(value, job_index, value_count);
    } else {
      SingleInstrument(value, job_index, value_count, record, n);
    }
    if (state_.FrequencyNotElapsed) {
      const ParameterRecord& parameter = jobs_.at(job_index).Parameters.at(state_.CurParam);
      WriteLogFile(jobs_.at(job_index), parameter,
                   {.value = ReadNumber(WorkingValue(value, job_index)), .at = Now()});
    }
    if (state_.CycleCompleted) return;
    const ParameterRecord& current = jobs_.at(job_index).Parameters.at(state_.CurParam);
    // A Ruvo value keeps its address here, because ContNext() cuts those three characters itself;
    // cutting them twice would eat into the number.
    const QString working = IsNabo(current) ? value.mid(5) : value;
    if (jobs_.at(job_index).SingleSwitch == u"Y") {
      SingleSwitch(job_index, working, record.PortNo, record.ChannelNo);
    }
    if (state_.SwitchDone) return;
    // SingleInstrument() returns without setting its flag for a job that is not single-instrument,
    // and such a value is handed on here. With the flag set the value was already handled, and a
    // second call could save it twice.
    if (!state_.SingleInstrumentDone && !IsNabo(current)) ContNext(value_count, working, job_index);
  }
}

// The Ruvo address, the band and the acknowledgement of value `n`. False drops the record.
bool InstrumentRoad::ChecksAndSignal(Drain& drain, const DataRecord& record, int& job_index,
                                     int n) {
  const QString& value = record.ReadingArr.at(n);
  if (!IsNabo(jobs_.front().Parameters.front())) {
    const JobRecord& job = jobs_.at(job_index);
    const auto on_port = std::ranges::find_if(job.Parameters, [&](const ParameterRecord& p) {
      return p.PortNo == record.PortNo && IsRuvo(p);
    });
    if (on_port != job.Parameters.end()) {
      // A value without its address is for none of the parameters.
      const std::optional<int> address = AddressIn(value);
      if (!address) {
        LogValueNotSaved(*on_port, value);
        return false;
      }
      // RuvoInstrument() has to come before the lines below, which take the signal channel and the
      // limits from the parameter at CurParam.
      if (!RuvoInstrument(*address, job_index)) {
        WriteLogFileForRuvo(job_index, *address);
        return false;
      }
      const ParameterRecord& addressed = job.Parameters.at(state_.CurParam);
      drain.signal_text = addressed.AckChannelNo;
      // The job has only Ruvo parameters and none on this port, so the record goes to the last
      // job; the caller sees the change through the reference.
      TakeLimits(state_, addressed);
    } else if (std::ranges::all_of(job.Parameters, IsRuvo)) {
      job_index = static_cast<int>(jobs_.size()) - 1;
    }
  }
  const bool band = rejection_percentage_ > 0;
  const int value_count = static_cast<int>(record.ReadingArr.size()) - 1;
  // Runs once per record, at its first value, and only when the record has more than one piece.
  if (band && n == 0 && value_count > 0 &&
      !CheckTwoParameter(value_count, record.ReadingArr, job_index)) {
    return false;
  }
  // A value that is no number is neither checked nor signalled: it goes on, to be logged where
  // it would be saved.
  const std::optional<double> number = GaugeNumber(WorkingValue(value, job_index));
  if (!number) return true;
  // The band is judged on the sum: a reading of 0.02 with a setting value of 10 is tested as
  // 10.02.
  const double x = *number + state_.CurSettingValue;
  if (band) {
    state_.WithinPercentage = WithinBand(state_.CurSpecification, x);
    // Out of band does not drop the value: it goes on without an ACK signal, and SaveReading()
    // passes the false WithinPercentage on as `save_allowed`.
    if (!state_.WithinPercentage) {
      const JobRecord& job = jobs_.at(job_index);
      OutOfBandBlock(job_index, job.SingleInstrument == u"Y" ? state_.FirstParam : state_.CurParam,
                     x, "Reading is out of percentage ");
      return true;
    }
  } else {
    state_.WithinPercentage = true;
  }
  // With the frequency check off, the `true` cannot hold the signal back, but it makes the signal
  // use `job_index`; CurJob is set only after these checks.
  if (!Globals().SampleFrequencyCheck) {
    SendTrendSignalToOperator(drain.signal_text, "ACK", job_index, true, false);
  }
  return true;
}

// `k` walks the job's parameters and `c` the values, and `c` moves only at a parameter of the
// row's instrument. With parameters on instruments A, B, A and a record from A, the values go to
// the first and third.
void InstrumentRoad::SeveralValuesRoad(Drain& drain, const DataRecord& record, int job_index) {
  const QStringList& values = record.ReadingArr;
  const int value_count = static_cast<int>(values.size()) - 1;
  int c = 0;
  const int parameters = static_cast<int>(jobs_.at(job_index).Parameters.size());
  for (int k = 0; k < parameters && c < value_count; ++k) {
    const ParameterRecord& parameter = jobs_.at(job_index).Parameters.at(k);
    state_.ProtoMode = drain.row_interface.toUpper() == u"PROTO";
    if (state_.ProtoMode) {
      const QString working = WorkingValue(values.at(c), job_index);
      // The first value that is no number ends the whole record and its cycle; values saved before
      // it stay saved.
      if (!GaugeNumber(working)) {
        grid_.at(parameter.GridRow)[kLastReadingColumn] = "Error";
        // std::exchange sets the flag and returns its old value, so the full string is logged once
        // per drain, while the parameter's line below is written each time.
        if (!std::exchange(drain.error_string_logged, true)) {
          QString pieces;
          for (const QString& piece : values) pieces += ',' + piece.mid(5);
          AppendToLogFile("DateTime=" + StampText(record) + " : Error String: " + pieces);
        }
        AppendToLogFile("DateTime=" + StampText(record) + ": Parameter: " +
                        RetrieveParameter(grid_.at(parameter.GridRow)[kParameterColumn]) +
                        ": Value " + working);
        loopend(job_index, record);
        return;
      }
    }
    if (parameter.InstrumentNo != drain.row_instrument) continue;
    // Must come before WorkingValue(), which chooses the prefix to cut by CurParam.
    state_.CurParam = k;
    state_.CurJob = job_index;
    drain.signal_text = parameter.AckChannelNo;
    const QString working = WorkingValue(values.at(c), job_index);
    // A value that is no number is neither checked nor signalled, and the save logs it.
    const std::optional<double> number = GaugeNumber(working);
    // Reset for each parameter, or one reading out of band would bar the save of the next.
    state_.WithinPercentage = true;
    if (number && rejection_percentage_ > 0) {
      const double x = *number + parameter.SettingValue;
      state_.WithinPercentage = WithinBand(BothSpecificationLimitsOf(parameter), x);
      if (!state_.WithinPercentage) {
        OutOfBandBlock(job_index, k, x,
                       "Reading is out of percentage - ProcessData procedure of Else condition");
      }
    }
    if (number && !Globals().SampleFrequencyCheck && state_.WithinPercentage) {
      SendTrendSignalToOperator(drain.signal_text, "ACK", job_index, true, true);
    }
    // Of a record of five pieces, the third value is saved with the fourth as its display text.
    if (value_count == 4 && c == 2) {
      SaveReading(working, k, job_index, values.at(3));
      c = 3;
    } else {
      SaveReading(working, k, job_index);
      ++c;
    }
  }
  // Three values for an instrument with two parameters leave the third to be logged here.
  for (; c < value_count; ++c) LogValueBeyondParameters(drain.row_instrument, values.at(c));
}

}  // namespace spc
