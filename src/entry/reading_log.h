// The station's daily log of readings that were refused or that came from an instrument.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "model/job_record.h"

namespace spc {

struct ReadingLogEntry {
  double value = 0;
  QDateTime at;
  QString message;  // Why the reading is logged; may be empty.
};

// The block about one reading of `parameter`: job, part, process, machine, parameter, limits,
// the numbers of its last stored reading, value, date and time, the message, and a line of 28
// asterisks.
QStringList ReadingLogBlock(const JobRecord& job, const ParameterRecord& parameter,
                            const ReadingLogEntry& entry);

// A block of which the writer leaves out the parameter's lines or the value.
struct LogBlock {
  const ParameterRecord* parameter = nullptr;  // With its limits and last stored reading.
  std::optional<double> value;
  QDateTime at;
  QStringList own_lines;  // Before the asterisks.
};
QStringList ReadingLogBlock(const JobRecord& job, const LogBlock& block);

// "LogFiles/" in the program folder, then day, month and year without leading zeros: 5 March 2026
// gives "532026.txt". 11 January and 1 November share a file.
QString DailyLogFile(QDate day);

// Appends the lines to the file, creating its folder when it is missing. Throws when the file
// cannot be written.
void AppendLines(const QString& path, const QStringList& lines);
// To the day's file.
void AppendToDailyLog(QDate day, const QStringList& lines);

// Appends the reading's block to the log of its day; reports a failure as "WriteLogFile()".
void WriteLogFile(const JobRecord& job, const ParameterRecord& parameter,
                  const ReadingLogEntry& entry);

}  // namespace spc
