// From a chart code to the records it is drawn from and the drawers that draw it: the one table
// that the refresh, the paging buttons, the chart menu and the redraw after a change go through.
#pragma once

#include <array>

#include "platform/canvas/chart_canvas.h"
#include "shared/chart_code.h"
#include "engine/chart_engine_state.h"
#include "control/chart_recordset.h"

namespace spc {

enum class RecordsetKind {
  kNone,         // The X-bar drawers read their samples themselves.
  kMovingRange,  // The readings above their moving ranges.
  kMedian,       // The medians of the complete samples above their ranges.
  kReadings,     // The individual readings.
  kPreControl,   // The individual readings as chart records.
  kHistogram,    // The readings the histogram covers.
};

enum class Drawing {
  kNone,
  kControlPair,  // The upper chart, then the lower chart on the same canvas and records.
  kHistogram,
  kIndividuals,
  kPreControl,
};

// How the readings grid is laid out under the chart.
enum class GridKind {
  kNone,
  kSamples,         // One column per sample.
  kReadingsWithMR,  // One column per reading, with the moving-range row.
  kReadings,        // One column per reading.
};

struct ChartFamily {
  ChartCode code;
  RecordsetKind records;
  Drawing drawing;
  GridKind grid;
};

inline constexpr std::array kChartFamilies = {
    ChartFamily{ChartCode::kXBarR, RecordsetKind::kNone, Drawing::kControlPair, GridKind::kSamples},
    ChartFamily{ChartCode::kXBarS, RecordsetKind::kNone, Drawing::kControlPair,
                GridKind::kReadingsWithMR},
    ChartFamily{ChartCode::kMedian, RecordsetKind::kMedian, Drawing::kControlPair,
                GridKind::kReadingsWithMR},
    ChartFamily{ChartCode::kXmr, RecordsetKind::kMovingRange, Drawing::kControlPair,
                GridKind::kReadingsWithMR},
    ChartFamily{ChartCode::kIndividuals, RecordsetKind::kReadings, Drawing::kIndividuals,
                GridKind::kReadings},
    ChartFamily{ChartCode::kPreControl, RecordsetKind::kPreControl, Drawing::kPreControl,
                GridKind::kReadings},
    ChartFamily{ChartCode::kHistogram, RecordsetKind::kHistogram, Drawing::kHistogram,
                GridKind::kNone},
};

// A code without a family builds and draws nothing.
ChartFamily FamilyOf(ChartCode code);

// Calls the drawers of `drawing` on the measurement form. The X-bar drawers leave the samples
// they read in `records`.
void DrawChart(Drawing drawing, ChartEngineState& engine, ChartCanvas& canvas,
               ChartRecordset& records);

}  // namespace spc
