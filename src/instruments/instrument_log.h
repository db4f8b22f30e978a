// The instrument road's day log: single lines and reading blocks, one file per calendar day.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace spc {

// Appends the line to the day's file of the log folder (the customer data folder's under the
// option CustomerLogFolder), creating folders and file. Reports a failure with an empty name.
void AppendToLogFile(const QString& line);

// "Reading Details 532026.txt" beside the day files: switch values that were only shown.
QString ReadingDetailsFile(QDate day);

}  // namespace spc
