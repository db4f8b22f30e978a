/*
 * Draws one step's wear trend: a plot in the second quarter of the page's height, its limits and
 * scale, the joined estimates with their markers, and a row of dates and a row of values below.
 * WearPage holds the geometry: Draw fixes q_ first, Scale then sets step_, Limits sets up the
 * engine's upper scale, and Rows needs both to place markers and hover boxes. Rows leaves bottom_
 * for the vertical rule that Draw adds last. Text and Extent build their fonts from the same
 * request, so that the room measured matches the text written.
 */
#include "charts/wear/draw_wear_trend.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

#include "platform/canvas/chart_face.h"
#include "platform/date_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "engine/chart_numbers.h"
#include "engine/chart_text.h"
#include "charts/wear/wear_panels.h"
#include "charts/wear/wear_texts.h"

namespace spc {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kGreen;

constexpr int kValueRowText = 3856;
constexpr int kDateRowText = 2092;
// Between texts that would touch.
constexpr double kGapTwips = 30;

// Made for a single drawing and holding references only, so the engine, canvas and trend must
// outlast it. The last three members carry results from one step of Draw to the next, so those
// steps cannot be reordered freely.
class WearPage {
 public:
  WearPage(ChartEngineState& engine, ChartCanvas& canvas, const WearTrend& trend)
      : engine_(engine), canvas_(canvas), trend_(trend) {}

  void Draw();

