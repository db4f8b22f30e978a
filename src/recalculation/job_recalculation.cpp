/*
 * Brings a parameter's working values up to date with the tables: the record is turned into
 * working values, then the sample counts, the starting limits and the user's limits setting are
 * read afresh over them. Two further functions load the parameter itself again, one giving nothing
 * and the other throwing when it is gone. Nothing here writes to the tables.
 */
#include "recalculation/job_recalculation.h"

#include "platform/error.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "model/job_load.h"

namespace spc {
namespace {

// The settings that the load leaves aside: how the limits start while there are too few samples.
void ReloadStartingLimits(ParameterInWork& work) {
  const std::optional<Record> row =
      FirstRow(Sql("select CLCalculateSpecifyInd, CheckSpecLmtInd, NominalValue, UCLInitXbar, "
                   "LCLInitXbar, UCLRInitValue, LCLRInitValue from {} where {}",
                   work.Key.Table(JobTable::kParameter), work.Key.Condition()));
  // Without the row the fields keep what WorkOn gave them.
  if (!row) return;
  const Row& r = *row;
  work.CLCalculateSpecifyInd = r[0].Text();
  work.CheckSpecLmtInd = r[1].Text();
  // A missing nominal value stays missing, but a missing starting limit becomes 0 and can no
  // longer be told from a stored 0.
  work.NominalValue = r[2].OptionalNumber();
  work.UCLInitXbar = r[3].OptionalNumber().value_or(0);
  work.LCLInitXbar = r[4].OptionalNumber().value_or(0);
  work.UCLRInitValue = r[5].OptionalNumber().value_or(0);
  work.LCLRInitValue = r[6].OptionalNumber().value_or(0);
}

}  // namespace

QString UsersLimitsSetting() {
  const GlobalSettings& globals = Globals();
  // One of the three switches is enough to let the user's setting through; with all of them off it
  // is not even read.
  if (!globals.ListenersOff && !globals.StoredLimitsOptionA && !globals.StoredLimitsOptionB) {
    return {};
  }
  return GetSetting("CalculateControlLimit");
}

SampleNumbers CountSamples(const ParameterKey& key) {
  const Sql samples = key.Table(JobTable::kSample);
  const int highest_sample =
      QueryInt(Sql("select max(SampleNo) from {} where {}", samples, key.Condition()));
  const std::optional<Record> reading = FirstRow(
      Sql("select max(SampleNo) from {} where {}", key.Table(JobTable::kReading), key.Condition()));
  // Without readings the maximum is null and counts as 1, so that the subtraction below gives 0
  // complete samples and not -1.
  const int highest_reading = reading ? (*reading)[0].OptionalInt().value_or(1) : 0;
  const std::optional<Record> counted =
      FirstRow(Sql("select count(SampleNo), max(SampleNo) from {} where {} and {}", samples,
                   key.Condition(), NotHomogenised()));
  // With sample rows up to 4 and readings up to 5, sample 5 is still open and 4 is the last
  // complete one; with readings up to 4 it is 4 as well. Homogenised samples are not left out of
  // that number, as they are of last_counted.
  return {
      .counted = counted ? (*counted)[0].Int() : 0,
      .last_counted = counted ? (*counted)[1].OptionalInt().value_or(0) : 0,
      .last_complete = highest_sample < highest_reading ? highest_reading - 1 : highest_sample,
      .homogenised = QueryInt(Sql("select count(SampleNo) from {} where {} and not {}", samples,
                                  key.Condition(), NotHomogenised())),
  };
}

std::optional<ParameterRecord> FindParameterAgain(const JobRecord& job, const QString& code) {
  LoadedJob loaded = LoadJobData(job.JobSerialNo, code, false);
  for (JobRecord& fresh : loaded.Jobs) {
    for (ParameterRecord& record : fresh.Parameters) {
      // The first match is moved out of the local load, which is dropped on return.
      if (SameParameterCode(record.PartParaCode, code)) return std::move(record);
    }
  }
  return std::nullopt;
}

ParameterRecord LoadParameterAgain(const JobRecord& job, const QString& code) {
  std::optional<ParameterRecord> record = FindParameterAgain(job, code);
  if (!record) throw Error(ErrorNumber::kInvalidArgument, "The parameter is no longer in the job");
  return std::move(*record);
}

ParameterInWork ReloadForRecalculation(const JobRecord& job, const ParameterRecord& parameter) {
  // This comes first because the counting and the reading of the settings below need its key.
  ParameterInWork work = WorkOn(job, parameter, false);
  const SampleNumbers numbers = CountSamples(work.Key);
  work.SampleCount = numbers.counted;
  work.LastCompleteSampleNo = numbers.last_complete;
  work.LastSampleNo = numbers.last_counted;
  work.HomogenizedCount = numbers.homogenised;
  ReloadStartingLimits(work);
  work.CalculateControlLimitText = UsersLimitsSetting();
  return work;
}

}  // namespace spc
