// Dates and times as texts: for people by a pattern, and in the forms that the database stores.
#pragma once

#include <QDateTime>
#include <QString>

#include <string>
#include <string_view>

namespace spc {

inline constexpr QStringView kDatePattern = u"dd-mmm-yyyy";
inline constexpr QStringView kTimePattern = u"hh:mm:ss AM/PM";

// 30 December 1899, 00:00:00: what the quality database holds for "no date".
QDateTime ZeroDate();

// Patterns ignore letter case. d, dd: day; m, mm: month, but minutes after an hour; mmm: the
// locale's month abbreviation; yy, yyyy: year; h, hh: hour; s, ss: seconds. "AM/PM" writes that
// marker and "ampm" the locale's; either selects the 12-hour clock. Other characters are copied.
// An invalid value gives the empty text.
QString FormatDateTime(QDate date, QTime time, QStringView pattern);
QString FormatDateTime(const QDateTime& value, QStringView pattern);
QString FormatDate(QDate date, QStringView pattern = kDatePattern);
QString FormatTime(QTime time, QStringView pattern = kTimePattern);

// Appends the moment as the embedded database stores it: "2026-03-05 14:30:00".
void AppendStoredMoment(const QDateTime& moment, std::string& text);

// The locale's short date with a four-digit year.
QString GeneralText(QDate date);
// Reads that form: "3/2/2026" for 2 March 2026 in the United States. Invalid for anything else.
QDate ParseGeneralDate(QStringView text);
// The same, followed by the time with its seconds unless that is midnight.
QString GeneralText(const QDateTime& value);

// Reads "2026-03-05", "5-Mar-2026", "5.03.2026", "2026/03/05" or "3/5/2026", whatever follows. A
// date with slashes and the year last is read in the order of the station's short date when that
// has slashes, and otherwise the month first. Invalid for anything else, the empty text included.
QDate ParseStoredDate(std::string_view text);

// Reads "02:05:09 PM", "14:05:09" or "14.05", alone or after an ISO date. Invalid for anything
// else.
QTime ParseStoredTime(std::string_view text);

}  // namespace spc
