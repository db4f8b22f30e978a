/*
 * Takes one reading from its text to its database row and on to the screen. A save runs in a fixed
 * order: parse and check the reading, write it in one transaction, then bring the loaded record
 * and the screen up to date. A Pending carries what each stage finds to the next. The numbers come
 * from the database inside the transaction; when they differ from those the loaded record expects,
 * the record is read again instead of being extended. Figures that could not be stored are
 * remembered by parameter key and worked out again at that parameter's next save.
 */
#include "entry/save_road.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/job_load.h"
#include "model/readings_loader.h"
#include "model/sample_size_check.h"
#include "entry/figures_repair.h"
#include "entry/formula_parameters.h"
#include "entry/machine_events.h"
#include "entry/parameter_table.h"
#include "entry/reading_checks.h"
#include "entry/reading_log.h"
#include "entry/reading_rows.h"
#include "entry/sample_completion.h"

namespace spc {
namespace {

// Where the record believes the next reading goes.
ReadingNumbers ExpectedNumbers(const ParameterRecord& parameter) {
  // After a full sample Remember leaves LastReadingSerialNo at 0, so the next reading is expected
  // as number 1 of the following sample. A record without samples may hold 0 as its next number,
  // which counts as sample 1.
  return {std::max(1, parameter.NextSampleNo), parameter.LastReadingSerialNo + 1};
}

// True when the sample frequency does not hold the reading back. It applies to a PLC record, and
// on a serial port above 1 also to other readings unless PlcStringCheck is set. A typed reading,
// with port 0 and no PLC record, therefore passes without a look at the clock.
bool FrequencyElapsed(const ReadingRequest& request, const ParameterRecord& shown,
                      const ParameterRecord& parameter, const QDateTime& now) {
  // Two of these codes are looked up on the parameter on show, the third on the one that receives
  // the reading; they can be different parameters.
  if (shown.InterfaceCode == u"Nabo" || shown.InterfaceCode == u"QUENBYCSV" ||
      parameter.InterfaceCode == u"Ruvo") {
    return true;
  }
  const bool applies = request.serial_port > 1 ? !(Globals().PlcStringCheck && !request.plc_record)
                                               : request.plc_record;
  return !applies || ElapseSampleFreq(parameter.SampleFrequency, parameter.LastSampleTime, now);
}

// As the load works it out: from the last reading before it that has a value, 0 for the first.
double MovingRangeOf(const ParameterRecord& parameter, double reading) {
  // The size of Readings is the index the new reading will get, so this has to run before the
  // reading is appended. With 10.2 before it, a reading of 10.5 gives 0.3.
  const std::optional<double> before = ReadingBefore(parameter, parameter.Readings.size());
  return before ? std::abs(reading - *before) : 0.0;
}

// The histogram holds the readings as 32-bit floats, and the statistics of a sample their squares:
// a larger reading would stop every later one of its parameter.
bool Chartable(double value) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::abs(value) <= kLargest) return true;
  ShowMessage({.text = "The reading is too large to be charted: at most " +
                       QString::number(kLargest, 'g', 6)});
  return false;
}

QString ShownText(const ParameterRecord& parameter, double value, const QString& display) {
  return display.isEmpty() ? ReadingText(parameter, value) : display;
}

// What a box after the commit says first: the reading, and the sample that it completed.
QString SavedText(const ParameterRecord& parameter, double value, const QString& display,
                  std::optional<int> completed_sample) {
  const QString reading = "The reading " + ShownText(parameter, value, display) + " was saved";
  if (!completed_sample) return reading + ".";
  return reading + ", and with it sample " + QString::number(*completed_sample) + ".";
}

}  // namespace

