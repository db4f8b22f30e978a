// The wear page of an instrument, on the printer or as a picture.
#include <QPrinter>

#include "platform/canvas/painter_canvas.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_output.h"
#include "control/control_private.h"
#include "control/page_image.h"

namespace spc {
namespace {

class WearOutput : public ChartOutputTargets {
 public:
  WearOutput(clsGeneralWeb& engine, ChartCanvas& page, bool printing)
      : engine_(engine), page_(page), printing_(printing) {}

  void HideReadingToolTip() override {}
  bool NoReadingTaken() const override { return engine_.State().modes.NoReadingTaken; }
  void ShowCombDetail(ChartCanvas&) override {}
  // Printing ends also when the page fails.
  void PrintWearTrend() override {
    ChartLayout& layout = engine_.State().layout;
    layout.Chkprint = printing_;
    try {
      engine_.ShowWearHeader(page_);
      engine_.DrawWearTrend(page_);
      engine_.ShowWearDetail(page_);
    } catch (...) {
      layout.Chkprint = false;
      throw;
    }
    layout.Chkprint = false;
  }
  void RestoreMousePointer() override {}

 private:
  clsGeneralWeb& engine_;
  ChartCanvas& page_;
  bool printing_;
};

}  // namespace

void OcxControlChart::Private::WearPage(const QString& instrument, const QString& description,
                                        ChartCanvas& canvas, bool printing) {
  engine.SetInstrument(instrument);
  engine.SetInstrumentDesc(description);
  engine.FillChartIndex();
  ChartLayout& layout = engine.State().layout;
  layout.CurrentChart = "WEAR";
  if (layout.CanvasZoom <= 0) layout.CanvasZoom = 1;
  WearOutput output(engine, canvas, printing);
  DrawChartOnDevice(canvas, "WEAR", output);
}

void OcxControlChart::PrintWearTrend(const QString& instrument, const QString& description,
                                     QPrinter& printer) {
  PainterCanvas canvas(printer);
  d_->WearPage(instrument, description, canvas, true);
  canvas.Finish();
}

QImage OcxControlChart::WearTrendImage(const QString& instrument, const QString& description,
                                       QSize size) {
  return PageImage(d_->engine.State(), size, [&](ChartCanvas& canvas) {
    d_->WearPage(instrument, description, canvas, false);
  });
}

}  // namespace spc
