#include "control/job_recalculation.h"

#include <cmath>
#include <limits>

#include "entry/recalculation.h"
#include "limits/last_sample_capability.h"
#include "limits/revision_lookups.h"
#include "limits/sample_queries.h"
#include "model/job_load.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/audit.h"
#include "shared/query.h"
#include "statistics/standard_deviation.h"

namespace spc {
namespace {

constexpr SampleSpan kEverySample{0, std::numeric_limits<int>::max()};

// The settings that the load leaves aside: how the limits start while there are too few samples.
void ReloadStartingLimits(ParameterInWork& work) {
  const std::optional<Record> row =
      FirstRow(Sql("select CLCalculateSpecifyInd, CheckSpecLmtInd, NominalValue, UCLInitXbar, "
                   "LCLInitXbar, UCLRInitValue, LCLRInitValue from {} where {}",
                   work.Key.Table(JobTable::kParameter), work.Key.Condition()));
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
  const bool known =
      how == u"S" ||
      (how == u"C" && (work.CheckSpecLmtInd == u"S" || work.CheckSpecLmtInd == u"C"));
  if (!known) return false;
  SetStartingLimits(work);
  work.Cp = work.Cpk = work.Pp = work.Ppk = 0;
  work.LCLs = work.UCLs = 0;
  return true;
}

// A parameter inspected in full: the centre line and mean moving range of its readings.
void SpreadOfReadings(ParameterInWork& work) {
  const int p = work.Precision;
  const std::vector<double> readings = ReadSpanReadings(work.Key, kEverySample);
  if (readings.empty()) return;
  double sum = 0;
  double ranges = 0;
  for (size_t i = 0; i < readings.size(); ++i) {
    sum += readings[i];
    if (i > 0) ranges += RoundTo(std::abs(readings[i - 1] - readings[i]), p);
  }
  const double n = static_cast<double>(readings.size());
  work.XDoubleBar = RoundTo(RoundTo(sum / n, p), p);
  work.RBarOfJob = RoundTo(RoundTo(ranges / n, p), p);
  work.StdDeviation = RoundTo(StandardDeviation(readings), p);
  work.LCLs = work.UCLs = 0;
  work.SumXBar = ReadSampleSums(work.Key, kEverySample).means;
}

void SpreadOfSamples(ParameterInWork& work) {
  const int p = work.Precision;
  const SampleSums sums = ReadSampleSums(work.Key, kEverySample);
  work.SumXBar = RoundTo(sums.means, p);
  work.SumRangeFromDb = RoundTo(sums.ranges, p);
  work.SBar = RoundTo(sums.deviations, p);
  if (work.SampleCount > 0) {
    work.RBarOfJob = RoundTo(work.SumRangeFromDb / work.SampleCount, p);
    work.XDoubleBar = work.SumXBar / work.SampleCount;
  }
}

}  // namespace

SampleNumbers CountSamples(const ParameterKey& key) {
  const Sql samples = key.Table(JobTable::kSample);
  const int highest_sample =
      QueryInt(Sql("select max(SampleNo) from {} where {}", samples, key.Condition()));
  const std::optional<Record> reading = FirstRow(
      Sql("select max(SampleNo) from {} where {}", key.Table(JobTable::kReading), key.Condition()));
  const int highest_reading = reading ? (*reading)[0].OptionalInt().value_or(1) : 0;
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
  if (work.SampleCount > 0) {
    work.RBar = RoundTo(parameter.SumSampleRange / work.SampleCount, parameter.PrecisionInd);
  }
  if (work.LastCompleteSampleNo == 0 || work.LastCompleteSampleNo == work.HomogenizedCount) {
    StartOver(work);
    return work;
  }
  const std::vector<double> readings = ReadSpanReadings(work.Key, kEverySample);
  work.StdDeviation = StandardDeviation(readings);
  if (first_samples) {
    ControlLimitsFromFirstSamples(work, *first_samples);
  } else {
    const int every = work.RecalcLimitAfterSamples;
    if (work.RepetativeReCalc == u"Y" && every > 0 && work.SampleSize > 0) {
      work.RecalcBlockCount = static_cast<int>(readings.size()) / work.SampleSize / every;
    }
    DataForControlLimitsCalculation(work);
  }
  work.CentPercentInspInd == u"Y" ? SpreadOfReadings(work) : SpreadOfSamples(work);
  if (chart != ChartCode::kPreControl) {
    work.DeletionInProgress = true;
    CalculatePpkValue(work);
    CalculateCpkValue(work, IndexCaller::kJobRecalculation);
  }
  return work;
}

void UpdateJobParameter(const ParameterInWork& work, ParameterRecord& record, ChartCode chart,
                        int deleted_sample, WriteBack by) {
  UpdateJobArrayDetails(work, record);
  const ParameterKey live = work.Key.Live();
  int last_sample = 0;
  const bool pre_control = chart == ChartCode::kPreControl || chart == ChartCode::kPct;
  if (by == WriteBack::kEngine && pre_control) {
    // No window of last samples: the current indices stand for it, not another parameter's.
    record.LastCp = work.Cp;
    record.LastCpk = work.Cpk;
    record.LastPp = work.Pp;
    record.LastPpk = work.Ppk;
  } else if (chart != ChartCode::kPct) {
    ParameterInWork live_work = work;
    live_work.Key = live;
    last_sample = UpdateLastSampleIndices(live_work, record, work.Precision);
  }
  const QString mode = record.CentPercentInspInd == u"Y" ? "Ppk" : "Cpk";
  const QString colour = ProcessStatusColor(XBarValue(live), work.LCLXBar, work.UCLXBar,
                                            record.LastCpk, record.LastPpk, mode);
  Columns indices = {{"Cp", work.Cp},           {"Cpk", work.Cpk},
                     {"Pp", work.Pp},           {"Ppk", work.Ppk},
                     {"LastCp", record.LastCp}, {"LastCpk", record.LastCpk},
                     {"LastPp", record.LastPp}, {"LastPpk", record.LastPpk}};
  if (by == WriteBack::kEngine) indices.push_back({"ColorStatus", colour});
  Execute(Update(live.Table(JobTable::kParameter), indices, live.Condition()));
  InsertAuditLog("JobParameter", Change::kUpdate, live);
  if (!CheckSampleControlRevision(live, last_sample, record.MonthCtrlLimits)) return;
  Columns sample = {{"ColorStatus", colour}};
  if (deleted_sample <= last_sample) {
    sample.insert(sample.begin(), {{"Cp", record.LastCp},
                                   {"Cpk", record.LastCpk},
                                   {"Pp", record.LastPp},
                                   {"Ppk", record.LastPpk}});
  }
  if (Execute(Update(live.Table(JobTable::kSample), sample,
                     live.Condition() + Sql(" and SampleNo = {}", last_sample))) > 0) {
    InsertAuditLog("JobSample", by == WriteBack::kEngine ? Change::kDelete : Change::kUpdate, live,
                   {QString::number(last_sample)});
  }
}

}  // namespace spc
