// The chart types that the canvas's menu offers.
#pragma once

#include <array>

#include "shared/chart_code.h"

namespace spc {

struct MenuEntry {
  const char* name;  // The action's object name.
  const char* text;
  ChartCode chart;
  bool windows_statistics;  // The choice makes the statistics follow the last samples.
};

inline constexpr std::array kChartMenu = {
    MenuEntry{"mnuXBarR", "X Bar R Chart", ChartCode::kXBarR, true},
    MenuEntry{"mnuXBarS", "X Bar S Chart", ChartCode::kXBarS, true},
    MenuEntry{"mnuHistogram", "Histogram", ChartCode::kHistogram, true},
    MenuEntry{"mnuMedianchart", "Median Chart", ChartCode::kMedian, false},
    MenuEntry{"mnuXChart", "X Chart", ChartCode::kIndividuals, true},
    MenuEntry{"mnuXMRChart", "X-MR Chart", ChartCode::kXmr, true},
};

}  // namespace spc
