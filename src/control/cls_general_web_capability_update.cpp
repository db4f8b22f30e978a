#include "controlchart/cls_general_web.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/populate_constants.h"
#include "engine/chart_engine_state.h"
#include "control/job_recalculation.h"

namespace spc {
namespace {

// The number of the limit texts; empty text counts as 0.
double NumberOf(const QString& text) { return ParseNumber(text).value_or(0); }

// The samples of the parameter that count; 0 after the error box.
int GetSampleCountForChart(const ParameterKey& key) {
  return Reporting("", [&] {
    return QueryInt(Sql("select count(SampleNo) from JobSample where {} and {}", key.Condition(),
                        NotHomogenised()));
  });
}

// How many last samples the indices cover; 0 after the error box, a missing count among others.
int GetCpkPpkLastSamples(const ParameterKey& key) {
  return Reporting("", [&] {
    const std::optional<Record> row =
        FirstRow(Sql("select CpkPpkLastSamples from JobParameter where {}", key.Condition()));
    return row ? (*row)[0].Required().Int() : 0;
  });
}

// The limits, specification, decimals and inspection that the parameter's job parameter stores,
// into the engine; nothing changes without a row. The decimals are taken as stored.
void ReloadStoredLimits(const QString& code, ChartEngineState& state) {
  const ParameterKey key{Globals().JobSerialNo, code};
  const std::optional<Record> row = FirstRow(
      Sql("select LSLValue, USLValue, PrecisionInd, OneSidedInd, CentPercentInspInd, LCLXBar, "
          "UCLXBar, SampleSize, UCLR, LCLR, LCLs, UCLs from JobParameter where {}",
          key.Condition()));
  if (!row) return;
  const auto field = [&](int column) { return (*row)[column].Required(); };
  const auto text = [&](int column) { return GeneralText(field(column).Number()); };
  PopulateConstants(field(7).Int(), state.constants);
  ChartLimits& limits = state.limits;
  limits.LSLvalue = text(0);
  limits.USLValue = text(1);
  limits.PrecisionChart = field(2).Int();
  limits.OneSideInd = field(3).Text();
  limits.PercentInsp = field(4).Text();
  LimitResults& results = state.results;
  results.LCLXBarValue = field(5).Number();
  results.UCLXBarValue = field(6).Number();
  results.UCLrValue = text(8);
  results.LCLrValue = text(9);
  limits.LCLs = text(10);
  limits.UCLs = text(11);
}

}  // namespace

void clsGeneralWeb::UpdateJobParaForChart() {
  ChartEngineState& state = *state_;
  EngineCapability& capability = state.capability;
  CapabilityIndices last{capability.LastCpValue, capability.LastCpkValue, capability.LastPpValue,
                         capability.LastPpkValue};
  Reporting("", [&] {
    const ChartJob& job = state.job;
    const ParameterKey key{job.JobSerialNo, job.PartParaCode.trimmed()};
    const ChartCode chart = ParseChartCode(state.layout.CurrentChart);
    const bool pre_control = chart == ChartCode::kPreControl || chart == ChartCode::kPct;
    const bool from_chart = state.modes.CallFromChartHomo;
    int sample_count = 0;
    int last_samples = 0;
    if (!pre_control) {
      sample_count = GetSampleCountForChart(key);
      last_samples = GetCpkPpkLastSamples(key);
      if (from_chart) ReloadStoredLimits(key.code, state);
    }
    const ChartLimits& limits = state.limits;
    const JobHeader header{.WorkOrderNo = job.WorkOrderNo,
                           .BatchNo = job.BatchNo,
                           .PartNo = job.PartNo,
                           .ProcessCode = job.ProcessCode};
    WriteIndicesBack({.key = key,
                      .chart = chart,
                      .by = WriteBack::kEngine,
                      .current = {capability.CpValue, capability.CpkValue, capability.PpValue,
                                  capability.PpkValue},
                      .sample_count = sample_count,
                      .last_samples = last_samples,
                      .tolerance = {NumberOf(limits.LSLvalue), NumberOf(limits.USLValue),
                                    ParseSides(limits.OneSideInd)},
                      .precision = limits.Precision,
                      .sample_size = limits.SampleSize,
                      .month_ctrl_limits = Globals().MonthCtrlLimits,
                      .month_sides = ParseSides(limits.OneSideIndForChart),
                      .month_precision = limits.PrecisionChart,
                      .lcl_xbar = state.results.LCLXBarValue,
                      .ucl_xbar = state.results.UCLXBarValue,
                      .full_inspection = limits.PercentInsp == u"Y",
                      .deleted_sample = state.revisions.SampleNoDeletion,
                      .header = from_chart ? nullptr : &header},
                     state.constants, last);
  });
  // Worked out before anything is written, they stay after a failed statement.
  capability.LastCpValue = last.cp;
  capability.LastCpkValue = last.cpk;
  capability.LastPpValue = last.pp;
  capability.LastPpkValue = last.ppk;
}

}  // namespace spc
