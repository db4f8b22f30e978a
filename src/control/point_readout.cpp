/*
 * Builds the text shown for a clicked chart point and works out the size and place of its box.
 * ComposeReadout takes the mode first: events alone, the earlier readout shown again, or a text
 * composed for the kind of chart. A composed text passes through AppendNotes, which adds the notes
 * and gives a first height, then on point charts takes the operator, and Sized turns the height
 * into the final box. Nothing is kept between calls: what an earlier readout said comes in through
 * `previous`, and ReadoutBox places whatever size it is given.
 */
#include "control/point_readout.h"

#include "shared/language.h"

namespace spc {
namespace {

const QString kBreak = QStringLiteral("\r\n");

// Language texts of the captions on forms other than the control's own.
constexpr int kReadingsCountCaption = 2960;
constexpr int kReadingNoCaption = 3022;
constexpr int kSampleNoCaption = 3047;

QString Blanks(qsizetype count) { return QString(count, u' '); }

// The median chart belongs here for its notes and its size, though ComposeReadout gives it a text
// of its own.
bool IsSampleChart(ChartCode chart) {
  return chart == ChartCode::kXBarR || chart == ChartCode::kXBarS || chart == ChartCode::kMedian ||
         chart == ChartCode::kCombined;
}

bool IsCapabilityTrend(ChartCode chart) {
  return chart == ChartCode::kCp || chart == ChartCode::kCpk || chart == ChartCode::kPp ||
         chart == ChartCode::kPpk;
}

bool IsMovingRange(ChartCode chart) {
  return chart == ChartCode::kXmr || chart == ChartCode::kXmrPage;
}

// A chart in neither this group nor IsSampleChart gets an empty readout when the text is composed
// anew.
bool IsPointChart(ChartCode chart) {
  return chart == ChartCode::kIndividuals || chart == ChartCode::kPreControl ||
         chart == ChartCode::kPct || IsMovingRange(chart) || IsCapabilityTrend(chart);
}

// A note of blanks alone counts as none, both for the gap in ValueLine and for the width in Sized.
bool HasNotes(const ReadoutPoint& point) {
  return !point.remarks.trimmed().isEmpty() || !point.corrective_action.trimmed().isEmpty();
}

QString Caption(const ReadoutPoint& point, QStringView own, int text) {
  return point.control_form ? own.toString() : GetResString(text);
}

QString OperatorText(const ReadoutPoint& point) {
  return Blanks(4) + "Operator : " + point.operator_name;
}

// The operator of a sample, on a line of its own under its value; on the chart form the heading of
// the readings runs on from it.
QString SampleOperatorLine(const ReadoutPoint& point) {
  const bool breaks = point.online || point.reading_count.has_value();
  return OperatorText(point) + (breaks ? kBreak : QString());
}

// The last reading ends with a break too, so that the notes AppendNotes adds start on a new line.
QString ReadingLines(const ReadoutPoint& point) {
  QString lines = Blanks(4) + "Readings" + kBreak + QString(58, u'-') + kBreak;
  for (const QString& reading : point.readings) lines += Blanks(4) + reading + kBreak;
  return lines;
}

// The notes break the text after the value, before its date.
QString Reflowed(const QString& caption) {
  QString flat = caption.trimmed();
  // The break after the sample number and the one after the value both go; what remains is one
  // break at the cut and one at the end.
  flat.remove(kBreak);
  const qsizetype date = flat.indexOf(u"Date");
  const qsizetype cut = date > 3 ? date : flat.size() - 1;
  return Blanks(3) + flat.left(cut) + kBreak + flat.mid(cut) + kBreak;
}

QString SampleLine(const ReadoutPoint& point) {
  const QString number = QString::number(point.number);
  // A second and a third digit each take two blanks off the padding: online, sample 7 is followed
  // by 9 blanks, sample 12 by 7 and sample 123 by 5, before the control form's extra two.
  const int longer = number.size() == 1 ? 0 : number.size() == 2 ? 2 : 4;
  const QString padding = Blanks((point.online ? 9 : 8) - longer);
  if (point.control_form) {
    return "Sample No :  " + number + padding + (point.online ? Blanks(2) : kBreak);
  }
  return Blanks(4) + GetResString(kSampleNoCaption) + " :  " + number + padding +
         (point.online ? QString() : kBreak);
}

// The mean above, the range below; the deviation chart's point has no value line.
QString ValueLine(const ReadoutPoint& point, const QString& caption) {
  const bool notes = HasNotes(point);
  // Online the caption has no break at its end, so the gap parts the number from the name on one
  // line; otherwise it indents the name on the next line.
  int gap = 4;
  QString name = "XBar";
  if (point.lower) {
    if (point.chart == ChartCode::kXBarS) return caption;
    name = "RBar";
    if (notes) gap = point.online ? 6 : 4;
  } else if (notes) {
    gap = point.online ? 2 : 3;
  }
  // SampleLine indents its text only off the control form; with the leading blanks gone, both
  // forms start at the same three.
  QString line = caption;
  while (line.startsWith(u' ')) line.remove(0, 1);
  return Blanks(3) + line + Blanks(gap) + name + " : " + point.value + kBreak;
}

QString SampleText(const ReadoutPoint& point) {
  const QString value = ValueLine(point, SampleLine(point));
  // The notes run the value's lines together, and the heading of the readings breaks off.
  if (!point.remarks.isEmpty() || !point.corrective_action.isEmpty()) {
    return Reflowed(value) + OperatorText(point) + kBreak + ReadingLines(point);
  }
  return value + SampleOperatorLine(point) + ReadingLines(point);
}

QString MedianText(const ReadoutPoint& point) {
  return Blanks(3) + "Sample No :  " + QString::number(point.number) + kBreak + Blanks(4) +
         "Median : " + point.value + kBreak + SampleOperatorLine(point) + ReadingLines(point);
}

// The individuals and moving-range readouts add to what the label showed.
QString PointText(const ReadoutPoint& point) {
  const QString number = QString::number(point.number);
  // The moving-range text continues the previous one, so `previous` must be filled in before the
  // call; the reading's number appears only under full inspection.
  if (IsMovingRange(point.chart)) {
    if (!point.full_inspection) return point.previous.text + Blanks(3) + "Reading : " + point.value;
    return point.previous.text + Blanks(3) + "Reading No : " + number + kBreak + Blanks(4) +
           "Reading:" + point.value;
  }
  if (!point.online) {
    if (!point.reading_count) return point.previous.text;
    return Caption(point, u"No Of Readings", kReadingsCountCaption) + " : " +
           QString::number(*point.reading_count) + kBreak + point.value;
  }
  const bool pre_control = point.chart == ChartCode::kPct || point.chart == ChartCode::kPreControl;
  const QString heading = point.control_form ? "   Reading No. : "
                                             : Blanks(3) + GetResString(kReadingNoCaption) + " : ";
  // The closing break puts remarks on a line of their own; on the pre-control charts they follow
  // the value on its line.
  return heading + number + kBreak + Blanks(4) + "Reading : " + point.value +
         (pre_control ? QString() : kBreak);
}

bool WithComponents(const ReadoutPoint& point) {
  return point.chart == ChartCode::kIndividuals && point.component_numbers;
}

// The operator of a reading, last.
QString WithReadingOperator(const ReadoutPoint& point, const QString& text) {
  // The remarks carry no break at their end, so the operator needs one here to start a new line.
  const QString remark_break = point.remarks.isEmpty() ? QString() : kBreak;
  // Trimming also takes off the break that PointText left after the value, so without remarks the
  // operator stays on the value's line.
  if (point.online)
    return text.trimmed() + remark_break + Blanks(4) + "Operator : " + point.operator_name;
  const bool close = point.chart == ChartCode::kIndividuals && !point.component_numbers;
  return text + (close ? QString() : remark_break) + Blanks(3) +
         "Operator : " + point.operator_name;
}

// Whole lines of `width` characters, or one per line break.
int LinesOf(const QString& text, int width, bool point_chart) {
  // For a sample's note padded to 50 characters at width 30, (50 + 29) / 30 gives 2 lines; for a
  // point's note padded to 25 at width 15, 25 / 15 + 1 gives 2 as well.
  const int breaks = static_cast<int>(text.count(kBreak));
  if (point_chart) return breaks == 0 ? static_cast<int>(text.size()) / width + 1 : breaks + 2;
  if (breaks > 0) return breaks + 1;
  return static_cast<int>((text.size() + width - 1) / width);
}

// `base` must not be less than `width`, or the count of blanks could fall below zero. With 50 and
// 30, a note of 10 characters gets 40 blanks and one of 45 gets 35, which makes 50 and 80 in all.
QString Padded(const QString& text, int base, int width) {
  return text.isEmpty() ? text : text + Blanks(base - text.size() % width);
}

// The notes and the height that the readout needs for them.
int AppendNotes(const ReadoutPoint& point, QString& text) {
  const bool sample = IsSampleChart(point.chart);
  const QString remarks = sample ? Padded(point.remarks, 50, 30) : Padded(point.remarks, 25, 15);
  // The corrective action is written out on sample charts only.
  const QString action = sample ? Padded(point.corrective_action, 50, 30) : QString();
  const int remark_lines = remarks.isEmpty() ? 0 : LinesOf(remarks, sample ? 30 : 15, !sample);
  const int action_lines = action.isEmpty() ? 0 : LinesOf(action, 30, false);
  if (!remarks.isEmpty() && !action.isEmpty()) {
    text +=
        Blanks(4) + "Remarks - " + remarks + kBreak + Blanks(3) + "Corrective Action - " + action;
    // The height counts the padded lines: two of remarks and two of action give 4 * 240 + 2100 =
    // 3060.
    return (remark_lines + action_lines) * 240 + 2100;
  }
  if (!remarks.isEmpty()) {
    text += Blanks(point.reading_count ? 3 : 4) + "Remarks - " + remarks;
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
  // The base heights suit a sample of four: without notes, a sample of 2 lowers 2500 by 480 and
  // one of 5 raises it by 240, before the final 300.
  if (size < 4 && height > 0) height -= (4 - size % 4) * 240;
  if (size >= 5 && height >= 1) height += (size % 4) * 240;
  if (!HasNotes(point)) return {text, 1995, height + 300};
  if (height < 3541) return {text, 3750, height + 300};
  const auto length = [](const QString& notes) { return static_cast<double>(notes.size()); };
  // The widest box holds more on a line, so its height is worked out afresh from the unpadded
  // notes at 40 characters a line, and the sample size no longer counts. Remarks of 400 characters
  // alone give 10 * 240 + 2100 + 300 = 4800.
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
  if (IsPointChart(point.chart)) text = WithReadingOperator(point, text);
  // An event takes three lines of 400, the blank one after it included, so two events give 2 * 3 *
  // 400 + 300 = 2700.
  return {text, 3750, static_cast<int>(point.events.size()) * 3 * 400 + 300};
}

// Only the operator is added to the earlier text; the number, value and readings in `point` are
// not used.
Readout Reshown(const ReadoutPoint& point) {
  const Readout& before = point.previous;
  const QString text =
      IsPointChart(point.chart) ? WithReadingOperator(point, before.text) : before.text;
  return {text, before.width, before.height + 300};
}

}  // namespace

// Shift wins when both keys are held.
int ReadoutShift(Qt::KeyboardModifiers keys) {
  if (keys & Qt::ShiftModifier) return 1;
  return keys & Qt::AltModifier ? 4 : 0;
}

Readout ComposeReadout(const ReadoutPoint& point) {
  if (point.mode == ReadoutMode::kEventsOnly) {
    // The lower point gets no box of events, so they are not shown twice for one sample.
    return point.events.empty() || point.lower ? Readout{} : EventReadout(point);
  }
  if (point.mode == ReadoutMode::kReshow) return Reshown(point);
  QString text;
  // The median chart must be tested first, since IsSampleChart holds for it too.
  if (point.chart == ChartCode::kMedian) {
    text = MedianText(point);
  } else if (IsSampleChart(point.chart)) {
    text = SampleText(point);
  } else if (IsPointChart(point.chart)) {
    text = PointText(point);
  } else {
    return {};
  }
  // The notes go in before the operator, which has to come last, and the height they need must be
  // known before Sized adjusts it.
  const int height = AppendNotes(point, text);
  if (IsPointChart(point.chart)) text = WithReadingOperator(point, text);
  return Sized(point, text, height);
}

QRectF ReadoutBox(QPointF at, QSizeF size, QSizeF canvas) {
  const double beside = at.x() + 100;
  // A box that does not fit to the right of the point moves left across it: at x 8000 on a canvas
  // 10000 wide, a box of 3750 finds only 1900 free and starts at 8000 - 1875 - 200 = 5925.
  const double left =
      size.width() < canvas.width() - beside ? beside : at.x() - size.width() / 2 - 200;
  double top = at.y() + 20;
  // A box that would touch the lower edge is moved up to end 100 above it, even if it then covers
  // the point.
  if (top + size.height() >= canvas.height()) top = canvas.height() - size.height() - 100;
  return {QPointF(left, top), size};
}

}  // namespace spc
