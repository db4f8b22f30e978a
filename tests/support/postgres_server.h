// A PostgreSQL server of the test's own: a cluster in a temporary folder, on a free loopback port,
// reached through ODBC. A plain build has no server; the continuous build installs one and sets
// CONTROLCHART_SERVER_TESTS=required, so that a missing server fails there instead of skipping.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace spc {

class PostgresServer {
 public:
  // What is missing for a server, or nothing when one can be started.
  static std::optional<QString> Missing();
  static bool Required();

  // Creates the cluster, starts it and makes the database "quality" with the quality schema, the
  // statistical tables copied from an embedded database. Throws when a step fails.
  PostgresServer();
  PostgresServer(const PostgresServer&) = delete;
  PostgresServer& operator=(const PostgresServer&) = delete;
  ~PostgresServer();

  // Stops at once, as a crash or a pulled cable would: open connections break mid-statement.
  void Stop();
  void Start();

  // A fresh copy of "quality", for one test.
  QString CreateDatabase();
  QString OdbcConnectionString(const QString& database) const;

 private:
  void Psql(const QString& database, const QByteArray& commands) const;

  QTemporaryDir folder_;
  int port_ = 0;
  int databases_ = 0;
};

// Makes a fresh database on `server`, which it starts first if there is none yet, the thread's
// connection, and returns its connection string.
QString UseFreshDatabase(std::unique_ptr<PostgresServer>& server);

}  // namespace spc

// Skips the test when this machine has no server, unless the build requires one.
#define SKIP_WITHOUT_POSTGRES()                                                       \
  do {                                                                                \
    if (const auto missing = ::spc::PostgresServer::Missing()) {                      \
      if (::spc::PostgresServer::Required()) FAIL() << missing->toStdString();        \
      GTEST_SKIP() << missing->toStdString() << ": the test needs a database server"; \
    }                                                                                 \
  } while (false)
