/*
 * Works a job parameter's counts, limits, spread and indices out again from its stored samples and
 * readings, and writes the indices back. UpdateJob fills one working object in a fixed order:
 * counts and starting limits, control limits, sums and averages, then indices. It returns early
 * when no sample that counts is complete. UpdateJobParameter takes that object into the record and
 * calls WriteIndicesBack, which works out the indices over the last samples first and then updates
 * the job parameter and, after it, the last sample.
 */
#include "control/job_recalculation.h"

#include <cmath>
#include <limits>

#include "controlchart/cls_cal_control_limit_cpk.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "statistics/standard_deviation.h"
#include "shared/audit.h"
#include "shared/query.h"
#include "limits/last_sample_capability.h"
#include "limits/month_year.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "model/job_load.h"
#include "entry/recalculation.h"
#include "control/reading_statistics.h"

namespace spc {
namespace {

// Spans every sample number from 0 up, so that the span queries leave none out.
constexpr SampleSpan kEverySample{0, std::numeric_limits<int>::max()};

// The settings that the load leaves aside: how the limits start while there are too few samples.
void ReloadStartingLimits(ParameterInWork& work) {
  const std::optional<Record> row =
      FirstRow(Sql("select CLCalculateSpecifyInd, CheckSpecLmtInd, NominalValue, UCLInitXbar, "
                   "LCLInitXbar, UCLRInitValue, LCLRInitValue from {} where {}",
                   work.Key.Table(JobTable::kParameter), work.Key.Condition()));
  // Without a row the settings already in the work stay. The fields below are read by position, so
  // they must follow the order of the select, and a null number becomes 0.
  if (!row) return;
  const Row& r = *row;
  work.CLCalculateSpecifyInd = r[0].Text();
  work.CheckSpecLmtInd = r[1].Text();
  work.NominalValue = r[2].OptionalNumber().value_or(0);
  work.UCLInitXbar = r[3].OptionalNumber().value_or(0);
  work.LCLInitXbar = r[4].OptionalNumber().value_or(0);
  work.UCLRInitValue = r[5].OptionalNumber().value_or(0);
  work.LCLRInitValue = r[6].OptionalNumber().value_or(0);
}

// Whether the starting limits apply, which then stand without indices.
bool StartOver(ParameterInWork& work) {
  const QString& how = work.CLCalculateSpecifyInd;
  // S is enough alone, while C also needs CheckSpecLmtInd to be S or C. Any other combination
  // leaves the work untouched and gives false.
  const bool known =
      how == u"S" ||
      (how == u"C" && (work.CheckSpecLmtInd == u"S" || work.CheckSpecLmtInd == u"C"));
  if (!known) return false;
  SetStartingLimits(work);
  // These zeros come after SetStartingLimits, so they stand whatever that call has set.
  work.Cp = work.Cpk = work.Pp = work.Ppk = 0;
  work.LCLs = work.UCLs = 0;
  work.PlainZeroSLimits = true;
  return true;
}

// A parameter inspected in full: the centre line and mean moving range of its `readings`, and
// their standard deviation; rounded unless `exact`. False without readings.
bool SpreadOfReadings(ParameterInWork& work, const std::vector<double>& readings, bool exact) {
  // Without readings neither the deviation nor the sum of means is touched.
  if (!AveragesOfReadings(work, readings, exact)) return false;
  const double deviation = StandardDeviation(readings);
  work.StdDeviation = exact ? deviation : RoundTo(deviation, work.Precision);
  // The sum of means comes from ReadSampleSums here too, and stays unrounded in both modes.
  work.SumXBar = ReadSampleSums(work.Key, kEverySample).means;
  return true;
}

// The sums over the samples that count and their averages; rounded unless `exact`.
void SpreadOfSamples(ParameterInWork& work, bool exact) {
  const auto round = [&](double value) { return exact ? value : RoundTo(value, work.Precision); };
  const SampleSums sums = ReadSampleSums(work.Key, kEverySample);
  work.SumXBar = round(sums.means);
  work.SumRangeFromDb = round(sums.ranges);
  work.SBar = round(sums.deviations);
  // Without samples that count the averages keep their earlier values, and nothing is divided by
  // zero. The divisions work on sums that are already rounded: with precision 2, ranges of 1.237
  // over 3 samples become 1.24 / 3, which is stored as 0.41.
  if (work.SampleCount > 0) {
    work.RBarOfJob = round(work.SumRangeFromDb / work.SampleCount);
    work.XDoubleBar = work.SumXBar / work.SampleCount;
  }
}

// The job parameter found by `key`, and with a `header` by its part, process, work order and batch
// as well.
Sql OfJobParameter(const ParameterKey& key, const JobHeader* header) {
  // The key alone identifies the row unless a header narrows it. An update with a header whose
  // part, process, work order or batch differs from the row's therefore matches nothing.
  if (!header) return key.Condition();
  return key.Condition() +
         Sql(" and PartNo = {} and ProcessCode = {} and WorkOrderNo = {} and BatchNo = {}",
             header->PartNo.trimmed(), header->ProcessCode.trimmed(), header->WorkOrderNo.trimmed(),
             header->BatchNo.trimmed());
}

// The indices over the samples of the months from the latest control-limit revision's to this one.
// Gives the last sample of those months.
int MonthIndices(const IndexWriteBack& write, CapabilityIndices& last) {
  const ParameterKey& key = write.key;
  ClsCalControlLimitCpk revision;
  // The setters feed the calculation, so they come before CalculateLastSampleNo, and the results
  // can be read only after it.
  revision.SetCalculationMethod(GetCalculationMethod(key));
  revision.SetOneSideInd(IndicatorOf(write.month_sides));
  revision.SetPrecisionInd(write.month_precision);
  revision.SetSampleSize(write.sample_size);
  revision.SetSampleForDeletion(write.deleted_sample);
  revision.CalculateLastSampleNo(key.job, key.code, MonthYearDate(GetMonthYearFromRev(key)),
                                 Now().date(), true, write.tolerance.upper, write.tolerance.lower,
                                 false, 0, 0);
  last = {revision.LastCpValue(), revision.LastCpkValue(), revision.LastPpValue(),
          revision.LastPpkValue()};
  return static_cast<int>(revision.GetMaxSampleNo());
}

// The indices over the last samples into `last`. Gives the last sample of their window, 0 when
// the chart has none.
int LastSampleIndices(const IndexWriteBack& write, ChartConstants& constants,
                      CapabilityIndices& last) {
  // The chart and the writer together choose the window. An engine's pre-control or kPct chart has
  // none, an engine with limits by months uses the months, and the rest use the last samples,
  // among them kPreControl when a control writes.
  const bool pre_control = write.chart == ChartCode::kPreControl || write.chart == ChartCode::kPct;
  if (write.by == WriteBack::kEngine && pre_control) {
    // No window of last samples: the current indices stand for it, not another parameter's.
    last = write.current;
    return 0;
  }
  // Only a control's write-back gets here with this chart. The indices in `last` stay as the
  // caller filled them.
  if (write.chart == ChartCode::kPct) return 0;
  if (write.by == WriteBack::kEngine && write.month_ctrl_limits > 0) {
    return MonthIndices(write, last);
  }
  const LastSampleResult result = CalculateLastSampleNo(write.key,
                                                        {.sample_count = write.sample_count,
                                                         .last_samples = write.last_samples,
                                                         .current = write.current,
                                                         .tolerance = write.tolerance,
                                                         .precision = write.precision,
                                                         .sample_size = write.sample_size},
                                                        constants);
  last = result.indices;
  return result.max_sample_no;
}

}  // namespace

SampleNumbers CountSamples(const ParameterKey& key) {
  const Sql samples = key.Table(JobTable::kSample);
  const int highest_sample =
      QueryInt(Sql("select max(SampleNo) from {} where {}", samples, key.Condition()));
  const std::optional<Record> reading = FirstRow(
      Sql("select max(SampleNo) from {} where {}", key.Table(JobTable::kReading), key.Condition()));
  // max() over no rows still gives a row, with a null in it, so a parameter without readings
  // counts as 1 here. With a highest sample of 0, the last complete one then comes out as 1 - 1 =
  // 0.
  const int highest_reading = reading ? (*reading)[0].OptionalInt().value_or(1) : 0;
  // With samples up to 7 and readings up to 9, sample 9 is still being entered and 8 is the last
  // complete one. With both at 7 it is 7.
  return {
      .counted = QueryInt(Sql("select count(SampleNo) from {} where {} and {}", samples,
                              key.Condition(), NotHomogenised())),
      .last_complete = highest_sample < highest_reading ? highest_reading - 1 : highest_sample,
      .homogenised = QueryInt(Sql("select count(SampleNo) from {} where {} and "
                                  "HomogenizationInd = 'Y'",
                                  samples, key.Condition())),
  };
}

ParameterRecord LoadParameterAgain(const JobRecord& job, const QString& code) {
  LoadedJob loaded = LoadJobData(job.JobSerialNo, code, false);
  for (JobRecord& fresh : loaded.Jobs) {
    for (ParameterRecord& record : fresh.Parameters) {
      // Codes match without regard to case. The record is moved out because the loaded jobs end
      // with this call.
      if (record.PartParaCode.compare(code, Qt::CaseInsensitive) == 0) return std::move(record);
    }
  }
  throw Error(ErrorNumber::kInvalidArgument, "The parameter is no longer in the job");
}

ParameterInWork UpdateJob(const JobRecord& job, const ParameterRecord& parameter, ChartCode chart,
                          bool history, std::optional<LimitsCaller> first_samples) {
  ParameterInWork work = WorkOn(job, parameter, history);
  const SampleNumbers numbers = CountSamples(work.Key);
  work.SampleCount = numbers.counted;
  work.LastCompleteSampleNo = numbers.last_complete;
  work.HomogenizedCount = numbers.homogenised;
  ReloadStartingLimits(work);
  // The sum comes from the record and the count from the database, so the two agree only when the
  // record was loaded after the change. Without samples that count, RBar stays as it was.
  if (work.SampleCount > 0) {
    work.RBar = RoundTo(parameter.SumSampleRange / work.SampleCount, parameter.PrecisionInd);
  }
  // A last complete sample of 5 with 5 homogenised ones is taken to leave none that counts. When
  // StartOver does not know the settings, the work goes back with its limits as they were.
  if (work.LastCompleteSampleNo == 0 || work.LastCompleteSampleNo == work.HomogenizedCount) {
    StartOver(work);
    return work;
  }
  const std::vector<double> readings = ReadSpanReadings(work.Key, kEverySample);
  // Unrounded at this point, before the limits are worked out. For a parameter inspected in full,
  // SpreadOfReadings sets it again below, rounded except in the job update.
  work.StdDeviation = StandardDeviation(readings);
  if (first_samples) {
    ControlLimitsFromFirstSamples(work, *first_samples);
  } else {
    // The block count changes only when RecalcBlockCountOf gives one; otherwise the work keeps its
    // own.
    if (const std::optional<int> blocks =
            RecalcBlockCountOf(static_cast<int>(readings.size()), work.SampleSize,
                               work.RecalcLimitAfterSamples, work.RepetativeReCalc)) {
      work.RecalcBlockCount = *blocks;
    }
    DataForControlLimitsCalculation(work);
  }
  // The engine takes the sums of the samples as they are; its job update the averages of the
  // readings too, and without readings it stops here.
  const bool job_update = first_samples == LimitsCaller::kJobUpdate;
  if (work.CentPercentInspInd != u"Y") {
    SpreadOfSamples(work, first_samples.has_value());
  } else if (!SpreadOfReadings(work, readings, job_update)) {
    // Callers other than the job update go on to the indices with this flag set.
    work.NoReadings = true;
    if (job_update) return work;
  }
  if (chart != ChartCode::kPreControl) {
    // Set before the two calculations, which get the flag through the work. It is set on the path
    // with `first_samples` as well.
    work.DeletionInProgress = true;
    CalculatePpkValue(work);
    CalculateCpkValue(work, IndexCaller::kJobRecalculation);
  }
  return work;
}

void WriteIndicesBack(const IndexWriteBack& write, ChartConstants& constants,
                      CapabilityIndices& last) {
  const ParameterKey& key = write.key;
  // This must run first: it fills `last`, from which the colour and both updates below are made.
  const int last_sample = LastSampleIndices(write, constants, last);
  const QString mode = write.full_inspection ? "Ppk" : "Cpk";
  const QString colour =
      ProcessStatusColor(XBarValue(key), write.lcl_xbar, write.ucl_xbar, last.cpk, last.ppk, mode);
  const CapabilityIndices& current = write.current;
  Columns indices = {{"Cp", current.cp},   {"Cpk", current.cpk}, {"Pp", current.pp},
                     {"Ppk", current.ppk}, {"LastCp", last.cp},  {"LastCpk", last.cpk},
                     {"LastPp", last.pp},  {"LastPpk", last.ppk}};
  const bool engine = write.by == WriteBack::kEngine;
  // Added before the statement is built, so the engine's colour goes into the same update as the
  // indices.
  if (engine) indices.push_back({"ColorStatus", colour});
  Execute(Update(key.Table(JobTable::kParameter), indices, OfJobParameter(key, write.header)));
  InsertAuditLog("JobParameter", Change::kUpdate, key);
  // By now the job parameter is written and audited; a false answer holds back only the update of
  // the sample.
  if (!CheckSampleControlRevision(key, last_sample, write.month_ctrl_limits)) return;
  Columns sample = {{"ColorStatus", colour}};
  // Deleting sample 12 with a window that ends at 20 writes the indices and the colour. Deleting
  // 21 with the same window writes the colour only. A deleted sample of 0 does not hold the
  // indices back.
  if (write.deleted_sample <= last_sample) {
    sample.insert(sample.begin(),
                  {{"Cp", last.cp}, {"Cpk", last.cpk}, {"Pp", last.pp}, {"Ppk", last.ppk}});
  }
  // An update that matches no row leaves no audit entry, for instance when the last sample is 0
  // and no such sample is stored.
  if (Execute(Update(key.Table(JobTable::kSample), sample,
                     key.Condition() + Sql(" and SampleNo = {}", last_sample))) > 0) {
    InsertAuditLog("JobSample", engine ? Change::kDelete : Change::kUpdate, key,
                   {QString::number(last_sample)});
  }
}

void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample) {
  // The record is updated before the write-back reads its last indices, window size, sample size
  // and month setting.
  UpdateJobArrayDetails(work, record);
  // A copy, because WriteIndicesBack replaces the constants and the work is const.
  ChartConstants constants = work.Constants;
  // Starts from the record's values, so a chart without a window writes those back unchanged.
  CapabilityIndices last{record.LastCp, record.LastCpk, record.LastPp, record.LastPpk};
  // The key is turned to the live tables even when the work came from history. The writer stays
  // kControl, so the window of months is not used, and MonthCtrlLimits serves only the check of
  // the revision.
  WriteIndicesBack({.key = work.Key.Live(),
                    .chart = chart,
                    .current = {work.Cp, work.Cpk, work.Pp, work.Ppk},
                    .sample_count = work.SampleCount,
                    .last_samples = record.CpkPpkLastSamples,
                    .tolerance = work.Specification,
                    .precision = work.Precision,
                    .sample_size = record.SampleSize,
                    .month_ctrl_limits = record.MonthCtrlLimits,
                    .lcl_xbar = work.LCLXBar,
                    .ucl_xbar = work.UCLXBar,
                    .full_inspection = work.CentPercentInspInd == u"Y",
                    .deleted_sample = deleted_sample},
                   constants, last);
  record.LastCp = last.cp;
  record.LastCpk = last.cpk;
  record.LastPp = last.pp;
  record.LastPpk = last.ppk;
}

}  // namespace spc
