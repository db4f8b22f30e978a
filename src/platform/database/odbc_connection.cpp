#include "platform/database/odbc_connection.h"

#include <langinfo.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/database/connection_string.h"
#include "platform/error.h"

namespace spc {
namespace {

Record::Value ToValue(const QVariant& value) {
  if (value.isNull()) return {};
  switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return static_cast<std::int64_t>(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QByteArray: return value.toByteArray().toStdString();
    case QMetaType::QDateTime:
      return value.toDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
    default: return value.toString().toStdString();
  }
}

// A whole number that fits goes as an INTEGER, which every driver takes, and a moment to the
// second, as its literal has it.
QVariant ToVariant(const BoundValue& value) {
  return std::visit(
      []<typename T>(const T& typed) -> QVariant {
        if constexpr (std::is_same_v<T, std::int64_t>) {
          const bool fits = std::in_range<int>(typed);
          return fits ? QVariant::fromValue(static_cast<int>(typed))
                      : QVariant::fromValue(static_cast<qlonglong>(typed));
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          return QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
        } else if constexpr (std::is_same_v<T, QDateTime>) {
          const QTime time = typed.time();
          return QDateTime(typed.date(), QTime(time.hour(), time.minute(), time.second()));
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          return QVariant(QMetaType::fromType<QString>());
        } else {
          return typed;
        }
      },
      value.value());
}

// The ODBC types of a fixed-width text column, SQL_CHAR and SQL_WCHAR.
constexpr int kFixedWidthTypes[] = {1, -8};

// A fixed-width column pads its text with blanks, which the server ignores when it compares it, so
// they are no part of the value.
QVariant Unpadded(QVariant value) {
  if (value.isNull()) return value;
  QString text = value.toString();
  qsizetype length = text.size();
  while (length > 0 && text[length - 1] == u' ') --length;
  text.truncate(length);
  return text;
}

void VisitRows(QSqlQuery& query, const RowVisitor& visit) {
  const QSqlRecord columns = query.record();
  std::vector<std::string> names(columns.count());
  std::vector<bool> fixed_width(columns.count());
  for (int i = 0; i < columns.count(); ++i) {
    names[i] = columns.fieldName(i).toStdString();
    fixed_width[i] = std::ranges::find(kFixedWidthTypes, columns.field(i).typeID()) !=
                     std::end(kFixedWidthTypes);
  }
  Record row(std::move(names));
  while (query.next()) {
    for (int i = 0; i < columns.count(); ++i) {
      const QVariant value = query.value(i);
      row.Set(i, ToValue(fixed_width[i] ? Unpadded(value) : value));
    }
    visit(row);
  }
}

// Qt puts "DSN=" before a string that names neither a driver nor a server, even if it is there.
QString DatabaseNameFor(const QString& connection_string) {
  const QString source = ConnectionAttribute(connection_string, "DSN");
  const bool passed_unchanged = connection_string.contains(u"DRIVER=", Qt::CaseInsensitive) ||
                                connection_string.contains(u"SERVER=", Qt::CaseInsensitive);
  return source.isEmpty() || passed_unchanged ? connection_string
                                              : source + u';' + connection_string;
}

// The driver manager converts texts by the character set of LC_CTYPE, and under the C locale it
// cuts every letter beyond ASCII to a byte. Qt keeps its texts in UTF-8, so ODBC must too.
void UseUtf8Characters() {
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Keeps a connection in Qt's registry, which it may leave only after its last handle has gone.
struct Registration {
  Registration() { QSqlDatabase::addDatabase("QODBC", name); }
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;
  ~Registration() {
    if (QCoreApplication::instance()) QSqlDatabase::removeDatabase(name);
  }

  QString name = QUuid::createUuid().toString();
};

class OdbcConnection final : public Connection {
 public:
  explicit OdbcConnection(const QString& connection_string)
      : secrets_{connection_string, ConnectionAttribute(connection_string, "PWD"),
                 ConnectionAttribute(connection_string, "Password")} {
    secrets_.removeAll(QString());
    UseUtf8Characters();
    database_.setDatabaseName(DatabaseNameFor(connection_string));
    Open();
  }

  bool IsEmbedded() const override { return false; }

 private:
  int Send(const std::string& statement, size_t per_run, BoundValues values,
           const RowVisitor& visit) override {
    if (!InTransaction()) Reconnect();
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (values.empty()) {
      if (!query.exec(QString::fromStdString(statement))) Fail(query.lastError());
      return Finish(query, visit);
    }
    if (!query.prepare(QString::fromStdString(statement))) Fail(query.lastError());
    int changed = 0;
    for (size_t first = 0; first + per_run <= values.size(); first += per_run) {
      for (size_t marker = 0; marker < per_run; ++marker) {
        query.bindValue(static_cast<int>(marker), ToVariant(values[first + marker]));
      }
      if (!query.exec()) Fail(query.lastError());
      changed += Finish(query, visit);
    }
    return changed;
  }

  // How many rows the statement changed, after its rows have gone to `visit`.
  int Finish(QSqlQuery& query, const RowVisitor& visit) {
    if (!query.isSelect()) return std::max(query.numRowsAffected(), 0);
    if (visit) VisitRows(query, visit);
    // A connection that breaks between two rows must not pass for the end of the result.
    if (query.lastError().isValid()) Fail(query.lastError());
    return 0;
  }

  void Begin() override {
    Reconnect();
    if (!database_.transaction()) Fail(database_.lastError());
  }
  void Commit() override {
    if (!database_.commit()) Fail(database_.lastError());
  }
  void Rollback() noexcept override {
    // Left open, the connection would take later statements and never commit them.
    if (!database_.rollback()) {
      database_.close();
      in_doubt_ = true;
    }
  }

  // A server that went away mid-statement leaves a handle that the driver may still take for
  // open, so after any failure the next statement outside a transaction opens the link anew.
  void Reconnect() {
    if (!in_doubt_) return;
    database_.close();
    Open();
  }

  void Open() {
    if (!database_.open()) {
      in_doubt_ = true;
      throw ServerUnreachable(Described(database_.lastError()));
    }
    in_doubt_ = false;
  }

  [[noreturn]] void Fail(const QSqlError& error) {
    in_doubt_ = true;
    throw Error(ErrorNumber::kDatabase, Described(error));
  }

  QString Described(const QSqlError& error) const {
    QString text = error.text().trimmed();
    for (const QString& secret : secrets_) text.replace(secret, "***");
    return text.isEmpty() ? "The database is not connected" : text;
  }

  QStringList secrets_;
  bool in_doubt_ = false;
  Registration registration_;
  QSqlDatabase database_ = QSqlDatabase::database(registration_.name, /*open=*/false);
};

}  // namespace

std::shared_ptr<Connection> OpenOdbcConnection(const QString& connection_string) {
  return std::make_shared<OdbcConnection>(connection_string);
}

}  // namespace spc
