// The coloured zone bands behind a control chart, its sigma lines and its limit lines.
#pragma once

#include <array>

#include "platform/canvas/chart_canvas.h"
#include "engine/chart_engine_state.h"
#include "charts/common/chart_frame.h"
#include "charts/common/chart_writer.h"

namespace spc {

// The band colours of the installation: white while several revisions are shown, otherwise the
// defaults, each replaced by a per-user setting that is present and not empty.
BandColours ZoneBandColours(bool several_revisions);
// The same from other defaults.
BandColours ZoneBandColours(bool white, const BandColours& defaults);

// The six bands from level 1 down to level 7, the first colour at the top, filled in every fill
// style. A transparent style hides the outlines of the sigma lines; the limit lines are drawn
// after.
void PaintBands(ChartCanvas& canvas, const ChartFrame& frame, const std::array<Colour, 6>& colours,
                int fill_style);

// The +2s, +1s, -1s and -2s lines and their captions at the right end, `rise` twips above them,
// for the installations that ask for them. Call between PaintBands and EndBands.
void PaintSigmaLines(ChartWriter& writer, const ChartFrame& frame, int current_tab, double rise);

// Gives the pen back after the bands and sigma lines.
void EndBands(ChartCanvas& canvas);

// The twips between the bottom of the upper limit's value and the top of the lower's.
struct ValueBand {
  double top;
  double bottom;
};

// The values of the sigma lines left of the chart, ending at `right`, each a little above its
// line. Where the lines lie closer than a line of their text, as the canvas sets it, only every
// second value or the centre's is written, or none; a value that would leave `between` is left
// out.
void PaintZoneValues(ChartWriter& writer, const ChartFrame& frame, double right, double ucl,
                     double lcl, int decimals, int current_tab, ValueBand between);

// The limit values of a chart, as it shows them: the chart's text of the value, with exactly
// `decimals` decimals.
QString LimitText(double value, int decimals);

// A horizontal line across the chart at `level`.
void PaintLevel(ChartCanvas& canvas, const ChartFrame& frame, double level, Colour colour);

// The heavier weight of the control's second tab, where charts are shown small.
inline double CaptionWeight(int current_tab, double normal) {
  return current_tab == 2 ? normal * 1.5 : normal;
}

}  // namespace spc
