/*
 * Lays out the figures of a finished histogram summary as text cells on a fixed grid and draws
 * them in one go. ShowDetailHistWeb computes the grid from the canvas size and pixel ratios, lets
 * four helpers each add their block of cells to a shared PanelCells, and then writes the collected
 * list with the engine's zoom and print settings. Nothing is calculated anew except the percentage
 * of readings out of tolerance. The helpers address cells by fixed row and column, so moving one
 * means checking the others for a clash.
 */
#include "charttables/histogram_statistics_panel.h"

#include <vector>

#include "platform/number_text.h"
#include "platform/rounding.h"
#include "engine/chart_numbers.h"
#include "charts/common/text_cells.h"
#include "charts/histogram/statistics_cells.h"

namespace spc {
namespace {

constexpr int kColumns = 6;
constexpr int kRows = 7;
constexpr double kRowStep = 0.03;    // Of the panel's top, from row to row.
constexpr double kBarAbove = 0.98;   // The bar over the mean's "X".
constexpr double kColumnStep = 0.8;  // Of a fifth of the width.

// From three quarters of the height down, in the canvas's pixels.
struct Grid {
  int x[kColumns] = {};
  int y[kRows] = {};
  int bar_y = 0;

  // Rows count from 1 and columns from 0, so row 1 reads y[0]. Valid rows are 1 to 7 and valid
  // columns 0 to 5; nothing checks them.
  QPoint At(int row, int column) const { return {x[column], y[row - 1]}; }
};

// Sizes are worked out in canvas units and divided by the pixel ratios at the end. For a canvas of
// 4000 by 2800 at ratios of 1, the margin is 200 and the columns start at 100, 740, 1380 and so on
// in steps of 640. The row unit is 400, so the first row lies at 2100, the next at 2163 and the
// bar at 2058.
Grid GridOf(const ChartCanvas& canvas, double rx, double ry) {
  const double w = canvas.Width();
  const int margin = RoundToWhole(RoundToWhole(w) / 20.0);
  const int row_unit = RoundToWhole(canvas.Height() / kRows);
  const int top = RoundToWhole(row_unit * 5.25);
  const int half_margin = RoundToWhole(w / 40);
  const int half_margin_pixels = RoundToWhole(w / 40 / rx);
  Grid grid;
  grid.x[0] = RoundToWhole((margin - half_margin) / rx);
  for (int k = 1; k < kColumns; ++k) {
    const int anchor = RoundToWhole(w * kColumnStep * k / 5 / rx + margin / rx);
    grid.x[k] = anchor - half_margin_pixels;
  }
  for (int r = 0; r < kRows; ++r) grid.y[r] = RoundToWhole(top * (1 + kRowStep * r) / ry);
  grid.bar_y = RoundToWhole(top * kBarAbove / ry);
  return grid;
}

// Collects positioned texts in the order they are added and formats numbers with the summary's
// decimals. It keeps a reference to the grid, which must therefore outlive it.
class PanelCells {
 public:
  PanelCells(const Grid& grid, const HistogramSummary& summary)
      : grid_(grid), decimals_(summary.inputs.PrecisionInd) {}

  void Add(int row, int column, const QString& text) {
    cells_.push_back({grid_.At(row, column), text});
  }
  // An absent text adds no cell, so its place on the grid stays blank.
  void Add(int row, int column, const std::optional<QString>& text) {
    if (text) Add(row, column, *text);
  }
  void Add(int row, int column, const QString& label, const QString& value) {
    Add(row, column, LabelledValue(label, value));
  }
  QString Fixed(double value) const { return FixedValue(value, decimals_); }
  QString Fixed(const QString& text) const { return FixedValue(text, decimals_); }
  QString Fixed(std::optional<double> value) const { return FixedValue(value, decimals_); }
  QString Shortened(double value) const { return ShortFixedValue(value, decimals_); }
  // Shares the column's x with the row 1 cell, so the underscore lands just above the start of the
  // "X" label and reads as X-bar.
  void Bar(int column) { cells_.push_back({{grid_.x[column], grid_.bar_y}, "_"}); }

  const std::vector<TextCell>& cells() const { return cells_; }

