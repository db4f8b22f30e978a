// The coloured bands behind the individuals chart: six zones of the tolerance (three for a limit
// alone, none without either), the fourth colour beyond the limits, and the installations'
// variants: narrow outer zones with their 90 % and 70 % brackets, or bands of fixed shares with
// their labels.
#pragma once

#include "controlchart/chart_engine_state.h"
#include "statistics/tolerance.h"
#include "charts/common/chart_writer.h"
#include "charts/individuals/individuals_layout.h"

namespace spc {

struct BandChoice {
  Sides sides = Sides::kBoth;  // The specification limits that the chart is drawn on.
  bool narrow = false;         // The outer zones take 5 % of the tolerance each (Selkirn).
  bool shares = false;         // Fixed shares are drawn with the limit lines instead (FennickFlag).
  bool brackets = false;       // The 90 % and 70 % brackets, online with narrow zones.
  bool transparent = false;    // Fill style 1.

  bool upper_only() const { return sides == Sides::kUpperOnly; }
  bool lower_only() const { return sides == Sides::kLowerOnly; }
  bool upper() const { return sides == Sides::kBoth || upper_only(); }
  bool lower() const { return sides == Sides::kBoth || lower_only(); }
};

// An upper-only indicator draws no lower limit; otherwise each limit that is there is drawn.
Sides IndividualSides(const ChartLimits& limits);

// Pure green in the centre; white for the transparent fill style, with no setting read.
BandColours IndividualBandColours(bool transparent);

void PaintIndividualBands(ChartWriter& writer, const IndividualsLayout& layout,
                          const BandColours& colours, const BandChoice& choice);

// Where the measurement form's bands end: below the lower limit's fourth colour, when there is one.
double OnlineBandsBottom(const IndividualsLayout& layout, const BandChoice& choice);

// The bands of fixed shares from above the upper limit down to the lower one, each labelled with
// its share of the whole when `labelled`.
void PaintShareBands(ChartWriter& writer, const IndividualsLayout& layout,
                     const BandColours& colours, const BandChoice& choice, bool labelled);

}  // namespace spc
