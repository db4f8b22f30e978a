/*
 * Lays out the statistics of the combined view as text cells in two columns, then writes them and
 * rules lines between the sections. Rows are named by nominal heights in twips, which
 * CombinedPanel turns into positions for the current zoom, canvas height and text size. The
 * section functions only collect cells; nothing reaches the canvas until the panel is complete.
 * Cells are placed in pixels but rules in twips, and both go through the same stretch so that a
 * rule stays between its sections.
 */
#include "charts/histogram/combined_statistics_panel.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "engine/chart_numbers.h"
#include "charts/common/text_cells.h"
#include "charts/histogram/statistics_cells.h"

namespace spc {
namespace {

// The panel's rows by their height in twips at zoom 1.
constexpr double kFirstRow = 1200;
// The closest spacing of the rows below, used only to work out the stretch. The rows are written
// out as numbers in the section functions, so a change here does not move them.
constexpr double kRowPitch = 120;
constexpr double kFirstRule = 1680;
// Each rule lies between the last row of one section and the title of the next, as 2480 does
// between 2360 and 2640. Rows and rules have to be moved together.
constexpr double kOtherRules[] = {2480, 3400, 4080};

// Taller canvases move the rows down a little, by a pixel offset and the rules by a factor.
struct HeightBand {
  int offset;
  int factor;
};

// Upper bounds are inclusive: at zoom 1 a height of 6240 gives 520 and the first band, which moves
// rows and rules up instead of down.
HeightBand HeightBandOf(double height, double zoom) {
  if (zoom == 0) throw Error(ErrorNumber::kDivisionByZero);
  const double b = height / (12 * zoom);
  if (b <= 520) return {-10, -1};
  if (b <= 620) return {10, 1};
  if (b <= 820) return {30, 3};
  if (b <= 884) return {50, 5};
  return {70, 7};
}

// With 15 twips to the pixel and zoom 1 the row pitch is 8 pixels, so a text line of 12 pixels
// gives a stretch of 1.5. The stretch is never below 1, so small text does not pull rows together.
class CombinedPanel {
 public:
  // Where the rows would lie closer than a line of the panel's text, as on a small screen, the
  // rows below the first move apart until the lines no longer touch.
  CombinedPanel(const ChartEngineState& engine, const ChartCanvas& canvas, double line_pixels)
      : zoom_(engine.layout.CanvasZoom),
        rx_(PixelRatioOf(engine.layout.PixelRatioX)),
        ry_(PixelRatioOf(engine.layout.PixelRatioY)),
        band_(HeightBandOf(canvas.Height(), zoom_)),
        stretch_(std::max(1.0, line_pixels / (kRowPitch * zoom_ / ry_))) {
    const double w = canvas.Width();
    // Rounded to whole twips first, then to whole pixels: a width of 12000 at a ratio of 15 gives
    // 9000 twips and column 600.
    column_[0] = RoundToWhole(RoundToWhole(w / 10 * 7.5) / rx_);
    column_[1] = RoundToWhole(RoundToWhole(w / 10 * 8.7) / rx_);
  }

  // Columns count from 1, and only 1 and 2 exist; the index is not checked. Row 1200 at zoom 1,
  // ratio 15 and offset 10 lands on pixel 80 + 10 = 90.
  void Add(double row, int column, const QString& text, bool title = false) {
    cells_.push_back(
        {{column_[column - 1], RoundToWhole(Spread(row) * zoom_ / ry_ + band_.offset * zoom_)},
         text,
         title});
  }
  void Add(double row, int column, const std::optional<QString>& text) {
    if (text) Add(row, column, *text);
  }
  // The value has to be a QString: a bare string literal would convert to bool and pick the title
  // overload instead.
  void Add(double row, int column, const QString& label, const QString& value) {
    Add(row, column, LabelledValue(label, value));
  }

  // The height of a rule, in twips.
  double RuleY(double row, bool printed) const {
    const double at = Spread(row) * zoom_;
    // At zoom 1 and no stretch, the rule at 1680 goes to 1830 when printed, but to 1530 on a
    // screen whose factor is -1.
    return printed ? at + 150 : at + 150 * zoom_ * band_.factor;
  }

  const std::vector<TextCell>& cells() const { return cells_; }

