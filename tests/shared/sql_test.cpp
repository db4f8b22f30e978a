#include "shared/sql.h"

#include <limits>

#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using SqlTest = SandboxTest;

TEST_F(SqlTest, EachValueIsWrittenByItsType) {
  QLocale::setDefault(QLocale("de_DE"));
  const std::optional<double> missing;
  EXPECT_EQ(
      Sql("{}, {}, {}, {}, {}, {}, {}", 12.5, -3, 0.1F, "it's", missing, QDate(), QTime()).text(),
      "12.5, -3, 0.1, 'it''s', NULL, NULL, NULL");
  EXPECT_EQ(Sql("{} {}", QTime(14, 5, 9), std::optional<int>(70000)).text(), "'02:05:09 PM' 70000");
  // Two minus signs would start a comment.
  EXPECT_EQ(Sql("XBar -{}", -3.5).text(), "XBar - -3.5");
  EXPECT_THROW(Sql("{}", std::numeric_limits<double>::quiet_NaN()), Error);
}

TEST_F(SqlTest, InsertsAndUpdatesListTheirColumns) {
  const Columns columns = {{"Remarks", "a;b"}, {"Reading", 10.25}};
  EXPECT_EQ(InsertInto(Sql("EventRemarks"), columns).text(),
            "insert into EventRemarks (Remarks, Reading) values ('a;b', 10.25)");
  EXPECT_EQ(Update(Sql("EventRemarks"), columns, Sql("SrNo = {}", 4)).text(),
            "update EventRemarks set Remarks = 'a;b', Reading = 10.25 where SrNo = 4");
  EXPECT_EQ(EscapeQuotes("it's 'ok'"), "it''s ''ok''");
}

}  // namespace
}  // namespace spc
