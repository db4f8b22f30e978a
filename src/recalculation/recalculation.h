// Control limits and capability indices of the parameter in work, recomputed from its working
// values after a completed sample or a deletion.
#pragma once

#include <vector>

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
// samples summed, which also give the X-bar limits while the samples left are no whole multiple of
// the block; with "N" the limits of the first RecalcLimitAfterSamples samples that count, unrounded
// averages as the save takes them; while the last complete sample lies within the first block,
// the starting limits instead. Throws for an inspection indicator other than "Y" and "N".
void DataForControlLimitsCalculation(ParameterInWork& work);

// The limits fixed on the parameter's first samples that count (SampleCount of them), as after a
// homogenisation: with "Y" over every complete block of RecalcLimitAfterSamples (RecalcBlockCount
// is set to their number), from the sums rounded and R-bar exact; otherwise over the first
// RecalcLimitAfterSamples, whose X-bar limits stand once fixed. The starting limits while too few
// samples count. A parameter inspected in full gets the mean and mean moving range of the readings
// and no limits, and keeps them once they are fixed without "Y". Throws for an inspection
// indicator other than "Y" and "N".
void ControlLimitsFromFirstSamples(ParameterInWork& work);

// The same samples for the engine's job update, with "Y" and the host's CalCtrlLimit the last
// complete block of samples instead: every limit follows from the sums as they are, or, inspected
// in full, from the readings' mean and mean moving range.
void ControlLimitsForJobUpdate(ParameterInWork& work);

// The mean and the mean moving range of the readings, rounded unless `exact`; false without
// readings. The moving ranges, always rounded, divide by the readings, not by their differences.
bool AveragesOfReadings(ParameterInWork& work, const std::vector<double>& readings, bool exact);

// The limits to start from while too few samples count: the specified ones for "S", from the
// tolerance for "C" (all of it with "S", 75 % with "C") about the nominal value, or about the
// middle of the tolerance without one; nothing for any other indicator. Nothing from a tolerance
// that lacks a limit either: the user is told once the work is stored.
void SetStartingLimits(ParameterInWork& work);

enum class IndexCaller { kSampleUpdate, kJobRecalculation };

// Cp and Cpk: sigma is the overall standard deviation, or R-bar / d2 when the job parameter's live
// row asks for "RBARBYD2" (letter case and blanks count). Without a d2 for the sample size that
// sigma is not known, and Cp and Cpk are 0.
void CalculateCpkValue(ParameterInWork& work, IndexCaller caller);

// Pp and Ppk from the overall standard deviation; all 0 when it is.
void CalculatePpkValue(ParameterInWork& work);

// The indices over the record's last CpkPpkLastSamples samples, at `precision` decimals, into the
// record. Gives the last sample of their window.
int UpdateLastSampleIndices(ParameterInWork& work, ParameterRecord& record, int precision);

// The sums, count, limits and indices of the working values, into the parameter's record.
void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record);

}  // namespace spc
