// The limit lines of the individuals chart with their captions and values, and its title. Sets
// where the upper scale places the specification limits.
#pragma once

#include "engine/chart_engine_state.h"
#include "charts/common/chart_writer.h"
#include "charts/individuals/individual_bands.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

void PaintIndividualLimits(ChartWriter& writer, const IndividualsLayout& layout,
                           ChartEngineState& engine, const BandColours& colours,
                           const BandChoice& choice);

}  // namespace spc
