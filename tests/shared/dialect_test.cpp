/*
 * Checks the SQL text produced for each database kind, then runs the same helpers on real tables.
 * The text cases set Globals().DatabaseKind and compare strings. The cases on DatabaseTest show
 * that the embedded database keeps its own forms whatever the kind says, and that bound and
 * literal inserts store equal values. ReopenThroughOdbc switches a case from the embedded path to
 * the one used for servers.
 */
#include "shared/dialect.h"

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// The texts expected of one database kind for 5 March 2026, 14:05:09, and for the first three rows
// of an ordered query. Oracle's form wraps the ordered query, because rownum is given out before a
// sort at the same level and would otherwise cut off the wrong rows.
struct Forms {
  const char* kind;
  const char* date;
  const char* date_time;
  const char* clock;
  const char* first_rows;
};

// Month names are English whatever the locale, and only exact kinds count.
constexpr Forms kForms[] = {
    {"SQLSERVER", "'5-Mar-2026'", "'5-Mar-2026 14:05:09'", "SELECT CURRENT_TIMESTAMP",
     "select top 3 XBar from JobSample order by SampleNo"},
    {"ORACLE", "'5-Mar-2026'", "timestamp '2026-03-05 14:05:09'",
     "SELECT CURRENT_TIMESTAMP FROM DUAL",
     "select * from (select XBar from JobSample order by SampleNo) where rownum < 4"},
    {"ACCESS", "#5-Mar-2026#", "#5-Mar-2026 14:05:09#", "SELECT NOW()",
     "select top 3 XBar from JobSample order by SampleNo"},
    {"DB2", "'5.03.2026'", "timestamp '2026-03-05 14:05:09'",
     "SELECT CURRENT_TIMESTAMP FROM SYSIBM.SYSDUMMY1",
     "select XBar from JobSample order by SampleNo fetch first 3 rows only"},
    {"access", "'5-Mar-2026'", "'5-Mar-2026 14:05:09'", "SELECT CURRENT_TIMESTAMP",
     "select top 3 XBar from JobSample order by SampleNo"},
    {"", "'5-Mar-2026'", "'5-Mar-2026 14:05:09'", "SELECT CURRENT_TIMESTAMP",
     "select top 3 XBar from JobSample order by SampleNo"},
};

class DialectTest : public SandboxTest {
 protected:
  // Under a German default locale, a month name formatted with that locale would not come out as
  // "Mar", so the literals show that they do not depend on it.
  DialectTest() { QLocale::setDefault(QLocale("de_DE")); }
};

TEST_F(DialectTest, EachDatabaseKindHasItsOwnForms) {
  const QDateTime afternoon(QDate(2026, 3, 5), QTime(14, 5, 9));
  for (const Forms& forms : kForms) {
    Globals().DatabaseKind = forms.kind;
    EXPECT_EQ(FormatDateForDB(afternoon.date()), forms.date) << forms.kind;
    EXPECT_EQ(DateTimeLiteral(afternoon), forms.date_time) << forms.kind;
    EXPECT_EQ(ServerClockStatement().text(), forms.clock) << forms.kind;
    EXPECT_EQ(SelectFirst(3, Sql("XBar"), Sql("from JobSample order by SampleNo")).text(),
              forms.first_rows)
        << forms.kind;
    // The string_view makes this a comparison of characters; two const char pointers would be
    // compared by address.
    EXPECT_EQ(UsesStoredProcedures(), forms.kind == std::string_view("SQLSERVER")) << forms.kind;
    // An invalid date gives empty text, not a quoted blank, so a caller must handle it before
    // building a condition.
    EXPECT_EQ(FormatDateForDB(QDate()), "") << forms.kind;
  }
}

// Oracle stores an empty text as NULL, and a comparison with '' is then never true, so the usual
// form would find no rows there.
TEST_F(DialectTest, OracleFindsATextByItsNotBeingNull) {
  Globals().DatabaseKind = "ORACLE";
  EXPECT_EQ(HasText("RootCause").text(), "RootCause is not null");
  Globals().DatabaseKind = "DB2";
  EXPECT_EQ(HasText("RootCause").text(), "RootCause <> ''");
}

