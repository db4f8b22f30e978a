// Sends the output of the control's chart code to a canvas or the printer. Most chart codes draw
// through their own drivers; only the combined statistics panel and the wear trend print here.
#pragma once

#include <QString>

#include "platform/canvas/chart_canvas.h"

namespace spc {

// What the output needs of the control and its engine.
class ChartOutputTargets {
 public:
  virtual ~ChartOutputTargets() = default;
  virtual void HideReadingToolTip() = 0;
  virtual bool NoReadingTaken() const = 0;
  // The statistics panel of the combined X-bar/R and histogram view.
  virtual void ShowCombDetail(ChartCanvas& surface) = 0;
  // The wear header, chart and list, always on the printer; printing then ends.
  virtual void PrintWearTrend() = 0;
  virtual void RestoreMousePointer() = 0;
};

// The chart code in any letter case. The surface is given a white fill first. A printer that
// cannot print is reported as not ready, any other failure in the error box; either ends the
// output, and what was printed before stays printed.
void DrawChartOnDevice(ChartCanvas& surface, const QString& chart_code,
                       ChartOutputTargets& targets);

}  // namespace spc
