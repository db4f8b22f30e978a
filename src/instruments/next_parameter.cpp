// The end of a value's handling: it is saved, or it feeds a formula, and the cycle moves on to
// the next parameter, or ends.
#include "platform/environment.h"
#include "platform/number_text.h"
#include "shared/reporting.h"
#include "entry/formula_parameters.h"
#include "instruments/instrument_log.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {

// The save road reads the locale's form of a number.
void InstrumentRoad::SaveReading(const QString& value, int parameter_index, int job_index,
                                 const QString& display_text) {
  // The gauge's text is parsed with a point and then written again by GeneralText, so that the
  // save road gets the form it reads. Text that is no number ends here with a log line.
  const ParameterRecord& parameter = jobs_.at(job_index).Parameters.at(parameter_index);
  const std::optional<double> number = GaugeNumber(value);
  if (!number) return LogValueNotSaved(parameter, value);
  const SaveOutcome outcome = saver_.SaveReading({.text = GeneralText(*number),
                                                  .job_index = job_index,
                                                  .parameter_index = parameter_index,
                                                  .display_text = display_text,
                                                  .automatic = true,
                                                  .save_allowed = state_.WithinPercentage,
                                                  .plc_record = state_.ProtoMode,
                                                  .serial_port = parameter.SerialPort.toInt()});
  // Any outcome other than kStored leaves the time of the last reading as it was.
  if (outcome == SaveOutcome::kStored) state_.LastReadingTime = Now();
}

// The formula parameters from `from` on are computed and saved; the last of them becomes current.
void InstrumentRoad::ComputeFormulas(int from, const OperandReading& shown) {
  // The job is CurJob, not an argument, so it must be set before this call.
  saver_.CalReadOfNextParameter(state_.CurJob, from, shown);
  const std::vector<ParameterRecord>& parameters = jobs_.at(state_.CurJob).Parameters;
  int last = from;
  // The run goes on while the next parameter has a formula and the same instrument as the one
  // before it. With `from` at 2, formulas at 3 and 4 on that instrument and none at 5, CurParam
  // ends at 4; with no such follower it ends at `from`.
  while (last + 1 < std::ssize(parameters) && HasFormula(parameters[last + 1].Formulae) &&
         parameters[last + 1].InstrumentNo == parameters[last].InstrumentNo) {
    ++last;
  }
  state_.CurParam = last;
}

// Handles one value for the parameter at CurJob and CurParam, which the caller must have set.
// `value_count` is the record's number of pieces less one, so 0 stands for a single value.
void InstrumentRoad::ContNext(int value_count, QString value, int job_index) {
  Reporting("ContNext()", [&] {
    RoadState& s = state_;
    std::optional<double> number;
    // A multi-address instrument's value begins with its address; a number must follow.
    const ParameterRecord& addressed = jobs_.at(s.CurJob).Parameters.at(s.CurParam);
    // "A0712.5" becomes "12.5". The value is cut only after the parse, so the log line of a failed
    // one still shows the address.
    if (IsRuvo(addressed)) {
      number = GaugeNumber(value.mid(3));
      if (!number) return LogValueNotSaved(addressed, value);
      value = value.mid(3);
    }
    // Events handled here may change the jobs, so the parameters are looked up again below instead
    // of going on with `addressed`.
    PumpEvents(4);
    if (value.isEmpty() || value_count < 0) return;
    std::vector<ParameterRecord>& parameters = jobs_.at(s.CurJob).Parameters;
    const ParameterRecord& current = parameters.at(s.CurParam);
    if (!number) number = GaugeNumber(value);
    if (!number) return LogValueNotSaved(current, value);
    const bool several = value_count > 0;
    const int grid_row = jobs_.at(job_index).Parameters.at(s.CurParam).GridRow;
    // Gives a formula the last reading shown for a parameter code, from the first grid row with
    // that code, or nothing when no row has it. ParseNumber reads the cell because this method
    // fills it with GeneralText.
    const auto shown = [this](const QString& code) -> std::optional<double> {
      for (const ParameterEntryRow& row : grid_) {
        if (RetrieveParameter(row[kParameterColumn]) == code) {
          return ParseNumber(row[kLastReadingColumn]);
        }
      }
      return std::nullopt;
    };
    // A parameter with a formula does not save its raw reading here. A lone value that its formula
    // does not use is dropped.
    if (current.Formulae != u"N") {
      const bool own = ParameterExistInResult(current.PartParaCode, current.Formulae);
      if (!several && !own) return;
      // The reading must be in the grid before ComputeFormulas runs, since `shown` looks up the
      // operands there.
      grid_.at(grid_row)[kLastReadingColumn] = GeneralText(*number);
      if (own) ComputeFormulas(s.CurParam, shown);
      return;
    }
    SaveReading(value, s.CurParam, job_index);
    if (s.CurParam + 1 >= std::ssize(grid_)) return;
    if (!several && jobs_.front().Parameters.front().InterfaceDLL == u"PrjNabo.clsNabo") return;
    if (s.CurParam + 1 >= std::ssize(parameters)) return;
    const ParameterRecord& next = parameters.at(s.CurParam + 1);
    // A following formula is computed at once only if it does not use its own parameter's reading;
    // one that does has to wait until that reading comes in.
    if (!HasFormula(next.Formulae) || ParameterExistInResult(next.PartParaCode, next.Formulae)) {
      return;
    }
    s.CurParam += 1;
    ComputeFormulas(s.CurParam, shown);
  });
}

