// What the recalculations of a job parameter share once readings or samples of it have changed:
// its samples counted again, its figures read again, and the steps of arithmetic that each of them
// takes in its own order.
#pragma once

#include <vector>

#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

struct SampleNumbers {
  int counted = 0;        // Samples that are not homogenised.
  int last_counted = 0;   // The highest of them.
  int last_complete = 0;  // A sample with readings but no row yet is not complete.
  int homogenised = 0;    // Samples that do not count: marked 'Y', or 'y', a blank, any but 'N'.
};

SampleNumbers CountSamples(const ParameterKey& key);

// The parameter of `job` read from the live tables again. Throws when it is no longer there.
ParameterRecord LoadParameterAgain(const JobRecord& job, const QString& code);

// The working values of `parameter` with its samples counted again and the settings of its
// starting limits read again.
ParameterInWork ReloadForRecalculation(const JobRecord& job, const ParameterRecord& parameter);

// While no complete sample counts, the figures start over, and there is nothing more to work
// out: the starting limits, where the indicators give them, stand without indices. Nothing changes
// for indicators that give none.
bool StartedOver(ParameterInWork& work);

// Whether the figures are rounded to the work's decimals as they are worked out.
enum class Rounding { kRounded, kExact };

// The sums over the samples that count, the mean range and the centre line from them.
void SpreadOfSamples(ParameterInWork& work, Rounding rounding);

// A parameter inspected in full: the centre line and mean moving range of its `readings`, and
// their standard deviation. False without readings.
bool SpreadOfReadings(ParameterInWork& work, const std::vector<double>& readings,
                      Rounding rounding);

// Pp, Ppk, Cp and Cpk of the work, the mean range of the samples read from the database.
void WorkOutIndices(ParameterInWork& work);

// The spread of the samples, or of the `readings` of a parameter inspected in full, then the
// indices but on a pre-control chart. The readings' figures are rounded; those of the samples as
// `samples` says.
void SpreadAndIndices(ParameterInWork& work, const std::vector<double>& readings, Rounding samples,
                      ChartCode chart);

}  // namespace spc
