// What the recalculations of a job parameter share once readings or samples of it have changed:
// its samples counted again and its settings read again.
#pragma once

#include <optional>

#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

struct SampleNumbers {
  int counted = 0;        // Samples that are not homogenised.
  int last_counted = 0;   // The highest of them.
  int last_complete = 0;  // A sample with readings but no row yet is not complete.
  int homogenised = 0;    // Samples that do not count: marked 'Y' or 'y', blanks aside.
};

SampleNumbers CountSamples(const ParameterKey& key);

// The parameter of `job` read from the live tables again; nothing when the job's load no longer
// finds it.
std::optional<ParameterRecord> FindParameterAgain(const JobRecord& job, const QString& code);
// The same, but throws when the parameter is not found.
ParameterRecord LoadParameterAgain(const JobRecord& job, const QString& code);

// With the station's option the user's "CalculateControlLimit" setting keeps the stored limits,
// on every road that works the figures out; empty where it does not rule.
QString UsersLimitsSetting();

// The working values of `parameter` with its samples counted again and the settings of its
// starting limits read again.
ParameterInWork ReloadForRecalculation(const JobRecord& job, const ParameterRecord& parameter);

}  // namespace spc