// The state of one save. It holds indices instead of references and looks the record up at each
// use; an index out of range throws, which SaveReading reports. Checked fills the variation and
// the two flags, Write the numbers, the sample and the figures, and Remember reads them all after
// the commit.
struct ReadingSaver::Pending {
  int job_index = 0;
  int parameter_index = 0;
  // The parsed number plus the parameter's SettingValue, before any cut. The rejection band, the
  // log lines and XBarSums take this one, while `value` is what is checked against the limits and
  // stored.
  double uncut = 0;
  double value = 0;
  double variation = 0;
  QDateTime at;
  bool automatic = false;
  QString component_no;
  QString display_text;
  bool corrective_action = false;
  bool best_sample = false;
  bool box_shown = false;  // Between the load's readings and the save.
  ReadingNumbers numbers;
  std::optional<CompletedSampleRow> sample;
  std::optional<SampleFigures> figures;
  // Kept until after the commit, since a failure of the figures must not undo the reading;
  // Remember then reports it.
  std::exception_ptr figures_failure;

  JobRecord& Job(std::vector<JobRecord>& jobs) const { return jobs.at(job_index); }
  ParameterRecord& Parameter(std::vector<JobRecord>& jobs) const {
    return Job(jobs).Parameters.at(parameter_index);
  }
};

ReadingColour ColourOf(double value, const ParameterRecord& parameter, ChartCode chart) {
  const Tolerance specification = BothSpecificationLimitsOf(parameter);
  const Tolerance control = ToleranceOf(parameter.LCLXBar, parameter.UCLXBar, Sides::kBoth);
  // A side without its control limit is bounded by its specification limit alone.
  const bool below =
      parameter.LCLXBar ? BelowLimit(value, control) : BelowLimit(value, specification);
  const bool above =
      parameter.UCLXBar ? AboveLimit(value, control) : AboveLimit(value, specification);
  if (!below && !above) return ReadingColour::kGreen;
  if (BeyondLimits(value, specification)) return ReadingColour::kRed;
  // Beyond a control limit and within the specification on its side, or without one there.
  const bool pre_control = chart == ChartCode::kPreControl || chart == ChartCode::kPct;
  return pre_control ? ReadingColour::kUnchanged : ReadingColour::kYellow;
}

// Readings of a parameter without a sample size would fall into samples that never complete.
bool HasSampleSize(const ParameterRecord& parameter) {
  if (parameter.SampleSize > 0) return true;
  ShowMessage({.text = "Parameter " + parameter.PartParaCode.trimmed() +
                       " has no sample size: the reading is not saved"});
  return false;
}

double CutToDecimals(double value, int decimals) {
  // Zero has no logarithm, so its exponent is set by hand.
  const int exponent = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
  QString plain = QString::number(value, 'f', std::max(0, 14 - exponent));
  const qsizetype point = plain.indexOf(u'.');
  // Without decimals the point goes too, so 12.9 gives 12. From an exponent of 14 on, the text has
  // no point and stays whole.
  if (point >= 0) plain.truncate(decimals > 0 ? point + 1 + decimals : point);
  return plain.toDouble();
}

ReadingSaver::ReadingSaver(std::vector<JobRecord>& jobs, ParameterInWork& work, EntryScreen& screen)
    : jobs_(jobs), work_(work), screen_(screen) {}

// The chart set here governs the checks, the fault marks and the colour of whichever parameter a
// reading is saved for, not just of the one on show. Both indices must be valid before a save,
// because Checked looks up the parameter on show.
void ReadingSaver::SetShown(int job_index, int parameter_index, ChartCode chart) {
  shown_job_ = job_index;
  shown_parameter_ = parameter_index;
  chart_ = chart;
}

SaveOutcome ReadingSaver::SaveReading(const ReadingRequest& request) {
  const OperatorAction action;
  try {
    return Save(request);
  } catch (...) {
    // After a failure the loaded record may no longer match the database, so it is read again. The
    // reload has its own report, which keeps a second failure from reaching the caller.
    ReportCurrentException("SaveReading()");
    Reporting("SaveReading()", [&] { Reload(request.job_index, request.parameter_index); });
    return SaveOutcome::kFailed;
  }
}

