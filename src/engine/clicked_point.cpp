#include "engine/clicked_point.h"

#include "platform/error.h"
#include "platform/number_text.h"

namespace spc {
namespace {

bool LabelStartsWithCaption(const QString& current_chart) {
  const QString code = current_chart.toUpper();
  return code == "XCHT" || code == "PRECT" || code == "PCT";
}

}  // namespace

double ReadingOfLabel(const QString& label, const QString& current_chart) {
  // A compact label of the individuals chart is a single line.
  QStringView first_line = QStringView(label).left(label.indexOf(QChar('\r')));
  if (LabelStartsWithCaption(current_chart)) {
    first_line = first_line.mid(first_line.indexOf(QChar(':')) + 1);
  }
  // An angle's degrees, minutes and seconds follow the value.
  first_line = first_line.left(first_line.indexOf(kAngleArrow));
  const std::optional<double> reading = ParseNumber(first_line);
  if (!reading) throw Error(ErrorNumber::kTypeMismatch);
  return *reading;
}

void RecordClick(const HoverTable& upper, const QString& current_chart, int slot, double x,
                 double y, const QString& chart_code, const QString& form_name,
                 ClickedPoint& clicked) {
  if (chart_code.toUpper() == "HIST") return;
  if (slot < 0 || slot >= HoverTable::kSlots) throw Error(ErrorNumber::kOutOfRange);
  int sample_no = 0;
  double reading = 0;
  // A slot that no chart has filled yet, such as that of a job without samples, holds no point.
  if (const std::optional<int> hit = upper.HitTest(slot, x, y)) {
    const HoverPoint& point = (*upper.Slot(slot))[*hit];
    reading = ReadingOfLabel(point.label, current_chart);
    sample_no = point.sample_no;
    if (form_name == "frmMeasurement" || form_name == "frmChart") {
      clicked.TypeP = "Avg";
      clicked.IndexP = *hit;
    }
  }
  clicked.SampleNoMouseDn = sample_no;
  clicked.ReadingMouseDn = reading;
}

}  // namespace spc
