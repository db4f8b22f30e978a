/*
 * Draws the texts around a chart page: footer, print time and display header, then a block of
 * labelled job and parameter details and the chart's title, with a rule below for variable charts
 * other than the combined view. ShowPageHeader builds a PageHeader, whose constructor turns the
 * canvas width into margins and column anchors; Draw then picks DrawVariable or DrawAttribute by
 * the chart code. Texts are placed in pixels and go through Print, while the rule and the trend
 * position handed to the engine are in canvas units.
 */
#include "charttables/page_header.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <ranges>

#include "platform/date_text.h"
#include "platform/error.h"
#include "platform/rounding.h"
#include "shared/language.h"
#include "engine/pixel_ratio.h"
#include "charts/common/chart_writer.h"

namespace spc {
namespace {

constexpr int kFromLabel = 2185;
constexpr int kToLabel = 2475;

// Canvas units per unit of zoom: the text lines, and the top line of the print time.
constexpr double kLinePitch = 7 * 23;
// Less than one line pitch, so the top line lies above row 1: 112 against 161 units at zoom 1.
constexpr double kTopLine = 7 * 16;

// Draw compares the upper-cased chart code with these two lists, so entries must be in upper case;
// a code in neither gets no detail block and no title.
constexpr std::array<QStringView, 13> kVariableCharts = {
    u"HIST", u"XBARR", u"XBARS", u"MEDN", u"XMRCT", u"XCHT", u"PRECT",
    u"COMB", u"PCT",   u"CP",    u"CPK",  u"PP",    u"PPK"};
constexpr std::array<QStringView, 4> kAttributeCharts = {u"NPCHT", u"CCHT", u"PCHT", u"UCHT"};

struct Title {
  QStringView chart;
  QStringView text;
  int text_number = 0;  // In place of the text.
};

constexpr std::array kVariableTitles = {
    Title{u"HIST", u"HISTOGRAM"},
    Title{u"XBARR", u"X Bar R CHART"},
    Title{u"XBARS", u"X Bar S CHART"},
    Title{u"MEDN", u"Median Chart"},
    Title{u"XMRCT", u"X MR Chart"},
    Title{u"COMB", u"X Bar R & Histogram"},
    Title{u"PRECT", u"PreControl Chart"},
    Title{u"PCT", u"PreControl Chart"},
    Title{u"CP", {}, 4017},
    Title{u"CPK", {}, 4018},
    Title{u"PP", {}, 4019},
    Title{u"PPK", {}, 4020},
};

// Matched by the code as it is given, so that a lower-case code gets no title.
constexpr std::array kAttributeTitles = {
    Title{u"NPCHT", u"nP Chart"},
    Title{u"CCHT", u"C Chart"},
    Title{u"PCHT", u"P Chart"},
    Title{u"UCHT", u"U chart"},
};

constexpr std::array<QStringView, 3> kAggregationPeriods = {u"Daily", u"Weekly", u"Monthly"};

template <std::size_t N>
bool Among(const std::array<QStringView, N>& codes, const QString& code) {
  return std::ranges::find(codes, QStringView(code)) != codes.end();
}

template <std::size_t N>
std::optional<QString> TitleOf(const std::array<Title, N>& titles, const QString& code) {
  const auto row = std::ranges::find(titles, QStringView(code), &Title::chart);
  if (row == titles.end()) return std::nullopt;
  return row->text_number != 0 ? GetResString(row->text_number) : row->text.toString();
}

// The aggregated X charts are titled by their period; an unknown period gives no title.
std::optional<QString> VariableTitle(const ChartLayout& layout, const QString& code) {
  if (code != u"XCHT") return TitleOf(kVariableTitles, code);
  if (!layout.XChart) return "X CHART";
  // The match is exact: "Daily" gives "Daily Aggregation X CHART", while "daily" gives none and
  // the caller prints the display header instead.
  if (!Among(kAggregationPeriods, layout.AggregationPeriod)) return std::nullopt;
  return layout.AggregationPeriod + " Aggregation X CHART";
}

QString Labelled(const QString& label, const QString& value) { return label + " : " + value; }

// "From : 05-Mar-2026  02:15:00 PM": the seconds are always 00.
QString PeriodEnd(const QString& label, QDate date, QTime time) {
  return Labelled(label, FormatDate(date) + "  " + FormatTime(time, u"hh:mm:00 AM/PM"));
}

// A text at `x` pixels on a row of the header.
struct Cell {
  int x;
  int row;
  QString text;
};

// Positions of texts are the canvas's pixels, found from canvas units by the engine's ratios.
class PageHeader {
 public:
  // Members are initialised in the order of their declaration, and the later ones use px_, width_
  // and margin_, so those must stay declared first. For a width of 9000 and a px_ of 15 the
  // margins are 450 and 225 units, margin_px_ is 30, middle_ is 280 and right_ is 430.
  PageHeader(ChartEngineState& engine, ChartCanvas& canvas, const PageHeaderContext& context)
      : engine_(engine),
        canvas_(canvas),
        context_(context),
        writer_(canvas, engine.auxiliary, engine.layout),
        px_(PixelRatio(engine.layout.PixelRatioX)),
        py_(PixelRatio(engine.layout.PixelRatioY)),
        zoom_(engine.layout.CanvasZoom),
        width_(canvas.Width()),
        margin_(RoundToWhole(RoundToWhole(width_) / 20.0)),
        half_margin_(RoundToWhole(width_ / 40)),
        margin_px_(RoundToWhole(width_ / 20 / px_)),
        middle_(RoundToWhole(width_ / 3 / px_ * 5 / 4 + margin_ / px_)),
        right_(RoundToWhole(width_ * 2 / 3 / px_ + margin_ / px_)) {}

