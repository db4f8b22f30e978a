/*
 * Reads the parameter's rows back from four tables and writes them as a single JSON object.
 * DumpParameter runs the queries through RowsOfTable, which makes an object of each row, and
 * JsonOf turns each field into the JSON value of its kind.
 */
#include "tools/roads/road_dump.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <variant>

#include "shared/query.h"

namespace spc {
namespace {

QJsonValue JsonOf(const Field& field) {
  return std::visit(
      [](const auto& value) -> QJsonValue {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::monostate>) {
          return QJsonValue::Null;
        } else if constexpr (std::is_same_v<Value, std::string_view>) {
          // A string_view need not end in a null character, so its size has to be passed along.
          return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
        } else {
          // JSON numbers are doubles, so an integer keeps its exact value only up to 2^53.
          return static_cast<double>(value);
        }
      },
      field.value());
}

QJsonArray RowsOfTable(const Sql& statement) {
  QJsonArray rows;
  ForEachRow(statement, [&](const Row& row) {
    QJsonObject object;
    for (int column = 0; column < row.ColumnCount(); ++column) {
      const std::string_view name = row.ColumnName(column);
      object[QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))] =
          JsonOf(row[column]);
    }
    rows.append(object);
  });
  return rows;
}

}  // namespace

// The rows are sorted by sample, and readings by serial number too, so that dumps of equal data
// compare equal. QJsonObject sorts its keys, so "ControlLimitsRevision" comes out first, whatever
// the order below. Compact output holds no line break; the caller adds one.
QByteArray DumpParameter(int step, const QStringList& boxes) {
  const QJsonObject line{
      {"step", step},
      {"boxes", QJsonArray::fromStringList(boxes)},
      {"JobParameter", RowsOfTable(Sql("select * from JobParameter where JobSerialNo = 1 and "
                                       "PartParaCode = 'P'"))
                           .first()},
      {"JobSample", RowsOfTable(Sql("select * from JobSample where JobSerialNo = 1 and "
                                    "PartParaCode = 'P' order by SampleNo"))},
      {"JobReading",
       RowsOfTable(Sql("select SampleNo, ReadingSerialNo, Reading, HomogenizationInd, ReadingDate, "
                       "ReadingTime from JobReading where JobSerialNo = 1 and PartParaCode = 'P' "
                       "order by SampleNo, ReadingSerialNo"))},
      {"ControlLimitsRevision",
       RowsOfTable(Sql("select * from ControlLimitsRevision where JobSerialNo = 1 and "
                       "PartParaCode = 'P' order by FromSample"))}};
  return QJsonDocument(line).toJson(QJsonDocument::Compact);
}

}  // namespace spc
