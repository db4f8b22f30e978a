// A station of its own for one test or benchmark.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

#include "shared/global_settings.h"
#include "shared/query.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"

struct sqlite3;

namespace spc {

// While it lives, the thread has fresh global settings, a US English locale, scripted dialogs, a
// clock that stands still, and its settings and folders in a temporary folder. The station is
// "STATION1".
class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  // Creates an empty quality database and makes it the thread's connection. `ConnString` stays
  // unset, because a new control would load at once.
  void OpenDatabase();
  // Makes the thread's connection one through ODBC to the database that OpenDatabase created.
  void ReopenThroughOdbc();
  // Keeps a copy of the whole database as it stands, and puts that copy back over it.
  void KeepDatabase();
  void RestoreDatabase() const;
  // Writes a copy of the database as it stands to `file`.
  void CopyDatabaseTo(const QString& file) const;

  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString DatabaseFile() const { return Path("quality.db"); }
  QString ConnectionString() const { return "Provider=SQLite;Data Source=" + DatabaseFile(); }
  // The same file through ODBC, as a server would be reached.
  QString OdbcConnectionString() const;

  ScriptedDialogs dialogs;
  QDateTime now{QDate(2026, 3, 5), QTime(14, 5, 9)};
  // Every statement sent; clear it before counting.
  std::vector<std::string> statements;

 private:
  QTemporaryDir folder_;
  std::shared_ptr<sqlite3> kept_;
};

class SandboxTest : public testing::Test, public Sandbox {};

class DatabaseTest : public SandboxTest {
 protected:
  DatabaseTest() { OpenDatabase(); }
};

// Each row of the result as its fields joined by "|", with "NULL" for NULL: "1|10.5|NULL".
QStringList RowsOf(const Sql& statement);

void WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);
// The lines of a log file, split at carriage return and line feed; the text after the last one
// is the final element (empty when the file ends in a line break).
QStringList ReadLogLines(const QString& path);

}  // namespace spc
