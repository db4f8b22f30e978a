/*
 * Checks the condition that limits a query to a window of dates and times, and the expression that
 * joins a date and a time into one moment. The first tests set the global `DatabaseKind` before
 * each call and compare the SQL text for four servers. The query tests put the same functions into
 * selects on stored samples, which shows what the conditions really take. Stored times are
 * twelve-hour texts, so much of the work lies in comparing them as times of day.
 */
#include "shared/time_window.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// The start has seconds and the end has none, so the texts below must show both 08:30:15 and
// 02:30:00.
const TimeWindow kOneDay{QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(8, 30, 15), QTime(14, 30)};
const TimeWindow kTwoDays{QDate(2026, 3, 5), QDate(2026, 3, 6), QTime(8, 30, 15), QTime(14, 30)};

// The texts expected from one kind of server for `kOneDay` and `kTwoDays`.
struct ServerForms {
  const char* kind;
  const char* one_day;
  const char* two_days;
};

// A single day needs one date test and two time tests. Two days need three alternatives: the first
// date from the start time, the last date up to the end time, and the dates strictly between at
// any time. The match is exact, down to the double spaces after "and". Each text begins with " and
// " because it continues an existing where clause. Oracle reads either half of the day with an am
// or a pm mask, so the differing masks give the same times.
constexpr ServerForms kServerForms[] = {
    {"SQLSERVER",
     " and sampledate = '5-Mar-2026' and  convert(datetime,sampletime,109) >="
     " convert(datetime,'08:30:15 AM',109) and  convert(datetime,sampletime,109) <="
     " convert(datetime,'02:30:00 PM',109)",
     " and ((sampledate = '5-Mar-2026' and  convert(datetime,sampletime,109) >="
     " convert(datetime,'08:30:15 AM',109)) or (sampledate = '6-Mar-2026' and "
     " convert(datetime,sampletime,109) <= convert(datetime,'02:30:00 PM',109)) or"
     " (sampledate > '5-Mar-2026' and sampledate < '6-Mar-2026'))"},
    {"ACCESS",
     " and sampledate = #5-Mar-2026# and  cdate(format(sampletime,'short time')) >="
     " cdate('08:30:15 AM') and  cdate(format(sampletime,'short time')) <= cdate('02:30:00 PM')",
     " and ((sampledate = #5-Mar-2026# and  cdate(format(sampletime,'short time')) >="
     " cdate('08:30:15 AM')) or (sampledate = #6-Mar-2026# and "
     " cdate(format(sampletime,'short time')) <= cdate('02:30:00 PM')) or"
     " (sampledate > #5-Mar-2026# and sampledate < #6-Mar-2026#))"},
    {"ORACLE",
     " and sampledate = '5-Mar-2026' and  to_date('01/01/2002'||sampletime,"
     " 'dd/mm/yyyy hh:mi:ss pm') >= to_date('01/01/2002'||'08:30:15 AM', 'dd/mm/yyyy hh:mi:ss am')"
     " and  to_date('01/01/2002'||sampletime, 'dd/mm/yyyy hh:mi:ss pm') <="
     " to_date('01/01/2002'||'02:30:00 PM', 'dd/mm/yyyy hh:mi:ss am')",
     " and ((sampledate = '5-Mar-2026' and  to_date('01/01/2002'||sampletime,"
     " 'dd/mm/yyyy hh:mi:ss pm') >= to_date('01/01/2002'||'08:30:15 AM', 'dd/mm/yyyy hh:mi:ss am'))"
     " or (sampledate = '6-Mar-2026' and  to_date('01/01/2002'||sampletime,"
     " 'dd/mm/yyyy hh:mi:ss pm') <= to_date('01/01/2002'||'02:30:00 PM', 'dd/mm/yyyy hh:mi:ss am'))"
     " or (sampledate > '5-Mar-2026' and sampledate < '6-Mar-2026'))"},
};

