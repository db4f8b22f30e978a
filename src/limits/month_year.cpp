/*
 * Converts between the month and year columns of a revision, their joined text and the first day
 * of that month, so that months can be compared as dates.
 */
#include "limits/month_year.h"

#include <QLocale>
#include <QStringList>

namespace spc {

QString JoinMonthYear(const Row& row) { return row["Month"].Text() + "-" + row["Year"].Text(); }

namespace {

int MonthNumber(const QString& text) {
  bool is_number = false;
  const int month = text.toInt(&is_number);
  if (is_number) return month;
  // Month names, as a person may have typed them.
  for (int candidate = 1; candidate <= 12; ++candidate) {
    if (text.compare(QLocale::c().monthName(candidate, QLocale::ShortFormat),
                     Qt::CaseInsensitive) == 0 ||
        text.compare(QLocale::c().monthName(candidate), Qt::CaseInsensitive) == 0) {
      return candidate;
    }
  }
  // No month has number 0, so MonthYearDate turns an unknown name into an invalid date.
  return 0;
}

}  // namespace

QDate MonthYearDate(const QString& text) {
  const QStringList parts = text.trimmed().split(u'-');
  if (parts.size() < 2 || parts.size() > 3) return {};
  bool is_year = false;
  const int year = parts.back().trimmed().toInt(&is_year);
  if (!is_year) return {};
  // Counted from the end, so "01-3-2015" and "3-2015" both give 1 March 2015; a leading day is
  // ignored.
  return QDate(year, MonthNumber(parts[parts.size() - 2].trimmed()), 1);
}

QDate FirstOfMonth(QDate date) {
  return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

}  // namespace spc
