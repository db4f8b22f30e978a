// The chart of the parameter on show, the small histogram, and the menu that changes the chart.
#include <QApplication>

#include "shared/reporting.h"
#include "charttables/chart_output.h"
#include "control/attribute_chart_command.h"
#include "control/chart_menu.h"
#include "control/control_private.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

// The chart output of the attribute charts and the combined view's statistics panel. The wear page
// has an output of its own.
class AttributeChartOutput : public ChartOutputTargets {
 public:
  AttributeChartOutput(clsGeneralWeb& engine, QLabel& tooltip)
      : engine_(engine), tooltip_(tooltip) {}

  void HideReadingToolTip() override { tooltip_.hide(); }
  bool NoReadingTaken() const override { return StateInHand(engine_).modes.NoReadingTaken; }
  void ShowCombDetail(ChartCanvas& surface) override { engine_.ShowCombDetail(surface); }
  void PrintWearTrend() override { StateInHand(engine_).layout.Chkprint = false; }
  void RestoreMousePointer() override {
    // Qt keeps override cursors on a stack, so one call takes off one cursor; the test leaves the
    // stack alone when it is empty.
    if (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  }

 private:
  // Both are borrowed references, so the object must not outlive the engine or the label.
  // AttributeChartChosen creates it on the stack for a single drawing.
  clsGeneralWeb& engine_;
  QLabel& tooltip_;
};

}  // namespace

// The result points into preparation.Jobs, or is null while that list is empty. Fetch it again
// after anything that may refill the list, as an old pointer would dangle.
const JobRecord* OcxControlChart::Private::CurrentJob() const {
  const std::vector<JobRecord>& jobs = preparation.Jobs;
  return jobs.empty() ? nullptr : &jobs.front();
}

// Only the job's first parameter is shown.
const ParameterRecord* OcxControlChart::Private::CurrentParameter() const {
  const JobRecord* job = CurrentJob();
  return job == nullptr || job->Parameters.empty() ? nullptr : &job->Parameters.front();
}

ParameterKey OcxControlChart::Private::CurrentKey() const {
  const ParameterRecord* parameter = CurrentParameter();
  // An empty key stands for "nothing on show". Past this test CurrentJob() cannot be null, because
  // a parameter is only found through a job.
  if (parameter == nullptr) return {};
  return {CurrentJob()->JobSerialNo, parameter->PartParaCode, selection.HistoryJob};
}

GridKind OcxControlChart::Private::GridOfChart() const {
  switch (chart) {
    case ChartCode::kXmr: return GridKind::kReadingsWithMR;
    case ChartCode::kIndividuals:
    case ChartCode::kPreControl: return GridKind::kReadings;
    case ChartCode::kHistogram: return GridKind::kNone;
    // Whatever has no case of its own gets the sample grid, kPct and kNone included. Only the
    // histogram answers kNone, which ChooseChart takes as "leave the grid as it is".
    default: return GridKind::kSamples;
  }
}

bool OcxControlChart::Private::ChartOfReadings() const {
  const GridKind kind = GridOfChart();
  return kind == GridKind::kReadings || kind == GridKind::kReadingsWithMR;
}

AngleDisplay OcxControlChart::Private::Angle() const {
  switch (screen.chkAngle->checkState()) {
    case Qt::Checked: return AngleDisplay::kDegrees;
    case Qt::PartiallyChecked: return AngleDisplay::kNone;
    case Qt::Unchecked: break;
  }
  return AngleDisplay::kValue;
}

ChartCanvases OcxControlChart::Private::Canvases() {
  return {.fourth = &screen.chart->Canvas(), .fifth = &screen.histogram->Canvas()};
}

void OcxControlChart::Private::DrawChart() {
  if (CurrentParameter() == nullptr) return;
  // The old drawing is wiped only once a parameter is known to exist; without one, the canvas
  // keeps what it shows.
  screen.chart->Canvas().Clear();
  preparation.PopulateChartDetail(selection.ParameterCodes, Canvases());
  screen.chart->update();
}