TEST(TimeWindowTest, EachServerHasItsOwnForms) {
  Sandbox sandbox;
  for (const ServerForms& forms : kServerForms) {
    // The kind is read when the condition is built, so it has to be set before the calls.
    Globals().DatabaseKind = forms.kind;
    EXPECT_EQ(TimeWindowCondition(kOneDay, Sql("sampledate"), Sql("sampletime")).text(),
              forms.one_day)
        << forms.kind;
    EXPECT_EQ(TimeWindowCondition(kTwoDays, Sql("sampledate"), Sql("sampletime")).text(),
              forms.two_days)
        << forms.kind;
  }
  // Without the third argument Access gets 'short time', as in the table above; the argument
  // changes that format, and other column names show that they are taken from the caller.
  Globals().DatabaseKind = "ACCESS";
  EXPECT_THAT(TimeWindowCondition(kOneDay, Sql("ReadingDate"), Sql("ReadingTime"),
                                  AccessTimeFormat::kLongTime)
                  .text(),
              testing::HasSubstr("cdate(format(ReadingTime,'long time')) >= cdate('08:30:15 AM')"));
}

TEST(TimeWindowTest, Db2ComparesTwentyFourHourDigitsInBalancedParentheses) {
  Sandbox sandbox;
  Globals().DatabaseKind = "DB2";
  const std::string one_day = TimeWindowCondition(kOneDay, Sql("D"), Sql("T")).text();
  // The time text has its hour at position 1, minutes at 4, seconds at 7 and AM or PM at 10. A PM
  // hour other than 12 gains 12, so '02:30:00 PM' gives 143000; 12 AM becomes 00, so '12:05:00 AM'
  // gives 000500; 12 PM stays 12. The trims remove blanks that `char` pads with.
  const std::string digits =
      "CASE WHEN substr(T,10,2)='PM' AND substr(T,1,2)<>'12' THEN"
      " RTrim (LTrim(char(Int(substr(T, 1, 2)) + 12))) WHEN substr(T,10,2)='AM' AND"
      " substr(T,1,2)='12' THEN '00' Else RTrim (LTrim(substr(T, 1, 2))) End"
      "||substr(T,4,2)||substr(T,7,2)";
  // Both sides of each comparison carry the same fixed date, so only the time of day decides.
  EXPECT_EQ(one_day, " and D = '5.03.2026' and ( timestamp('20051010'||" + digits +
                         ")>=timestamp('20051010083015')) and ( timestamp('20051010'||" + digits +
                         ")<=timestamp('20051010143000'))");
  const std::string two_days = TimeWindowCondition(kTwoDays, Sql("D"), Sql("T")).text();
  // Only the number of parentheses is compared here, not the text of the condition.
  EXPECT_EQ(std::ranges::count(two_days, '('), std::ranges::count(two_days, ')'));
}

TEST(TimeWindowTest, EachServerJoinsADateAndATwelveHourTimeItsOwnWay) {
  Sandbox sandbox;
  // SQL Server and Access add the time to the date, while Oracle and DB2 join texts and parse the
  // result. For DB2, 5 March 2026 with '02:05:09 PM' gives the fourteen digits 20260305140509.
  const std::pair<const char*, const char*> forms[] = {
      {"SQLSERVER", "(convert(datetime,D) + convert(datetime,T,109))"},
      {"ACCESS", "(D + cdate(T))"},
      {"ORACLE", "to_date(to_char(D,'dd/mm/yyyy')||' '||T, 'dd/mm/yyyy hh:mi:ss pm')"},
      {"DB2",
       "timestamp(varchar_format(D,'YYYYMMDD')||CASE WHEN substr(T,10,2)='PM' AND"
       " substr(T,1,2)<>'12' THEN RTrim (LTrim(char(Int(substr(T, 1, 2)) + 12))) WHEN"
       " substr(T,10,2)='AM' AND substr(T,1,2)='12' THEN '00' Else RTrim (LTrim(substr(T, 1, 2)))"
       " End||substr(T,4,2)||substr(T,7,2))"},
  };
  for (const auto& [kind, form] : forms) {
    Globals().DatabaseKind = kind;
    EXPECT_EQ(DateTimeOf(Sql("D"), Sql("T")).text(), form) << kind;
  }
}

class TimeWindowQueryTest : public DatabaseTest {
 protected:
  // The samples of the fixture's parameter that `window` takes, from the sample table.
  QStringList SamplesIn(const TimeWindow& window) {
    // The condition brings its own leading " and ", so the placeholder follows the 1 directly. The
    // order by makes the result comparable with a fixed list.
    return RowsOf(Sql("select SampleNo from JobSample where JobSerialNo = 1{} order by SampleNo",
                      TimeWindowCondition(window, Sql("SampleDate"), Sql("SampleTime"))));
  }
};

