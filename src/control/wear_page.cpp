/*
 * Draws the wear page by preparing the engine and handing DrawChartOnDevice an output object that
 * calls back into that engine. The instrument and its description are set before FillChartIndex
 * runs. The chart name and the zoom are written to the engine's own layout and stay there after
 * the page is drawn.
 */
#include "control/wear_page.h"

#include "engine/chart_engine_state.h"
#include "charttables/chart_output.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

// Only the wear trend draws anything; the tool tip, comb detail and mouse pointer members do
// nothing. The engine and the canvas are held by reference and must outlive the object.
class WearOutput : public ChartOutputTargets {
 public:
  WearOutput(clsGeneralWeb& engine, ChartCanvas& page, bool printing)
      : engine_(engine), page_(page), printing_(printing) {}

  void HideReadingToolTip() override {}
  bool NoReadingTaken() const override { return StateInHand(engine_).modes.NoReadingTaken; }
  void ShowCombDetail(ChartCanvas&) override {}
  // Printing ends also when the page fails.
  void PrintWearTrend() override {
    ChartLayout& layout = StateInHand(engine_).layout;
    layout.Chkprint = printing_;
    try {
      engine_.ShowWearHeader(page_);
      engine_.DrawWearTrend(page_);
      engine_.ShowWearDetail(page_);
    } catch (...) {
      // The flag lives in the engine's layout and outlasts this call. Without clearing it here, an
      // error while printing would leave later drawing marked as printing.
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

void DrawWearPage(clsGeneralWeb& engine, const QString& instrument, const QString& description,
                  ChartCanvas& canvas, bool printing) {
  engine.SetInstrument(instrument);
  engine.SetInstrumentDesc(description);
  engine.FillChartIndex();
  ChartLayout& layout = StateInHand(engine).layout;
  layout.CurrentChart = "WEAR";
  // A zoom of 0 or less is replaced by 1; a positive one set earlier is kept.
  if (layout.CanvasZoom <= 0) layout.CanvasZoom = 1;
  WearOutput output(engine, canvas, printing);
  DrawChartOnDevice(canvas, "WEAR", output);
}

}  // namespace spc