// Compares the current parameter's cycle position with the later parameters of this job and of the
// jobs after it. It ends the cycle through loopend(), or sets NextCycleFlag on reaching a job's
// last parameter, which SingleInstrument() reads afterwards.
void InstrumentRoad::ContNext1(int job_index, const DataRecord& record) {
  Reporting("ContNext1()", [&] {
    RoadState& s = state_;
    s.NextCycleFlag = false;
    bool accepted = false;
    const ParameterRecord& current = jobs_.at(job_index).Parameters.at(s.CurParam);
    const CyclePosition at = PositionOf(current);
    for (int i = job_index; i < std::ssize(jobs_); ++i) {
      const std::vector<ParameterRecord>& parameters = jobs_[i].Parameters;
      for (int j = 0; j < std::ssize(parameters); ++j) {
        if (j == std::ssize(parameters) - 1) {
          s.NextCycleFlag = true;
          return;
        }
        const ParameterRecord& candidate = parameters[j + 1];
        const CyclePosition other = PositionOf(candidate);
        const bool same_instrument = candidate.InstrumentNo == current.InstrumentNo;
        // Both are in the same sample. With a sample size of 5, a current parameter at reading 3
        // ends the cycle against another instrument's parameter at 2, but is accepted against one
        // of its own instrument.
        if (at.last_sample_no == other.last_sample_no) {
          const bool ahead = at.reading_no > other.reading_no;
          const bool ends =
              ahead ? at.reading_no != current.SampleSize && !same_instrument
                    : current.CurrentChart != ChartCode::kPct && at.reading_no == 1 &&
                          (other.reading_no == candidate.SampleSize || other.reading_no == 0);
          // The break leaves only this job's parameters; the outer loop goes on with the next job.
          if (ends) {
            loopend(job_index, record);
            break;
          }
          if (ahead ? at.reading_no != current.SampleSize : same_instrument) accepted = true;
          continue;
        }
        // Once a parameter was accepted, differing sample numbers no longer end the cycle; the
        // flag is kept from job to job.
        if (accepted) continue;
        if (at.last_sample_no > other.last_sample_no && !same_instrument) {
          loopend(job_index, record);
          break;
        }
        accepted = true;
      }
    }
  });
}

// Sets CycleCompleted for every job, which makes SingleValueRoad() leave the record's remaining
// values; only a single-instrument job gets the log line.
void InstrumentRoad::loopend(int job_index, const DataRecord& record) {
  Reporting("loopend()", [&] {
    const JobRecord& job = jobs_.at(job_index);
    if (job.SingleInstrument == u"Y") {
      AppendToLogFile("DateTime=" + StampText(record) + " : Cycle completed for : instrument: " +
                      job.Parameters.at(state_.CurParam).InstrumentNo +
                      " for work Order: " + job.WorkOrderNo);
    }
    state_.CycleCompleted = true;
  });
}

}  // namespace spc
