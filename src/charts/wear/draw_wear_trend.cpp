#include "charts/wear/draw_wear_trend.h"

#include <algorithm>
#include <cmath>

#include "platform/date_text.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/language.h"
#include "engine/chart_numbers.h"
#include "engine/chart_text.h"
#include "charts/wear/wear_texts.h"

namespace spc {
namespace {

using colours::kBlack;
using colours::kBlue;
using colours::kGreen;

constexpr int kValueRowText = 3856;
constexpr int kDateRowText = 2092;

class WearPage {
 public:
  WearPage(ChartEngineState& engine, ChartCanvas& canvas, const WearTrend& trend)
      : engine_(engine), canvas_(canvas), trend_(trend) {}

  void Draw();

 private:
  double W() const { return canvas_.Width(); }
  void Text(QPointF at, const QString& text, TextStyle style);
  QString Number(double value) const;
  void FrameLine(QPointF from, QPointF to) { canvas_.Box(from, to, kBlack); }
  void TakeFillStyle();
  void Scale();
  void Limits();
  void Rows();
  void Markers(std::size_t row, double x);
  void Hover(std::size_t row, double x, bool moved);
  double X(std::size_t row) const;

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const WearTrend& trend_;
  double q_ = 0;
  double step_ = 0;
};

void WearPage::Text(QPointF at, const QString& text, TextStyle style) {
  const ChartLayout& layout = engine_.layout;
  WriteChartText(canvas_, at, text, style, engine_.auxiliary.font,
                 {.zoom = layout.CanvasZoom, .printing = layout.Chkprint});
}

QString WearPage::Number(double value) const {
  const int decimals = engine_.limits.PrecisionChart;
  return FormatNumber(RoundTo(value, decimals), decimals);
}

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
  for (int k = 1; k <= 5; ++k) {
    Text({W() / 10.15, q_ + (k + 1) * q_ / 8 - q_ / 20}, Number(usl - (usl - lsl) * k / 6),
         TextStyle::kRight);
  }
  const bool printing = engine_.layout.Chkprint;
  Text({printing ? W() / 30 : W() / 16, q_ + 4 * q_ / 8 - q_ / 20}, GetResString(wear_texts::kWear),
       TextStyle::kUpwards);
}

void WearPage::Limits() {
  FrameLine({W() / 10, q_ + 10 * q_ / 8}, {9 * W() / 10, q_ + 10 * q_ / 8});
  const bool printing = engine_.layout.Chkprint;
  Text({(printing ? 0.06 : 0.05) * W(), q_ + q_ / 8 + q_ / 0.815}, GetResString(kValueRowText),
       TextStyle::kChart);
  FrameLine({W() / 10, q_ + q_ / 8}, {9 * W() / 10, q_ + q_ / 8});
  Text({0.91 * W(), q_ + q_ / 8 - q_ / 32}, GetResString(wear_texts::kUpperLimit),
       TextStyle::kChart);
  FrameLine({W() / 10, q_ + 7 * q_ / 8}, {9 * W() / 10, q_ + 7 * q_ / 8});
  Text({0.91 * W(), q_ + 7 * q_ / 8 - q_ / 32}, GetResString(wear_texts::kLowerLimit),
       TextStyle::kChart);
  clsChart& scale = engine_.upper_scale;
  scale.Setucl(trend_.CalStepUSL);
  scale.Setlcl(trend_.CalStepLSL);
  scale.SetUCLxScreenPosition(RoundToWhole(q_ + q_ / 8));
  scale.SetLCLxScreenPosition(RoundToWhole(q_ + 7 * q_ / 8));
  scale.SetXStart(RoundToWhole(W() / 10));
  scale.SetXEnd(RoundToWhole(W() / 10 * 9));
}

double WearPage::X(std::size_t row) const {
  return W() / 10 +
         (8 * W() / 10 / static_cast<double>(trend_.rows.size())) * static_cast<double>(row);
}

void WearPage::Markers(std::size_t row, double x) {
  const WearRow& wear = trend_.rows[row];
  const double radius = 40 * engine_.layout.CanvasZoom;
  canvas_.SetFill(FillStyle::kSolid);
  canvas_.SetFillColour(kGreen);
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
  if (Globals().CustomerLogFolder) return;
  point.label = GetResString(wear_texts::kWear) + " : " + Number(wear.wear) + "\r\n";
  const QString estimate = row == 0 ? GetResString(wear_texts::kEstimate) : "Estimate Wear Value";
  point.label2 = estimate + " : " + Number(wear.estimate) + "\r\n";
}

void WearPage::Rows() {
  const std::size_t count = trend_.rows.size();
  if (engine_.layout.ChartIndex >= 0 && engine_.layout.ChartIndex < HoverTable::kSlots) {
    engine_.upper_hover.Reset(engine_.layout.ChartIndex, static_cast<int>(count) + 1);
  }
  if (count == 0) return;
  const double pixel = canvas_.TwipsPerPixelX();
  for (std::size_t row = 0; row < count; ++row) {
    const double x = X(row);
    const double label_x = (row == 0 ? W() / 10.2 : x) + engine_.layout.CanvasZoom * pixel;
    Text({label_x, 2.015 * q_}, FormatDate(trend_.rows[row].date, u"dd/mm/yyyy"),
         TextStyle::kDownwards);
    Text({label_x, 2.275 * q_}, Number(trend_.rows[row].wear), TextStyle::kDownwards);
    if (row == 0) {
      Hover(0, x, false);
      continue;
    }
    const WearRow& previous = trend_.rows[row - 1];
    canvas_.Line({X(row - 1), engine_.upper_scale.ScreenY(previous.estimate)},
                 {x, engine_.upper_scale.ScreenY(trend_.rows[row].estimate)}, kBlack);
    if (row == 1) {
      Markers(0, X(0));
      Hover(0, X(0), true);
    }
    Markers(row, x);
    Hover(row, x, true);
  }
  const bool printing = engine_.layout.Chkprint;
  Text({(printing ? 0.05 : 0.06) * W(), q_ + q_ / 8 + q_ / 0.99}, GetResString(kDateRowText),
       TextStyle::kChart);
  FrameLine({W() / 20, q_ / 1.75}, {W() / 1.09, q_ / 1.75});
  FrameLine({W() / 20, 2.59 * q_}, {W() / 1.09, 2.59 * q_});
}

void WearPage::Draw() {
  q_ = RoundToWhole(canvas_.Height() / 4);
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
  Text({W() / 10.15, q_ + q_ / 12}, Number(trend_.CalStepUSL), TextStyle::kBoldRight);
  Text({W() / 10.15, q_ + 7 * q_ / 8 - q_ / 20}, Number(trend_.CalStepLSL), TextStyle::kBoldRight);
  FrameLine({W() / 10, q_}, {W() / 10, 2.59 * q_});
}

}  // namespace

double WearDisplayValue(double wear, double lower_limit, double upper_limit, double scale_step) {
  if (wear < lower_limit) return lower_limit - std::min(std::abs(lower_limit) / 20, scale_step);
  if (wear > upper_limit) return upper_limit + std::min(std::abs(upper_limit) / 20, scale_step);
  return wear;
}

void DrawWearTrend(ChartEngineState& engine, ChartCanvas& canvas, const WearTrend& trend) {
  WearPage(engine, canvas, trend).Draw();
}

}  // namespace spc
