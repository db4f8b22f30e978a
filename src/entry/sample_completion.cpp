#include "entry/sample_completion.h"

#include <algorithm>

#include "platform/rounding.h"
#include "platform/user_settings.h"
#include "statistics/standard_deviation.h"
#include "shared/audit.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "limits/last_sample_capability.h"
#include "model/capability_refresh.h"
#include "model/medians.h"
#include "recalculation/counted_data.h"
#include "recalculation/recalculation.h"

namespace spc {
namespace {

std::vector<double> ReadingsOfSample(const ParameterKey& key, int sample_no) {
  std::vector<double> values;
  ForEachRow(Sql("select Reading from {} where {} and SampleNo = {} and {}",
                 key.Table(JobTable::kReading), key.Condition(), sample_no, HasNumber("Reading")),
             [&](const Row& row) {
               if (const std::optional<double> value = row[0].MaybeNumber()) {
                 values.push_back(*value);
               }
             });
  return values;
}

bool StoredLimitsOptionOn() {
  const GlobalSettings& globals = Globals();
  return globals.ListenersOff || globals.StoredLimitsOptionA || globals.StoredLimitsOptionB;
}

// The averages of the first `first` samples; the completed sample counts among them while its row
// is not yet written.
void AveragesOfFirstSamples(ParameterInWork& work, int first, const CompletedSampleRow& row) {
  const SampleSums sums = SumsThatCount(work.Key, first);
  const bool pending = sums.count < first;
  const int held = pending ? 1 : 0;
  const FigureCounts n = sums.Figures();
  work.XDoubleBar = AverageOf(sums.means + (pending ? row.mean : 0), n.means + held);
  work.RBar = AverageOf(sums.ranges + (pending ? row.range : 0), n.ranges + held);
  work.SBar = AverageOf(sums.deviations + (pending ? row.std_deviation : 0), n.deviations + held);
}

void SetSLimits(ParameterInWork& work, int decimals) {
  const XBarRSLimits limits =
      Rounded(XBarRSLimitsOf({work.XDoubleBar, work.RBar, work.SBar}, work.Constants), decimals);
  work.UCLxS = limits.xbar_s.upper;
  work.LCLxS = limits.xbar_s.lower;
  work.UCLs = limits.sigma.upper;
  work.LCLs = limits.sigma.lower;
  work.WorkedOut.s = true;
}

void Recalculate(ParameterInWork& work, const ParameterRecord& parameter,
                 const CompletedSampleRow& row) {
  if (StoredLimitsOptionOn()) {
    work.CalculateControlLimitText = GetSetting("CalculateControlLimit");
    if (!work.CalculateControlLimitText.trimmed().isEmpty()) {
      work.LCLXBar = parameter.LCLXBar;
      work.UCLXBar = parameter.UCLXBar;
      work.UCLr = parameter.UCLr;
      work.LCLr = parameter.LCLr;
    }
  }
  const int first = work.RecalcLimitAfterSamples;
  const bool once = work.RepetativeReCalc == u"N";
  if (once && first > 0 && work.SampleCount >= first) {
    AveragesOfFirstSamples(work, first, row);
    SetSLimits(work, parameter.PrecisionInd);
  } else if (once && first == 0) {
    SetSLimits(work, parameter.PrecisionInd);
  }
  if (!Globals().CalCtrlLimit) CalculateControlLimits(work, false);
}

QString SetFault(const ParameterInWork& work, double mean) {
  const Tolerance specification{work.Specification.lower, work.Specification.upper,
                                SidesWithLimits(Sides::kBoth, !work.LSLMissing, !work.USLMissing)};
  const bool beyond = BeyondLimits(mean, specification) ||
                      BeyondLimits(mean, ToleranceOf(work.LCLXBar, work.UCLXBar, Sides::kBoth));
  return beyond ? "Y" : "N";
}

void UpdateParameterRow(const ParameterInWork& work, const ParameterRecord& parameter,
                        const QString& colour) {
  Columns columns = WorkedOutLimits(work);
  columns.insert(columns.end(), {{"Cp", work.Cp},
                                 {"Cpk", work.Cpk},
                                 {"Pp", work.Pp},
                                 {"Ppk", work.Ppk},
                                 {"LastCp", parameter.LastCp},
                                 {"LastCpk", parameter.LastCpk},
                                 {"LastPp", parameter.LastPp},
                                 {"LastPpk", parameter.LastPpk}});
  if (!colour.trimmed().isEmpty()) columns.push_back({"ColorStatus", colour.trimmed()});
  Execute(Update(work.Key.Table(JobTable::kParameter), columns, work.Key.Condition()));
  InsertAuditLog("JobParameter", Change::kUpdate, work.Key);
}

}  // namespace

std::optional<CompletedSampleRow> UpdateSample(ParameterInWork& work,
                                               const ParameterRecord& parameter, int sample_no,
                                               ChartCode chart) {
  const int decimals = parameter.PrecisionInd;
  work.SampleCount += 1;
  std::vector<double> values = ReadingsOfSample(work.Key, sample_no);
  if (values.empty()) return std::nullopt;

  CompletedSampleRow row{.sample_no = sample_no};
  double total = 0;
  for (const double value : values) total += value;
  row.mean = RoundTo(RoundTo(total, decimals) / static_cast<double>(values.size()), decimals);
  row.std_deviation = RoundTo(StandardDeviation(values), decimals);
  const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
  row.range = RoundTo(RoundTo(*maximum, decimals) - RoundTo(*minimum, decimals), decimals);

  // The sample has every figure; another system may have left one of an earlier sample NULL.
  FigureCounts& n = work.SampleFigures;
  ++n.means;
  ++n.ranges;
  ++n.deviations;
  work.SumXBar = RoundTo(work.SumXBar + row.mean, decimals);
  work.XDoubleBar = AverageOf(work.SumXBar, n.means);
  work.SumSampleRange = RoundTo(work.SumSampleRange + row.range, decimals);
  work.RBar = RoundTo(AverageOf(work.SumSampleRange, n.ranges), decimals);
  AppendReadingsThatCount(parameter, sample_no, values);
  work.StdDeviation = StandardDeviation(values);
  work.SumStdDeviation = RoundTo(work.SumStdDeviation + row.std_deviation, decimals);
  work.SBar = RoundTo(AverageOf(work.SumStdDeviation, n.deviations), decimals);

  Recalculate(work, parameter, row);
  if (chart != ChartCode::kPct) {
    CalculatePpkValue(work);
    CalculateCpkValue(work, IndexCaller::kSampleUpdate);
  }
  row.setfault = SetFault(work, row.mean);
  work.LastCompleteSampleNo = sample_no;
  work.LastSampleNo = std::max(work.LastSampleNo, sample_no);
  return row;
}

void InsertSampleRow(const ParameterKey& key, const JobHeader& job, const CompletedSampleRow& row,
                     const SampleRowOrigin& origin) {
  const GlobalSettings& globals = Globals();
  Columns columns = {{"SampleNo", row.sample_no},
                     {"JobSerialNo", key.job},
                     {"PartParaCode", key.code},
                     {"JobStartDate", job.JobStartDate},
                     {"JobStartTime", job.JobStartTime},
                     {"XBar", row.mean},
                     {"SampleRange", row.range},
                     {"ReadingMode", origin.automatic ? "A" : "M"},
                     {"SampleDate", origin.at.date()},
                     {"SampleTime", origin.at.time()},
                     {"PartParaType", "V"},
                     {"StdDeviation", row.std_deviation},
                     {"SetFault", row.setfault},
                     {"DisposalActionTakenInd", "N"},
                     {"MachineNo", job.MachineNo},
                     {"Operator", globals.LoggedInUser},
                     {"HomogenizationInd", "N"}};
  if (globals.SkipCycleCheck) {
    columns.push_back({"DieCode", "NA"});
    columns.push_back({"SupervisorCode", "NA"});
  }
  Execute(InsertInto(key.Table(JobTable::kSample), columns));
  InsertAuditLog("JobSample", Change::kInsert, key, {QString::number(row.sample_no)});
}

void SaveSample(ParameterInWork& work, ParameterRecord& parameter, CompletedSampleRow row,
                const QDateTime& at, ChartCode chart) {
  parameter.SampleDetails.push_back(
      {row.std_deviation, row.mean, row.range, at.date(), at.time(), row.sample_no});
  const int every = work.RecalcLimitAfterSamples;
  if (Globals().CalCtrlLimit && every > 0 && work.SampleCount % every == 0) {
    CalculateControlLimits(work, true);
    row.setfault = SetFault(work, row.mean);
    Execute(Update(work.Key.Table(JobTable::kSample), {{"SetFault", row.setfault}},
                   work.Key.Condition() + Sql(" and SampleNo = {}", row.sample_no)));
  }
  UpdateJobArrayDetails(work, parameter);
  if (chart != ChartCode::kPct) {
    UpdateLastSampleIndices(work, parameter, parameter.PrecisionInd);
  }
  const QString mode = parameter.CentPercentInspInd == u"Y" ? "Ppk" : "Cpk";
  const QString colour = ProcessStatusColor(row.mean, work.LCLXBar, work.UCLXBar, parameter.LastCpk,
                                            parameter.LastPpk, mode);
  UpdateParameterRow(work, parameter, colour);
  RefreshShortTermCapability(parameter);
  FillMedians(parameter);
}

}  // namespace spc