 private:
  double W() const { return canvas_.Width(); }
  void Text(QPointF at, const QString& text, TextStyle style);
  TextRequest Request() const;
  // Of `text` as `style` sets it, in twips: its advance along its line, and the line's height.
  QSizeF Extent(const QString& text, TextStyle style) const;
  // A row's caption at `wanted`, or further left where it would reach the first column.
  double RowCaptionX(double wanted, const QString& caption) const;
  // A wear value in the number format, and a limit or scale value as the chart writes it.
  QString Number(double value) const;
  QString LimitNumber(double value) const;
  void FrameLine(QPointF from, QPointF to) { canvas_.Box(from, to, kBlack); }
  void TakeFillStyle();
  void Scale();
  void Limits();
  void Rows();
  // A row's date and wear value, read downwards from under the chart; where each ends.
  std::pair<double, double> RowLabels(std::size_t row);
  // The rule between the rows' dates and their values, under the longest date.
  void RuleBetween(double dates_end);
  // The rules above the rows' page and under their values, clear of the header and the values.
  void RulesAround(double values_end);
  // A sixth of a line, between a text and a rule.
  double Space() const { return Extent("0", TextStyle::kDownwards).height() / 6; }
  void Markers(std::size_t row, double x);
  void Hover(std::size_t row, double x, bool moved);
  double X(std::size_t row) const;

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const WearTrend& trend_;
  // A quarter of the page's height in whole twips. The plot spans q_ to 2 * q_.
  double q_ = 0;
  // A sixth of the span between the limits, in wear units. It caps how far beyond a limit a marker
  // is drawn.
  double step_ = 0;
  double bottom_ = 0;  // Of the rows under the chart.
};

void WearPage::Text(QPointF at, const QString& text, TextStyle style) {
  WriteChartText(canvas_, at, text, style, engine_.auxiliary.font, Request());
}

TextRequest WearPage::Request() const {
  return {.zoom = engine_.layout.CanvasZoom, .printing = engine_.layout.Chkprint};
}

// The face is made for the vertical resolution, so width and height are both turned into twips by
// that one factor: at 15 twips per pixel an advance of 40 pixels gives 600. For texts set upwards
// or downwards this width is a length down the page.
QSizeF WearPage::Extent(const QString& text, TextStyle style) const {
  const CanvasFont font = ChartFont(style, engine_.auxiliary.font, text, Request(), canvas_);
  const QFontMetricsF metrics(ChartFace(font, canvas_.TwipsPerPixelY()));
  return QSizeF(metrics.horizontalAdvance(text), metrics.height()) * canvas_.TwipsPerPixelY();
}

// With W() at 10200, a line height of 200 and a caption 500 wide, the first column's texts reach
// left to 1000 - 200 - 30 = 770, so the caption may start no further right than 270, even if 510
// was wanted.
double WearPage::RowCaptionX(double wanted, const QString& caption) const {
  // The first column's texts read downwards, their lines left of where they start.
  const double first_column =
      W() / 10.2 - Extent(caption, TextStyle::kDownwards).height() - kGapTwips;
  return std::min(wanted, first_column - Extent(caption, TextStyle::kChart).width());
}

QString WearPage::Number(double value) const {
  const int decimals = engine_.limits.PrecisionChart;
  return FormatNumber(RoundTo(value, decimals), decimals);
}

QString WearPage::LimitNumber(double value) const {
  return DecToFixed(value, engine_.limits.PrecisionChart);
}

// A setting that does not read as a whole number is replaced by 0 in the layout, in the saved
// settings and on the canvas, so the next drawing finds a number there.
void WearPage::TakeFillStyle() {
  bool number = false;
  const int style = FindSetting("GraphFillStyle").value_or("").toInt(&number);
  if (!number) {
    engine_.layout.GraphFillStyle = 0;
    SaveSetting("GraphFillStyle", "0");
  }
  canvas_.SetFill(static_cast<FillStyle>(number ? style : 0));
}

void WearPage::Scale() {
  const double usl = trend_.CalStepUSL;
  const double lsl = trend_.CalStepLSL;
  step_ = (usl - lsl) / 6;
  // The two limits are written only at the end of Draw, but they stand in the same column as the
  // scale values, so their bold widths count here too.
  double widest = std::max(Extent(LimitNumber(usl), TextStyle::kBoldRight).width(),
                           Extent(LimitNumber(lsl), TextStyle::kBoldRight).width());
  for (int k = 1; k <= 5; ++k) {
    // Six steps lie between the limits and five values are written. For limits 10 and 4 these are
    // 9, 8, 7, 6 and 5, each an eighth of q_ below the one before; k = 3 is the middle of the
    // plot.
    const QString value = LimitNumber(usl - (usl - lsl) * k / 6);
    widest = std::max(widest, Extent(value, TextStyle::kRight).width());
    Text({W() / 10.15, q_ + (k + 1) * q_ / 8 - q_ / 20}, value, TextStyle::kRight);
  }
  // Read upwards, the caption's line stands right of where it starts: left of the widest value.
  const QString caption = GetResString(wear_texts::kWear);
  // At W() = 10150, a widest value of 400 and a line height of 200, this gives 1000 - 400 - 200 -
  // 30 = 370, which then wins over the screen's usual W() / 16.
  const double clear =
      W() / 10.15 - widest - Extent(caption, TextStyle::kUpwards).height() - kGapTwips;
  const bool printing = engine_.layout.Chkprint;
  Text({std::min(printing ? W() / 30 : W() / 16, clear), q_ + 4 * q_ / 8 - q_ / 20}, caption,
       TextStyle::kUpwards);
}

void WearPage::Limits() {
  const bool printing = engine_.layout.Chkprint;
  const QString values = GetResString(kValueRowText);
  Text({RowCaptionX((printing ? 0.06 : 0.05) * W(), values), q_ + q_ / 8 + q_ / 0.815}, values,
       TextStyle::kChart);
  FrameLine({W() / 10, q_ + q_ / 8}, {9 * W() / 10, q_ + q_ / 8});
  Text({0.91 * W(), q_ + q_ / 8 - q_ / 32}, GetResString(wear_texts::kUpperLimit),
       TextStyle::kChart);
  FrameLine({W() / 10, q_ + 7 * q_ / 8}, {9 * W() / 10, q_ + 7 * q_ / 8});
  Text({0.91 * W(), q_ + 7 * q_ / 8 - q_ / 32}, GetResString(wear_texts::kLowerLimit),
       TextStyle::kChart);
  // ScreenY works from these values, so they must be set before Rows runs. With q_ = 2000 the
  // upper limit lies at 2250 and the lower at 3750, the same heights as the two limit lines above.
  clsChart& scale = engine_.upper_scale;
  scale.Setucl(trend_.CalStepUSL);
  scale.Setlcl(trend_.CalStepLSL);
  scale.SetUCLxScreenPosition(RoundToWhole(q_ + q_ / 8));
  scale.SetLCLxScreenPosition(RoundToWhole(q_ + 7 * q_ / 8));
  scale.SetXStart(RoundToWhole(W() / 10));
  scale.SetXEnd(RoundToWhole(W() / 10 * 9));
}

// The width is shared among the rows, not the gaps between them, so the last row ends one slot
// short of the right edge: four rows stand at 0.1, 0.3, 0.5 and 0.7 of W(). Needs at least one
// row, since it divides by their number.
double WearPage::X(std::size_t row) const {
  return W() / 10 +
         (8 * W() / 10 / static_cast<double>(trend_.rows.size())) * static_cast<double>(row);
}

void WearPage::Markers(std::size_t row, double x) {
  const WearRow& wear = trend_.rows[row];
  const double radius = 40 * engine_.layout.CanvasZoom;
  canvas_.SetFill(FillStyle::kSolid);
  canvas_.SetFillColour(kGreen);
  // Only the wear value is moved when it lies beyond a limit; the estimate below is drawn where it
  // falls, so it stays on the joined line.
  canvas_.Circle({x, engine_.upper_scale.ScreenY(
                         WearDisplayValue(wear.wear, trend_.CalStepLSL, trend_.CalStepUSL, step_))},
                 radius, kGreen);
  canvas_.SetFillColour(kBlue);
  canvas_.Circle({x, engine_.upper_scale.ScreenY(wear.estimate)}, radius, kBlue);
}

// Before the walk a row's wear value is taken as it is; the walk moves it as its marker.
void WearPage::Hover(std::size_t row, double x, bool moved) {
  HoverSlot* slot = engine_.upper_hover.Slot(engine_.layout.ChartIndex);
  if (slot == nullptr) return;
  const WearRow& wear = trend_.rows[row];
  HoverPoint& point = slot->at(row);
  const double shown =
      moved ? WearDisplayValue(wear.wear, trend_.CalStepLSL, trend_.CalStepUSL, step_) : wear.wear;
  point.box = HoverBox::Around(x, engine_.upper_scale.ScreenY(shown));
  point.box2 = HoverBox::Around(x, engine_.upper_scale.ScreenY(wear.estimate));
  // The boxes are already set at this point, so with either customer setting the points keep their
  // places and only the label texts are left as they were.
  if (Globals().CustomerLogFolder || Globals().CustomerChartVariant) return;
  // The label gives the measured value even where the marker was moved, so the reader still sees
  // how far beyond the limit it lies.
  point.label = GetResString(wear_texts::kWear) + " : " + Number(wear.wear) + "\r\n";
  const QString estimate = row == 0 ? GetResString(wear_texts::kEstimate) : "Estimate Wear Value";
  point.label2 = estimate + " : " + Number(wear.estimate) + "\r\n";
}

void WearPage::Rows() {
  const std::size_t count = trend_.rows.size();
  // The slot is cleared before the test for no rows, so that an empty trend does not keep the
  // points of an earlier drawing.
  if (engine_.layout.ChartIndex >= 0 && engine_.layout.ChartIndex < HoverTable::kSlots) {
    engine_.upper_hover.Reset(engine_.layout.ChartIndex, static_cast<int>(count) + 1);
  }
  if (count == 0) {
    RuleBetween(0);
    return;
  }
  double dates_end = 0;
  double values_end = 0;
  for (std::size_t row = 0; row < count; ++row) {
    const double x = X(row);
    const auto [date_end, value_end] = RowLabels(row);
    dates_end = std::max(dates_end, date_end);
    values_end = std::max(values_end, value_end);
    if (row == 0) {
      Hover(0, x, false);
      continue;
    }
    const WearRow& previous = trend_.rows[row - 1];
    canvas_.Line({X(row - 1), engine_.upper_scale.ScreenY(previous.estimate)},
                 {x, engine_.upper_scale.ScreenY(trend_.rows[row].estimate)}, kBlack);
    // Row 0 gets its markers only after the first join is drawn, so that line does not cross them,
    // and its hover box is then set again at the moved place. A trend of one row has no join and
    // ends with its labels and the unmoved box.
    if (row == 1) {
      Markers(0, X(0));
      Hover(0, X(0), true);
    }
    Markers(row, x);
    Hover(row, x, true);
  }
  const bool printing = engine_.layout.Chkprint;
  const QString dates = GetResString(kDateRowText);
  Text({RowCaptionX((printing ? 0.05 : 0.06) * W(), dates), q_ + q_ / 8 + q_ / 0.99}, dates,
       TextStyle::kChart);
  RuleBetween(dates_end);
  RulesAround(values_end);
}

// The texts run down the page, so their widths are added to y. The first row starts from W() /
// 10.2, slightly left of the plot's edge, which is the place RowCaptionX keeps clear.
std::pair<double, double> WearPage::RowLabels(std::size_t row) {
  const double label_x =
      (row == 0 ? W() / 10.2 : X(row)) + engine_.layout.CanvasZoom * canvas_.TwipsPerPixelX();
  const QString date = FormatDate(trend_.rows[row].date, u"dd/mm/yyyy");
  Text({label_x, 2.015 * q_}, date, TextStyle::kDownwards);
  // The wear value starts a third of a line under its date.
  const QSizeF extent = Extent(date, TextStyle::kDownwards);
  const double date_end = 2.015 * q_ + extent.width();
  const double value_y = std::max(2.275 * q_, date_end + extent.height() / 3);
  const QString value = Number(trend_.rows[row].wear);
  Text({label_x, value_y}, value, TextStyle::kDownwards);
  return {date_end, value_y + Extent(value, TextStyle::kDownwards).width()};
}

void WearPage::RuleBetween(double dates_end) {
  // Normally 2.25 * q_, just above the values at 2.275 * q_. When the longest date pushes its
  // value down, the rule goes a sixth of a line below that date, halfway through the third of a
  // line left between them.
  const double between = std::max(q_ + 10 * q_ / 8, dates_end + Space());
  FrameLine({W() / 10, between}, {9 * W() / 10, between});
}

void WearPage::RulesAround(double values_end) {
  // Kept in bottom_ because the vertical rule in Draw must reach the same height. Without rows
  // this is not called, bottom_ stays 0, and Draw falls back to 2.59 * q_.
  bottom_ = std::max(2.59 * q_, values_end + Space());
  // The header grows with the zoom but not with the page: at zoom 1 it ends at 1127 twips, so a q_
  // of 1750, which would put the rule at 1000, gives way to it.
  const double top = std::max(q_ / 1.75, WearHeaderBottom(engine_));
  FrameLine({W() / 20, top}, {W() / 1.09, top});
  FrameLine({W() / 20, bottom_}, {W() / 1.09, bottom_});
}

void WearPage::Draw() {
  q_ = RoundToWhole(canvas_.Height() / 4);
  // The canvas keeps its pen between calls, so the width is put back once the two thick lines are
  // drawn.
  const double width = canvas_.DrawWidth();
  canvas_.SetDrawWidth(1.5 * engine_.layout.CanvasZoom);
  canvas_.Line({W() / 12, q_}, {11 * W() / 12, q_});
  canvas_.Line({W() / 12, 2 * q_}, {11 * W() / 12, 2 * q_});
  canvas_.SetDrawWidth(width);
  TakeFillStyle();
  canvas_.SetDrawStyle(PenStyle::kDashDot);
  Scale();
  Limits();
  Rows();
  Text({W() / 10.15, q_ + q_ / 12}, LimitNumber(trend_.CalStepUSL), TextStyle::kBoldRight);
  Text({W() / 10.15, q_ + 7 * q_ / 8 - q_ / 20}, LimitNumber(trend_.CalStepLSL),
       TextStyle::kBoldRight);
  FrameLine({W() / 10, q_}, {W() / 10, std::max(2.59 * q_, bottom_)});
}

}  // namespace

double WearDisplayValue(double wear, double lower_limit, double upper_limit, double scale_step) {
  // The smaller offset wins: with limits 4 and 10 and a step of 1, a wear of 12 is shown at 10.5,
  // while with limits 94 and 100 a wear of 120 is shown at 101 and not at 105. A value exactly on
  // a limit is not moved.
  if (wear < lower_limit) return lower_limit - std::min(std::abs(lower_limit) / 20, scale_step);
  if (wear > upper_limit) return upper_limit + std::min(std::abs(upper_limit) / 20, scale_step);
  return wear;
}

// Each call starts with a new WearPage, so no geometry carries over; what remains afterwards is
// the drawing and the changes to the engine's scale, hover slot and fill setting.
void DrawWearTrend(ChartEngineState& engine, ChartCanvas& canvas, const WearTrend& trend) {
  WearPage(engine, canvas, trend).Draw();
}

}  // namespace spc