// Text that is no number, or a history job, is ignored silently; a missing sample size or an
// unchartable value is refused with a message. The boxes of Checked are answered before Write
// opens its transaction, so an operator's pause does not hold the parameter's lock.
SaveOutcome ReadingSaver::Save(const ReadingRequest& request) {
  if (Globals().HistoryJob) return SaveOutcome::kIgnored;
  const std::optional<double> typed = ParseNumber(request.text);
  if (!typed) return SaveOutcome::kIgnored;
  Pending pending{.job_index = request.job_index,
                  .parameter_index = request.parameter_index,
                  .automatic = request.automatic,
                  .component_no = request.component_no,
                  .display_text = request.display_text};
  const ParameterRecord& parameter = pending.Parameter(jobs_);
  pending.uncut = *typed + parameter.SettingValue;
  // Two finite numbers can still overflow when added.
  if (!std::isfinite(pending.uncut)) return SaveOutcome::kIgnored;
  pending.value = Globals().ComponentNumbering
                      ? CutToDecimals(pending.uncut, parameter.PrecisionInd)
                      : pending.uncut;
  // Its readings would fall into samples that never complete.
  if (!HasSampleSize(parameter, "the reading is not saved") || !Chartable(pending.value)) {
    return SaveOutcome::kRefused;
  }
  pending.at = request.measured_at.value_or(Now());
  // Comparing the count of boxes before and after Checked shows whether one was opened in between,
  // whichever check opened it.
  const int boxes = BoxesOpened();
  if (!Checked(request, pending)) return SaveOutcome::kRefused;
  // While a box was open another station or system may have changed the readings that count.
  pending.box_shown = BoxesOpened() != boxes;
  // The audit rows follow the commit, within the write.
  CommittedWrite committed(SavedText(parameter, pending.value, pending.display_text, std::nullopt));
  Write(pending, committed);
  Remember(pending, committed);
  return SaveOutcome::kStored;
}

void ReadingSaver::Show(const Pending& pending, const QString& text) {
  screen_.ShowReadingText(pending.job_index, pending.parameter_index, text);
}

// Returns false for a refusal by the time window alone. A reading outside the rejection band still
// returns true, with `save_allowed` cleared, and Checked turns it away later, after the limit
// checks.
bool ReadingSaver::EnteredInTime(const ReadingRequest& request, const Pending& pending,
                                 bool& save_allowed) {
  const JobRecord& job = pending.Job(jobs_);
  const ParameterRecord& parameter = pending.Parameter(jobs_);
  const QDateTime now = Now();
  const auto log = [&](const QString& message) {
    WriteLogFile(job, parameter, {.value = pending.uncut, .at = now, .message = message});
  };
  if (request.rejection_percent > 0) {
    // This replaces the verdict the caller passed in, the instrument's own included: a reading
    // inside the band is allowed even if the instrument said no.
    save_allowed = InRejectionBand(BothSpecificationLimitsOf(parameter), request.rejection_percent,
                                   pending.uncut);
    if (!save_allowed) log("Reading is out of percentage - SaveReading procedure");
  }
  const std::optional<TimeWindowRefusal> refusal =
      CheckReadingTimeWindow({job.JobSerialNo, parameter.PartParaCode}, now);
  if (!refusal) return true;
  log(refusal->log_line);
  // The screen keeps showing the last reading stored; the operator learns why this one is not.
  if (manned_ || !request.automatic) {
    ShowMessage({.text = "The reading " +
                         ShownText(parameter, pending.value, pending.display_text) +
                         " is not saved: " + refusal->reason});
  }
  return false;
}

