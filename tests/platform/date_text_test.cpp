/*
 * Checks how dates and times are written as text and how stored text is read back. One fixed
 * afternoon, 5 March 2026 at 14:05:09, feeds the writing tests, while the reading tests run tables
 * of text against expected values. Some tests switch the default QLocale partway, so the order of
 * their lines matters.
 */
#include "platform/date_text.h"

#include "support/sandbox.h"

namespace spc {
namespace {

using DateTextTest = SandboxTest;

const QDateTime kAfternoon(QDate(2026, 3, 5), QTime(14, 5, 9));

TEST_F(DateTextTest, PatternsWriteDatesAndTwelveHourTimes) {
  EXPECT_EQ(FormatDate(kAfternoon.date()), "05-Mar-2026");
  EXPECT_EQ(FormatTime(kAfternoon.time()), "02:05:09 PM");
  // Midnight and noon both show as 12 on this clock: 0:05 gives 12:05 AM and 12:05 gives 12:05 PM.
  EXPECT_EQ(FormatTime(QTime(0, 5)), "12:05:00 AM");
  EXPECT_EQ(FormatTime(QTime(12, 5)), "12:05:00 PM");
  // Minutes after an hour, months elsewhere.
  EXPECT_EQ(FormatDateTime(kAfternoon, u"HH:MM:SS AM/PM"), "02:05:09 PM");
  EXPECT_EQ(FormatDateTime(kAfternoon, u"d/m/yy hh:mm"), "5/3/26 14:05");
  EXPECT_EQ(FormatDate(QDate()), "");
}

TEST_F(DateTextTest, GeneralTextFollowsTheLocale) {
  EXPECT_EQ(GeneralText(kAfternoon), "3/5/2026 2:05:09 PM");
  // A time of exactly midnight is left out, so the text is a bare date.
  EXPECT_EQ(GeneralText(QDateTime(kAfternoon.date(), QTime(0, 0))), "3/5/2026");
  QLocale::setDefault(QLocale("de_DE"));
  EXPECT_EQ(GeneralText(kAfternoon), "05.03.2026 14:05:09");
  // Under German the month's name follows the locale, but the day, dashes and year keep their
  // places.
  EXPECT_EQ(FormatDate(kAfternoon.date()),
            "05-" + QLocale().monthName(3, QLocale::ShortFormat) + "-2026");
}

TEST_F(DateTextTest, StoredDatesAreReadInEachFormTheDatabasesWrite) {
  struct Case {
    const char* text;
    QDate date;
  };
  // An empty brace is an invalid QDate, the result for refused text such as month 13 or a slash
  // mixed with a dash.
  for (const Case& c :
       {Case{"2026-03-05", {2026, 3, 5}}, Case{"5-Mar-2026", {2026, 3, 5}},
        Case{"05-mar-2026", {2026, 3, 5}}, Case{"5.03.2026", {2026, 3, 5}},
        Case{"2026-03-05 14:05:09", {2026, 3, 5}}, Case{"March 5", {}}, Case{"", {}},
        Case{"2026-13-01", {}}, Case{"2026/03/05", {2026, 3, 5}}, Case{"3/5/2026", {2026, 3, 5}},
        Case{"12/31/2026 2:05:09 PM", {2026, 12, 31}}, Case{"3/5-2026", {}}}) {
    EXPECT_EQ(ParseStoredDate(c.text), c.date) << c.text;
  }
}

// A station whose short dates have slashes reads them in its own order; one whose dates have dots
// reads slashes as the platform writes them, the month first.
TEST_F(DateTextTest, ADateWithSlashesAndTheYearLastIsReadInTheOrderOfTheStationsSlashes) {
  QLocale::setDefault(QLocale("en_GB"));
  EXPECT_EQ(ParseStoredDate("3/5/2026"), QDate(2026, 5, 3));
  EXPECT_EQ(ParseStoredDate("2026/03/05"), QDate(2026, 3, 5));
  QLocale::setDefault(QLocale("de_DE"));
  EXPECT_EQ(ParseStoredDate("3/5/2026"), QDate(2026, 3, 5));
}

TEST_F(DateTextTest, StoredTimesAreReadOnTheTwentyFourHourClock) {
  struct Case {
    const char* text;
    QTime time;
  };
  // A fraction is dropped, so 14:05:09.123 reads as 14:05:09, but an unknown mark such as XM
  // refuses the whole text.
  for (const Case& c :
       {Case{"02:05:09 PM", {14, 5, 9}}, Case{"12:05:00 AM", {0, 5}}, Case{"12:05:00 PM", {12, 5}},
        Case{"14:05:09", {14, 5, 9}}, Case{"14.05", {14, 5}},
        Case{"2026-03-05 14:05:09.123", {14, 5, 9}}, Case{"2026-03-05T08:00:00", {8, 0}},
        Case{"02:05:09 XM", {}}, Case{"noon", {}}}) {
    EXPECT_EQ(ParseStoredTime(c.text), c.time) << c.text;
  }
}

}  // namespace
}  // namespace spc
