/*
 * Writes dates and times by patterns and reads them back from the several forms a database may
 * hold. PatternWriter uses up its pattern from the front; AppendStoredMoment goes without it for
 * years of up to four digits. The stored-text parsers shorten a string_view through the Take
 * helpers, so the order of those calls is the grammar. A part that cannot be read becomes -1 and
 * ends as an invalid QDate or QTime, not an exception.
 */
#include "platform/date_text.h"

#include <QLocale>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace spc {
namespace {

constexpr QStringView kFixedMarker = u"AM/PM";
constexpr QStringView kLocaleMarker = u"ampm";
constexpr size_t kIsoDateLength = 10;
constexpr int kNoon = 12;

// The locale's short date with a four-digit year.
QString ShortDateFormat(const QLocale& locale) {
  // A short format such as "dd.MM.yy" becomes "dd.MM.yyyy", so the century is kept.
  static const QRegularExpression kYear("y+");
  return locale.dateFormat(QLocale::ShortFormat).replace(kYear, "yyyy");
}

// Writes one date and time by a pattern.
class PatternWriter {
 public:
  // The whole pattern is searched for a marker up front, because the hour is usually written
  // before the marker is reached. The pattern is only viewed and must outlive the writer.
  PatternWriter(QDate date, QTime time, QStringView pattern)
      : date_(date),
        time_(time),
        rest_(pattern),
        twelve_hours_(pattern.contains(kFixedMarker, Qt::CaseInsensitive) ||
                      pattern.contains(kLocaleMarker, Qt::CaseInsensitive)) {}

  QString Write() {
    QString text;
    while (!rest_.empty()) text += NextPiece();
    return text;
  }

 private:
  bool Take(QStringView token) {
    if (!rest_.startsWith(token, Qt::CaseInsensitive)) return false;
    rest_ = rest_.sliced(token.size());
    return true;
  }

  // The markers are tried before the runs of letters, or the "m" in "ampm" would be written as a
  // month or minute. Each call uses up at least one character, which ends the loop in Write.
  QString NextPiece() {
    const bool morning = time_.hour() < kNoon;
    if (Take(kFixedMarker)) return morning ? "AM" : "PM";
    if (Take(kLocaleMarker)) return morning ? QLocale().amText() : QLocale().pmText();
    if (Take(u"mmm")) return QLocale().monthName(date_.month(), QLocale::ShortFormat);

    const QStringView first = rest_.first(1);
    int width = 0;
    while (Take(first)) ++width;
    // The length of a run is the least width of its number: "hh" writes 9 as "09", "h" as "9".
    // Characters that name no part are copied as they stand.
    const std::optional<int> number = NumberFor(first.front().toLower(), width);
    return number ? QString::number(*number).rightJustified(width, u'0')
                  : QString(width, first.front());
  }

  std::optional<int> NumberFor(QChar letter, int width) {
    switch (letter.unicode()) {
      case u'd': return date_.day();
      case u'y': return width > 2 ? date_.year() : date_.year() % 100;
      // The first run of "m" after an hour means minutes, later ones the month again: in "hh:mm
      // dd/mm" the first is the minute, the second the month.
      case u'm': return std::exchange(after_hour_, false) ? time_.minute() : date_.month();
      case u's': return time_.second();
      case u'h':
        after_hour_ = true;
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return twelve_hours_ ? (time_.hour() + kNoon - 1) % kNoon + 1 : time_.hour();
      default: return std::nullopt;
    }
  }

  QDate date_;
  QTime time_;
  QStringView rest_;
  bool twelve_hours_;
  bool after_hour_ = false;
};

// Consumes up to four digits; -1 when there is none.
int TakeNumber(std::string_view& text) {
  int number = 0;
  size_t length = 0;
  // The limit of four keeps the number far from overflow; further digits stay in the text for the
  // next call.
  for (; length < text.size() && length < 4 && text[length] >= '0' && text[length] <= '9';
       ++length) {
    number = number * 10 + (text[length] - '0');
  }
  text.remove_prefix(length);
  return length > 0 ? number : -1;
}

bool TakeSeparator(std::string_view& text, char one, char other) {
  if (text.empty() || (text.front() != one && text.front() != other)) return false;
  text.remove_prefix(1);
  return true;
}

int TakeMonth(std::string_view& text) {
  if (const int number = TakeNumber(text); number >= 0) return number;
  // A name takes up to three letters even when it matches no month; the -1 then makes the date
  // invalid.
  const std::string_view name = text.substr(0, 3);
  text.remove_prefix(name.size());
  for (int month = 1; month <= 12; ++month) {
    const QString english = QLocale::c().monthName(month, QLocale::ShortFormat);
    if (english.compare(QLatin1String(name.data(), name.size()), Qt::CaseInsensitive) == 0) {
      return month;
    }
  }
  return -1;
}

// Whether the station writes its short dates with slashes, the day before the month ("5/3/2026").
// Elsewhere a date with slashes is one that the platform wrote, the month first ("3/5/2026").
bool DayBeforeMonthWithSlashes() {
  const QString format = QLocale().dateFormat(QLocale::ShortFormat);
  const qsizetype day = format.indexOf(u'd');
  return format.contains(u'/') && day >= 0 && day < format.indexOf(u'M');
}

// The hour of the day that `hour` means before `marker`; -1 for an unknown marker.
int HourOfDay(int hour, std::string_view marker) {
  if (marker.empty()) return hour;
  // Twelve counts as 0 here, so 12 AM is 0 and 12 PM is 12. An hour already on the 24-hour clock
  // survives its marker: 15 PM stays 15.
  const int morning = hour % kNoon;
  if (marker == "AM") return hour > kNoon ? hour : morning;
  if (marker == "PM") return morning + kNoon;

  // Other writers store their locale's designators.
  const QString text = QString::fromUtf8(marker.data(), marker.size()).trimmed().toUpper();
  if (text == u"AM" || text == QLocale().amText().toUpper()) return HourOfDay(hour, "AM");
  if (text == u"PM" || text == QLocale().pmText().toUpper()) return HourOfDay(hour, "PM");
  return -1;
}

}  // namespace

