/*
 * Draws a pre-control chart from back to front: zones, scale and axes first, then the end of the
 * setting, the points and the closing steps. Layout and window are worked out once, when the chart
 * object is built, and every later step reads them. Results go into the engine state: the scale,
 * the hover records, the zone counts, the approval of the setting and the label of the last
 * reading. OpenSetting must run before Close, which relies on the approval flag it sets.
 */
#include "charts/precontrol/draw_pre_control_chart.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/reporting.h"
#include "charts/common/chart_writer.h"
#include "charts/common/point_remarks.h"
#include "charts/common/point_walk.h"
#include "charts/common/scale_ends.h"
#include "charts/precontrol/pre_control_frame.h"
#include "charts/precontrol/pre_control_layout.h"
#include "charts/precontrol/pre_control_points.h"
#include "charts/precontrol/pre_control_window.h"
#include "charts/precontrol/pre_control_zones.h"
#include "charts/precontrol/zone_judgements.h"

namespace spc {
namespace {

constexpr double kLineWidth = 2;

// Keeps references to the engine, canvas and records, so it must not outlive them; it is built and
// drawn in one expression. The members are initialised in the order they are declared, and window_
// needs n_, so n_ has to stay ahead of it.
class PreControlChart {
 public:
  PreControlChart(ChartEngineState& engine, ChartCanvas& canvas, const ChartRecords& records,
                  ChartForm form, JudgementPanel* panel)
      : engine_(engine),
        canvas_(canvas),
        records_(records),
        panel_(panel),
        n_(static_cast<int>(records.size())),
        writer_(canvas, engine.auxiliary, engine.layout),
        layout_(PreControlLayoutOf(form, canvas.Width(), canvas.Height())),
        window_(PreControlWindowFor(n_, engine.modes.PreCntrlChartApprvCnt, form, engine.window)) {
    // Copied here because layout_ is built before window_ and cannot know the slot count earlier.
    layout_.slots = window_.slots;
  }

  void Draw() {
    // Keeps a redraw from starting on the counts of the previous one.
    engine_.pre_control.ResetCounts();
    SetUp();
    PaintPreControlZones(writer_, layout_, engine_);
    clsChart& scale = engine_.upper_scale;
    // A missing limit leaves its side of the scale to the readings.
    const ScaleEnds ends = ScaleEndsOf(engine_.limits.USLChart, engine_.limits.LSLChart,
                                       PlottedValues(records_, {.value = &ChartRecord::upper}));
    scale.Setucl(ends.upper);
    scale.Setlcl(ends.lower);
    scale.SetXStart(RoundToWhole(layout_.left));
    scale.SetXEnd(RoundToWhole(layout_.right));
    // Reset ahead of the early return below, so that a chart with an empty window does not keep
    // its old hover records.
    HoverSlot& hover = engine_.upper_hover.Reset(engine_.layout.ChartIndex, n_ + 1);
    PaintAxes(writer_, layout_, engine_);
    // An empty window still shows zones and axes, but Close is skipped: no base line, no
    // judgement, and LabelReading stays as it was.
    if (window_.slots == 0) return;
    OpenSetting();
    const std::optional<PointRemarks> remarks = RunRemarks();
    const std::optional<double> last =
        PaintPreControlPoints(writer_, layout_, engine_,
                              {.records = records_,
                               .window = window_,
                               .hover = hover,
                               .remarks = remarks ? &*remarks : nullptr});
    Close(last);
  }

 private:
  void SetUp() {
    canvas_.SetDrawWidth(kLineWidth);
    // Only the measurement form is cleared; on the chart form, what the canvas already holds
    // stays.
    if (layout_.online()) canvas_.Clear();
    canvas_.SetFill(FillStyle::kSolid);
    canvas_.SetDrawStyle(PenStyle::kSolid);
    if (layout_.chart_form()) PaintSeparators(canvas_, layout_);
  }

  // A chart that holds more readings than the setting has its setting behind it.
  void OpenSetting() {
    const int setting = window_.setting_count;
    // With a setting of 5, the fifth reading leaves this false, so that Close judges the setting;
    // from the sixth on it is true and the end of the setting is marked.
    engine_.pre_control.SettingApproved = n_ > setting;
    if (n_ > setting) PaintSettingEnd(canvas_, layout_, PreControlSides(engine_.limits), setting);
  }

  // Online and on the chart form, the remarks of the run window's readings.
  std::optional<PointRemarks> RunRemarks() const {
    if (layout_.form == ChartForm::kNone) return std::nullopt;
    // Starts inside out, so that the first key found replaces both ends. If no reading lies in the
    // run window, first stays above last and nothing is loaded.
    SampleRange samples{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    for (int p = 1; p <= n_; ++p) {
      // Positions count from 1, the records from 0.
      if (!window_.InRun(p)) continue;
      const int key = records_[static_cast<std::size_t>(p - 1)].SampleNo1;
      // The keys need not be in order: 4, 7 and 5 give the range 4 to 7, which also takes in
      // sample 6.
      samples = {std::min(samples.first, key), std::max(samples.last, key)};
    }
    if (samples.first > samples.last) return std::nullopt;
    return PointRemarks::Load(
        {engine_.job.JobSerialNo, engine_.job.PartParaCode, engine_.modes.HistoryGlobalJobs},
        samples, false);
  }

  void Close(std::optional<double> last) {
    if (layout_.chart_form()) PaintBaseLine(canvas_, layout_);
    PreControlZoneCounts& counts = engine_.pre_control;
    // Judged only when the readings exactly fill the setting; with fewer it stays open. The counts
    // are cleared after the judgement, not before it, so that ValidateSetting still finds them in
    // the engine.
    if (!counts.SettingApproved && n_ == window_.setting_count) {
      counts.SettingApproved = ValidateSetting(engine_, panel_, layout_.chart_form());
      counts.ResetCounts();
    }
    // A last value of 12.5 is shown in brackets; without one the label is emptied, so no older
    // reading lingers.
    engine_.layout.LabelReading = last ? "(" + GeneralText(*last) + ")" : QString();
  }

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const ChartRecords& records_;
  JudgementPanel* panel_;
  int n_;
  ChartWriter writer_;
  PreControlLayout layout_;
  PreControlWindow window_;
};

}  // namespace

void DrawPreControlForOnOffLine(ChartEngineState& engine, ChartCanvas& canvas,
                                const ChartRecords& records, const QString& form_name,
                                JudgementPanel* panel) {
  // Building the chart inside the lambda puts the layout and window work under Reporting as well
  // as the drawing.
  Reporting(
      "", [&] { PreControlChart(engine, canvas, records, ChartFormOf(form_name), panel).Draw(); });
}

}  // namespace spc
