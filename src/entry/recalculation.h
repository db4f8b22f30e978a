// Control limits and capability indices of the parameter in work, recomputed from its working
// values after a completed sample or a deletion.
#pragma once

#include "model/parameter_in_work.h"
#include "model/parameter_record.h"

namespace spc {

// By the recalculation rule: with "Y" at whole multiples of RecalcLimitAfterSamples, otherwise at
// every count from RecalcLimitAfterSamples on, and never while CalculateControlLimitText holds a
// value. With "Y" and the host's CalCtrlLimit, only `window_calculation` recomputes, over the last
// complete block of samples, and writes the limits to the job parameter. Limits are rounded to
// work.Precision; the inputs are not.
void CalculateControlLimits(ParameterInWork& work, bool window_calculation);

// The inputs of CalculateControlLimits from the database for a recalculation after a deletion:
// with "Y" the averages over the first RecalcLimitAfterSamples * RecalcBlockCount samples that
// count (of their readings and moving ranges for a parameter inspected in full), divided by the
// samples summed; while the last complete sample lies within the first block, the starting limits
// instead. Throws for an inspection indicator other than "Y" and "N".
void DataForControlLimitsCalculation(ParameterInWork& work);

// Whose recalculation fixes the limits on the first samples.
enum class LimitsCaller {
  kHomogenisation,  // Limits fixed once keep their X-bar limits; readings give no limits.
  kJobUpdate,       // The engine's job update: the limits follow from whatever was averaged.
};

// The limits fixed on the parameter's first samples that count (SampleCount of them): with "Y"
// over every complete block of RecalcLimitAfterSamples (RecalcBlockCount is set to their number),
// otherwise over the first RecalcLimitAfterSamples; the starting limits while too few samples
// count. A parameter inspected in full works on its readings and moving ranges, and keeps its
// limits once they are fixed without "Y". For the job update with "Y" and the host's CalCtrlLimit,
// the last complete block of samples fixes them instead. Throws for an inspection indicator other
// than "Y" and "N".
void ControlLimitsFromFirstSamples(ParameterInWork& work, LimitsCaller caller);

// The limits to start from while too few samples count: the specified ones for "S", from the
// tolerance for "C" (all of it with "S", 75 % with "C"); nothing for any other indicator.
void SetStartingLimits(ParameterInWork& work);

enum class IndexCaller { kSampleUpdate, kJobRecalculation };

// Cp and Cpk: sigma is the overall standard deviation, or R-bar / d2 when the job parameter's live
// row asks for "RBARBYD2" (letter case and blanks count). Throws for a d2 of 0 in that case.
void CalculateCpkValue(ParameterInWork& work, IndexCaller caller);

// Pp and Ppk from the overall standard deviation; all 0 when it is.
void CalculatePpkValue(ParameterInWork& work);

// The indices over the record's last CpkPpkLastSamples samples, at `precision` decimals, into the
// record. Gives the last sample of their window.
int UpdateLastSampleIndices(ParameterInWork& work, ParameterRecord& record, int precision);

// The sums, count, limits and indices of the working values, into the parameter's record.
void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record);

}  // namespace spc
