/*
 * Runs a private PostgreSQL server for tests, in a folder of its own and on a loopback port.
 * Construction creates the cluster, starts the server and fills one template database with the
 * schema and statistical tables; each test then gets a copy of that template. All server programs
 * go through one helper that turns any failure into an exception. Callers should ask whether
 * something is missing before they construct the server, since the constructor does not ask
 * itself.
 */
#include "support/postgres_server.h"

#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>

#include <stdexcept>

#include "platform/database/connection.h"
#include "shared/global_settings.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// The newest installed server's programs, in Debian's layout.
QString ServerPrograms() {
  const QDir versions("/usr/lib/postgresql");
  for (const QString& version :
       versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
    const QString bin = versions.filePath(version + "/bin");
    // Both programs are required, so a version folder holding only client tools is passed over.
    if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/psql")) return bin;
  }
  return {};
}

// The pattern matches the library folder of whichever architecture is installed, such as
// x86_64-linux-gnu. An empty result is what Missing reports.
QString OdbcDriver() {
  for (const QString& folder : QDir("/usr/lib").entryList({"*-linux-gnu*"}, QDir::Dirs)) {
    const QString driver = "/usr/lib/" + folder + "/odbc/psqlodbcw.so";
    if (QFile::exists(driver)) return driver;
  }
  return {};
}

// The server refuses to run as root, so root lends it the account of the packaged server.
const passwd* ServerAccount() { return geteuid() == 0 ? getpwnam("postgres") : nullptr; }

// Binding to port 0 makes the kernel choose a free port, and getsockname tells which. The socket
// is closed before the server starts, so the port is only likely to be free still, which is why
// the constructor tries more than once.
int FreeLoopbackPort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  const bool bound = bind(socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(socket);
  if (!bound) throw std::runtime_error("No free port on the loopback address");
  return ntohs(address.sin_port);
}

// Runs one of the server's programs, as the server's account when there is one, and throws on
// failure.
void Run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  QProcess process;
  // Error output is merged in so that the exception below can quote it.
  process.setProcessChannelMode(QProcess::MergedChannels);
  if (const passwd* account = ServerAccount()) {
    // The ids are copied out because the modifier runs later in the child process and getpwnam's
    // result lies in storage that another lookup may overwrite.
    const uid_t user = account->pw_uid;
    const gid_t group = account->pw_gid;
    process.setChildProcessModifier([user, group] {
      // The user id has to change last: without root's rights the process could no longer change
      // its groups. Exit code 126 reaches the parent as a failure, so the program never runs under
      // the wrong account.
      if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) _exit(126);
    });
  }
  process.start(ServerPrograms() + u'/' + program, arguments);
  process.write(input);
  // Ends the program's input; psql reads its commands from there and would otherwise wait for
  // more.
  process.closeWriteChannel();
  // Covers a program that did not start, one that ran over two minutes, a crash and a non-zero
  // exit code.
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    throw std::runtime_error((program + " failed: ").toStdString() +
                             process.readAll().toStdString());
  }
}

// The statistical tables as one insert each, read from an embedded database made by its scripts,
// which build the normal distribution's table with SQLite's own JSON functions.
QByteArray StatisticalRows() {
  sqlite3* database = nullptr;
  sqlite3_open(":memory:", &database);
  const QByteArray script = ReadFile(":/sql/schema.sql") + ReadFile(":/sql/statistical_tables.sql");
  if (sqlite3_exec(database, script.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    throw std::runtime_error("The statistical tables' script failed");
  }
  QByteArray inserts;
  for (const char* table : {"StatsConstants", "ZValue", "ChiSquare", "Trends"}) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(database, (std::string("select * from ") + table).c_str(), -1, &rows,
                       nullptr);
    QByteArray values;
    // Joins the rows into one statement, so rows (1, 'a') and (2, NULL) become " values (1, 'a'),
    // (2, NULL)". Texts are quoted with inner quotes doubled, and numbers go in as SQLite prints
    // them.
    while (sqlite3_step(rows) == SQLITE_ROW) {
      values += values.isEmpty() ? " values (" : ", (";
      for (int column = 0; column < sqlite3_column_count(rows); ++column) {
        if (column > 0) values += ", ";
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, column));
        const bool is_text = sqlite3_column_type(rows, column) == SQLITE_TEXT;
        values += !text     ? QByteArray("NULL")
                  : is_text ? "'" + QByteArray(text).replace("'", "''") + "'"
                            : QByteArray(text);
      }
      values += ')';
    }
    sqlite3_finalize(rows);
    // A table without rows yields no statement, as an insert without values would be a syntax
    // error.
    if (!values.isEmpty()) inserts += QByteArray("insert into ") + table + values + ";\n";
  }
  sqlite3_close(database);
  return inserts;
}

