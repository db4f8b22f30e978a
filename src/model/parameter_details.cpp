/*
 * Fills each loaded parameter from its settings row, adds the totals of its samples and picks the
 * chart to show. UpdateParameterDetails takes the parameters one by one through Refill; where the
 * settings query finds nothing, a second query works out which row is lacking, and the error that
 * names it ends the pass. SettingsAsLoaded repeats the same query and copying on a blank record,
 * to tell whether the stored settings still match those in memory.
 */
#include "model/parameter_details.h"

#include <tuple>

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "platform/user_settings.h"
#include "shared/dialect.h"
#include "shared/inspection.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/column_copy.h"

namespace spc {
namespace {

// An empty column leaves its field as it was: the default in a new record, the earlier value in
// one that is filled again.
void CopySettings(const Row& row, ParameterRecord& parameter) {
  parameter.CentPercentInspInd = InspectionOf(row["CentPercentInspInd"]);
  CopyColumn(row["OneSidedInd"], parameter.OneSidedInd);
  CopyColumn(row["PrecisionInd"], parameter.PrecisionInd);
  CopyColumn(row["CriticalInd"], parameter.CriticalInd);
  CopyColumn(row["LSLValue"], parameter.LSLValue);
  CopyColumn(row["USLValue"], parameter.USLValue);
  // The number alone cannot tell an absent limit from one that equals the field's earlier value,
  // so these flags are set anew on each copy.
  parameter.LSLMissing = row["LSLValue"].IsMissing();
  parameter.USLMissing = row["USLValue"].IsMissing();
  CopyColumn(row["SampleSize"], parameter.SampleSize);
  CopyColumn(row["InstrumentNo"], parameter.InstrumentNo);
  CopyColumn(row["InstrumentAddress"], parameter.InstrumentAddress);
  CopyColumn(row["RepetativeReCalc"], parameter.RepetativeReCalc);
  CopyColumn(row["CLCalculateSpecifyInd"], parameter.CLCalculateSpecifyInd);
  CopyColumn(row["CheckSpecLmtInd"], parameter.CheckSpecLmtInd);
  CopyColumn(row["RecalcLimitAfterSamples"], parameter.RecalcLimitAfterSamples);
  CopyColumn(row["SampleFrequency"], parameter.SampleFrequency);
  CopyColumn(row["SettingValue"], parameter.SettingValue);
  CopyColumn(row["LCLXBar"], parameter.LCLXBar);
  CopyColumn(row["UCLXBar"], parameter.UCLXBar);
  CopyColumn(row["LCLr"], parameter.LCLr);
  CopyColumn(row["UCLr"], parameter.UCLr);
  CopyColumn(row["LCLs"], parameter.LCLs);
  CopyColumn(row["UCLs"], parameter.UCLs);
  CopyColumn(row["Cpk"], parameter.Cpk);
  CopyColumn(row["Ppk"], parameter.Ppk);
  CopyColumn(row["Chart"], parameter.ChartOptionCode);
  CopyColumn(row["Formulae"], parameter.Formulae);
  CopyColumn(row["UomCode"], parameter.UomCode);
  CopyColumn(row["NominalValue"], parameter.NominalValue);
  CopyColumn(row["CpkPpkLastSamples"], parameter.CpkPpkLastSamples);
}

// The joins are inner ones: a parameter without a matching plan row or unit gives no row at all,
// and a NULL in a join column matches nothing. Limits and sample size come from the job parameter,
// while precision, chart, frequency and setting value come from the plan.
std::optional<Record> SettingsRow(const ParameterKey& key) {
  return FirstRow(
      Sql("select JP.LSLValue, JP.USLValue, JP.SampleSize, JP.InstrumentNo, JP.RepetativeReCalc, "
          "JP.RecalcLimitAfterSamples, JP.CentPercentInspInd, JP.LCLXBar, JP.UCLXBar, JP.LCLr, "
          "JP.UCLr, JP.LCLs, JP.UCLs, JP.Cpk, JP.Ppk, WP.SampleFrequency, WP.SettingValue, "
          "WP.OneSidedInd, WP.CriticalInd, WP.PrecisionInd, WP.Chart, JP.Formulae, UM.UomCode, "
          "JP.NominalValue, JP.CpkPpkLastSamples, JP.InstrumentAddress, JP.CLCalculateSpecifyInd, "
          "JP.CheckSpecLmtInd from {} JP, {} WP, "
          "UnitOfMeasurement UM where {} and "
          "JP.PartParaCode = WP.PartParaCode and JP.WorkOrderNo = WP.WorkOrderNo and "
          "{} and JP.PartNo = WP.PartNo and JP.ProcessCode = WP.ProcessCode and "
          "JP.UomCode = UM.UomCode",
          key.Table(JobTable::kParameter), key.Table(JobTable::kPlan), key.Condition("JP"),
          SameStoredDates(Sql("JP.WorkOrderDate"), Sql("WP.WorkOrderDate"))));
}

// The settings by which the figures are worked out, and the limits that stand, of a record that
// may be const.
template <typename Parameter>
auto FigureSettings(Parameter& p) {
  // Only what is listed here counts when SettingsAsLoaded compares two records, so a new setting
  // that bears on the figures has to be added. A changed nominal value, for one, goes unnoticed.
  return std::tie(p.SampleSize, p.PrecisionInd, p.CentPercentInspInd, p.RepetativeReCalc,
                  p.RecalcLimitAfterSamples, p.CpkPpkLastSamples, p.OneSidedInd, p.LSLValue,
                  p.USLValue, p.LSLMissing, p.USLMissing, p.LCLXBar, p.UCLXBar, p.LCLr, p.UCLr);
}

void CopySums(const ParameterKey& key, ParameterRecord& parameter) {
  const std::optional<Record> sums =
      FirstRow(Sql("select {} from {} where {} and {}", SampleFigureTotals(),
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised()));
  // One decimal place more than the parameter shows: with a PrecisionInd of 2, a sum of 10.12345
  // is kept as 10.123.
  const int precision = parameter.PrecisionInd + 1;
  const auto rounded = [&](int column) { return RoundTo((*sums)[column].Number(), precision); };
  parameter.SumXBar = rounded(0);
  parameter.SumSampleRange = rounded(1);
  parameter.SumStdDeviation = rounded(2);
  // Each sum has its own count, because an average divides by the figures that went into that sum;
  // the median limits pair SumSampleRange with the count of ranges.
  parameter.SampleFigures = {(*sums)[3].Int(), (*sums)[4].Int(), (*sums)[5].Int()};
}

// Which of the rows that the settings are read from the parameter lacks.
QString MissingRow(const ParameterKey& key) {
  const QString parameter = "Parameter " + key.code.trimmed() + " has no ";
  // Reads the job parameter alone and counts its plan rows in a subquery, so a row still comes
  // back when the plan or the unit is what is lacking.
  const std::optional<Record> row = FirstRow(Sql(
      "select JP.UomCode, (select count(*) from {} WP where JP.PartParaCode = WP.PartParaCode "
      "and JP.WorkOrderNo = WP.WorkOrderNo and {} and "
      "JP.PartNo = WP.PartNo and JP.ProcessCode = WP.ProcessCode), JP.WorkOrderNo, "
      "JP.WorkOrderDate, JP.PartNo, JP.ProcessCode from {} JP where {}",
      key.Table(JobTable::kPlan), SameStoredDates(Sql("JP.WorkOrderDate"), Sql("WP.WorkOrderDate")),
      key.Table(JobTable::kParameter), key.Condition("JP")));
  if (!row) return parameter + "job parameter row";
  if ((*row)[1].Int() == 0) {
    // The plan's row is found by the job parameter's copy of the job's keys.
    constexpr const char* kPlanKeys[] = {"WorkOrderNo", "WorkOrderDate", "PartNo", "ProcessCode"};
    // The keys stand in columns 2 to 5 in the order of kPlanKeys, hence the offset: index 2,
    // PartNo, is column 4. Only the first empty key is named.
    for (int column = 0; column < 4; ++column) {
      if ((*row)[column + 2].IsMissing()) {
        return QString("Parameter %1 of job %2 has no %3 to find its row in the work order's plan")
            .arg(key.code.trimmed())
            .arg(key.job)
            .arg(kPlanKeys[column]);
      }
    }
    // All four keys are there, but no plan row matches them.
    return parameter + "row in the work order's plan";
  }
  if ((*row)[0].IsNull()) return parameter + "unit of measurement";
  // Reached by elimination: the parameter row, its plan row and a unit code exist, so the units'
  // table is the one join left to fail.
  return parameter + "unit of measurement " + (*row)[0].Text().trimmed() + " in the units' table";
}

// Whether the parameter has its settings row.
bool Refill(const ParameterKey& key, QDate today, ParameterRecord& parameter) {
  const std::optional<Record> row = SettingsRow(key);
  if (!row) return false;
  // Has to come first: CopySums rounds by the precision set here, and ChartChoice reads the chart
  // option and the inspection setting.
  CopySettings(*row, parameter);
  parameter.LastSampleTime = QDateTime(today, QTime(0, 0));
  CopySums(key, parameter);
  parameter.CurrentChart = ChartChoice(parameter);
  return true;
}

}  // namespace

// A settings row that has gone counts as a change too.
bool SettingsAsLoaded(const ParameterKey& key, const ParameterRecord& parameter) {
  const std::optional<Record> row = SettingsRow(key);
  if (!row) return false;
  // Read as a fresh load reads them: a column emptied since the load leaves its default, as it
  // would in the parameter loaded again.
  ParameterRecord stored;
  CopySettings(*row, stored);
  return FigureSettings(stored) == FigureSettings(parameter);
}

// The fourth character of the chart option outranks the rest: "1122" gives pre-control even where
// another chart is current, while "2211" or a shorter text goes on to the next test.
ChartCode ChartChoice(const ParameterRecord& parameter) {
  if (parameter.ChartOptionCode.size() >= 4 && parameter.ChartOptionCode[3] == u'2') {
    return ChartCode::kPreControl;
  }
  // A chart chosen earlier survives a refill; the default settings serve only a record that has
  // none yet.
  if (parameter.CurrentChart != ChartCode::kNone) return parameter.CurrentChart;
  const QString fallback = parameter.CentPercentInspInd == "Y"
                               ? FindSetting("DefaultChartFor100PerCent").value_or("XMR")
                               : FindSetting("DefaultChartForSampling").value_or("XBARR");
  // The chart menu stores its codes in capitals; another text names no chart to draw. The charts
  // of counted defects are worked out from tables of their own, never from a parameter's readings.
  const ChartCode stored = ExactChartCode(fallback);
  if (!IsAttributeChart(stored)) return stored;
  // A setting that names a chart of counted defects gives way to the built-in default for the kind
  // of inspection.
  return parameter.CentPercentInspInd == "Y" ? ChartCode::kXmr : ChartCode::kXBarR;
}

void UpdateParameterDetails(std::vector<JobRecord>& jobs, const QString& code,
                            bool deletion_in_progress, bool history) {
  Reporting("UpdateParameterDetails()", [&] {
    for (JobRecord& job : jobs) {
      // Taken once per job, so that its parameters share one day even if midnight passes during
      // the loop.
      const QDate today = Now().date();
      for (ParameterRecord& parameter : job.Parameters) {
        const ParameterKey key{job.JobSerialNo, parameter.PartParaCode, history};
        // The parameters before it keep their settings.
        if (!Refill(key, today, parameter)) {
          // Leaves both loops, so the parameters and jobs after this one are not refilled.
          throw Error(ErrorNumber::kInvalidArgument, MissingRow(key));
        }
        // An empty code, as the load passes, marks no parameter as changed, and the loop then runs
        // through all of them.
        const bool changed = !code.isEmpty() && SameParameterCode(parameter.PartParaCode, code);
        // Ends this job's loop only; the next job is still refilled. With parameters A, B and C
        // and a deletion in B, A and B are read again and C stays as it is, unless
        // SingleInstrument is other than "N", when all three are read.
        if (changed && deletion_in_progress && job.SingleInstrument == "N") break;
      }
    }
  });
}

}  // namespace spc
