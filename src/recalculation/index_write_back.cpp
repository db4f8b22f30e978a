/*
 * Works out the indices over the last samples, by months or by number of samples, judges a colour
 * from them and stores the results in the job parameter's row and its last sample's row.
 * WriteIndexRows works out no index itself: its caller hands it the finished columns, indices and
 * colour. Its steps run in one transaction and in a fixed order, because the later ones depend on
 * what the first has stored.
 */
#include "recalculation/index_write_back.h"

#include "controlchart/cls_cal_control_limit_cpk.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "shared/query.h"
#include "limits/month_year.h"
#include "limits/revision_lookups.h"
#include "recalculation/fault_marks.h"

namespace spc {

LastSamples MonthIndices(const ParameterKey& key, const MonthWindow& window) {
  // The object holds both its settings and its results, so the setters go before
  // CalculateLastSampleNo and the getters are read after it.
  ClsCalControlLimitCpk revision;
  revision.SetCalculationMethod(GetCalculationMethod(key));
  revision.SetOneSideInd(IndicatorOf(window.tolerance.sides));
  revision.SetPrecisionInd(window.precision);
  revision.SetSampleSize(window.sample_size);
  revision.SetSampleForDeletion(window.deleted_sample);
  revision.CalculateLastSampleNo(key.job, key.code, MonthYearDate(GetMonthYearFromRev(key)),
                                 Now().date(), true, window.tolerance.upper, window.tolerance.lower,
                                 false, 0, 0);
  return {.indices = {revision.LastCpValue(), revision.LastCpkValue(), revision.LastPpValue(),
                      revision.LastPpkValue()},
          .last_sample = static_cast<int>(revision.GetMaxSampleNo())};
}

LastSamples SampleIndices(const ParameterKey& key, const LastSampleRequest& request,
                          ChartConstants& constants) {
  const LastSampleResult result = CalculateLastSampleNo(key, request, constants);
  return {.indices = result.indices, .last_sample = result.max_sample_no};
}

QString ColourOfLastSample(const ParameterKey& key, std::optional<double> lcl_xbar,
                           std::optional<double> ucl_xbar, const CapabilityIndices& last,
                           bool full_inspection) {
  // A mean that another system stored without a value lies beyond no limit.
  const std::optional<double> mean = XBarValue(key);
  // The 0 only fills the argument: with both limits withheld it is compared with neither, whereas
  // against a lower limit of 9.8 it would lie beyond. The indices are passed on either way.
  return ProcessStatusColor(mean.value_or(0), mean ? lcl_xbar : std::nullopt,
                            mean ? ucl_xbar : std::nullopt, last.cpk, last.ppk,
                            full_inspection ? "Ppk" : "Cpk");
}

Columns IndexColumns(const CapabilityIndices& current, const CapabilityIndices& last) {
  return {{"Cp", current.cp},  {"Cpk", current.cpk},  {"Pp", current.pp},  {"Ppk", current.ppk},
          {"LastCp", last.cp}, {"LastCpk", last.cpk}, {"LastPp", last.pp}, {"LastPpk", last.ppk}};
}

void WriteIndexRows(const IndexRows& rows) {
  const ParameterKey& key = rows.key;
  const int last_sample = rows.last.last_sample;
  InTransaction([&] {
    // Without the job parameter's row the last sample keeps its figures too, and no audit row
    // speaks of a change.
    if (Execute(Update(key.Table(JobTable::kParameter), rows.parameter_columns, rows.parameter)) ==
        0) {
      throw Error(ErrorNumber::kInvalidArgument, "The job parameter was not found");
    }
    InsertAuditLog("JobParameter", Change::kUpdate, key);
    // JudgeFaults reads the limits from the job parameter's row, so it has to follow the update
    // above; run earlier, it would judge the samples against the former limits.
    JudgeFaults(key, rows.judged);
    // Leaving here skips only the sample's part: the job parameter's row, its audit row and the
    // fault marks stay written.
    if (!CheckSampleControlRevision(key, last_sample, rows.month_ctrl_limits)) return;
    // The last sample shows the indices of the samples that count now, also when the one after
    // it has just been deleted.
    const CapabilityIndices& last = rows.last.indices;
    const Columns sample = {{"Cp", last.cp},
                            {"Cpk", last.cpk},
                            {"Pp", last.pp},
                            {"Ppk", last.ppk},
                            {"ColorStatus", rows.colour}};
    // When no row has that number, nothing is updated and no audit row is added; unlike a lacking
    // job parameter, this is no error.
    if (Execute(Update(key.Table(JobTable::kSample), sample,
                       key.Condition() + Sql(" and SampleNo = {}", last_sample))) > 0) {
      InsertAuditLog("JobSample", rows.sample_change, key, {QString::number(last_sample)});
    }
  });
}

}  // namespace spc
