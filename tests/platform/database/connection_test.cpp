/*
 * Tests that the database layer behaves alike on its back ends and refuses bad input without harm.
 * The ConnectionTest cases run once per BackEnd: SetUp switches the connection, and the test
 * bodies then use the same calls for each. The embedded tests cover the limit of one statement per
 * call. The BadInputTest cases start without an open database, pass faulty connection strings to
 * Connection::Open, and check both the message and the files left behind.
 */
#include "platform/database/connection.h"

#include <sqlite3.h>

#include <QFile>

#include <stdexcept>

#include "platform/environment.h"
#include "platform/error.h"
#include "shared/dialect.h"
#include "support/postgres_server.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::HasSubstr;
using testing::Not;

// The embedded database, the same file through ODBC, and a server through ODBC.
enum class BackEnd { kEmbedded, kOdbc, kServer };

// The back end is the test's parameter. The test bodies do not ask which one they run on, so a new
// test has to keep to SQL that SQLite and PostgreSQL both take.
class ConnectionTest : public DatabaseTest, public testing::WithParamInterface<BackEnd> {
 protected:
  // Releases the server once the last test of the suite is done, not after each test.
  static void TearDownTestSuite() { server.reset(); }

  void SetUp() override {
    if (GetParam() == BackEnd::kOdbc) ReopenThroughOdbc();
    if (GetParam() != BackEnd::kServer) return;
    // Comes before the server is used, so that a machine without PostgreSQL skips these tests and
    // does not fail them.
    SKIP_WITHOUT_POSTGRES();
    UseFreshDatabase(server);
  }

  static int Count() { return QueryInt(Sql("select count(*) from Machine")); }

  // Static because GoogleTest makes a new fixture object for each test; the server is kept from
  // one test to the next.
  static inline std::unique_ptr<PostgresServer> server;
};

std::string NameOf(const testing::TestParamInfo<BackEnd>& info) {
  // Indexed by the enum's value, so the names must keep the order of BackEnd, and a new back end
  // needs a name here. GoogleTest takes only letters, digits and underscores in them.
  constexpr std::array kNames = {"Embedded", "Odbc", "Server"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryBackEnd, ConnectionTest,
                         testing::Values(BackEnd::kEmbedded, BackEnd::kOdbc, BackEnd::kServer),
                         NameOf);

TEST_P(ConnectionTest, TextsAndNumbersComeBackExactlyAsWritten) {
  // Quotes, semicolons, comment marks and texts that look like dates: none may end the statement
  // early or be turned into another type.
  const QString texts[] = {"it's 'quoted'", "a;b; c", "2026-03-05", "5-Mar-2026",
                           "Grüße, Ørsted – 测量", "--comment", "", "x'); drop table Machine; --",
                           // Longer than a 16-bit length allows.
                           QString(40000, u'\'') + "end"};
  const double numbers[] = {10.25, -0.001, 1e-9, 123456789.125};
  // The index serves as the key and pairs each text with a number. The four numbers repeat, so row
  // 5 takes number 1, which is -0.001.
  for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
    Execute(InsertInto(Sql("Machine"), {{"MachineNo", QString::number(i)},
                                        {"Description", texts[i]},
                                        {"LocationCode", numbers[i % std::size(numbers)]}}));
  }
  for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
    const std::optional<Record> row = FirstRow(Sql(
        "select Description, LocationCode from Machine where MachineNo = {}", QString::number(i)));
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["description"].Text(), texts[i]);
    // An empty text must not turn into null. The check on Text() cannot show this, since it gives
    // "" for a null too.
    EXPECT_FALSE((*row)[0].IsNull());
    EXPECT_EQ((*row)[1].Number(), numbers[i % std::size(numbers)]);
  }
}

TEST_P(ConnectionTest, AMeasuredValueKeepsEveryDigit) {
  const double readings[] = {10.1, 123456.789, -0.0001, 1e-9, 9876543.21};
  for (int i = 0; i < static_cast<int>(std::size(readings)); ++i) {
    Execute(InsertInto(Sql("JobReading"), {{"JobSerialNo", 1},
                                           {"PartParaCode", "P"},
                                           {"SampleNo", 1},
                                           {"ReadingSerialNo", i + 1},
                                           {"Reading", readings[i]}}));
  }
  // The rows come in no set order, so each finds its expected value through its serial number,
  // which starts at 1. This passes on an empty table as well; the sum below does not.
  ForEachRow(Sql("select ReadingSerialNo, Reading from JobReading"),
             [&](const Row& row) { EXPECT_EQ(row[1].Number(), readings[row[0].Int() - 1]); });
  // The rounding of a sum depends on the order of adding, hence a tolerance here and exact
  // equality above.
  EXPECT_NEAR(QueryNumber(Sql("select sum(Reading) from JobReading")),
              10.1 + 123456.789 - 0.0001 + 1e-9 + 9876543.21, 1e-6);
}

