// The chart form's pages of the job on show, drawn from the station's chart tables.

#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/control_private.h"
#include "control/page_image.h"
#include "control/point_readout.h"
#include "control/state_in_hand.h"

namespace spc {
namespace {

// When the readings that slot `slot` plots were taken: a page of the station tables need not
// show the readings of the parameter's record, nor in its order.
void TakePlottedMoments(const ChartEngineState& state, int slot, std::vector<QDate>& dates,
                        std::vector<QTime>& times) {
  // A slot that the engine does not hold comes back as null, and both lists then end up empty.
  const HoverSlot* points = state.upper_hover.Slot(slot);
  // Both lists get the slot's full length, so a position of the plot is also the index into them.
  // Positions that are not among the written points keep a null date and time.
  dates.assign(points == nullptr ? 0 : points->size(), {});
  times.assign(dates.size(), {});
  if (points == nullptr) return;
  for (const auto& [position, point] : points->written()) {
    dates[position] = point.date;
    times[position] = point.time;
  }
}

}  // namespace

// Leaves the canvas untouched when no job or no parameter is current. Printing and the picture
// both come through here, so a page has the same content on either.
void OcxControlChart::Private::ChartPage(const QString& chart_code, ChartCanvas& canvas,
                                         bool printing) {
  const JobRecord* job = CurrentJob();
  const ParameterRecord* parameter = CurrentParameter();
  if (job == nullptr || parameter == nullptr) return;
  DrawChartFormPage(engine, chart_code, {*job, *parameter, selection.HistoryJob}, canvas, printing,
                    trend_summary);
}

bool OcxControlChart::HasChartPage(const QString& chart_code) {
  return IsChartFormPage(chart_code);
}

// The zoom is a reference into the engine's layout, which the screen uses too: it is set to 1 for
// the paper and put back afterwards. `kept` has to be a copy, not another reference.
void OcxControlChart::PrintChartPage(const QString& chart_code, QPrinter& printer) {
  double& zoom = StateInHand(d_->engine).layout.CanvasZoom;
  const double kept = zoom;
  zoom = 1;
  PrintPage(printer, [&](ChartCanvas& canvas) { d_->ChartPage(chart_code, canvas, true); });
  zoom = kept;
}

QImage OcxControlChart::ChartPageImage(const QString& chart_code, QSize size) {
  return PageImage(StateInHand(d_->engine), size, [&](ChartCanvas& canvas) {
    d_->ChartPage(chart_code, canvas, false);
    // Filled in after the drawing, because slot and zoom are read from the layout as the drawing
    // left it. The whole record is replaced, so the readout of the page shown before does not
    // carry over. The two mouse queries below work from this record.
    d_->shown_page = {.chart_code = chart_code,
                      .zoom = StateInHand(d_->engine).layout.CanvasZoom,
                      .twips_per_pixel = {canvas.TwipsPerPixelX(), canvas.TwipsPerPixelY()},
                      .width = canvas.Width(),
                      .height = canvas.Height(),
                      .slot = StateInHand(d_->engine).layout.ChartIndex};
    Private::ShownPage& page = d_->shown_page;
    TakePlottedMoments(StateInHand(d_->engine), page.slot, page.reading_dates, page.reading_times);
  });
}

// The mouse comes in pixels and the engine works in twips: at 15 twips per pixel, x = 100 is asked
// as 1500, and an answer of 1507 goes back as 100.
std::optional<QPoint> OcxControlChart::ChartPageTrendSummaryAt(QPoint at, int label_width,
                                                               QString& summary) {
  const Private::ShownPage& page = d_->shown_page;
  const QPointF ratio = page.twips_per_pixel;
  double& zoom = StateInHand(d_->engine).layout.CanvasZoom;
  const double kept = zoom;
  // The engine has to search at the zoom the picture was drawn with; the layout's zoom may have
  // changed since.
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
  // An empty chart code means that no page picture has been recorded, so there is nothing to point
  // at.
  if (parameter == nullptr || page.chart_code.isEmpty()) return std::nullopt;
  const QPointF ratio = page.twips_per_pixel;
  const QPointF twips(at.x() * ratio.x(), at.y() * ratio.y());
  const Readout shown = d_->engine.CanvasMouseMoveWeb(
      page.slot, twips.x(), twips.y(), parameter->PartParaCode, page.chart_code, "frmChart",
      page.reading_dates, page.reading_times, ReadoutShift(keys), page.readout, kPageSerial,
      StateInHand(d_->engine).job.StationNo);
  // With no text the last readout stays in the page's record, and it is handed to the engine again
  // at the next move.
  if (shown.text.isEmpty()) return std::nullopt;
  page.readout = shown;
  // Only the caller's copy gets plain line feeds; the record keeps the engine's own text.
  readout = QString(shown.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const QRectF box =
      ReadoutBox(twips, QSizeF(shown.width, shown.height), QSizeF(page.width, page.height));
  return QRect(qRound(box.left() / ratio.x()), qRound(box.top() / ratio.y()),
               qRound(box.width() / ratio.x()), qRound(box.height() / ratio.y()));
}

}  // namespace spc