 private:
  // The first row stays fixed and distances from it grow: with a stretch of 1.5, row 1320 moves to
  // 1380.
  double Spread(double row) const { return kFirstRow + (row - kFirstRow) * stretch_; }

  // Members are initialised in this order. The band and the stretch need the zoom and ratio above
  // them, and the band comes first so that a zoom of 0 throws before the stretch divides by it.
  double zoom_;
  double rx_;
  double ry_;
  HeightBand band_;
  double stretch_;
  int column_[2] = {};
  std::vector<TextCell> cells_;
};

void AddSpecification(CombinedPanel& panel, const HistogramSummary& s, int p) {
  const HistogramInputs& in = s.inputs;
  panel.Add(1200, 1, "LSL ", in.LSLvalue);
  panel.Add(1200, 2, "USL", in.OneSideInd == u"L" ? kNotApplicable : in.USLValue);
  panel.Add(1320, 1, "Abs Nom", ShortFixedValue(in.AbsNominalVal, p));
  panel.Add(1320, 2, "Nom Val", in.NominalText);
  panel.Add(1440, 1, "Xmax", GeneralText(s.XMax));
  panel.Add(1440, 2, "Xmin", GeneralText(s.XMin));
  panel.Add(1560, 1, "N", QString::number(s.NoOfReadings));
}

// The limits come from the engine but the averages and deviations from the summary, so both must
// describe the same readings.
void AddControlChart(CombinedPanel& panel, const ChartEngineState& engine,
                     const HistogramSummary& s, int p) {
  const HistogramInputs& in = s.inputs;
  panel.Add(1840, 1, "Control Chart", true);
  // The limits as drawn; one not stored yet is left blank, whatever the scale's ends.
  const ChartLimits& limits = engine.limits;
  panel.Add(2000, 1, "UCLx", FixedValue(limits.UCLXBar, p));
  panel.Add(2000, 2, "LCLx", FixedValue(limits.LCLXBar, p));
  panel.Add(2120, 1, "UCLr", FixedValue(limits.UCLs, p));
  panel.Add(2120, 2, "LCLr", FixedValue(limits.LCLs, p));
  panel.Add(2240, 1, "Xdbar", FixedValue(in.XDoubleBar, p));
  panel.Add(2240, 2, "RBar", FixedValue(in.RBarText, p));
  panel.Add(2360, 1, "S SQRT", ShortFixedValue(s.StdDeviation, p));
  panel.Add(2360, 2, "S Rbar/D2",
            in.PercentInsp == u"N" ? ShortFixedValue(in.StdDevRBarByD2, p) : kNotApplicable);
}

void AddNormality(CombinedPanel& panel, const HistogramSummary& s) {
  panel.Add(2640, 1, "Normality Test", true);
  panel.Add(2800, 1, "Result", s.NormalityResultText);
  panel.Add(2920, 1, "Skewness", GeneralText(s.Skewness));
  panel.Add(2920, 2, "Kurtosis", GeneralText(s.Kurtosis));
  const std::vector<QString> lines = NormalityTestLines(s, "99.90%");
  // Three lines fill 3040 to 3280; a fourth would take 3400, the nominal height of the next rule.
  for (std::size_t i = 0; i < lines.size(); ++i) panel.Add(3040 + 120.0 * i, 1, lines[i]);
}

void AddSigmaDistribution(CombinedPanel& panel, const HistogramSummary& s) {
  panel.Add(3560, 1, "Sigma Distribution", true);
  const struct {
    double row;
    const char* caption;
    double above;
    double below;
  } bands[] = {{3720, "3Sigma%", s.SigmaPercentPlus3, s.SigmaPercentMinus3},
               {3840, "2 Sigma%", s.SigmaPercentPlus2, s.SigmaPercentMinus2},
               {3960, "1Sigma%", s.SigmaPercentPlus1, s.SigmaPercentMinus1}};
  for (const auto& band : bands) {
    panel.Add(band.row, 1, QString("+") + band.caption, ShortFixedValue(band.above, 2));
    panel.Add(band.row, 2, QString("-") + band.caption, ShortFixedValue(band.below, 2));
  }
}

void AddCapability(CombinedPanel& panel, const HistogramSummary& s, int p, bool show_dpm) {
  // The last rows move down to make room for the defects per million.
  const double performance_row = show_dpm ? 4760 : 4640;
  // With the defects shown, rows 4640 and 4880 are left free for them, and performance, tolerance
  // and lambda take 4760, 5000 and 5120.
  const double tolerance_row = show_dpm ? 5000 : 4760;
  const double lambda_row = show_dpm ? 5120 : 4880;
  panel.Add(4280, 1, "Capability Analysis", true);
  if (!s.CapabilityMethodText.isEmpty()) panel.Add(4400, 1, s.CapabilityMethodText);
  panel.Add(4520, 1, CapabilityCell(CapabilityIndex::kCp, s, p));
  panel.Add(4520, 2, CapabilityCell(CapabilityIndex::kCpk, s, p));
  panel.Add(performance_row, 1, CapabilityCell(CapabilityIndex::kPp, s, p));
  panel.Add(performance_row, 2, CapabilityCell(CapabilityIndex::kPpk, s, p));
  if (s.CapabilityMethod == u"B" && s.CapabilityIndexCount == 4) {
    panel.Add(lambda_row, 1, LabelledValue("Lamda :", ShortFixedValue(s.OptimizedLamda, p), true));
  }
  if (show_dpm) {
    panel.Add(4640, 1, "DPM RBar/D2", GeneralText(s.DefectsPerMillionRBar));
    panel.Add(4880, 1, "DPM SQRT", GeneralText(s.DefectsPerMillion));
  }
  panel.Add(tolerance_row, 1, "Xout of Tol", GeneralText(s.OutOfToleranceCount));
  // Without readings the percentage is left out, as it would divide by 0; 6 out of 120 give 5.
  if (s.NoOfReadings > 0) {
    panel.Add(tolerance_row, 2,
              LabelledValue(
                  "Defect%: ", DecToString(s.OutOfToleranceCount * 100 / s.NoOfReadings, 2), true));
  }
}

// On paper the rows keep no screen offset, so every rule takes the printed form there.
void DrawRules(ChartCanvas& canvas, const CombinedPanel& panel, const ChartLayout& layout) {
  const bool any_output = layout.Chkprint || layout.GeneratePDF || layout.PrintMenu ||
                          layout.SendGeneratedPDF || layout.DirectPDFSend;
  // Narrower than any_output: with GeneratePDF or PrintMenu alone, the first rule keeps the screen
  // form while the other three take the printed one.
  const bool first_printed = layout.Chkprint || (layout.GeneratePDF && layout.PrintMenu) ||
                             layout.SendGeneratedPDF || layout.DirectPDFSend;
  const double left = canvas.Width() / 10 * 7.4;
  const double right = canvas.Width() - 100 * layout.CanvasZoom;
  const auto rule = [&](double row, bool printed) {
    const double y = panel.RuleY(row, printed);
    canvas.Line({left, y}, {right, y}, colours::kBlack);
  };
  rule(kFirstRule, first_printed);
  for (const double row : kOtherRules) rule(row, any_output);
}

}  // namespace

void ShowCombDetail(ChartEngineState& engine, ChartCanvas& canvas,
                    const HistogramSummary& summary) {
  const ChartLayout& layout = engine.layout;
  const int p = summary.inputs.PrecisionInd;
  const FontVariables text{.height_factor = 6.0, .width_factor = 2.6, .weight = 400};
  const FontVariables title{.height_factor = 6.0, .width_factor = 3.0, .weight = 700};
  const TextRequest request{.zoom = layout.CanvasZoom,
                            .printing = layout.Chkprint,
                            .combine_print = engine.auxiliary.CombinePrint};
  // Measured with the same font and request that later write the cells, so the stretch suits the
  // text as drawn.
  CombinedPanel panel(engine, canvas, LinePixels(canvas, text, request));
  AddSpecification(panel, summary, p);
  AddControlChart(panel, engine, summary, p);
  AddNormality(panel, summary);
  AddSigmaDistribution(panel, summary);
  AddCapability(panel, summary, p, layout.DisplayDPM);
  // The engine keeps the regular font after the call, not the title font.
  engine.auxiliary.font = text;
  WriteTextCells(canvas, panel.cells(), {text, title}, request);
  DrawRules(canvas, panel, layout);
}

}  // namespace spc
