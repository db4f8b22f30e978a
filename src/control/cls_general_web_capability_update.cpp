#include <optional>

#include "controlchart/cls_general_web.h"
#include "platform/number_text.h"
#include "shared/chart_code.h"
#include "shared/global_settings.h"
#include "shared/inspection.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/populate_constants.h"
#include "limits/revision_lookups.h"
#include "model/column_copy.h"
#include "recalculation/index_write_back.h"
#include "engine/chart_engine_state.h"
#include "engine/held_changes.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

// The number of the limit texts; empty text counts as 0.
double NumberOf(const QString& text) { return ParseNumber(text).value_or(0); }

// The samples of the parameter that count.
int GetSampleCountForChart(const ParameterKey& key) {
  return QueryInt(Sql("select count(SampleNo) from JobSample where {} and {}", key.Condition(),
                      NotHomogenised()));
}

// How many last samples the indices cover. A missing count is none, as the load reads it: the
// current indices then stand for those of the last samples. A read that fails is shown and counts
// as none too, and the update goes on.
int GetCpkPpkLastSamples(const ParameterKey& key) {
  return Reporting("", [&] {
    return QueryInt(Sql("select CpkPpkLastSamples from JobParameter where {}", key.Condition()));
  });
}

// The limits, specification, decimals and inspection that the parameter's job parameter stores,
// into the engine; nothing changes without a row. The decimals are taken as stored. A NULL column
// leaves its member as it is, as the load leaves its field: another system may not fill them all.
// A NULL inspection is sampling, as the load reads it, and a side without its limit does not apply.
// They are the limits of the engine's own job parameter, whatever job the thread has moved on to.
void ReloadStoredLimits(const ParameterKey& key, ChartEngineState& state) {
  const std::optional<Record> row = FirstRow(
      Sql("select LSLValue, USLValue, PrecisionInd, OneSidedInd, CentPercentInspInd, LCLXBar, "
          "UCLXBar, SampleSize, UCLR, LCLR, LCLs, UCLs from JobParameter where {}",
          key.Condition()));
  if (!row) return;
  const Row& r = *row;
  if (!r[7].IsNull()) PopulateConstants(r[7].Int(), state.constants);
  ChartLimits& limits = state.limits;
  CopyColumnAsText(r[0], limits.LSLvalue);
  CopyColumnAsText(r[1], limits.USLValue);
  CopyColumn(r[2], limits.PrecisionChart);
  limits.LSLMissing = r[0].IsMissing();
  limits.USLMissing = r[1].IsMissing();
  CopyColumn(r[3], limits.OneSideInd);
  limits.OneSideInd = IndicatorOf(SidesWithLimits(limits, limits.OneSideInd));
  limits.PercentInsp = InspectionOf(r[4]);
  LimitResults& results = state.results;
  CopyColumn(r[5], results.LCLXBarValue);
  CopyColumn(r[6], results.UCLXBarValue);
  CopyColumnAsText(r[8], results.UCLrValue);
  CopyColumnAsText(r[9], results.LCLrValue);
  CopyColumnAsText(r[10], limits.LCLs);
  CopyColumnAsText(r[11], limits.UCLs);
}

// The indices over the last samples: over the months since the latest revision where the job
// parameter's MonthCpk asks for them, otherwise over its last CpkPpkLastSamples samples. A
// pre-control chart has no window of them: the current indices stand for it.
LastSamples LastIndicesOf(const ParameterKey& key, ChartCode chart, int last_samples,
                          ChartEngineState& state, const CapabilityIndices& current) {
  if (chart == ChartCode::kPreControl || chart == ChartCode::kPct) return {.indices = current};
  const int sample_count = GetSampleCountForChart(key);
  if (state.modes.CallFromChartHomo) ReloadStoredLimits(key, state);
  const ChartLimits& limits = state.limits;
  const Tolerance tolerance{NumberOf(limits.LSLvalue), NumberOf(limits.USLValue),
                            SidesWithLimits(limits, limits.OneSideInd)};
  if (GetMonthsForCpkCal(key) > 0) {
    return MonthIndices(key, {.tolerance = {tolerance.lower, tolerance.upper,
                                            SidesWithLimits(limits, limits.OneSideIndForChart)},
                              .precision = limits.Precision,
                              .sample_size = limits.SampleSize,
                              .deleted_sample = state.revisions.SampleNoDeletion});
  }
  return SampleIndices(key,
                       {.sample_count = sample_count,
                        .last_samples = last_samples,
                        .current = current,
                        .tolerance = tolerance,
                        .precision = limits.Precision,
                        .sample_size = limits.SampleSize},
                       state.constants);
}

// The job parameter found by the engine's job, and unless the update follows a homogenisation
// started from the chart, by its part, process, work order and batch as well.
Sql OfJobParameter(const ParameterKey& key, const ChartEngineState& state) {
  if (state.modes.CallFromChartHomo) return key.Condition();
  const ChartJob& job = state.job;
  return key.Condition() + Sql(" and {}", SameKeyTexts({{"PartNo", job.PartNo},
                                                        {"ProcessCode", job.ProcessCode},
                                                        {"WorkOrderNo", job.WorkOrderNo},
                                                        {"BatchNo", job.BatchNo}}));
}

}  // namespace

// The count of last samples is read first, on its own: its failure leaves the indices without a
// window of last samples. The rest is read and written in one transaction: a failure anywhere
// there writes nothing and leaves the engine's last indices as they were.
void clsGeneralWeb::UpdateJobParaForChart() {
  held_->WhenFree([this] { UpdateJobParaInTurn(); });
}

void clsGeneralWeb::UpdateJobParaInTurn() {
  ChartEngineState& state = *state_;
  EngineCapability& capability = state.capability;
  const ParameterKey key{state.job.JobSerialNo, state.job.PartParaCode.trimmed()};
  const int last_samples = GetCpkPpkLastSamples(key);
  const std::optional<LastSamples> last = Reporting("", [&] {
    return std::optional(InTransaction([&] {
      const CapabilityIndices current{capability.CpValue, capability.CpkValue, capability.PpValue,
                                      capability.PpkValue};
      const LastSamples found = LastIndicesOf(key, ParseChartCode(state.layout.CurrentChart),
                                              last_samples, state, current);
      const QString colour =
          ColourOfLastSample(key, state.results.LCLXBarValue, state.results.UCLXBarValue,
                             found.indices, state.limits.PercentInsp == u"Y");
      Columns columns = IndexColumns(current, found.indices);
      columns.push_back({"ColorStatus", colour});
      WriteIndexRows({.key = key,
                      .parameter = OfJobParameter(key, state),
                      .parameter_columns = columns,
                      .last = found,
                      .colour = colour,
                      .month_ctrl_limits = Globals().MonthCtrlLimits,
                      .sample_change = Change::kDelete});
      return found;
    }));
  });
  if (!last) return;
  capability.LastCpValue = last->indices.cp;
  capability.LastCpkValue = last->indices.cpk;
  capability.LastPpValue = last->indices.pp;
  capability.LastPpkValue = last->indices.ppk;
}

void EngineInHand::WriteIndices(clsGeneralWeb& engine) { engine.UpdateJobParaInTurn(); }

void WriteIndicesInTurn(clsGeneralWeb& engine) { EngineInHand::WriteIndices(engine); }

}  // namespace spc
