#include "details/point_times.h"

#include <array>
#include <ranges>

namespace spc {
namespace {

enum class LabelLayout {
  kNone,
  kFixedColumns,  // Date and time at fixed places.
  kColons,        // Caption, date and time each after a colon.
  kWrapped,       // The date, then the time, without captions.
};

constexpr std::array<QStringView, 4> kPointCharts = {u"XMRCT", u"XCHT", u"PRECT", u"PCT"};
constexpr std::array<QStringView, 4> kCapabilityCharts = {u"CP", u"CPK", u"PP", u"PPK"};
constexpr QStringView kBreak = u"\r\n";

bool Among(std::span<const QStringView> codes, const QString& code) {
  return std::ranges::find(codes, QStringView(code)) != codes.end();
}

LabelLayout LayoutOf(const QString& code, const PointTimeOptions& options) {
  const bool point_chart = Among(kPointCharts, code);
  if (point_chart && options.fixed_columns) return LabelLayout::kFixedColumns;
  if (point_chart || Among(kCapabilityCharts, code)) return LabelLayout::kColons;
  if (code == u"XCHTWRAP") return LabelLayout::kWrapped;
  return LabelLayout::kNone;
}

// Blanks only: the line breaks of a label stay.
QString TrimBlanks(QStringView text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == u' ') ++first;
  while (last > first && text[last - 1] == u' ') --last;
  return text.sliced(first, last - first).toString();
}

// The text up to its first line break.
QStringView FirstLine(QStringView text) {
  const qsizetype end = text.indexOf(kBreak);
  return end < 0 ? text : text.first(end);
}

// What follows the first colon; the whole text without one.
QString AfterColon(const QString& text) {
  const qsizetype colon = text.indexOf(u':');
  return colon < 0 ? text : text.sliced(colon + 1);
}

// The text after `caption` up to its line end; empty without the caption.
QString CaptionedLine(const QString& label, QStringView caption) {
  const qsizetype at = label.indexOf(caption);
  if (at < 0) return {};
  return TrimBlanks(FirstLine(QStringView(label).sliced(at + caption.size())));
}

struct PointTime {
  QString date;
  QString time;
};

// "Reading : 12.5\r\n Date : 03-Feb-2015\r\n Time : 02:05:09 PM\r\n", or for the moving-range chart
// the same without the caption. The measurement form's labels of the individuals and pre-control
// charts have no caption either: there the captioned lines are read.
PointTime ColonLayout(const QString& label, const QString& code, const PointTimeOptions& options) {
  const bool captioned = FirstLine(label).contains(u':');
  if (code != u"XMRCT" && !captioned) {
    return {CaptionedLine(label, u"Date : "), CaptionedLine(label, u"Time : ")};
  }
  QString rest = code == u"XMRCT" ? label : AfterColon(label);
  rest = TrimBlanks(AfterColon(rest));
  PointTime point{.date =
                      TrimBlanks(QStringView(rest).first(std::min<qsizetype>(11, rest.size())))};
  rest = TrimBlanks(AfterColon(rest));
  point.time = TrimBlanks(options.time_line_ends
                              ? FirstLine(rest)
                              : QStringView(rest).chopped(std::min<qsizetype>(2, rest.size())));
  return point;
}

PointTime PointTimeOf(const QString& label, LabelLayout layout, const QString& code,
                      const PointTimeOptions& options) {
  switch (layout) {
    case LabelLayout::kFixedColumns: {
      // The time's twelve characters reach into the line break after it.
      const QString trimmed = TrimBlanks(label);
      return {trimmed.mid(6, 12).trimmed(), trimmed.mid(27, 12).trimmed()};
    }
    case LabelLayout::kColons: return ColonLayout(label, code, options);
    case LabelLayout::kWrapped: return {TrimBlanks(label.left(11)), TrimBlanks(label.mid(11, 12))};
    case LabelLayout::kNone: break;
  }
  return {};
}

}  // namespace

PointTimes PointTimesOf(const HoverSlot& slot, const QString& chart_code,
                        const PointTimeOptions& options) {
  const QString code = chart_code.toUpper();
  const LabelLayout layout = LayoutOf(code, options);
  PointTimes times;
  times.dates.resize(slot.size());
  times.times.resize(slot.size());
  if (layout == LabelLayout::kNone) return times;
  for (const auto& [position, point] : slot.written()) {
    if (position + 1 >= slot.size() || point.label.isEmpty()) continue;
    const PointTime time = PointTimeOf(point.label, layout, code, options);
    times.dates[position] = time.date;
    times.times[position] = time.time;
  }
  return times;
}

}  // namespace spc
