// Lets failed expectations show Qt's values.
#pragma once

#include <QDateTime>
#include <QString>

#include <ostream>

// These overloads stand in the global namespace, where Qt's own types are declared, because the
// test framework finds a `PrintTo` by argument-dependent lookup.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(QDate date, std::ostream* out) { PrintTo(date.toString(Qt::ISODate), out); }
inline void PrintTo(QTime time, std::ostream* out) { PrintTo(time.toString(Qt::ISODate), out); }
inline void PrintTo(const QDateTime& value, std::ostream* out) {
  PrintTo(value.toString(Qt::ISODate), out);
}