// False means that nothing is stored. The order decides what the operator sees: time window,
// limits, then frequency and permission, and last the question about the best sample.
bool ReadingSaver::Checked(const ReadingRequest& request, Pending& pending) {
  const GlobalSettings& globals = Globals();
  const JobRecord& job = pending.Job(jobs_);
  const ParameterRecord& parameter = pending.Parameter(jobs_);
  const Tolerance specification = SpecificationOf(parameter);
  const Tolerance control =
      ToleranceOf(parameter.LCLXBar, parameter.UCLXBar, ParseSides(parameter.OneSidedInd));
  bool save_allowed = !request.automatic || request.save_allowed;
  const ParameterRecord& shown = jobs_.at(shown_job_).Parameters.at(shown_parameter_);
  // Taken before the checks that may open a box, so the time an operator spends on one does not
  // count toward the frequency.
  const bool elapsed = FrequencyElapsed(request, shown, parameter, Now());
  if (globals.SampleFrequencyCheck && !EnteredInTime(request, pending, save_allowed)) {
    return false;
  }
  const bool pre_control = chart_ == ChartCode::kPct;
  if (!ValidateIndividualReading(pending.value, specification, control,
                                 {.pre_control = pre_control,
                                  .manned = manned_,
                                  .accept_beyond_control = globals.AcceptOutOfLimitReadings})) {
    // A reading refused at its limits gives way on the screen to the last one stored.
    Show(pending, LastReadingText(parameter));
    return false;
  }
  if (globals.ComponentNumbering) {
    pending.variation =
        Variation(pending.value, BothSpecificationLimitsOf(parameter), parameter.PrecisionInd);
  }
  if (!elapsed || !save_allowed) {
    // Here the new value is shown although it is not stored, unlike after a refusal at the limits.
    Show(pending, ShownText(parameter, pending.value, pending.display_text));
    return false;
  }
  pending.corrective_action =
      !pre_control && BeyondLimits(pending.value, BothSpecificationLimitsOf(parameter));
  // The question arises on the Pct chart for a parameter one-sided as "L" whose reading is above
  // the best sample. With a best sample of 4.2, a reading of 4.0 passes unasked and leaves the
  // best sample alone, while 4.5 needs a yes to both boxes. A no to either refuses the reading.
  if (parameter.OneSidedInd != u"L" || !pre_control ||
      GetBestSample({job.JobSerialNo, parameter.PartParaCode}) >= pending.value) {
    return true;
  }
  pending.best_sample = Confirm("Beyond Control Limits! Accept?") &&
                        Confirm("Do you want to update Best sample with entered reading?");
  return pending.best_sample;
}

// The corrective action, the reading, the sample row and the best sample commit or roll back
// together. With a sample size of 5, reading 5 of sample 8 first has the figures of sample 7 made
// good if they are missing, then is inserted, completes sample 8 and has the figures worked out
// again.
void ReadingSaver::Write(Pending& pending, CommittedWrite& committed) {
  const JobRecord& job = pending.Job(jobs_);
  const ParameterRecord& parameter = pending.Parameter(jobs_);
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  InTransaction([&] {
    // The lock comes before the numbering, so that two stations saving at once do not take the
    // same number.
    LockParameter(key);
    pending.numbers = NextNumbers(key, parameter.SampleSize);
    const int sample_no = pending.numbers.sample_no;
    const int reading_no = pending.numbers.reading_no;
    if (pending.corrective_action && !CheckSampleNoExist(key, sample_no)) {
      InsertCorrectiveAction(job, key, sample_no, pending.at, manned_);
    }
    if (pending.best_sample) UpdateBestSample(key, pending.value);
    // Figures that a save could not store, here or at another station, are worked out before the
    // reading, so that the last sample gets its own before this reading completes the next.
    const bool completes = reading_no == parameter.SampleSize;
    if (FiguresPending(key) ||
        (completes && FiguresOfSampleUnwritten(job, parameter, chart_, sample_no - 1))) {
      StoreFigures(pending);
    }
    InsertReading(job, key, pending.numbers,
                  {.value = pending.value,
                   .variation = pending.variation,
                   .at = pending.at,
                   .automatic = pending.automatic,
                   .component_no = pending.component_no});
    // Has to follow InsertReading, because the statistics are read back from the database rows,
    // this reading's among them.
    if (completes) pending.sample = SampleOfReadings(key, sample_no, parameter.PrecisionInd);
    if (pending.sample) {
      InsertSampleRow(key, job, *pending.sample, {pending.at, pending.automatic});
      committed.Tell(SavedText(parameter, pending.value, pending.display_text, sample_no));
      // `pending.sample` is set by now, so this call works for the completed sample; the earlier
      // one, made without it, works for the last sample already there.
      StoreFigures(pending);
    }
  });
}

