/*
 * Sets up the thread's global settings and environment for one test and clears them afterwards.
 * The database is a file in the temporary folder: it is built and copied through plain SQLite
 * handles that are closed again at once, while the code under test reaches it through the
 * connection in the global settings. The file helpers at the end throw on failure, so that a
 * broken setup ends the test early.
 */
#include "support/sandbox.h"

#include <sqlite3.h>

#include <QFile>
#include <QLocale>

#include <stdexcept>

#include "platform/environment.h"
#include "shared/language.h"

namespace spc {
namespace {

void CreateDatabase(const QString& file) {
  // The journal mode is stored in the file and holds for later connections; the synchronous
  // setting lasts only for this one and spares the script its waits for the disk.
  const QByteArray script = "pragma synchronous = off; pragma journal_mode = wal;" +
                            ReadFile(":/sql/schema.sql") + ReadFile(":/sql/statistical_tables.sql");
  sqlite3* database = nullptr;
  sqlite3_open(file.toUtf8().constData(), &database);
  const int result = sqlite3_exec(database, script.constData(), nullptr, nullptr, nullptr);
  // Copied before the close, because the message belongs to the handle.
  const std::string error = sqlite3_errmsg(database);
  sqlite3_close(database);
  if (result != SQLITE_OK) throw std::runtime_error(error);
}

// Replaces the whole content of `to`. The step count of -1 copies all pages in one call.
void CopyDatabase(sqlite3* from, sqlite3* to) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
  // Needed on failure as well; it accepts null, and it leaves the error in `to`, where the next
  // line reads it.
  sqlite3_backup_finish(backup);
  if (!copied) throw std::runtime_error(sqlite3_errmsg(to));
}

std::shared_ptr<sqlite3> OpenFile(const QString& file) {
  sqlite3* database = nullptr;
  sqlite3_open(file.toUtf8().constData(), &database);
  return {database, sqlite3_close};
}

}  // namespace

Sandbox::Sandbox() {
  QLocale::setDefault(QLocale("en_US"));
  Globals() = {.ComputerName = "STATION1"};
  // The dialogs are a member of this object, so their shared pointer gets a deleter that does
  // nothing. The clock reads `now` at each call, so a test can move the time by assigning it.
  CurrentEnvironment() = {
      .dialogs = std::shared_ptr<Dialogs>(&dialogs, [](Dialogs*) {}),
      .clock = [this] { return now; },
      .settings_file = Path("settings.ini"),
      .program_folder = folder_.path(),
      .temp_folder = folder_.path(),
      .computer_name = "STATION1",
      .user_name = "tester",
      .keyboard_locale = "en_US",
      .before_statement = [this](std::string_view text) { statements.emplace_back(text); }};
  CreateLanguageComponent();
}

// The environment holds pointers into this object, so it is reset before the members go.
Sandbox::~Sandbox() {
  Globals() = {};
  CurrentEnvironment() = {};
}

void Sandbox::OpenDatabase() {
  CreateDatabase(DatabaseFile());
  Globals().Connection = Connection::Open(ConnectionString());
}

void Sandbox::KeepDatabase() {
  kept_ = OpenFile(":memory:");
  CopyDatabase(OpenFile(DatabaseFile()).get(), kept_.get());
}

// KeepDatabase must have run first. The thread's connection is not reopened.
void Sandbox::RestoreDatabase() const { CopyDatabase(kept_.get(), OpenFile(DatabaseFile()).get()); }

void Sandbox::CopyDatabaseTo(const QString& file) const {
  CopyDatabase(OpenFile(DatabaseFile()).get(), OpenFile(file).get());
}

QString Sandbox::OdbcConnectionString() const {
  return QString("DRIVER=%1;Database=%2").arg(SQLITE_ODBC_DRIVER, DatabaseFile());
}

void Sandbox::ReopenThroughOdbc() {
  Globals().Connection = Connection::Open(OdbcConnectionString());
}

QStringList RowsOf(const Sql& statement) {
  QStringList rows;
  ForEachRow(statement, [&](const Row& row) {
    QStringList fields;
    for (int i = 0; i < row.ColumnCount(); ++i) {
      fields << (row[i].IsNull() ? "NULL" : row[i].Text());
    }
    rows << fields.join(u'|');
  });
  return rows;
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    throw std::runtime_error("Cannot write " + path.toStdString());
  }
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("Cannot read " + path.toStdString());
  return file.readAll();
}

// A file holding "a\r\nb\r\n" gives "a", "b" and an empty last element.
QStringList ReadLogLines(const QString& path) {
  return QString::fromLocal8Bit(ReadFile(path)).split(QStringLiteral("\r\n"));
}

}  // namespace spc