 private:
  const Grid& grid_;
  int decimals_;
  std::vector<TextCell> cells_;
};

void AddLimitsAndSpread(PanelCells& cells, const HistogramSummary& s, bool show_dpm) {
  const HistogramInputs& in = s.inputs;
  cells.Add(1, 0, "LSL ", cells.Fixed(in.LSLvalue));
  cells.Bar(1);
  cells.Add(1, 1, "X", cells.Fixed(s.Mean));
  cells.Add(1, 2, "LCLx", cells.Fixed(in.XBarLCL));
  // A parameter with a lower limit only has no upper limit to show, whatever text is stored for
  // it.
  cells.Add(2, 0, "USL", in.OneSideInd == u"L" ? kNotApplicable : cells.Fixed(in.USLValue));
  cells.Add(2, 1, "Xmin", cells.Fixed(s.XMin));
  cells.Add(2, 2, "UCLx", cells.Fixed(in.XBarUCL));
  cells.Add(3, 0, "Nom Val", cells.Fixed(in.NominalText));
  cells.Add(3, 1, "Xmax", cells.Fixed(s.XMax));
  cells.Add(3, 2, "S SQRT", cells.Fixed(s.StdDeviation));
  if (show_dpm) {
    cells.Add(3, 4, "DPM RBar/D2", GeneralText(s.DefectsPerMillionRBar));
    cells.Add(3, 5, "DPM SQRT", GeneralText(s.DefectsPerMillion));
  }
  cells.Add(4, 0, "Abs Nom", cells.Fixed(in.AbsNominalVal));
  // The deviation from ranges is shown only where the inspection indicator is "N"; otherwise the
  // label stays and the value reads as not applicable.
  cells.Add(4, 2, "S Rbar/D2",
            in.PercentInsp == u"N" ? cells.Shortened(in.StdDevRBarByD2) : kNotApplicable);
  cells.Add(5, 0, "N", QString::number(s.NoOfReadings));
}

void AddSigmaBands(PanelCells& cells, const HistogramSummary& s) {
  const struct {
    int row;
    const char* label;
    double share;
  } bands[] = {{1, "-3Sigma%", s.SigmaPercentMinus3}, {2, "-2 Sigma%", s.SigmaPercentMinus2},
               {3, "-1Sigma%", s.SigmaPercentMinus1}, {4, "+1Sigma%", s.SigmaPercentPlus1},
               {5, "+2 Sigma%", s.SigmaPercentPlus2}, {6, "+3Sigma%", s.SigmaPercentPlus3}};
  // The shares are percentages and keep two decimals, independent of the parameter's precision.
  for (const auto& band : bands) cells.Add(band.row, 3, band.label, FormatNumber(band.share, 2));
}

void AddCapability(PanelCells& cells, const HistogramSummary& s) {
  const int decimals = s.inputs.PrecisionInd;
  cells.Add(1, 4, CapabilityCell(CapabilityIndex::kCp, s, decimals));
  cells.Add(1, 5, CapabilityCell(CapabilityIndex::kPp, s, decimals));
  cells.Add(2, 4, CapabilityCell(CapabilityIndex::kCpk, s, decimals));
  cells.Add(2, 5, CapabilityCell(CapabilityIndex::kPpk, s, decimals));
  cells.Add(4, 4, "Skewness", cells.Fixed(s.Skewness));
  cells.Add(4, 5, "Kurtosis", cells.Fixed(s.Kurtosis));
  cells.Add(5, 4, "Xout of Tol", GeneralText(s.OutOfToleranceCount));
  // Without readings the cell is dropped, which also avoids a division by zero. With 6 of 120
  // readings out of tolerance it shows 5 percent.
  if (s.NoOfReadings > 0) {
    cells.Add(5, 5, "Defect %", DecToString(s.OutOfToleranceCount * 100 / s.NoOfReadings, 2));
  }
  // Method "B" is also set when the transformation fails. The count of four is what marks a
  // completed run, and only that has a lambda to show.
  if (s.CapabilityMethod == u"B" && s.CapabilityIndexCount == 4) {
    cells.Add(6, 4, LabelledValue("Lamda :", cells.Shortened(s.OptimizedLamda), true));
  }
}

void AddVerdict(PanelCells& cells, const HistogramSummary& s) {
  const std::vector<QString> lines = NormalityTestLines(s, "99.9%");
  // The test lines run across row 6 from column 0, one to a column. The lambda sits in column 4 of
  // the same row.
  for (std::size_t i = 0; i < lines.size(); ++i) cells.Add(6, static_cast<int>(i), lines[i]);
  cells.Add(7, 0, "Result", s.NormalityResultText);
  if (!s.CapabilityMethodText.isEmpty()) {
    cells.Add(7, 4, LabelledValue("Note : ", s.CapabilityMethodText, true));
  }
}

}  // namespace

void ShowDetailHistWeb(ChartEngineState& engine, ChartCanvas& canvas,
                       const HistogramSummary& summary) {
  const ChartLayout& layout = engine.layout;
  // The ratios are converted before anything else happens, so a bad one throws while the canvas
  // and the engine's font are still untouched.
  const Grid grid =
      GridOf(canvas, PixelRatioOf(layout.PixelRatioX), PixelRatioOf(layout.PixelRatioY));
  PanelCells cells(grid, summary);
  AddLimitsAndSpread(cells, summary, layout.DisplayDPM);
  AddSigmaBands(cells, summary);
  AddCapability(cells, summary);
  AddVerdict(cells, summary);
  FontVariables font{.height_factor = 8, .width_factor = 4, .weight = 400};
  // The font is also left in the engine's shared state, where it stays after the panel is drawn.
  engine.auxiliary.font = font;
  WriteTextCells(canvas, cells.cells(), {font, font},
                 {.zoom = layout.CanvasZoom,
                  .printing = layout.Chkprint,
                  .combine_print = engine.auxiliary.CombinePrint});
}

}  // namespace spc
