/*
 * Turns the parameter rows of one job into FetchedParameter records for the chart fetches. One
 * query joins the job's parameters with their plan rows and with the descriptions of parameter,
 * process and unit, from the live or the history tables. Each row then passes through one
 * conversion, which rounds the specification limits to the parameter's precision and takes the
 * control limits and capability indices over as stored. Columns are read by name, so the select
 * list and the conversion have to change together.
 */
#include "charttables/parameter_rows.h"

#include "platform/rounding.h"
#include "shared/dialect.h"
#include "shared/job_tables.h"
#include "shared/parameter_type.h"
#include "shared/query.h"

namespace spc {
namespace {

// Columns read through Required refuse a NULL, and the optional ones keep it as an absent value,
// so that a missing limit or index is not mistaken for a measured 0.
FetchedParameter ParameterOf(const Row& row) {
  FetchedParameter parameter;
  parameter.JobSerialNo = row["JobSerialNo"].Required().Int();
  parameter.PartParaCode = row["PartParaCode"].Required().Text();
  parameter.PartParaType = ParameterTypeOf(row["PartParaType"]);
  parameter.ChartOptionCode = row["Chart"].Required().Text();
  // Precision is one more than the stored indicator: a PrecisionInd of 2 gives 3. It has to be set
  // before the specification limits are read, because their rounding uses it.
  parameter.Precision = row["PrecisionInd"].Required().Int() + 1;
  // Rounds only a limit that is there. A NULL stays empty, which is how a parameter with one
  // specification limit keeps its other side open.
  const auto limit = [&](std::string_view column) -> std::optional<double> {
    const std::optional<double> value = row[column].OptionalNumber();
    return value ? std::optional(RoundTo(*value, parameter.Precision)) : std::nullopt;
  };
  parameter.USLValue = limit("USLValue");
  parameter.LSLvalue = limit("LSLValue");
  parameter.FullInspection = row["CentPercentInspInd"].IsYes();
  // From here on the control limits and indices are not rounded; only USLValue and LSLValue pass
  // through the rounding above.
  parameter.UCLXBarValue = row["UCLXBar"].OptionalNumber();
  parameter.LCLXBarValue = row["LCLXBar"].OptionalNumber();
  parameter.UCLr = row["UCLr"].OptionalNumber();
  parameter.LCLr = row["LCLr"].OptionalNumber();
  parameter.UCLs = row["UCLs"].OptionalNumber();
  parameter.LCLs = row["LCLs"].OptionalNumber();
  parameter.Cp = row["Cp"].OptionalNumber();
  parameter.Cpk = row["Cpk"].OptionalNumber();
  parameter.Pp = row["Pp"].OptionalNumber();
  parameter.Ppk = row["Ppk"].OptionalNumber();
  parameter.RepetativeReCalc = row["RepetativeReCalc"].Required().Text();
  parameter.RecalcLimitAfterSamples = row["RecalcLimitAfterSamples"].Required().Int();
  parameter.CLCalculateSpecifyInd = row["CLCalculateSpecifyInd"].Text();
  parameter.CheckSpecLmtInd = row["CheckSpecLmtInd"].Text();
  parameter.UCLInitXbar = row["UCLInitXbar"].Number();
  parameter.LCLInitXbar = row["LCLInitXbar"].Number();
  parameter.UCLRInitValue = row["UCLRInitValue"].Number();
  parameter.LCLRInitValue = row["LCLRInitValue"].Number();
  parameter.NominalValue = row["NominalValue"].OptionalNumber();
  parameter.OneSideInd = ParseSides(row["OneSidedInd"].Text());
  parameter.AbsNominalVal = row["AbsNominalValue"].Number();
  parameter.SettingValue = row["SettingValue"].Number();
  parameter.NoOfReadingsForCpk = row["NoOfReadingsForCpk"].Number();
  parameter.SampleSize = row["SampleSize"].Required().Int();
  parameter.SubGroupSize = row["SubGroupSize"].OptionalInt();
  parameter.PartParaDescription = row["PartParaDescription"].Text();
  parameter.ProcessDescription = row["ProcessDescription"].Text();
  parameter.UOMDescription = row["UOMDescription"].Text();
  parameter.ProcessCode = row["ProcessCode"].Text();
  return parameter;
}

}  // namespace

// The comma joins are inner joins: a parameter without a plan row, unit, process or description
// row does not appear at all. Since "distinct" works on the whole row, two plan rows of one
// parameter that differ in Chart or SettingValue yield that parameter twice.
std::vector<FetchedParameter> ReadParameterRows(const ChartJobKey& job, bool history) {
  return Query(
      Sql("select distinct J.JobSerialNo, J.AbsNominalValue, J.SampleSize, J.USLValue,"
          " J.LSLValue, J.UCLXBar, J.LCLXBar, J.UCLr, J.LCLr, J.Cp, J.Cpk, J.PartParaCode,"
          " J.PartParaType, w.Chart, p.PartParaDescription, ps.ProcessDescription,"
          " u.UOMDescription, J.SubGroupSize, J.LCLs, J.UCLs, J.ProcessCode, J.Ppk, J.Pp,"
          " J.OneSidedInd, J.PrecisionInd, J.CentPercentInspInd, J.NominalValue,"
          " J.RecalcLimitAfterSamples, J.RepetativeReCalc, J.NoOfReadingsForCpk, w.SettingValue,"
          " J.UCLInitXbar, J.LCLInitXbar, J.UCLRInitValue, J.LCLRInitValue,"
          " J.CLCalculateSpecifyInd, J.CheckSpecLmtInd"
          " from {} J, {} w, PartParameter p, Process ps, UnitOfMeasurement u"
          " where J.WorkOrderNo = {} and J.PartNo = {} and J.ProcessCode = {} and J.MachineNo = {}"
          " and J.JobSerialNo = {} and w.PartParaCode = J.PartParaCode"
          " and w.WorkOrderNo = J.WorkOrderNo and w.ProcessCode = J.ProcessCode"
          " and w.PartNo = J.PartNo and {}"
          " and u.UomCode = J.UomCode and ps.ProcessCode = J.ProcessCode"
          " and p.PartParaCode = w.PartParaCode order by J.PartParaCode",
          TableName(JobTable::kParameter, history), TableName(JobTable::kPlan, history),
          job.WorkOrderNo, job.PartNo, job.ProcessCode, job.MachineNo, job.JobSerialNo,
          SameStoredDates(Sql("w.WorkOrderDate"), Sql("J.WorkOrderDate"))),
      ParameterOf);
}

}  // namespace spc
