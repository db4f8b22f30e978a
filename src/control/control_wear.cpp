// The wear page of an instrument, on the printer or as a picture.

#include "control/control_private.h"
#include "control/page_image.h"
#include "control/state_in_hand.h"
#include "control/wear_page.h"

namespace spc {

// Printer and picture share this drawing and differ only in the canvas and the `printing` flag.
// Unlike the chart pages, it asks for no current job or parameter: the instrument comes entirely
// from the arguments.
void OcxControlChart::Private::WearPage(const QString& instrument, const QString& description,
                                        ChartCanvas& canvas, bool printing) {
  DrawWearPage(engine, instrument, description, canvas, printing);
}

void OcxControlChart::PrintWearTrend(const QString& instrument, const QString& description,
                                     QPrinter& printer) {
  PrintPage(printer,
            [&](ChartCanvas& canvas) { d_->WearPage(instrument, description, canvas, true); });
}

// The picture is made with the engine's state as well as the size, whereas printing hands over the
// printer alone.
QImage OcxControlChart::WearTrendImage(const QString& instrument, const QString& description,
                                       QSize size) {
  return PageImage(StateInHand(d_->engine), size, [&](ChartCanvas& canvas) {
    d_->WearPage(instrument, description, canvas, false);
  });
}

}  // namespace spc
