/*
 * Takes a parameter's record into a separate working copy for the calculations, and turns the
 * limits they work out into columns to store. WorkOn copies the values, so later changes to the
 * copy leave the record as it was. The steps that set a pair of limits mark it in WorkedOut, and
 * WorkedOutLimits passes on the marked pairs alone.
 */
#include "model/parameter_in_work.h"

#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/stats_constants.h"

namespace spc {

Tolerance SpecificationOf(const ParameterRecord& parameter) {
  // A NULL limit leaves its value at 0 in the record, so the missing flags, not the value, tell an
  // absent limit from a real 0.
  return {parameter.LSLValue, parameter.USLValue,
          SidesWithLimits(ParseSides(parameter.OneSidedInd), !parameter.LSLMissing,
                          !parameter.USLMissing)};
}

Tolerance BothSpecificationLimitsOf(const ParameterRecord& parameter) {
  return {parameter.LSLValue, parameter.USLValue,
          SidesWithLimits(Sides::kBoth, !parameter.LSLMissing, !parameter.USLMissing)};
}

ParameterInWork WorkOn(const JobRecord& job, const ParameterRecord& parameter, bool history) {
  // Members not named here start at their defaults: averages at 0, WorkedOut all false. With
  // sample 8 in progress, LastCompleteSampleNo becomes 7.
  return {.Key = {job.JobSerialNo, parameter.PartParaCode, history},
          .SampleSize = parameter.SampleSize,
          .Precision = parameter.PrecisionInd + 1,
          .SampleCount = parameter.SampleCount,
          .SampleFigures = parameter.SampleFigures,
          .HomogenizedCount = parameter.HomogenizedCount,
          .Specification = SpecificationOf(parameter),
          .LSLMissing = parameter.LSLMissing,
          .USLMissing = parameter.USLMissing,
          .Constants = FetchStatsConstants(parameter.SampleSize),
          .SumXBar = parameter.SumXBar,
          .SumSampleRange = parameter.SumSampleRange,
          .SumStdDeviation = parameter.SumStdDeviation,
          .UCLs = parameter.UCLs,
          .LCLs = parameter.LCLs,
          .UCLxS = parameter.UCLxS,
          .LCLxS = parameter.LCLxS,
          .CentPercentInspInd = parameter.CentPercentInspInd,
          .RepetativeReCalc = parameter.RepetativeReCalc,
          .RecalcLimitAfterSamples = parameter.RecalcLimitAfterSamples,
          .UCLXBar = parameter.UCLXBar,
          .LCLXBar = parameter.LCLXBar,
          .UCLr = parameter.UCLr,
          .LCLr = parameter.LCLr,
          .Cp = parameter.Cp,
          .Cpk = parameter.Cpk,
          .Pp = parameter.Pp,
          .Ppk = parameter.Ppk,
          .LastCompleteSampleNo = parameter.NextSampleNo - 1,
          .LastSampleNo = parameter.LastSampleNo,
          .CLCalculateSpecifyInd = parameter.CLCalculateSpecifyInd,
          .CheckSpecLmtInd = parameter.CheckSpecLmtInd};
}

QString UsersLimitsSetting() {
  const GlobalSettings& globals = Globals();
  // Any one of the three options is enough for the user's setting to be read.
  if (!globals.ListenersOff && !globals.StoredLimitsOptionA && !globals.StoredLimitsOptionB) {
    return {};
  }
  return GetSetting("CalculateControlLimit");
}

Columns WorkedOutLimits(const ParameterInWork& work) {
  Columns columns;
  const LimitsSet& set = work.WorkedOut;
  if (set.xbar) {
    columns.insert(columns.end(), {{"LCLXBar", work.LCLXBar}, {"UCLXBar", work.UCLXBar}});
  }
  if (set.range) columns.insert(columns.end(), {{"LCLr", work.LCLr}, {"UCLr", work.UCLr}});
  if (set.s) columns.insert(columns.end(), {{"LCLs", work.LCLs}, {"UCLs", work.UCLs}});
  return columns;
}

}  // namespace spc
