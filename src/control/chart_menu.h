// The chart types that the canvas's menu offers.
#pragma once

#include <array>

#include "shared/chart_code.h"
#include "charttables/attribute_limits.h"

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
    MenuEntry{"mnuXChart", "X Chart", ChartCode::kIndividuals, true},
    MenuEntry{"mnuXMRChart", "X-MR Chart", ChartCode::kXmr, true},
    MenuEntry{"mnuMedianchart", "Median Chart", ChartCode::kMedian, false},
};

// The attribute charts, offered after them whatever the plan says.
struct AttributeMenuEntry {
  const char* name;
  const char* text;
  const char* procedure;  // Of an error box.
  ChartCode chart;
  AttributeChart kind;
};

inline constexpr std::array kAttributeMenu = {
    AttributeMenuEntry{"mnuPChart", "P Chart", "mnuPChart_Click()", ChartCode::kP,
                       AttributeChart::kP},
    AttributeMenuEntry{"mnuNPChart", "np Chart", "mnuNPChart_Click()", ChartCode::kNp,
                       AttributeChart::kNP},
    AttributeMenuEntry{"mnuUChart", "U Chart", "mnuUChart_Click()", ChartCode::kU,
                       AttributeChart::kU},
    AttributeMenuEntry{"mnuCChart", "CChart", "mnuCChart_Click()", ChartCode::kC,
                       AttributeChart::kC},
};

}  // namespace spc