// The statistics histogram beside the chart, as the last statistics refresh built it.
void OcxControlChart::Private::DrawHistogram() {
  ChartContext& context = preparation.Context();
  const ChartCode shown = context.CurrentChart;
  // The histogram borrows the context of the main chart for one drawing. The code on show has to
  // be put back afterwards, because Redraw reads CurrentChart to decide what goes on the main
  // canvas and would otherwise draw the histogram there.
  context.CurrentChart = ChartCode::kHistogram;
  preparation.Draw(ChartCode::kHistogram, kHistogramCanvas, screen.histogram->Canvas());
  context.CurrentChart = shown;
  screen.histogram->update();
  // Remembered so that RedrawHistogram repeats the drawing only while there is one; ClearHistogram
  // resets it.
  histogram_drawn = true;
}

void OcxControlChart::Private::ClearHistogram() {
  screen.histogram->Canvas().Clear();
  screen.histogram->update();
  histogram_drawn = false;
}

void OcxControlChart::Private::RedrawHistogram() {
  if (histogram_drawn) DrawHistogram();
}

void OcxControlChart::Private::Redraw() {
  if (CurrentParameter() == nullptr) return;
  // The chart is taken from the context, not from the member chart, and is drawn from what is
  // already prepared: unlike DrawChart, this does not populate the chart's detail again.
  const ChartCode shown = preparation.Context().CurrentChart;
  if (shown == ChartCode::kNone) return;
  preparation.Draw(shown, kChartCanvas, screen.chart->Canvas());
  screen.chart->update();
}

void OcxControlChart::Private::ChooseChart(const MenuEntry& entry) {
  Reporting("UpdateDefaultChart()", [&] {
    if (CurrentParameter() == nullptr) return;
    // The choice is kept in several places that must agree: this member, the saver's note for job
    // 0 and parameter 0, and the parameter's own CurrentChart. The context is built from the
    // records, so it comes after they are changed, and the recordset and the drawing come after
    // the context.
    chart = entry.chart;
    saver.SetShown(0, 0, chart);
    if (entry.windows_statistics) preparation.ChartFromMenu = true;
    if (entry.chart == ChartCode::kIndividuals) StateInHand(engine).job.FormType = "ControlChart";
    preparation.Jobs.front().Parameters.front().CurrentChart = chart;
    preparation.Context() = ChartContextOf(*CurrentJob(), *CurrentParameter());
    // A histogram yields kNone here, so the grid of the chart before it stays on the screen.
    if (GridOfChart() != GridKind::kNone) RebuildGrid(GridOfChart(), preparation.ParameterCounts());
    preparation.BuildRecordset(chart);
    screen.chart->Canvas().Clear();
    preparation.Draw(chart, kChartCanvas, screen.chart->Canvas());
    screen.chart->update();
    SetStatisticsCaption();
  });
  // Standing outside the reported block, this also runs when that block returned early for want of
  // a parameter.
  AwaitFirstReading();
}

void OcxControlChart::Private::AttributeChartChosen(const AttributeMenuEntry& entry) {
  Reporting(entry.procedure, [&] {
    const JobRecord* job = CurrentJob();
    const ParameterRecord* parameter = CurrentParameter();
    if (job == nullptr || parameter == nullptr) return;
    // Only the member changes: the saver and the parameter's CurrentChart, which ChooseChart also
    // sets, keep the chart they had.
    chart = entry.chart;
    // The code as the parameter's rows spell it, which the chart's tables are built with.
    const std::optional<AttributeChartLimits> limits = AttributeChartCommand(
        engine, *job, parameter->PartParaCode, entry.kind, false,
        {StateInHand(engine).upper_scale, preparation.Context(), reading_count, sample_size});
    // Without limits the earlier attribute_chart and number of decimals stay in force, and the
    // drawing below still takes place.
    if (limits) {
      attribute_chart = *limits;
      preparation.SetDecimalsShown(attribute_chart.precision);
    }
    AttributeChartOutput output(engine, *readout_label);
    DrawChartOnDevice(screen.chart->Canvas(), TextOf(entry.chart), output);
  });
}

}  // namespace spc
