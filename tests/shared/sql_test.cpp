/*
 * Checks how values become SQL text and what that text stores. The first tests compare `text()`
 * with exact strings for single values, inserts and updates. The storage test then runs the same
 * insert twice on the current connection, once through `Execute` and once as its literal text, and
 * expects equal rows from both.
 */
#include "shared/sql.h"

#include <limits>

#include "platform/error.h"
#include "shared/query.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using SqlTest = SandboxTest;

TEST_F(SqlTest, EachValueIsWrittenByItsType) {
  // German writes a decimal comma and groups thousands with points, so 12.5 and 70000 come out
  // right below only if the text ignores the default locale.
  QLocale::setDefault(QLocale("de_DE"));
  const std::optional<double> missing;
  EXPECT_EQ(
      Sql("{}, {}, {}, {}, {}, {}, {}", 12.5, -3, 0.1F, "it's", missing, QDate(), QTime()).text(),
      "12.5, -3, 0.1, 'it''s', NULL, NULL, NULL");
  // 14:05:09 becomes a twelve-hour text with a leading zero, and an optional that holds a number
  // is written like the number itself.
  EXPECT_EQ(Sql("{} {}", QTime(14, 5, 9), std::optional<int>(70000)).text(), "'02:05:09 PM' 70000");
  // Two minus signs would start a comment.
  EXPECT_EQ(Sql("XBar -{}", -3.5).text(), "XBar - -3.5");
  EXPECT_THROW(Sql("{}", std::numeric_limits<double>::quiet_NaN()), Error);
}

TEST_F(SqlTest, InsertsAndUpdatesListTheirColumns) {
  // The semicolon belongs to the value and must stay inside its quotes; the columns keep the order
  // of this list.
  const Columns columns = {{"Remarks", "a;b"}, {"Reading", 10.25}};
  EXPECT_EQ(InsertInto(Sql("EventRemarks"), columns).text(),
            "insert into EventRemarks (Remarks, Reading) values ('a;b', 10.25)");
  EXPECT_EQ(Update(Sql("EventRemarks"), columns, Sql("SrNo = {}", 4)).text(),
            "update EventRemarks set Remarks = 'a;b', Reading = 10.25 where SrNo = 4");
  EXPECT_EQ(EscapeQuotes("it's 'ok'"), "it''s ''ok''");
}

using SqlStorageTest = DatabaseTest;

// What a bound value stores in a column of each kind is what its literal stored: a whole number
// written without a point is an integer, even where it came as a floating-point number.
TEST_F(SqlStorageTest, ABoundValueIsStoredAsItsLiteralWouldBe) {
  CurrentConnection()->Run("create table Kinds (T TEXT, N NUMERIC, I INTEGER, R FLOAT, B BLOB)");
  // 1e15 fits a 64-bit integer and 1e20 does not, while -0.0 has no integer counterpart, so these
  // test where a whole number stops being stored as an integer.
  const std::vector<SqlValue> values = {5.0,
                                        -0.0,
                                        0.1,
                                        1e15,
                                        1e20,
                                        123456789012345.0,
                                        0.1F,
                                        3,
                                        "12",
                                        "x",
                                        QDate(2026, 3, 5),
                                        QTime(14, 5, 9),
                                        QDateTime(QDate(2026, 3, 5), QTime(14, 5, 9))};
  // `typeof` shows a difference that the printed value may hide. Joining with NULL gives NULL, so
  // a null among the values would blank the whole row.
  const Sql stored(
      "select typeof(T) || ':' || T || ' ' || typeof(N) || ':' || N || ' ' || typeof(I) || ':' || "
      "I || ' ' || typeof(R) || ':' || R || ' ' || typeof(B) || ':' || B from Kinds");
  for (const SqlValue& value : values) {
    const Sql insert("insert into Kinds values ({}, {}, {}, {}, {})", value, value, value, value,
                     value);
    Execute(insert);
    // The rows are read before the table is emptied, and it is emptied after each insert, so each
    // comparison sees one row.
    const QStringList bound = RowsOf(stored);
    Execute(Sql("delete from Kinds"));
    CurrentConnection()->Run(insert.text());
    EXPECT_EQ(bound, RowsOf(stored)) << value.text();
    Execute(Sql("delete from Kinds"));
  }
}

}  // namespace
}  // namespace spc
