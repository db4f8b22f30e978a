// The control limits of several revisions on one chart, as steps: each sample is drawn against
// the limits of the revision that holds it, and each new revision is labelled where it starts.
#pragma once

#include <QString>

#include <optional>

#include "controlchart/cls_chart.h"
#include "charts/common/chart_frame.h"
#include "charts/common/chart_writer.h"

namespace spc {

struct StaircaseCaptions {
  const char* upper;  // "UCLx " or "UCLr "
  const char* lower;
};

// Where the staircase stands between calls: the upper limit drawn last, 0 for none, and which
// colour is next.
struct StairState {
  double& last_ucl;
  int& counter;
  std::uint32_t& colour;
};

class RevisionStaircase {
 public:
  RevisionStaircase(ChartWriter& writer, const ChartFrame& frame, clsChart& scale,
                    StaircaseCaptions captions, StairState state, bool online)
      : writer_(writer),
        frame_(frame),
        scale_(scale),
        captions_(captions),
        state_(state),
        online_(online) {}

  // For the point in `slot` (1 or later), whose revision has these limits. A missing centre, or
  // one of 0, lies midway, and without both limits there is none; a limit that the revision lacks
  // draws no line and no caption. Only a changed upper limit starts a new step, one slot after the
  // point.
  void Step(int slot, std::optional<double> ucl, std::optional<double> lcl,
            std::optional<double> centre);

 private:
  void Segments(int from_slot, const std::optional<double>& ucl, const std::optional<double>& lcl,
                std::optional<double> centre);
  void Captions(int slot, const std::optional<double>& ucl, const std::optional<double>& lcl);

  ChartWriter& writer_;
  const ChartFrame& frame_;
  clsChart& scale_;
  StaircaseCaptions captions_;
  StairState state_;
  bool online_;
};

}  // namespace spc
