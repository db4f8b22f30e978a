#include "control/point_readout.h"

namespace spc {
namespace {

const QString kBreak = QStringLiteral("\r\n");

QString Blanks(qsizetype count) { return QString(count, u' '); }

bool IsSampleChart(ChartCode chart) {
  return chart == ChartCode::kXBarR || chart == ChartCode::kXBarS || chart == ChartCode::kMedian;
}

bool IsPointChart(ChartCode chart) {
  return chart == ChartCode::kIndividuals || chart == ChartCode::kPreControl ||
         chart == ChartCode::kPct || chart == ChartCode::kXmr;
}

bool HasNotes(const ReadoutPoint& point) {
  return !point.remarks.trimmed().isEmpty() || !point.corrective_action.trimmed().isEmpty();
}

QString OperatorLine(const ReadoutPoint& point) {
  return (point.remarks.isEmpty() ? Blanks(4) : QString()) + "Operator : " + point.operator_name +
         kBreak;
}

QString ReadingLines(const ReadoutPoint& point) {
  QString lines = Blanks(4) + "Readings" + kBreak + QString(58, u'-') + kBreak;
  for (const QString& reading : point.readings) lines += Blanks(4) + reading + kBreak;
  return lines;
}

// The notes break the text after the value, before its date.
QString Reflowed(const QString& caption) {
  QString flat = caption.trimmed();
  flat.remove(kBreak);
  const qsizetype date = flat.indexOf(u"Date");
  const qsizetype cut = date > 3 ? date : flat.size() - 1;
  return Blanks(3) + flat.left(cut) + kBreak + flat.mid(cut) + kBreak;
}

QString SampleText(const ReadoutPoint& point) {
  const QString number = QString::number(point.number);
  const int padding = number.size() == 1 ? 9 : number.size() == 2 ? 7 : 5;
  QString caption = "Sample No :  " + number + Blanks(padding) + Blanks(2);
  const bool notes = HasNotes(point);
  if (!point.lower) {
    caption = Blanks(3) + caption + Blanks(notes ? 2 : 4) + "XBar : " + point.value;
  } else if (point.chart == ChartCode::kXBarR) {
    caption = Blanks(3) + caption + Blanks(notes ? 6 : 4) + "RBar : " + point.value;
  }
  caption += kBreak + OperatorLine(point);
  if (!point.remarks.isEmpty() || !point.corrective_action.isEmpty()) {
    return Reflowed(caption) + ReadingLines(point);
  }
  return caption + ReadingLines(point);
}

QString MedianText(const ReadoutPoint& point) {
  return Blanks(3) + "Sample No :  " + QString::number(point.number) + kBreak + Blanks(4) +
         "Median : " + point.value + OperatorLine(point) + ReadingLines(point);
}

QString PointText(const ReadoutPoint& point) {
  const QString number = QString::number(point.number);
  if (point.chart == ChartCode::kXmr) {
    if (!point.full_inspection) return Blanks(3) + "Reading : " + point.value;
    return Blanks(3) + "Reading No : " + number + kBreak + Blanks(4) + "Reading:" + point.value;
  }
  const bool pre_control = point.chart == ChartCode::kPct || point.chart == ChartCode::kPreControl;
  return Blanks(3) + "Reading No. : " + number + kBreak + Blanks(4) + "Reading : " + point.value +
         (pre_control ? QString() : kBreak);
}

bool WithComponents(const ReadoutPoint& point) {
  return point.chart == ChartCode::kIndividuals && point.component_numbers;
}

// Whole lines of `width` characters, or one per line break.
int LinesOf(const QString& text, int width, bool point_chart) {
  const int breaks = static_cast<int>(text.count(kBreak));
  if (point_chart) return breaks == 0 ? static_cast<int>(text.size()) / width + 1 : breaks + 2;
  if (breaks > 0) return breaks + 1;
  return static_cast<int>((text.size() + width - 1) / width);
}

QString Padded(const QString& text, int base, int width) {
  return text.isEmpty() ? text : text + Blanks(base - text.size() % width);
}

// The notes and the height that the readout needs for them.
int AppendNotes(const ReadoutPoint& point, QString& text) {
  const bool sample = IsSampleChart(point.chart);
  const QString remarks = sample ? Padded(point.remarks, 50, 30) : Padded(point.remarks, 25, 15);
  const QString action = sample ? Padded(point.corrective_action, 50, 30) : QString();
  const int remark_lines = remarks.isEmpty() ? 0 : LinesOf(remarks, sample ? 30 : 15, !sample);
  const int action_lines = action.isEmpty() ? 0 : LinesOf(action, 30, false);
  if (!remarks.isEmpty() && !action.isEmpty()) {
    text +=
        Blanks(4) + "Remarks - " + remarks + kBreak + Blanks(3) + "Corrective Action - " + action;
    return (remark_lines + action_lines) * 240 + 2100;
  }
  if (!remarks.isEmpty()) {
    text += Blanks(4) + "Remarks - " + remarks;
    return sample ? remark_lines * 240 + 2100 : remark_lines * 250 + 1000;
  }
  if (!action.isEmpty()) {
    text += Blanks(3) + "Corrective Action - " + action;
    return action_lines * 240 + 2100;
  }
  if (sample) return 2500;
  return WithComponents(point) ? 1500 : 1000;
}

Readout Sized(const ReadoutPoint& point, const QString& text, int height) {
  if (!IsSampleChart(point.chart)) {
    const bool wide = WithComponents(point) && !HasNotes(point);
    return {text, wide ? 3500 : 1995, height + 300};
  }
  const int size = point.sample_size;
  if (size < 4 && height > 0) height -= (4 - size % 4) * 240;
  if (size >= 5 && height >= 1) height += (size % 4) * 240;
  if (!HasNotes(point)) return {text, 1995, height + 300};
  if (height < 3541) return {text, 3750, height + 300};
  const auto length = [](const QString& notes) { return static_cast<double>(notes.size()); };
  const double lines =
      length(point.remarks) / 40 * 240 + 2100 + length(point.corrective_action) / 40 * 240;
  return {text, 5000, static_cast<int>(lines) + 300};
}

Readout EventReadout(const ReadoutPoint& point) {
  QString text;
  for (const MachineEvent& event : point.events) {
    text += Blanks(4) + "Event Date : " + event.date + Blanks(4) + event.time + kBreak + Blanks(4) +
            "Machine Event : " + event.description + kBreak + kBreak;
  }
  if (IsPointChart(point.chart)) {
    text = text.trimmed() + Blanks(4) + "Operator : " + point.operator_name;
  }
  return {text, 3750, static_cast<int>(point.events.size()) * 3 * 400 + 300};
}

}  // namespace

Readout ComposeReadout(const ReadoutPoint& point) {
  if (point.events_only) {
    return point.events.empty() || point.lower ? Readout{} : EventReadout(point);
  }
  QString text;
  if (point.chart == ChartCode::kMedian) {
    text = MedianText(point);
  } else if (IsSampleChart(point.chart)) {
    text = SampleText(point);
  } else if (IsPointChart(point.chart)) {
    text = PointText(point);
  } else {
    return {};
  }
  const int height = AppendNotes(point, text);
  if (IsPointChart(point.chart)) {
    text = text.trimmed() + (point.remarks.isEmpty() ? QString() : kBreak) + Blanks(4) +
           "Operator : " + point.operator_name;
  }
  return Sized(point, text, height);
}

}  // namespace spc