QDateTime ZeroDate() { return {QDate(1899, 12, 30), QTime(0, 0)}; }

QString FormatDateTime(QDate date, QTime time, QStringView pattern) {
  return date.isValid() && time.isValid() ? PatternWriter(date, time, pattern).Write() : QString();
}

QString FormatDateTime(const QDateTime& value, QStringView pattern) {
  return FormatDateTime(value.date(), value.time(), pattern);
}

QString FormatDate(QDate date, QStringView pattern) {
  return FormatDateTime(date, QTime(0, 0), pattern);
}

QString FormatTime(QTime time, QStringView pattern) {
  // The date only has to be valid, since FormatDateTime gives an empty text otherwise.
  return FormatDateTime(QDate(1899, 12, 30), time, pattern);
}

void AppendStoredMoment(const QDateTime& moment, std::string& text) {
  int year = 0;
  int month = 0;
  int day = 0;
  moment.date().getDate(&year, &month, &day);  // One calendar conversion, not four.
  const QTime time = moment.time();
  // Other years do not fit the four places below. An invalid date, whose year is 0, comes here
  // too.
  if (year <= 0 || year > 9999) {
    text += (moment.date().toString(Qt::ISODate) + FormatTime(time, u" hh:mm:ss")).toStdString();
    return;
  }
  // Written digit by digit: a transfer writes one for every reading.
  char digits[] = "0000-00-00 00:00:00";
  // `at` is the place of the last digit, and writing runs leftwards until the value is used up.
  // The zeros already there serve as padding: put(6, 3) leaves "03" for the month.
  const auto put = [&digits](int at, int value) {
    for (char* digit = digits + at; value > 0; --digit, value /= 10) {
      *digit = static_cast<char>('0' + value % 10);
    }
  };
  put(3, year);
  put(6, month);
  put(9, day);
  put(12, time.hour());
  put(15, time.minute());
  put(18, time.second());
  text.append(digits, sizeof digits - 1);
}

QString GeneralText(QDate date) {
  const QLocale locale;
  return locale.toString(date, ShortDateFormat(locale));
}

QDate ParseGeneralDate(QStringView text) {
  // Day and month are read with or without their leading zero.
  static const QRegularExpression kTwoDigits(R"(\b([dM])\1\b)");
  const QLocale locale;
  // "dd.MM.yyyy" is read as "d.M.yyyy"; the word boundaries leave "MMM" alone.
  return locale.toDate(text.trimmed().toString(),
                       ShortDateFormat(locale).replace(kTwoDigits, R"(\1)"));
}

QString GeneralText(const QDateTime& value) {
  // A value at exactly midnight is shown as a date alone.
  if (!value.isValid() || value.time() == QTime(0, 0)) return GeneralText(value.date());
  const bool twelve_hours =
      QLocale().timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
  return GeneralText(value.date()) + u' ' +
         FormatTime(value.time(), twelve_hours ? u"h:mm:ss ampm" : u"hh:mm:ss");
}

QDate ParseStoredDate(std::string_view text) {
  const size_t length = text.size();
  const int first = TakeNumber(text);
  // Four digits in front mark a year, as in "2026-03-05".
  const bool year_first = length - text.size() == 4;
  const bool slashed = TakeSeparator(text, '/', '/');
  if (!slashed && !TakeSeparator(text, '-', '.')) return {};
  const int month = TakeMonth(text);
  // Slashes must pair with slashes, but a dash and a point may be mixed. Whatever follows the last
  // number is ignored, so a date with a time after it reads as well.
  if (!(slashed ? TakeSeparator(text, '/', '/') : TakeSeparator(text, '-', '.'))) return {};
  const int last = TakeNumber(text);
  if (first < 0 || last < 0) return {};
  if (year_first) return {first, month, last};
  // Here the first number is the month and `month` holds the day: "3/5/2026" is the fifth of
  // March.
  if (slashed && !DayBeforeMonthWithSlashes()) return {last, first, month};
  return {last, month, first};
}

QTime ParseStoredTime(std::string_view text) {
  // Skips a leading "yyyy-mm-dd" and the one character after it, be it a blank or a "T".
  if (text.size() > kIsoDateLength && text[4] == '-') text.remove_prefix(kIsoDateLength + 1);
  while (text.starts_with(' ')) text.remove_prefix(1);
  const int hour = TakeNumber(text);
  if (hour < 0 || !TakeSeparator(text, ':', '.')) return {};
  const int minute = TakeNumber(text);
  // Missing seconds count as 0, but a separator with no digits after it gives -1 and so an invalid
  // time.
  const int second = TakeSeparator(text, ':', '.') ? TakeNumber(text) : 0;
  if (TakeSeparator(text, '.', ',')) {
    while (TakeNumber(text) >= 0) continue;  // Fractions of a second.
  }
  while (text.starts_with(' ')) text.remove_prefix(1);
  // What is left is the marker: "3:05 PM" gives 15:05:00, and an unknown one gives hour -1, hence
  // an invalid time.
  return {HourOfDay(hour, text), minute, second};
}

}  // namespace spc
