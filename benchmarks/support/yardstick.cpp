/*
 * Times the reference workloads that benchmarks divide their own figures by, keeping the fastest
 * of several runs. The scan opens a read-only connection of its own, while the copy and the
 * emptying of the chart tables go through Execute. The copy writes to the same table as a
 * transfer, so the tables are emptied around it.
 */
#include "support/yardstick.h"

#include <sqlite3.h>

#include <QApplication>

#include <memory>
#include <stdexcept>

#include "shared/query.h"

namespace spc {
namespace {

// Gives the number of rows, and uses every value, so that nothing is optimised away.
long BareScan(sqlite3* database, int job_serial_no, const std::string& code) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database,
                     "select SampleNo, ReadingSerialNo, Reading, ReadingDate, ReadingTime from "
                     "JobReading where JobSerialNo = ? and PartParaCode = ? order by SampleNo, "
                     "ReadingSerialNo",
                     -1, &statement, nullptr);
  // Finalized when the scan returns, before the caller closes the database: sqlite3_close refuses
  // a connection that still has open statements.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> scan(statement,
                                                                        sqlite3_finalize);
  sqlite3_bind_int(statement, 1, job_serial_no);
  // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because `code`
  // outlives the statement.
  sqlite3_bind_text(statement, 2, code.c_str(), -1, SQLITE_STATIC);
  long rows = 0;
  double sum = 0;
  size_t characters = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    sum += sqlite3_column_int(statement, 0) + sqlite3_column_int(statement, 1) +
           sqlite3_column_double(statement, 2);
    characters += sqlite3_column_bytes(statement, 3) + sqlite3_column_bytes(statement, 4);
    ++rows;
  }
  // The sign only makes the result depend on the sums. Zero comes back just when no row was read,
  // which is what the caller tests for.
  return sum > 0 && characters > 0 ? rows : -rows;
}

}  // namespace

double BareScanSeconds(const QString& database_file, int job_serial_no, const std::string& code) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(database_file.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    throw std::runtime_error("Cannot open the database");
  }
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, sqlite3_close);
  // Opening the file stays outside the timing, and later runs can profit from pages that the first
  // one cached.
  return FastestSeconds(5, [&] {
    if (BareScan(handle, job_serial_no, code) == 0) throw std::runtime_error("No readings");
  });
}

double PlainRepaintSeconds(QWidget& control) {
  return FastestSeconds(20, [&] {
    control.update();
    // Each child is marked as well, so that none is left out of the repaint. update() only posts
    // the request; processEvents does the painting within the timed run.
    for (QWidget* child : control.findChildren<QWidget*>()) child->update();
    QApplication::processEvents();
  });
}

void EmptyChartDetails() {
  Execute(Sql("delete from XDetail"));
  Execute(Sql("delete from XMRDetail"));
  Execute(Sql("delete from MedianDetail"));
}

double BareCopySeconds() {
  double fastest = 1e9;
  for (int run = 0; run < 3; ++run) {
    // Emptied before the clock starts, so that the deletes don't count and each run inserts into
    // an empty table.
    EmptyChartDetails();
    const auto start = std::chrono::steady_clock::now();
    Execute(
        Sql("insert into XDetail (ReadingNo, ChartSerialNumber, XValue, SampleDateTime, "
            "StationNo, BatchNo, RollNo, SampleNo) select ReadingSerialNo, 1, Reading, "
            "ReadingDate, 'STATION1', BatchNo, RollNo, SampleNo from JobReading "
            "where JobSerialNo = 1 and PartParaCode = 'P'"));
    fastest = std::min(fastest, SecondsSince(start));
  }
  EmptyChartDetails();
  return fastest;
}

}  // namespace spc