// A transfer's rows, bound in one statement: a missing moving range, a moment, a quote and
// backslashes come back as they went.
TEST_P(ConnectionTest, AppendedRowsComeBackAsTheyWent) {
  const QDateTime moment(QDate(2026, 3, 5), QTime(14, 30, 9));
  // One flat list, row after row: its length must be a multiple of the six columns, and each row
  // must keep their order.
  std::vector<BoundValue> values = {1, 7, 10.25, std::nullopt, moment, std::string_view("it's")};
  values.insert(values.end(),
                {2, 7, 10.5, 0.25, moment.addSecs(1), std::string_view("C:\\gauges\\")});
  AppendRows(
      "XMRDetail",
      {"ReadingNo", "ChartSerialNumber", "Xvalue", "MRValue", "ReadingDateTime", "StationNo"},
      values);
  const auto rows =
      Query(Sql("select ReadingNo, Xvalue, MRValue, ReadingDateTime, StationNo from XMRDetail "
                "where ChartSerialNumber = {} order by ReadingNo",
                7),
            [](const Row& row) {
              return std::tuple(row[0].Int(), row[1].Number(), row[2].OptionalNumber(),
                                row[3].DateTime(), row[4].Text());
            });
  using Stored = std::tuple<int, double, std::optional<double>, QDateTime, QString>;
  // The missing range comes back as nullopt and not as 0, and the two moments stay one second
  // apart.
  EXPECT_THAT(rows, testing::ElementsAre(Stored{1, 10.25, std::nullopt, moment, "it's"},
                                         Stored{2, 10.5, 0.25, moment.addSecs(1), "C:\\gauges\\"}));
}

TEST_P(ConnectionTest, AFailedStepRollsTheWholeChangeBack) {
  const auto insert = [](const char* machine) {
    Execute(InsertInto(Sql("Machine"), {{"MachineNo", machine}}));
  };
  // An exception of another type than Error also rolls back, and it reaches the caller with its
  // type unchanged.
  EXPECT_THROW(InTransaction([&] {
                 insert("A");
                 insert("B");
                 throw std::runtime_error("a step failed");
               }),
               std::runtime_error);
  EXPECT_EQ(Count(), 0);

  // A failure inside a joined transaction dooms the outer one, even when caught.
  EXPECT_THROW(InTransaction([&] {
                 insert("A");
                 try {
                   // The second "A" repeats a machine number and fails. The catch swallows that
                   // error, so only the outer transaction can still report it.
                   InTransaction([&] { insert("A"); });
                 } catch (const Error&) {
                 }
                 insert("B");
               }),
               Error);
  EXPECT_EQ(Count(), 0);

  // The doomed transaction leaves nothing behind: the next one on the same connection commits.
  InTransaction([&] { insert("C"); });
  EXPECT_EQ(Count(), 1);
}

TEST_P(ConnectionTest, RowsAreFoundByPositionOrByNameInAnyCase) {
  // PostgreSQL folds unquoted names to lower case and SQLite keeps them as written, so a lookup
  // that minded case would work on one and fail on the other.
  const std::optional<Record> row = FirstRow(Sql("select 1 as One, null as Missing"));
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["ONE"].Int(), 1);
  EXPECT_TRUE((*row)[1].IsNull());
  EXPECT_EQ((*row)["missing"].Text(), "");
  EXPECT_THROW((*row)["Other"], Error);
  // There are two columns, so position 2 is one past the end and throws, as an unknown name does.
  EXPECT_THROW((*row)[2], Error);
}

using EmbeddedConnectionTest = DatabaseTest;

TEST_F(EmbeddedConnectionTest, TakesOneStatementAtATime) {
  // The whole text is refused before its first part runs: M1 is not among the rows read below.
  EXPECT_THROW(Execute(Sql("insert into Machine (MachineNo) values ('M1'); delete from Part")),
               Error);
  // A closing semicolon with blanks after it is not a second statement.
  Execute(Sql("insert into Machine (MachineNo) values ('M2');  "));
  EXPECT_THAT(RowsOf(Sql("select MachineNo from Machine")), testing::ElementsAre("M2"));
}

