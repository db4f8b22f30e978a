// The header row's numbers of a chart of the station tables, as the chart steps copy them into the
// engine: the sample size and specification, the limits and scales of a pair of charts, and the
// capability indices.
#pragma once

#include <QString>

#include <optional>
#include <string_view>

#include "platform/database/row.h"
#include "engine/chart_engine_state.h"

namespace spc {

// A missing number is 0, so that no earlier chart's value stands in for it.
double NumberOf(const Row& row, std::string_view column);

// As the engine keeps numbers in texts.
QString TextOf(const Row& row, std::string_view column);

// A limit as stored; empty where the header has none.
QString StoredText(const Row& row, std::string_view column);

// Rounded to the chart's decimals as the chart labels them.
double ChartRounded(double value, int decimals);

// The sample size, when the header has one, and the specification limits: empty where another
// system left one NULL.
void TakeSampleSizeAndSpecification(ChartLimits& limits, const Row& header);

void SetScale(clsChart& scale, double ucl, double lcl);

// The header columns of the limits of a pair of charts: the value chart's and the lower chart's.
struct PairLimits {
  std::string_view ucl;
  std::string_view lcl;
  std::string_view lower_ucl;
  std::string_view lower_lcl;
};

// The value chart's limits as stored and the lower chart's as texts; both scales at `decimals`,
// or as stored without them.
void TakePairLimits(ChartEngineState& state, const Row& header, const PairLimits& columns,
                    std::optional<int> decimals);

// The header columns of a pair of charts whose limits and centres are drawn as stored.
struct StoredPair {
  PairLimits limits;
  std::string_view centre;
  std::string_view lower_centre;
};

void TakeStoredPair(ChartEngineState& state, const Row& header, const StoredPair& columns);

// Cp and Cpk at the chart's decimals; a missing Pp or Ppk keeps the recorded one.
void TakeHeaderIndices(StationChartHeader& indices, const Row& header, int decimals);

// The standard deviation and the count of the readings that count in the engine's source, which
// the figures of the page take: the open sample's too, whose readings have no point of their own.
void TakeSampleSpread(ChartEngineState& state, const Row& header);

}  // namespace spc