void ReadingSaver::LeaveFiguresPending(const ParameterKey& key) {
  if (!FiguresPending(key)) figures_pending_.push_back(key);
}

bool ReadingSaver::FiguresPending(const ParameterKey& key) const {
  return std::ranges::find(figures_pending_, key) != figures_pending_.end();
}

// Called up to twice in one save. The loaded readings are used only if the numbers match the
// record, no earlier figures are outstanding and no box was open; otherwise they are read from the
// database.
void ReadingSaver::StoreFigures(Pending& pending) {
  const ParameterRecord& parameter = pending.Parameter(jobs_);
  const ParameterKey key{pending.Job(jobs_).JobSerialNo, parameter.PartParaCode};
  // The loaded readings are those of the database while no other station has changed them.
  const bool current =
      pending.numbers == ExpectedNumbers(parameter) && !FiguresPending(key) && !pending.box_shown;
  // A figure that cannot be stored costs the reading and its sample nothing: the next save of the
  // parameter works every figure out again.
  const std::exception_ptr failure = CurrentConnection()->InSavepoint([&] {
    pending.figures =
        StoreFiguresOfSample(pending.Job(jobs_), parameter, pending.sample, chart_, current);
  });
  // A success does not clear the failure of an earlier call in the same save, so the parameter
  // stays pending and is worked out again next time.
  if (failure) pending.figures_failure = failure;
}

// Runs after the commit, so nothing here can take the reading back. The follow-up steps report
// their own failures, and a failure since the commit leads to a reload instead of a normal
// display.
void ReadingSaver::Remember(Pending& pending, const CommittedWrite& committed) {
  JobRecord& job = pending.Job(jobs_);
  ParameterRecord& parameter = pending.Parameter(jobs_);
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  const int sample_no = pending.numbers.sample_no;
  const int reading_no = pending.numbers.reading_no;
  // Must be worked out before the record changes below, since taking the reading moves the numbers
  // the record expects.
  const bool in_step = pending.numbers == ExpectedNumbers(parameter);
  if (in_step) {
    const double moving_range = MovingRangeOf(parameter, pending.value);
    // Brings the list to one entry per earlier reading, so that the new range lands at the same
    // index as its reading.
    parameter.MovingRanges.resize(parameter.Readings.size());
    parameter.MovingRanges.push_back(moving_range);
    parameter.MRSums += moving_range;
    parameter.Readings.push_back(pending.value);
    parameter.ReadingDates.push_back(pending.at.date());
    parameter.ReadingTimes.push_back(pending.at.time());
    parameter.ReadingSerialNos.push_back(reading_no);
    parameter.SampleNos.push_back(sample_no);
    if (Globals().QuenbyCommonFile || Globals().ComponentNoo) parameter.BatchNos.emplace_back();
    parameter.XBarSums += pending.uncut;
    const bool full = reading_no >= parameter.SampleSize;
    // With a sample size of 5, reading 3 of sample 8 leaves 8 and 3 here, and reading 5 leaves 9
    // and 0.
    parameter.NextSampleNo = full ? sample_no + 1 : sample_no;
    parameter.LastReadingSerialNo = full ? 0 : reading_no;
    parameter.LastReading = KeptReadingText(pending.value);
    parameter.LastVariation = pending.variation;
    // The frequency counts from the moment of saving, even when an instrument measured the reading
    // earlier.
    parameter.LastSampleTime = Now();
  }
  // A transaction of its own: if the remark fails, the reading is already committed and stays.
  Reporting("UpdateEventRemarkForMachineEvent()", [&] {
    InTransaction([&] {
      UpdateEventRemarkForMachineEvent(key, job.MachineNo,
                                       {sample_no, reading_no, pending.value, pending.at});
    });
  });
  if (pending.figures) {
    work_ = pending.figures->work;
    Reporting("SaveSample()",
              [&] { TakeSampleFigures(*pending.figures, parameter, pending.sample, pending.at); });
  }
  // A key that was pending has had its figures tried again in Write, so it can go; it returns at
  // once if that attempt failed.
  std::erase(figures_pending_, key);
  if (pending.figures_failure) figures_pending_.push_back(key);
  if (pending.figures_failure) {
    // Rethrown only so that Reporting can handle the stored exception like one raised here.
    Reporting("SaveSample()", [&] { std::rethrow_exception(pending.figures_failure); });
  }
  screen_.ShowReadingText(pending.job_index, pending.parameter_index,
                          ShownText(parameter, pending.value, pending.display_text));
  const SavedReading saved{.job_index = pending.job_index,
                           .parameter_index = pending.parameter_index,
                           .sample_no = sample_no,
                           .reading_no = reading_no,
                           .value = pending.value,
                           .at = pending.at,
                           .completed_sample = pending.sample.has_value(),
                           .sample_range = pending.sample ? pending.sample->range : 0,
                           .colour = ColourOf(pending.value, parameter, chart_)};
  // Figures worked out after a box come from the rows stored by then, which the screen shows too.
  const bool samples_current =
      !pending.figures || (pending.figures->samples_current && !pending.box_shown);
  // ReadingStored comes last in the condition: it is called only when the record is known to match
  // the database, and if it throws, the reload below takes over.
  if (in_step && samples_current && !committed.FailureReported() &&
      RanWithoutFailure([&] { screen_.ReadingStored(saved); })) {
    return;
  }
  // After another station's readings, a sample homogenised or deleted elsewhere, figures stored
  // after a box, or a failure since the commit, the screen shows the parameter
  // as the database holds it: read again, and once more when that fails too.
  const auto reload = [&] {
    Reporting("SaveReading()", [&] {
      Reload(pending.job_index, pending.parameter_index);
      screen_.ReadingStoredAndReloaded(saved);
    });
  };
  if (!RanWithoutFailure(reload)) reload();
}