TEST_F(DialectTest, AppendsRowsInAsFewStatementsAsEachServerTakes) {
  const std::vector<std::vector<SqlValue>> rows = {{1, "A"}, {2, "B"}};
  // Leaves DatabaseKind set to the kind it was given, which the check on 1001 rows further down
  // relies on.
  const auto texts = [&](const char* kind) {
    Globals().DatabaseKind = kind;
    std::vector<std::string> statements;
    for (const Sql& statement : InsertRows("T", {"N", "C"}, rows)) {
      statements.push_back(statement.text());
    }
    return statements;
  };
  using testing::ElementsAre;
  EXPECT_THAT(texts("SQLSERVER"), ElementsAre("insert into T (N, C) values (1, 'A'), (2, 'B')"));
  EXPECT_THAT(texts("ORACLE"), ElementsAre("insert into T (N, C) select 1, 'A' from dual union "
                                           "all select 2, 'B' from dual"));
  EXPECT_THAT(texts("ACCESS"), ElementsAre("insert into T (N, C) values (1, 'A')",
                                           "insert into T (N, C) values (2, 'B')"));
  // The kind is still ACCESS from the last call of texts, so each of the 1001 rows takes a
  // statement of its own.
  EXPECT_EQ(InsertRows("T", {"N"}, std::vector<std::vector<SqlValue>>(1001, {1})).size(), 1001u);
  Globals().DatabaseKind = "DB2";
  // Three statements for 1001 rows, as runs of 500, 500 and 1 give.
  EXPECT_EQ(InsertRows("T", {"N"}, std::vector<std::vector<SqlValue>>(1001, {1})).size(), 3u);
}

// Compared as text, "10" would sort before "2"; the conversion makes the order numeric.
TEST_F(DialectTest, OrdersATextByItsWholeNumber) {
  const std::pair<const char*, const char*> forms[] = {{"ACCESS", "CInt(J.SequenceNo)"},
                                                       {"ORACLE", "To_Number(J.SequenceNo)"},
                                                       {"DB2", "int(J.SequenceNo)"},
                                                       {"SQLSERVER", "cast(J.SequenceNo as int)"},
                                                       {"", "cast(J.SequenceNo as int)"}};
  for (const auto& [kind, form] : forms) {
    Globals().DatabaseKind = kind;
    EXPECT_EQ(IntegerOf(Sql("J.SequenceNo")).text(), form) << kind;
  }
}

TEST_F(DialectTest, OnlySqlServerMarksTextsBeyondAscii) {
  Globals().DatabaseKind = "SQLSERVER";
  // The N prefix is chosen for each value: "it's" is plain ASCII and stays without one in the same
  // statement.
  EXPECT_EQ(Sql("{} {}", "Maß", "it's").text(), "N'Maß' 'it''s'");
  Globals().DatabaseKind = "ORACLE";
  EXPECT_EQ(Sql("{}", "Maß").text(), "'Maß'");
}

TEST_F(DialectTest, Db2ComparesStoredTwelveHourTimesWithATimeOfDay) {
  // The other kinds get an empty condition, and so does "db2", since the kind must match exactly.
  for (const char* kind : {"SQLSERVER", "ORACLE", "ACCESS", "db2", ""}) {
    Globals().DatabaseKind = kind;
    EXPECT_TRUE(TimeConditionForDB2(Sql("ReadingTime"), QTime(14, 5, 9)).empty()) << kind;
  }
  Globals().DatabaseKind = "DB2";
  // For a stored "02:05:09 PM" the hour 02 becomes 14, and with the minutes from position 4 and
  // the seconds from position 7 the left side is 20051010140509, equal to the right. 12 AM turns
  // into 00 and 12 PM stays 12. Both sides carry the same fixed date, so only the time of day
  // decides.
  EXPECT_EQ(TimeConditionForDB2(Sql("ReadingTime"), QTime(14, 5, 9)).text(),
            " timestamp('20051010'||CASE WHEN substr(ReadingTime,10,2)='PM' AND"
            " substr(ReadingTime,1,2)<>'12' THEN"
            " RTrim (LTrim(char(Int(substr(ReadingTime, 1, 2)) + 12)))"
            " WHEN substr(ReadingTime,10,2)='AM' AND substr(ReadingTime,1,2)='12' THEN"
            " '00' Else RTrim (LTrim(substr(ReadingTime, 1, 2))) End"
            "||substr(ReadingTime,4,2)||substr(ReadingTime,7,2))>=timestamp('20051010140509'))");
}

using EmbeddedDialectTest = DatabaseTest;

TEST_F(EmbeddedDialectTest, TheEmbeddedDatabaseKeepsItsOwnFormsAndTheStationsClock) {
  // Six readings make two samples of three with means 10 and 13, so the descending query below
  // must find 13 first.
  JobFixture().Readings({9, 10, 11, 12, 13, 14});
  for (const char* kind : {"ORACLE", "ACCESS", "DB2", "SQLSERVER"}) {
    Globals().DatabaseKind = kind;
    // The date literal has to be the ISO text in which SampleDate is stored, because the query
    // below compares the two for equality.
    EXPECT_EQ(FormatDateForDB(QDate(2026, 3, 5)), "'2026-03-05'") << kind;
    EXPECT_FALSE(UsesStoredProcedures()) << kind;
    // The embedded database has no server to ask, so the time is the fixture's now.
    EXPECT_EQ(GetServerDateTime(), now) << kind;
    EXPECT_THAT(
        RowsOf(SelectFirst(
            1, Sql("XBar"),
            Sql("from JobSample where SampleDate = {} order by SampleNo desc", QDate(2026, 3, 2)))),
        testing::ElementsAre("13"))
        << kind;
  }
}

