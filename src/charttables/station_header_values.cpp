#include "charttables/station_header_values.h"

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "charttables/counted_readings.h"

namespace spc {

double NumberOf(const Row& row, std::string_view column) {
  return row[column].OptionalNumber().value_or(0);
}

QString TextOf(const Row& row, std::string_view column) {
  return GeneralText(NumberOf(row, column));
}

QString StoredText(const Row& row, std::string_view column) {
  const std::optional<double> value = row[column].OptionalNumber();
  return value ? GeneralText(*value) : QString();
}

double ChartRounded(double value, int decimals) { return RoundHalfEvenTo(value, decimals); }

void TakeSampleSizeAndSpecification(ChartLimits& limits, const Row& header) {
  if (const std::optional<int> size = header["SampleSize"].OptionalInt()) limits.SampleSize = *size;
  limits.USLValue = StoredText(header, "USLValue");
  limits.LSLvalue = StoredText(header, "LSLvalue");
  limits.USLMissing = limits.USLValue.isEmpty();
  limits.LSLMissing = limits.LSLvalue.isEmpty();
}

void SetScale(clsChart& scale, double ucl, double lcl) {
  scale.Setucl(ucl);
  scale.Setlcl(lcl);
}

void TakePairLimits(ChartEngineState& state, const Row& header, const PairLimits& columns,
                    std::optional<int> decimals) {
  const auto scaled = [&](std::string_view column) {
    const double value = NumberOf(header, column);
    return decimals ? ChartRounded(value, *decimals) : value;
  };
  ChartLimits& limits = state.limits;
  limits.UCLXBar = NumberOf(header, columns.ucl);
  limits.LCLXBar = NumberOf(header, columns.lcl);
  SetScale(state.upper_scale, scaled(columns.ucl), scaled(columns.lcl));
  SetScale(state.lower_scale, scaled(columns.lower_ucl), scaled(columns.lower_lcl));
  limits.UCLs = TextOf(header, columns.lower_ucl);
  limits.LCLs = TextOf(header, columns.lower_lcl);
}

void TakeStoredPair(ChartEngineState& state, const Row& header, const StoredPair& columns) {
  TakeSampleSizeAndSpecification(state.limits, header);
  TakePairLimits(state, header, columns.limits, std::nullopt);
  state.limits.XDoubleBar = TextOf(header, columns.centre);
  state.results.RBarValue = TextOf(header, columns.lower_centre);
}

void TakeHeaderIndices(StationChartHeader& indices, const Row& header, int decimals) {
  indices.Cp = ChartRounded(NumberOf(header, "Cp"), decimals);
  indices.Cpk = ChartRounded(NumberOf(header, "Cpk"), decimals);
  if (const auto pp = header["Pp"].OptionalNumber()) indices.Pp = *pp;
  if (const auto ppk = header["Ppk"].OptionalNumber()) indices.Ppk = *ppk;
}

void TakeSampleSpread(ChartEngineState& state, const Row& header) {
  // The readings that the fetch takes: an archived job's chart reads the whole archived job.
  const QString tag =
      state.modes.HistoryChart ? kHistorySource.toString() : Globals().ChartDataSource;
  const ChartSource source = SourceOf(tag, state.modes.HistoryGlobalJobs, CurrentTimeWindow());
  const ParameterKey key =
      source.Key(state.job.JobSerialNo, header["PartParaCode"].Text().trimmed());
  state.limits.StdDev = NumberOf(header, "SD");
  state.limits.NoOfReadings = CountChartReadings(key, source);
}

}  // namespace spc
