/*
 * Builds the hover text of a point in two steps. PointLabelFormOf picks the form from the point's
 * place and the settings, and PointLabel hands the text and flags to the builder for that form.
 * The two steps take separate structs that both hold chart_form, so a caller must set it alike in
 * both: the compact first label checks the flag again before it adds a date.
 */
#include "charts/individuals/point_labels.h"

#include "platform/date_text.h"
#include "shared/language.h"

namespace spc {
namespace {

constexpr int kReadingCaption = 2393;
const QString kBreak = QStringLiteral("\r\n");

// The chart form's date lines, indented by `indent`; the date alone when the rows hold no time.
QString DateLines(const PointLabelText& text, const PointLabelFlags& flags, const QString& indent,
                  QStringView time_pattern) {
  // Without a valid date the time is dropped too.
  if (!text.date.isValid()) return {};
  if (flags.date_only) return FormatDate(text.date) + kBreak;
  return indent + "Date : " + FormatDate(text.date) + kBreak + indent +
         "Time : " + FormatDateTime(text.date, text.time, time_pattern) + kBreak;
}

QString OnlineLabel(const PointLabelText& text, const PointLabelFlags& flags) {
  QString label = text.value + text.angle + kBreak + "    Date : " + FormatDate(text.date) +
                  kBreak + "    Time : " + FormatTime(text.time);
  // The break goes in front here, so the online label ends without one; the full chart form labels
  // close each line with a break instead.
  if (flags.components && !text.component.isEmpty()) label += kBreak + "    " + text.component;
  return label;
}

QString ChartFormFirstLabel(const PointLabelText& text, const PointLabelFlags& flags) {
  QString label = "   Reading : " + text.value + text.angle + kBreak +
                  "   Date : " + FormatDate(text.date) + kBreak +
                  "   Time : " + FormatDateTime(text.date, text.time, u" hh:mm:ss ampm") + kBreak;
  if (flags.components) label += "   " + text.component + kBreak;
  return label;
}

QString ChartFormLabel(const PointLabelText& text, const PointLabelFlags& flags) {
  QString label = GetResString(kReadingCaption) + " : " + text.value + text.angle;
  // The roll text brings its own leading break, so it stands on a line below the value.
  if (!flags.common_file) label += text.roll;
  label += kBreak;
  // Rows that hold a date alone are labelled with the date only.
  if (flags.date_only && text.date.isValid()) label.clear();
  // A date-only row now holds just its date, and perhaps a component. If its date is invalid, the
  // reading line was kept above and nothing is added here, so the label is not left empty.
  label += DateLines(text, flags, "   ", u" hh:mm:ss ampm");
  if (flags.components && !text.component.isEmpty()) label += "   " + text.component + kBreak;
  return label;
}

// Only the chart form's first point tells its date.
QString CompactFirstPrefix(const PointLabelText& text, const PointLabelFlags& flags) {
  if (!flags.chart_form || !text.date.isValid()) return {};
  // Handled apart from DateLines because this form has a blank before the break.
  if (flags.date_only) return FormatDate(text.date) + " " + kBreak;
  return DateLines(text, flags, "", u"hh:mm:ss ampm");
}

}  // namespace

PointLabelForm PointLabelFormOf(bool first, const PointLabelChoice& choice) {
  // The customer log setting is not looked at here, so it changes nothing on the measurement form.
  if (!choice.chart_form) {
    return first && choice.compact ? PointLabelForm::kCompactFirst : PointLabelForm::kOnline;
  }
  // On the chart form either setting is enough to make both the first and the later labels
  // compact.
  const bool compact = choice.compact || choice.customer_log;
  if (first) return compact ? PointLabelForm::kCompactFirst : PointLabelForm::kChartFormFirst;
  return compact ? PointLabelForm::kCompact : PointLabelForm::kChartForm;
}

QString PointLabel(PointLabelForm form, const PointLabelText& text, const PointLabelFlags& flags) {
  switch (form) {
    case PointLabelForm::kOnline: return OnlineLabel(text, flags);
    case PointLabelForm::kChartFormFirst: return ChartFormFirstLabel(text, flags);
    case PointLabelForm::kChartForm: return ChartFormLabel(text, flags);
    case PointLabelForm::kCompactFirst:
      // No break is added after the value: with the value 12.5 and a roll text of "\r\nRoll No :
      // 3", the second line comes from the roll text alone.
      return CompactFirstPrefix(text, flags) + "Reading : " + text.value + text.angle +
             text.component + text.roll;
    case PointLabelForm::kCompact:
      return DateLines(text, flags, "   ", u" hh:mm:ss ampm") + "   Reading : " + text.value +
             text.component + text.roll;
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new form is not handled.
  return {};
}

}  // namespace spc
