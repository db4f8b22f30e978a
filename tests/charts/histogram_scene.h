// A histogram as the control hands it to the engine.
#pragma once

#include <QString>

#include <vector>

#include "engine/chart_engine_state.h"

namespace spc {

// 40 readings in seven classes of width 1 from 1 to 8, counted 2, 4, 8, 10, 8, 5 and 3; limits
// 1.5 and 7.5, control limits 3 and 6, mean and nominal 4.5, sigma 1.5 and so the 3S points 0
// and 9; two decimals, zoom 1 and 15 twips to the pixel.
ChartEngineState WorkedHistogram(const QString& sides = "B", const QString& chart = "HIST");

// The counts multiplied by `factor`, with the readings that go with them.
void ScaleCounts(ChartEngineState& engine, float factor);

}  // namespace spc