// Each way of opening a database wrongly. The message must be clear and must not give away the
// connection string, which may hold a password.
class BadInputTest : public SandboxTest {
 protected:
  // Returns the message of the failed opening for the caller to check. If the opening succeeds,
  // the test is marked as failed and the empty result matches none of the expected words.
  QString OpenFails(const QString& connection_string) {
    try {
      Connection::Open(connection_string);
    } catch (const Error& error) {
      EXPECT_THAT(error.description().toStdString(),
                  Not(HasSubstr(connection_string.toStdString())));
      // The word that the tests here use as the password in their connection strings.
      EXPECT_THAT(error.description().toStdString(), Not(HasSubstr("secret")));
      return error.description();
    }
    ADD_FAILURE() << "Opened " << connection_string.toStdString();
    return {};
  }

  // The files in the sandbox, to show that a refused opening has left none of its own.
  QStringList Files() const { return QDir(Path("")).entryList(QDir::Files); }
};

TEST_F(BadInputTest, AMissingFileIsNotCreated) {
  const QString file = Path("missing.db");
  // SQLite by default creates a file that is missing, so a mistyped path would otherwise open as a
  // new, empty database.
  EXPECT_THAT(OpenFails("Provider=SQLite;Data Source=" + file + ";Password=secret").toStdString(),
              HasSubstr("does not exist"));
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(BadInputTest, AFileThatIsNoDatabaseIsLeftAsItWas) {
  const QByteArray content = "Part;Reading\nSHAFT;10.25\n";
  WriteFile(Path("readings.csv"), content);
  // SQLite takes a file of no bytes for a new database, so this one needs a refusal of its own,
  // with another message than the CSV file gets.
  WriteFile(Path("empty.db"), "");
  EXPECT_THAT(OpenFails("Provider=SQLite;Data Source=" + Path("readings.csv")).toStdString(),
              HasSubstr("not a database"));
  // The keys are in lower case with a blank after the semicolon, and the string must still be
  // understood.
  EXPECT_THAT(OpenFails("provider=sqlite; data source=" + Path("empty.db")).toStdString(),
              HasSubstr("empty"));
  EXPECT_EQ(ReadFile(Path("readings.csv")), content);
  EXPECT_EQ(ReadFile(Path("empty.db")), "");
  EXPECT_THAT(Files(), testing::UnorderedElementsAre("readings.csv", "empty.db"));
}

TEST_F(BadInputTest, AnUnknownProviderOrDriverIsRefused) {
  EXPECT_THAT(OpenFails("Provider=NoSuchProvider;Data Source=" + Path("quality.db") + ";PWD=secret")
                  .toStdString(),
              HasSubstr("provider NoSuchProvider is not known"));
  EXPECT_THAT(OpenFails("DRIVER={No Such Driver};Database=" + Path("quality.db") + ";PWD=secret")
                  .toStdString(),
              HasSubstr("No Such Driver"));
  // The path to quality.db was in both strings, but nothing may be created there.
  EXPECT_TRUE(Files().empty());
}

TEST_F(BadInputTest, ALockedDatabaseRefusesTheChangeAndKeepsItsRows) {
  // Keeps the wait for the lock short, as the write below is meant to run into it. It is set
  // before the database is opened.
  CurrentEnvironment().lock_wait = std::chrono::milliseconds(50);
  OpenDatabase();
  Execute(InsertInto(Sql("Machine"), {{"MachineNo", "M1"}}));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DatabaseFile().toUtf8().constData(), &other), SQLITE_OK);
  // A second connection holds the exclusive lock and has a deletion pending that it does not
  // commit.
  ASSERT_EQ(sqlite3_exec(other, "begin exclusive; delete from Machine", nullptr, nullptr, nullptr),
            SQLITE_OK);
  try {
    Execute(InsertInto(Sql("Machine"), {{"MachineNo", "M2"}}));
    ADD_FAILURE() << "Wrote into a locked database";
  } catch (const Error& error) {
    EXPECT_THAT(error.description().toStdString(), HasSubstr("locked"));
  }
  // Reached also when a check above has failed, since those checks do not leave the test. The
  // rollback brings M1 back and frees the lock, without which the last query could not read.
  sqlite3_exec(other, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_THAT(RowsOf(Sql("select MachineNo from Machine")), testing::ElementsAre("M1"));
}

}  // namespace
}  // namespace spc