TEST_F(EmbeddedDialectTest, BoundRowsAreStoredAsTheirLiteralsWouldBe) {
  // Two full runs of 500 rows and a rest; a quote, a NULL, fractions beyond 15 digits and a moment.
  const std::vector<SqlName> columns = {"ReadingNo", "ChartSerialNumber", "Xvalue",
                                        "MRValue",   "ReadingDateTime",   "StationNo"};
  std::vector<BoundValue> values;
  // Row 7 carries the NULL and row 9 the quote; they are found again below at the indexes 6 and 8.
  for (int i = 1; i <= 1050; ++i) {
    values.insert(values.end(),
                  {i, 1, i / 3.0, i == 7 ? BoundValue(std::nullopt) : BoundValue(i * 0.1 + 0.2),
                   QDateTime(QDate(2026, 3, 5), QTime(14, 30, i % 60)),
                   std::string_view(i == 9 ? "it's" : "STATION1")});
  }
  // The values form one flat list in column order, so its length must be a multiple of the six
  // columns.
  AppendRows("XMRDetail", columns, values);
  std::vector<std::vector<SqlValue>> rows;
  for (size_t first = 0; first < values.size(); first += columns.size()) {
    // The same values are cut into rows, and the serial becomes 2 so that the literal rows stand
    // beside the bound ones under serial 1.
    rows.emplace_back(values.begin() + first, values.begin() + first + columns.size());
    rows.back()[1] = 2;
  }
  for (const Sql& literal : InsertRows("XMRDetail", columns, rows)) {
    CurrentConnection()->Run(literal.text());
  }

  // typeof exposes a number stored as text even where both print alike. The coalesce is needed
  // because a NULL would turn the whole concatenated line into NULL.
  const auto stored = [](int serial) {
    return RowsOf(
        Sql("select ReadingNo || typeof(Xvalue) || Xvalue || typeof(MRValue) || "
            "coalesce(MRValue, '') || typeof(ReadingDateTime) || ReadingDateTime || StationNo "
            "from XMRDetail where ChartSerialNumber = {} order by ReadingNo",
            serial));
  };
  const QStringList bound = stored(1);
  EXPECT_EQ(bound.size(), 1050);
  EXPECT_EQ(bound, stored(2));
  // Reading 9 gives 9 / 3.0 = 3.0 and 9 * 0.1 + 0.2 = 1.1, at second 9.
  EXPECT_EQ(bound[8], "9real3.0real1.1text2026-03-05 14:30:09it's");
  EXPECT_EQ(bound[6], "7real2.33333333333333nulltext2026-03-05 14:30:07STATION1");
  // To the last bit: 0.1 + 0.2 is stored as 0.3.
  EXPECT_EQ(QueryInt(Sql("select count(*) from XMRDetail B, XMRDetail L where B.ReadingNo = "
                         "L.ReadingNo and B.ChartSerialNumber = 1 and L.ChartSerialNumber = 2 "
                         "and (B.Xvalue <> L.Xvalue or B.MRValue <> L.MRValue)")),
            0);
  // In binary, 0.1 + 0.2 is slightly more than 0.3, so this equality holds only if the value was
  // rounded on its way in. The count is 2 for the bound row and the literal one.
  EXPECT_EQ(QueryInt(Sql("select count(*) from XMRDetail where ReadingNo = 1 and MRValue = 0.3")),
            2);

  // Through ODBC, in statements of a server's size, the same values; the driver writes a moment
  // in its own form.
  ReopenThroughOdbc();
  // The serial is the second of six values, so it sits at the indexes 1, 7, 13 and so on.
  for (size_t serial = 1; serial < values.size(); serial += columns.size()) values[serial] = 3;
  AppendRows("XMRDetail", columns, values);
  const QStringList through_odbc = stored(3);
  EXPECT_EQ(through_odbc.size(), 1050);
  EXPECT_EQ(through_odbc[8], "9real3.0real1.1text2026-03-05 14:30:09.000it's");
  EXPECT_EQ(through_odbc[6], "7real2.33333333333333nulltext2026-03-05 14:30:07.000STATION1");
}

TEST_F(EmbeddedDialectTest, AServerTellsItsOwnTime) {
  ReopenThroughOdbc();
  // SQLite, standing in for the server here, keeps its clock in UTC.
  const QDateTime utc = QDateTime::currentDateTimeUtc();
  const QDateTime server = GetServerDateTime();
  // Date and time are taken as UTC whatever zone the returned value claims. A minute is allowed
  // for the time between the two readings of the clock.
  EXPECT_LT(std::abs(QDateTime(server.date(), server.time(), Qt::UTC).secsTo(utc)), 60);
}

}  // namespace
}  // namespace spc
