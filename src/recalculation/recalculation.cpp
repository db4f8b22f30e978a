#include "recalculation/recalculation.h"

#include <cmath>

#include "platform/dialogs.h"
#include "platform/rounding.h"
#include "shared/query.h"

namespace spc {
namespace {

// The limits from the tolerance need both its limits: once the recalculation is stored, the user
// learns why they stand as they were.
void SayNoStartingLimits(const ParameterInWork& work) {
  const QString lacks = work.LSLMissing && work.USLMissing ? "no specification limits"
                        : work.USLMissing                  ? "no upper specification limit"
                                                           : "no lower specification limit";
  const QString text = QString(
                           "Parameter %1 has %2: its control limits are not worked out from "
                           "its specification.")
                           .arg(work.Key.code.trimmed(), lacks);
  CurrentConnection()->AfterCommit([text] { ShowMessage({.text = text}); });
}

// The S chart has no starting limits: while the others start over, its limits are 0, and the
// X-bar chart beside it shows the starting X-bar limits.
void ClearSLimits(ParameterInWork& work) {
  work.LCLs = work.UCLs = 0;
  work.UCLxS = work.UCLXBar;
  work.LCLxS = work.LCLXBar;
  work.PlainZeroSLimits = true;
  work.WorkedOut.s = true;
}

}  // namespace

void SetStartingLimits(ParameterInWork& work) {
  const int p = work.Precision;
  const Tolerance& specification = work.Specification;
  double factor = 0;
  if (work.CLCalculateSpecifyInd == u"S") {
    work.UCLXBar = RoundTo(work.UCLInitXbar, p);
    work.LCLXBar = RoundTo(work.LCLInitXbar, p);
    work.LCLr = RoundTo(work.LCLRInitValue, p);
    work.UCLr = RoundTo(work.UCLRInitValue, p);
    work.PlainZeroLCLr = false;
    work.WorkedOut.xbar = work.WorkedOut.range = true;
    ClearSLimits(work);
    return;
  }
  if (work.CLCalculateSpecifyInd != u"C") return;
  if (work.CheckSpecLmtInd == u"C") factor = 0.75;
  if (work.CheckSpecLmtInd == u"S") factor = 1;
  if (factor == 0) return;
  if (work.LSLMissing || work.USLMissing) {
    SayNoStartingLimits(work);
    return;
  }
  // Without a nominal value the tolerance is centred on the middle of the specification.
  const double nominal =
      work.NominalValue.value_or((specification.lower + specification.upper) / 2);
  work.UCLXBar = RoundTo((specification.upper - nominal) * factor + nominal, p);
  work.LCLXBar = RoundTo(nominal - (nominal - specification.lower) * factor, p);
  work.LCLr = 0;
  work.PlainZeroLCLr = true;
  work.UCLr = RoundTo(std::abs(specification.upper - specification.lower) * factor, p);
  work.WorkedOut.xbar = work.WorkedOut.range = true;
  ClearSLimits(work);
}

void UpdateJobArrayDetails(const ParameterInWork& work, ParameterRecord& record) {
  record.SumXBar = work.SumXBar;
  record.SumSampleRange = work.SumSampleRange;
  record.SumStdDeviation = work.SumStdDeviation;
  record.SampleCount = work.SampleCount;
  record.SampleFigures = work.SampleFigures;
  record.NextSampleNo = work.LastCompleteSampleNo + 1;
  record.LastSampleNo = work.LastSampleNo;
  record.LCLXBar = work.LCLXBar;
  record.UCLXBar = work.UCLXBar;
  record.LCLr = work.LCLr;
  record.UCLr = work.UCLr;
  record.LCLs = work.LCLs;
  record.UCLs = work.UCLs;
  record.Cpk = work.Cpk;
  record.Cp = work.Cp;
  record.Ppk = work.Ppk;
  record.Pp = work.Pp;
  record.LCLxS = work.LCLxS;
  record.UCLxS = work.UCLxS;
}

}  // namespace spc
