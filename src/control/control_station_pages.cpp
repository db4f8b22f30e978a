// The chart form's pages of the job on show, drawn from the station's chart tables.
#include <QPrinter>

#include <algorithm>
#include <array>

#include "platform/canvas/painter_canvas.h"
#include "platform/number_text.h"
#include "shared/global_settings.h"
#include "engine/chart_engine_state.h"
#include "charttables/chart_source.h"
#include "control/attribute_chart_command.h"
#include "control/control_private.h"
#include "control/page_image.h"
#include "control/point_readout.h"

namespace spc {
namespace {

constexpr int kPageSerial = 1;

using Driver = void (clsGeneralWeb::*)(int, const QString&, ChartCanvas&);
using Panel = void (clsGeneralWeb::*)(ChartCanvas&);

// A page draws its charts in turn, then the panel of their figures; the header band tops it.
struct ChartPage {
  QStringView chart_code;
  std::array<Driver, 2> drivers;
  Panel panel;
};

constexpr Panel kFigures = &clsGeneralWeb::ShowDetailWeb;

constexpr std::array kChartPages = {
    ChartPage{u"XBARR", {&clsGeneralWeb::XbarR}, kFigures},
    ChartPage{u"XBARS", {&clsGeneralWeb::XbarS}, kFigures},
    ChartPage{u"XCHT", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"CP", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"CPK", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"PP", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"PPK", {&clsGeneralWeb::XCHT}, nullptr},
    ChartPage{u"XMRCT", {&clsGeneralWeb::XMRCT}, kFigures},
    ChartPage{u"MEDN", {&clsGeneralWeb::MedianChart}, kFigures},
    ChartPage{u"PRECT", {&clsGeneralWeb::PreControl}, nullptr},
    ChartPage{u"HIST", {&clsGeneralWeb::Hist}, &clsGeneralWeb::ShowDetailHistWeb},
    ChartPage{
        u"COMB", {&clsGeneralWeb::XbarR, &clsGeneralWeb::Hist}, &clsGeneralWeb::ShowCombDetail},
};

const ChartPage* PageOf(const QString& chart_code) {
  const QString code = chart_code.toUpper();
  const auto page = std::ranges::find(kChartPages, QStringView(code), &ChartPage::chart_code);
  return page == kChartPages.end() ? nullptr : &*page;
}

// The engine takes the job's keys, and its period runs over the whole job.
void HoldJob(clsGeneralWeb& engine, const JobRecord& job, bool history) {
  engine.SetJobSerialNo(job.JobSerialNo);
  HoldJobKeys(engine, job);
  ChartEngineState& state = engine.State();
  state.modes.HistoryChart = history;
  Globals().ChartDataSource = (history ? kHistorySource : kLiveSource).toString();
  ReportWindow& period = CurrentReportWindow();
  period.FromDate = job.JobStartDate;
  period.ToDate = QDate::currentDate();
  period.FromTime = QTime(0, 0);
  period.ToTime = QTime(23, 59, 59);
}

// When the readings that slot `slot` plots were taken: a page of the station tables need not
// show the readings of the parameter's record, nor in its order.
void TakePlottedMoments(const ChartEngineState& state, int slot, std::vector<QDate>& dates,
                        std::vector<QTime>& times) {
  const HoverSlot* points = state.upper_hover.Slot(slot);
  dates.assign(points == nullptr ? 0 : points->size(), {});
  times.assign(dates.size(), {});
  if (points == nullptr) return;
  for (const auto& [position, point] : points->written()) {
    dates[position] = point.date;
    times[position] = point.time;
  }
}

}  // namespace

void OcxControlChart::Private::ChartPage(const QString& chart_code, ChartCanvas& canvas,
                                         bool printing) {
  const struct ChartPage* page = PageOf(chart_code);
  const JobRecord* job = CurrentJob();
  const ParameterRecord* parameter = CurrentParameter();
  if (page == nullptr || job == nullptr || parameter == nullptr) return;
  HoldJob(engine, *job, selection.HistoryJob);
  ChartEngineState& state = engine.State();
  ChartLayout& layout = state.layout;
  layout.CurrentChart = chart_code.toUpper();
  engine.FlushTemporaryTables();
  // Paper is the print menu's.
  layout.Chkprint = layout.PrintMenu = printing;
  layout.CurrentTab = 1;
  layout.PixelRatioX = GeneralText(canvas.TwipsPerPixelX());
  layout.PixelRatioY = GeneralText(canvas.TwipsPerPixelY());
  state.window.DisplayFilter = "A";
  state.limits.PercentInsp = parameter->CentPercentInspInd;
  state.histogram_summary = {};
  for (const Driver driver : page->drivers) {
    if (driver != nullptr) (engine.*driver)(kPageSerial, parameter->PartParaCode, canvas);
  }
  // A panel prints the figures of a chart that found readings.
  const bool drawn = page->panel == kFigures ? !state.modes.NoReadingLeftToPlot
                                             : state.histogram_summary.NoOfReadings > 0;
  if (page->panel != nullptr && drawn) (engine.*page->panel)(canvas);
  engine.ShowHeaderWeb(canvas, trend_summary);
  layout.Chkprint = layout.PrintMenu = false;
}

bool OcxControlChart::HasChartPage(const QString& chart_code) {
  return PageOf(chart_code) != nullptr;
}

void OcxControlChart::PrintChartPage(const QString& chart_code, QPrinter& printer) {
  PainterCanvas canvas(printer);
  double& zoom = d_->engine.State().layout.CanvasZoom;
  const double kept = zoom;
  zoom = 1;
  d_->ChartPage(chart_code, canvas, true);
  zoom = kept;
  canvas.Finish();
}

QImage OcxControlChart::ChartPageImage(const QString& chart_code, QSize size) {
  return PageImage(d_->engine.State(), size, [&](ChartCanvas& canvas) {
    d_->ChartPage(chart_code, canvas, false);
    d_->shown_page = {.chart_code = chart_code,
                      .zoom = d_->engine.State().layout.CanvasZoom,
                      .twips_per_pixel = {canvas.TwipsPerPixelX(), canvas.TwipsPerPixelY()},
                      .width = canvas.Width(),
                      .height = canvas.Height(),
                      .slot = d_->engine.State().layout.ChartIndex};
    Private::ShownPage& page = d_->shown_page;
    TakePlottedMoments(d_->engine.State(), page.slot, page.reading_dates, page.reading_times);
  });
}

std::optional<QPoint> OcxControlChart::ChartPageTrendSummaryAt(QPoint at, int label_width,
                                                               QString& summary) {
  const Private::ShownPage& page = d_->shown_page;
  const QPointF ratio = page.twips_per_pixel;
  double& zoom = d_->engine.State().layout.CanvasZoom;
  const double kept = zoom;
  zoom = page.zoom;
  const std::optional<QPointF> place =
      d_->engine.ShowTrendSummaryAt({at.x() * ratio.x(), at.y() * ratio.y()}, page.chart_code,
                                    label_width * ratio.x(), page.width, summary);
  zoom = kept;
  if (!place) return std::nullopt;
  return QPoint(qRound(place->x() / ratio.x()), qRound(place->y() / ratio.y()));
}

std::optional<QRect> OcxControlChart::ChartPageReadoutAt(QPoint at, Qt::KeyboardModifiers keys,
                                                         QString& readout) {
  Private::ShownPage& page = d_->shown_page;
  const ParameterRecord* parameter = d_->CurrentParameter();
  if (parameter == nullptr || page.chart_code.isEmpty()) return std::nullopt;
  const QPointF ratio = page.twips_per_pixel;
  const QPointF twips(at.x() * ratio.x(), at.y() * ratio.y());
  const Readout shown = d_->engine.CanvasMouseMoveWeb(
      page.slot, twips.x(), twips.y(), parameter->PartParaCode, page.chart_code, "frmChart",
      page.reading_dates, page.reading_times, ReadoutShift(keys), page.readout);
  if (shown.text.isEmpty()) return std::nullopt;
  page.readout = shown;
  readout = QString(shown.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QRectF box =
      ReadoutBox(twips, QSizeF(shown.width, shown.height), QSizeF(page.width, page.height));
  return QRect(qRound(box.left() / ratio.x()), qRound(box.top() / ratio.y()),
               qRound(box.width() / ratio.x()), qRound(box.height() / ratio.y()));
}

}  // namespace spc