// The stored times are twelve-hour texts, so midnight is "12:00:00 AM" and noon "12:00:00 PM".
TEST_F(TimeWindowQueryTest, TwelveOClockFallsOnTheRightSideOfTheWindow) {
  // The samples are numbered from 1 in the order they are stored, and the expected lists rely on
  // that.
  JobFixture fixture;
  fixture.At({QDate(2026, 3, 5), QTime(0, 0)}).Sample({10, 10, 10});        // 1: midnight
  fixture.At({QDate(2026, 3, 5), QTime(0, 30)}).Sample({10, 10, 10});       // 2
  fixture.At({QDate(2026, 3, 5), QTime(11, 59)}).Sample({10, 10, 10});      // 3
  fixture.At({QDate(2026, 3, 5), QTime(12, 0)}).Sample({10, 10, 10});       // 4: noon
  fixture.At({QDate(2026, 3, 5), QTime(12, 30)}).Sample({10, 10, 10});      // 5
  fixture.At({QDate(2026, 3, 5), QTime(23, 59, 59)}).Sample({10, 10, 10});  // 6
  // Both ends are included. Compared as text, "12:30:00 AM" would come after "01:00:00 AM" and
  // fall on the wrong side.
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(0, 0), QTime(0, 30)}),
              testing::ElementsAre("1", "2"));
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(1, 0), QTime(12, 0)}),
              testing::ElementsAre("3", "4"));
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(12, 0), QTime(23, 0)}),
              testing::ElementsAre("4", "5"));
  // A start later than the end on the same day takes nothing; the window does not run on past
  // midnight.
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 5), QDate(2026, 3, 5), QTime(12, 31), QTime(11, 0)}),
              testing::IsEmpty());
  // A window with no dates or times set takes no samples rather than all of them.
  EXPECT_THAT(SamplesIn({}), testing::IsEmpty());
}

TEST_F(TimeWindowQueryTest, SeveralDaysTakeTheEndsFromTheirTimesAndTheDaysBetweenWhole) {
  JobFixture fixture;
  fixture.At({QDate(2026, 3, 5), QTime(7, 0)}).Sample({10, 10, 10});   // 1: before the start
  fixture.At({QDate(2026, 3, 5), QTime(9, 0)}).Sample({10, 10, 10});   // 2
  fixture.At({QDate(2026, 3, 6), QTime(1, 0)}).Sample({10, 10, 10});   // 3: a whole day
  fixture.At({QDate(2026, 3, 6), QTime(23, 0)}).Sample({10, 10, 10});  // 4
  fixture.At({QDate(2026, 3, 7), QTime(8, 0)}).Sample({10, 10, 10});   // 5
  fixture.At({QDate(2026, 3, 7), QTime(9, 0)}).Sample({10, 10, 10});   // 6: after the end
  // Equal times at both ends let the same samples serve the reversed window: from 08:30 on 7 March
  // takes sample 6, and up to 08:30 on 5 March takes sample 1.
  const QTime start(8, 30);
  const QTime end(8, 30);
  // Samples 3 and 4, at 01:00 and 23:00, lie outside the times of an end day but count because 6
  // March is a middle day.
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 5), QDate(2026, 3, 7), start, end}),
              testing::ElementsAre("2", "3", "4", "5"));
  // Reversed: only the two end pieces, and nothing between.
  EXPECT_THAT(SamplesIn({QDate(2026, 3, 7), QDate(2026, 3, 5), start, end}),
              testing::ElementsAre("1", "6"));
}

TEST_F(TimeWindowQueryTest, ADateAndATwelveHourTimeOrderAsOneMoment) {
  JobFixture fixture;
  // The samples are stored latest first, so the order they went in cannot pass for the right one.
  // Sorting by date and time text would put 01:00 PM before both twelve o'clock samples of 5
  // March.
  fixture.At({QDate(2026, 3, 6), QTime(0, 10)}).Sample({10, 10, 10});
  fixture.At({QDate(2026, 3, 5), QTime(13, 0)}).Sample({10, 10, 10});
  fixture.At({QDate(2026, 3, 5), QTime(12, 5)}).Sample({10, 10, 10});
  fixture.At({QDate(2026, 3, 5), QTime(0, 5)}).Sample({10, 10, 10});
  EXPECT_THAT(RowsOf(Sql("select SampleNo from JobSample order by {}",
                         DateTimeOf(Sql("SampleDate"), Sql("SampleTime")))),
              testing::ElementsAre("4", "3", "2", "1"));
}

}  // namespace
}  // namespace spc
