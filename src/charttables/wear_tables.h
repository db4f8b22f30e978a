// The station's wear charts: one fitted wear line per calibration step of an instrument.
#pragma once

#include <QString>

#include "engine/wear_trend.h"

namespace spc {

// Replaces the station's chart index and wear rows with one chart per calibration step of the
// instrument. A step that cannot be fitted or written shows the error box and keeps only its index
// row; the next step goes on.
// Gives the last step fitted, or an empty trend when none was.
WearTrend FillChartIndex(const QString& station, const QString& instrument);

}  // namespace spc