// Loads into a local job first, so that a failed load leaves the old record whole and the screen
// is not told of a reload.
void ReadingSaver::Reload(int job_index, int parameter_index) {
  JobRecord& job = jobs_.at(job_index);
  ParameterRecord& parameter = job.Parameters.at(parameter_index);
  LoadedJob loaded;
  // A load that failed halfway would show the parameter without some of its details.
  if (!RanWithoutFailure(
          [&] { loaded = LoadJobData(job.JobSerialNo, parameter.PartParaCode, false); })) {
    return;
  }
  for (JobRecord& fresh : loaded.Jobs) {
    for (ParameterRecord& record : fresh.Parameters) {
      if (SameParameterCode(record.PartParaCode, parameter.PartParaCode)) {
        // The record is replaced in its place in the vector, so indices and references to it stay
        // valid for the callers.
        parameter = std::move(record);
      }
    }
  }
  screen_.ParameterReloaded(job_index, parameter_index);
}

// Each computed value goes through SaveReading like a typed one, with the same checks and the
// parameter's SettingValue added. The outcome is not looked at, so a refused reading does not stop
// the parameters after it.
void ReadingSaver::CalReadOfNextParameter(
    int job_index, int parameter_index,
    const std::function<std::optional<double>(const QString&)>& shown) {
  std::vector<ParameterRecord>& parameters = jobs_.at(job_index).Parameters;
  for (int index = parameter_index; index < static_cast<int>(parameters.size()); ++index) {
    const ParameterRecord& parameter = parameters.at(index);
    if (!HasFormula(parameter.Formulae)) return;
    // Compared with the parameter just before it, so the run goes on only while neighbours share
    // an instrument.
    if (index > 0 && parameter.InstrumentNo != parameters.at(index - 1).InstrumentNo) return;
    const std::optional<double> value = EvaluateParameterFormula(parameter.Formulae, shown);
    // A formula without a result ends the whole run, not just this parameter's turn.
    if (!value) {
      ShowErrorMessage(static_cast<int>(ErrorNumber::kTypeMismatch),
                       "The formula " + parameter.Formulae + " gives no number",
                       "CalReadOfNextParameter()");
      return;
    }
    SaveReading({.text = GeneralText(*value), .job_index = job_index, .parameter_index = index});
  }
}

}  // namespace spc
