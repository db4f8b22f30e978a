/*
 * Works out the capability indices over the last samples and keeps them in the engine beside the
 * current ones, and answers lookups about revisions, control limits and samples. The calculation
 * and the load of the parameter settings go through held_, since they change the state. The other
 * lookups work at once from their arguments and pass them to free functions of the same names.
 * Those calls need the spc:: prefix, because inside a member the class's own name hides the free
 * one.
 */
#include "controlchart/cls_general_web.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "limits/last_sample_capability.h"
#include "limits/revision_lookups.h"
#include "engine/chart_engine_state.h"
#include "engine/held_changes.h"
#include "engine/revision_window.h"

namespace spc {
namespace {

// A specification limit as the engine keeps it, the text of a number; 0 where it is missing.
double LimitOf(const QString& text, bool missing) {
  // The flag decides before the text is looked at, so a missing limit may have empty or stale text
  // without raising an error.
  if (missing) return 0;
  const std::optional<double> value = ParseNumber(text);
  // Text that is no number stops the calculation here, unlike NumberOf in the update of the job
  // parameter, which counts it as 0.
  if (!value) throw Error(ErrorNumber::kTypeMismatch);
  return *value;
}

CapabilityIndices CurrentOf(const EngineCapability& capability) {
  return {capability.CpValue, capability.CpkValue, capability.PpValue, capability.PpkValue};
}

// Writes only the Last members; the current indices, which CurrentOf reads, stay as they are.
void TakeLast(const CapabilityIndices& indices, EngineCapability& capability) {
  capability.LastCpValue = indices.cp;
  capability.LastCpkValue = indices.cpk;
  capability.LastPpValue = indices.pp;
  capability.LastPpkValue = indices.ppk;
}

}  // namespace

// The reference shows the engine's live figures: a later calculation changes what the holder sees,
// and it ends with the engine.
const EngineCapability& clsGeneralWeb::Capability() const { return state_->capability; }

void clsGeneralWeb::CalculateLastSampleNo(int job_serial_no, const QString& part_para_code,
                                          int sample_count, int last_samples) {
  // The arguments are copied because the change may run after the caller has returned. Limits,
  // constants and current indices are read only when it runs, so they include the changes made
  // before it.
  held_->WhenFree([this, job_serial_no, part_para_code, sample_count, last_samples] {
    EngineCapability& capability = state_->capability;
    // Reporting sits inside the change, so that it also covers a run that happens later than the
    // call.
    Reporting("", [&] {
      const ChartLimits& limits = state_->limits;
      // With an LSLvalue of "9.5" and the upper limit missing, the tolerance holds 9.5 and 0. That
      // 0 is a filler and not a limit: SidesWithLimits says which sides count.
      const LastSampleRequest request{.sample_count = sample_count,
                                      .last_samples = last_samples,
                                      .current = CurrentOf(capability),
                                      .tolerance = {LimitOf(limits.LSLvalue, limits.LSLMissing),
                                                    LimitOf(limits.USLValue, limits.USLMissing),
                                                    SidesWithLimits(limits, limits.OneSideInd)},
                                      .precision = limits.Precision,
                                      .sample_size = limits.SampleSize};
      // The result is complete before the engine is touched, so a failure here leaves the earlier
      // sample number and indices in place.
      const LastSampleResult result =
          spc::CalculateLastSampleNo({job_serial_no, part_para_code}, request, state_->constants);
      capability.MaxSampleNo = result.max_sample_no;
      TakeLast(result.indices, capability);
    });
  });
}

// Gives the number that CalculateLastSampleNo last stored, as text; it reads nothing anew, so that
// calculation has to run first.
QString clsGeneralWeb::GetMaxSampleNo() const {
  return QString::number(state_->capability.MaxSampleNo);
}

// No value comes back as 0, which the caller cannot tell from a mean that really is 0.
double clsGeneralWeb::XBarValue(int job_serial_no, const QString& part_para_code) {
  return spc::XBarValue({job_serial_no, part_para_code}).value_or(0);
}

QString clsGeneralWeb::ProcessStatusColor(double xbar, double lcl, double ucl, double cpk,
                                          double ppk, const QString& mode) {
  return spc::ProcessStatusColor(xbar, lcl, ucl, cpk, ppk, mode);
}

int clsGeneralWeb::GetRefJobSrNo(int job_serial_no, const QString& part_para_code) {
  // The free function takes the same arguments as this member, so without spc:: the call would
  // compile and call itself without end.
  return spc::GetRefJobSrNo(job_serial_no, part_para_code);
}

int clsGeneralWeb::GetReadingNumberToXBar(int job_serial_no, const QString& part_para_code) {
  return spc::GetReadingNumberToXBar({job_serial_no, part_para_code});
}

int clsGeneralWeb::GetMonthsForCpkCal(int job_serial_no, const QString& part_para_code) {
  return spc::GetMonthsForCpkCal({job_serial_no, part_para_code});
}

int clsGeneralWeb::GetMonthsForCntrlLimitCal(int job_serial_no, const QString& part_para_code) {
  return spc::GetMonthsForCntrlLimitCal({job_serial_no, part_para_code});
}

QString clsGeneralWeb::GetCalculationMethod(int job_serial_no, const QString& part_para_code) {
  return spc::GetCalculationMethod({job_serial_no, part_para_code});
}

bool clsGeneralWeb::ChkRecordExistsInCntrlLimitRivision(int job_serial_no,
                                                        const QString& part_para_code) {
  return spc::ChkRecordExistsInCntrlLimitRivision({job_serial_no, part_para_code});
}

QString clsGeneralWeb::GetMonthYearFromRev(int job_serial_no, const QString& part_para_code) {
  return spc::GetMonthYearFromRev({job_serial_no, part_para_code});
}

int clsGeneralWeb::GetFromSampleFromRev(int job_serial_no, const QString& part_para_code) {
  return spc::GetFromSampleFromRev({job_serial_no, part_para_code});
}

QString clsGeneralWeb::GetMonthYearForCpCpkFromRev(int job_serial_no,
                                                   const QString& part_para_code) {
  return spc::GetMonthYearForCpCpkFromRev({job_serial_no, part_para_code});
}

int clsGeneralWeb::GetLatestSampleNoDeletion(int job_serial_no, const QString& part_para_code) {
  return spc::GetLatestSampleNoDeletion({job_serial_no, part_para_code});
}

QStringList clsGeneralWeb::GetFromToSampleForDeletion(int job_serial_no,
                                                      const QString& part_para_code,
                                                      int sample_no) {
  return spc::GetFromToSampleForDeletion({job_serial_no, part_para_code}, sample_no);
}

// The job number arrives as text and is converted inside Reporting, so a failure of the conversion
// is reported like one of the lookup. The cast cuts the sample number off instead of rounding it:
// 7.9 is looked up as 7.
bool clsGeneralWeb::CheckSampleControlRevision(const QString& job_serial_no,
                                               const QString& part_para_code, double sample_no) {
  return Reporting("", [&] {
    return spc::CheckSampleControlRevision({JobSerialNoOf(job_serial_no), part_para_code},
                                           static_cast<int>(sample_no), Globals().MonthCtrlLimits);
  });
}

void clsGeneralWeb::FetchParameterSettings(int job_serial_no, const QString& part_para_code) {
  held_->WhenFree([this, job_serial_no, part_para_code] {
    // HistoryGlobalJobs is read when the change runs, so a mode set by an earlier held change
    // already counts.
    const std::optional<QString> percent_inspection = spc::FetchParameterSettings(
        {job_serial_no, part_para_code, state_->modes.HistoryGlobalJobs});
    // No value leaves the engine's inspection as it was, rather than clearing it.
    if (percent_inspection) state_->limits.PercentInsp = *percent_inspection;
  });
}

}  // namespace spc