// What the embedded schema names that a standard server lacks: its case-blind collation and the
// type BLOB. Its storage clause WITHOUT ROWID has no counterpart and is left out.
QByteArray ServerSchema() {
  // The collation and the domain come first because the schema that follows refers to them.
  return "create collation nocase (provider = icu, locale = 'und-u-ks-level2',"
         " deterministic = false);\n"
         "create domain blob as bytea;\n" +
         ReadFile(":/sql/schema.sql").replace(" WITHOUT ROWID", "");
}

}  // namespace

std::optional<QString> PostgresServer::Missing() {
  if (ServerPrograms().isEmpty()) return "No PostgreSQL server is installed (Debian's postgresql)";
  if (OdbcDriver().isEmpty()) {
    return "No PostgreSQL ODBC driver is installed (Debian's odbc-postgresql)";
  }
  if (geteuid() == 0 && !ServerAccount()) {
    return "Running as root, and there is no account 'postgres' to run the server";
  }
  return std::nullopt;
}

// Only the exact value "required" counts; an unset variable means the server is optional.
bool PostgresServer::Required() { return qgetenv("CONTROLCHART_SERVER_TESTS") == "required"; }

PostgresServer::PostgresServer() {
  if (const passwd* account = ServerAccount()) {
    // As root, the folder belongs to root, but initdb and the server run under the other account
    // and must write in it.
    if (chown(QFile::encodeName(folder_.path()).constData(), account->pw_uid, account->pw_gid)) {
      throw std::runtime_error("Cannot hand the server its folder");
    }
  }
  // The superuser name and the authentication without a password match the user and the empty PWD
  // in OdbcConnectionString.
  Run("initdb", {"-D", folder_.filePath("data"), "-U", "spc", "--auth=trust", "-E", "UTF8",
                 "--locale=C.UTF-8", "--no-sync"});
  // Another program may take the free port before the server does.
  for (int attempt = 1;; ++attempt) {
    // Start reads port_, so it is set first, and each attempt picks a new one. The third failure
    // is passed on to the caller.
    port_ = FreeLoopbackPort();
    try {
      Start();
      break;
    } catch (const std::runtime_error&) {
      if (attempt == 3) throw;
    }
  }
  Psql("postgres", "create database quality");
  // Fills the database that CreateDatabase copies, with the tables created before their rows are
  // inserted.
  Psql("quality", ServerSchema() + StatisticalRows());
}

PostgresServer::~PostgresServer() {
  // An exception leaving a destructor would end the test program, so a failed stop is ignored.
  try {
    Stop();
  } catch (const std::exception&) {
  }
}

void PostgresServer::Stop() {
  // The immediate mode skips an orderly shutdown, as the data is not needed again; -w waits until
  // the server has gone.
  Run("pg_ctl", {"stop", "-D", folder_.filePath("data"), "-m", "immediate", "-w"});
}

void PostgresServer::Start() {
  // Durability against a crash of the machine is not what is tested, so nothing waits for disks.
  const QString options =
      QString(
          "-c listen_addresses=127.0.0.1 -p %1 -c unix_socket_directories='' -c fsync=off"
          " -c shared_buffers=16MB -c max_connections=20")
          .arg(port_);
  // Waits up to 60 seconds for the server to be ready, less than the two minutes Run allows, so
  // pg_ctl reports the failure itself.
  Run("pg_ctl", {"start", "-D", folder_.filePath("data"), "-l", folder_.filePath("server.log"),
                 "-w", "-t", "60", "-o", options});
}

// Names count up as quality1, quality2 and so on. PostgreSQL refuses to copy a template while
// other sessions use it, so nothing should stay connected to "quality".
QString PostgresServer::CreateDatabase() {
  const QString name = QString("quality%1").arg(++databases_);
  Psql("postgres", QString("create database %1 template quality").arg(name).toUtf8());
  return name;
}

QString PostgresServer::OdbcConnectionString(const QString& database) const {
  return QString("DRIVER=%1;Server=127.0.0.1;Port=%2;Database=%3;UID=spc;PWD=")
      .arg(OdbcDriver())
      .arg(port_)
      .arg(database);
}

// Without ON_ERROR_STOP psql would carry on after a failed command and still exit with 0, hiding
// the error from Run. The -X option keeps a user's own psql settings out.
void PostgresServer::Psql(const QString& database, const QByteArray& commands) const {
  Run("psql",
      {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", QString::number(port_), "-U",
       "spc", "-d", database},
      commands);
}

// Starts the server on the first call and reuses it afterwards, as the caller keeps the pointer.
// Each call still opens a new copy of the template, so no test sees another's rows.
QString UseFreshDatabase(std::unique_ptr<PostgresServer>& server) {
  if (!server) server = std::make_unique<PostgresServer>();
  const QString connection_string = server->OdbcConnectionString(server->CreateDatabase());
  Globals().Connection = Connection::Open(connection_string);
  return connection_string;
}

}  // namespace spc
