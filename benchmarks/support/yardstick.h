// What every benchmark measures against: the bare scan, one pass over a parameter's readings
// straight through SQLite's C API.
#pragma once

#include <QString>

#include <string>

namespace spc {

// Seconds for the fastest of a few bare scans of the parameter's JobReading rows (sample, serial
// number, value, date and time) in the database file, on a connection opened beforehand.
double BareScanSeconds(const QString& database_file, int job_serial_no, const std::string& code);

}  // namespace spc
