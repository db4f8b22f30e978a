/*
 * Moves the numbers of a header row into the engine state that the drawers read. The small readers
 * turn one column into a double or a text and differ in what they make of a NULL, which is the
 * first thing to check when choosing one. The Take functions build on them and write the limits,
 * the results and both scales. All of them share that state, so a chart step that wants a centre
 * in another format assigns it after calling them.
 */
#include "charttables/station_header_values.h"

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "charts/common/scale_ends.h"
#include "charttables/counted_readings.h"

namespace spc {

double NumberOf(const Row& row, std::string_view column) {
  return row[column].OptionalNumber().value_or(0);
}

QString TextOf(const Row& row, std::string_view column) {
  return GeneralText(NumberOf(row, column));
}

// Hands the optional itself on, so a NULL limit stays an empty text, where TextOf would give the
// text of 0.
QString StoredText(const Row& row, std::string_view column) {
  return GeneralText(row[column].OptionalNumber());
}

// Ties go to the even digit: 2.5 at 0 decimals gives 2, and 3.5 gives 4.
double ChartRounded(double value, int decimals) { return RoundHalfEvenTo(value, decimals); }

void TakeSampleSizeAndSpecification(ChartLimits& limits, const Row& header) {
  if (const std::optional<int> size = header["SampleSize"].OptionalInt()) limits.SampleSize = *size;
  limits.USLValue = StoredText(header, "USLValue");
  limits.LSLvalue = StoredText(header, "LSLvalue");
  // A stored 0 is a limit like any other; the side counts as missing only when its column is NULL.
  limits.USLMissing = limits.USLValue.isEmpty();
  limits.LSLMissing = limits.LSLvalue.isEmpty();
}

void SetScale(clsChart& scale, double ucl, double lcl) {
  scale.Setucl(ucl);
  scale.Setlcl(lcl);
}

OptionalLimits ChartLimitsOf(const Row& header, std::string_view ucl, std::string_view lcl,
                             std::optional<int> decimals) {
  // Each side is looked up by itself, so one limit can be missing while the other is present.
  const auto value = [&](std::string_view column) -> std::optional<double> {
    const std::optional<double> stored = header[column].OptionalNumber();
    if (!stored || !decimals) return stored;
    return ChartRounded(*stored, *decimals);
  };
  return {value(ucl), value(lcl)};
}

void TakePairLimits(ChartEngineState& state, const Row& header, const PairLimits& columns,
                    std::optional<int> decimals) {
  const auto scale = [&](clsChart& chart, std::string_view ucl, std::string_view lcl) {
    // Until the drawer has the points, a missing limit leaves its side to the other one.
    const OptionalLimits limits = ChartLimitsOf(header, ucl, lcl, decimals);
    const ScaleEnds ends = ScaleEndsOf(limits.upper, limits.lower, {});
    SetScale(chart, ends.upper, ends.lower);
  };
  ChartLimits& limits = state.limits;
  // These keep the stored value even when `decimals` is given: at 2 decimals a stored 10.126 stays
  // 10.126 here, while the scale below is worked out from 10.13.
  limits.UCLXBar = header[columns.ucl].OptionalNumber();
  limits.LCLXBar = header[columns.lcl].OptionalNumber();
  scale(state.upper_scale, columns.ucl, columns.lcl);
  scale(state.lower_scale, columns.lower_ucl, columns.lower_lcl);
  limits.UCLs = StoredText(header, columns.lower_ucl);
  limits.LCLs = StoredText(header, columns.lower_lcl);
}

void TakeStoredPair(ChartEngineState& state, const Row& header, const StoredPair& columns) {
  TakeSampleSizeAndSpecification(state.limits, header);
  // Without decimals the scales rest on the limits exactly as stored.
  TakePairLimits(state, header, columns.limits, std::nullopt);
  state.limits.XDoubleBar = TextOf(header, columns.centre);
  state.results.RBarValue = TextOf(header, columns.lower_centre);
}

void TakeHeaderIndices(StationChartHeader& indices, const Row& header, int decimals) {
  indices.Cp = ChartRounded(NumberOf(header, "Cp"), decimals);
  indices.Cpk = ChartRounded(NumberOf(header, "Cpk"), decimals);
  // Pp and Ppk are taken unrounded, and a NULL leaves the engine's value, whereas a NULL Cp or Cpk
  // becomes 0 above.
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
  // Counted in the source of the readings, not in the chart's detail rows, so for samples of 5 it
  // counts the readings and not the samples.
  state.limits.NoOfReadings = CountChartReadings(key, source);
}

}  // namespace spc
