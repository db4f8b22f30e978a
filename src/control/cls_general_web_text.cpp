/*
 * Writes text on a chart canvas in a set of styles. VariableForFont stores the font variables in
 * the engine state, and every writing method passes them on, so it must be called before the texts
 * that should use them. All the writing goes through WriteAtPixel, which turns pixels into the
 * canvas's units; the methods differ in style and in where the zoom comes from.
 */
#include "controlchart/cls_general_web.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/chart_text.h"

namespace spc {
namespace {

void WriteAtPixel(ChartCanvas& canvas, int x, int y, const QString& text, TextStyle style,
                  const FontVariables& variables, const TextRequest& request) {
  Reporting("", [&] {
    // Positions come in pixels but the text is placed in twips. With 15 twips to the pixel both
    // ways, pixel (100, 20) becomes (1500, 300).
    const QPointF at(x * canvas.TwipsPerPixelX(), y * canvas.TwipsPerPixelY());
    WriteChartText(canvas, at, text, style, variables, request);
  });
}

// The fixed styles take their size from the canvas zoom.
TextRequest AtCanvasZoom(const ChartEngineState& state, bool printing) {
  return {.zoom = state.layout.CanvasZoom, .printing = printing};
}

}  // namespace

void clsGeneralWeb::VariableForFont(double height_factor, double width_factor, double escapement,
                                    double orientation, double weight, int alignment,
                                    bool angle_text, bool plain_text) {
  // Replaces the whole record, so nothing of an earlier call remains, and the values hold for all
  // texts until the next call.
  state_->font = {.height_factor = height_factor,
                  .width_factor = width_factor,
                  .escapement = escapement,
                  .orientation = orientation,
                  .weight = weight,
                  .alignment = alignment,
                  .angle_text = angle_text,
                  .plain_text = plain_text};
}

// The one writer that lets the caller choose weight and size mode; the others leave both at the
// defaults of TextRequest. This weight travels in the request, apart from the weight in the font
// variables.
void clsGeneralWeb::FontForOnOffLine(ChartCanvas& canvas, int x, int y, const QString& text,
                                     double zoom, bool printing, int weight, int size_mode) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kChart, state_->font,
               {.zoom = zoom, .printing = printing, .weight = weight, .size_mode = size_mode});
}

void clsGeneralWeb::FontRight(ChartCanvas& canvas, int x, int y, const QString& text,
                              bool printing) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kRight, state_->font,
               AtCanvasZoom(*state_, printing));
}

void clsGeneralWeb::BFontRight(ChartCanvas& canvas, int x, int y, const QString& text,
                               bool printing) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kBoldRight, state_->font,
               AtCanvasZoom(*state_, printing));
}

// Takes its zoom from the caller, unlike VertFont, which writes downwards at the canvas zoom.
void clsGeneralWeb::VerticalFont(ChartCanvas& canvas, int x, int y, const QString& text,
                                 bool printing, double zoom) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kUpwards, state_->font,
               {.zoom = zoom, .printing = printing});
}

void clsGeneralWeb::VertFont(ChartCanvas& canvas, int x, int y, const QString& text,
                             bool printing) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kDownwards, state_->font,
               AtCanvasZoom(*state_, printing));
}

void clsGeneralWeb::FontTiny(ChartCanvas& canvas, int x, int y, const QString& text,
                             bool printing) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kSmall, state_->font,
               AtCanvasZoom(*state_, printing));
}

void clsGeneralWeb::Fonts(ChartCanvas& canvas, int x, int y, const QString& text, bool printing) {
  WriteAtPixel(canvas, x, y, text, TextStyle::kLarge, state_->font,
               AtCanvasZoom(*state_, printing));
}

}  // namespace spc