  void Draw();

 private:
  // The product is rounded once, so rounding does not add up over the rows: at zoom 1 and a py_ of
  // 15, row 6 is at 64 pixels, not at 6 times a rounded 11.
  int Row(int k) const { return RoundToWhole(kLinePitch * zoom_ * k / py_); }
  // Whole pixels are turned back into units for the writer, by the canvas's own twips per pixel
  // and not by px_ and py_.
  void Print(int x, int y, const QString& text) {
    writer_.Write({x * canvas_.TwipsPerPixelX(), y * canvas_.TwipsPerPixelY()}, text);
  }
  // The two ends of the period on row 2, or their labels alone where the source has no period.
  std::array<Cell, 2> PeriodCells(int from_x, int to_x, const QString& from_label,
                                  const QString& to_label) const;
  void PrintCells(std::initializer_list<Cell> cells);
  void DrawVariable(const QString& code);
  void DrawAttribute(const QString& code);
  void PrintTrends(int x);
  void DrawRule(const QString& code);

  ChartEngineState& engine_;
  ChartCanvas& canvas_;
  const PageHeaderContext& context_;
  ChartWriter writer_;
  double px_;
  double py_;
  double zoom_;
  double width_;
  int margin_;       // Canvas units.
  int half_margin_;  // Canvas units.
  int margin_px_;
  int middle_;  // The anchors of the middle and right columns.
  int right_;
};

void PageHeader::Draw() {
  const ChartLayout& layout = engine_.layout;
  // No later step sets a font, so this one serves all texts of the header.
  writer_.Font(8, 4, 0, 400, kLeftTop);
  const int left = RoundToWhole(margin_ / px_);
  // A canvas 8000 units high puts the footer at 7350 units, which is pixel 490 with a py_ of 15.
  Print(left, RoundToWhole(canvas_.Height() * 7.35 / 8 / py_), layout.DisplayFooter);
  const int top = RoundToWhole(kTopLine * zoom_ / py_);
  Print(right_, top, FormatDateTime(context_.now, u"dd-mmm-yyyy hh:mm:ss ampm"));
  Print(left, top, layout.DisplayHeader);
  const QString code = layout.CurrentChart.toUpper();
  if (Among(kVariableCharts, code)) {
    DrawVariable(code);
  } else if (Among(kAttributeCharts, code)) {
    DrawAttribute(layout.CurrentChart);
  }
}

std::array<Cell, 2> PageHeader::PeriodCells(int from_x, int to_x, const QString& from_label,
                                            const QString& to_label) const {
  // These sources get a label and colon with nothing after them, and the window is not read.
  if (context_.source == u"ON" || context_.source == u"HISTR") {
    return {{{from_x, 2, from_label + " : "}, {to_x, 2, to_label + " : "}}};
  }
  const ReportWindow& window = context_.window;
  return {{{from_x, 2, PeriodEnd("From", window.FromDate, window.FromTime)},
           {to_x, 2, PeriodEnd("To", window.ToDate, window.ToTime)}}};
}

void PageHeader::PrintCells(std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells) Print(cell.x, Row(cell.row), cell.text);
}

void PageHeader::DrawVariable(const QString& code) {
  const ChartJob& job = engine_.job;
  const StationChartHeader& header = engine_.station_header;
  // The columns lie further left than those of the attribute charts: at a width of 9000 and a px_
  // of 15 they start at pixels 15, 250 and 400, against 30, 280 and 430 there.
  const int left = RoundToWhole((margin_ - half_margin_) / px_);
  const int right = right_ - margin_px_;
  const auto [from, to] = PeriodCells(middle_ - margin_px_, right, "From", "To");
  PrintCells({{left, 2, Labelled("Company", context_.company)},
              {left, 3, Labelled("Job No ", job.WorkOrderNo)},
              {left, 4, Labelled("Part Code / Name ", job.PartNo + " / " + header.PartName)},
              {left, 5, Labelled("Proces", header.ProcessDescription)},
              from,
              to,
              {right, 3, Labelled("Part Para", header.PartParaDescription)},
              {right, 4, Labelled("Machine", job.MachineNo)},
              {right, 5, Labelled("UOM", header.UOMDescription)}});
  // The trend count can take row 6 because the rule of XBARR lies at row 7 and COMB has none.
  if (!engine_.layout.Chkprint && (code == u"XBARR" || code == u"COMB")) PrintTrends(right);
  const std::optional<QString> title = VariableTitle(engine_.layout, code);
  Print(RoundToWhole((width_ / 2.5 - half_margin_) / px_), Row(1),
        title.value_or(engine_.layout.DisplayHeader));
  DrawRule(code);
}

void PageHeader::PrintTrends(int x) {
  // The callback may be unset, and the count is then shown as 0.
  const int raised = context_.raised_trends ? context_.raised_trends() : 0;
  Print(x, Row(6), Labelled("Trends", QString::number(raised)));
  // The same column as the printed count, in canvas units instead of pixels: a width of 9000 gives
  // 6000, which is pixel 400 at a px_ of 15. Where no trends are printed, the engine's two values
  // are not touched.
  engine_.TrendSummaryLeft = width_ * 2 / 3;
  engine_.TrendSummaryTop = kLinePitch * zoom_ * 6;
}

// A rule under the header; the histogram's lies a line higher, and the combined view has none.
void PageHeader::DrawRule(const QString& code) {
  if (code == u"COMB") return;
  const double y = kLinePitch * zoom_ * (code == u"HIST" ? 6 : 7);
  // With a margin_ of 450 the line runs from 225 to 8775, half a margin from either edge of a
  // canvas 9000 wide.
  canvas_.Line({static_cast<double>(margin_ - half_margin_), y}, {margin_ * 19.5, y},
               colours::kBlack);
}

void PageHeader::DrawAttribute(const QString& code) {
  const ChartJob& job = engine_.job;
  const StationChartHeader& header = engine_.station_header;
  const int left = RoundToWhole(margin_ / px_);
  const auto [from, to] =
      PeriodCells(middle_, right_, GetResString(kFromLabel), GetResString(kToLabel));
  PrintCells({{left, 2, Labelled("Company", context_.company)},
              {left, 3, "W.O. :. : " + job.WorkOrderNo},
              {left, 4, Labelled("Part Code", job.PartNo)},
              from,
              to,
              {middle_, 3, Labelled("Process", header.ProcessDescription)},
              {middle_, 4, Labelled("Part Para", header.PartParaDescription)},
              {left, 5, Labelled("Machine", job.MachineNo)},
              {middle_, 5, Labelled("Subgroup Size", QString::number(engine_.limits.SampleSize))}});
  // The code is still in the case the layout gave it, so "npcht" draws this block but takes the
  // display header as its title.
  const std::optional<QString> title = TitleOf(kAttributeTitles, code);
  Print(RoundToWhole(width_ / 2.5 / px_), Row(1), title.value_or(engine_.layout.DisplayHeader));
}

}  // namespace

void ShowPageHeader(ChartEngineState& engine, ChartCanvas& canvas,
                    const PageHeaderContext& context) {
  try {
    PageHeader(engine, canvas, context).Draw();
  } catch (const Error& error) {
    // A type mismatch ends the header quietly: texts already drawn stay and later ones are left
    // out. Other errors go on to the caller.
    if (error.number() != ErrorNumber::kTypeMismatch) throw;
  }
}

}  // namespace spc
