#include "entry/reading_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "shared/reporting.h"
#include "model/sample_numbering.h"

namespace spc {

QStringList ReadingLogBlock(const JobRecord& job, const ParameterRecord& parameter,
                            const ReadingLogEntry& entry) {
  return ReadingLogBlock(
      job, {.parameter = &parameter,
            .value = entry.value,
            .at = entry.at,
            .own_lines = entry.message.isEmpty() ? QStringList() : QStringList{entry.message}});
}

QStringList ReadingLogBlock(const JobRecord& job, const LogBlock& block) {
  QStringList lines = {
      "Job is " + job.WorkOrderNo,
      "Part code is " + job.PartNo,
      "Process code is " + job.ProcessCode,
      "Machine is " + job.MachineNo,
  };
  if (const ParameterRecord* parameter = block.parameter) {
    const ReadingNumbers last = LoggedNumbers(*parameter);
    lines << "Parameter Code is " + parameter->PartParaCode
          << "LSL Value  is " + GeneralText(parameter->LSLValue)
          << "USL Value  is " + GeneralText(parameter->USLValue)
          << "SampleNo is " + QString::number(last.sample_no)
          << "Reading No is " + QString::number(last.reading_no);
  }
  if (block.value) lines << "Reading  is " + GeneralText(*block.value);
  lines << "Reading Date is " + FormatDate(block.at.date(), kDatePattern)
        << "Reading Time is " + FormatTime(block.at.time(), kTimePattern) << block.own_lines
        << QString(28, u'*');
  return lines;
}

QString DailyLogFile(QDate day) {
  return GetProgramFolderPath() + "LogFiles/" + QString::number(day.day()) +
         QString::number(day.month()) + QString::number(day.year()) + ".txt";
}

void AppendToDailyLog(QDate day, const QStringList& lines) {
  AppendLines(DailyLogFile(day), lines);
}

namespace {

// A line of the log holds no control character, so that nothing in a text can end it or pass for
// a line of its own: a carriage return and a line feed are written as \r and \n, any other as
// \x and its two hexadecimal digits.
QByteArray Visible(const QString& line) {
  QString visible;
  visible.reserve(line.size());
  for (const QChar c : line) {
    if (c.category() != QChar::Other_Control) {
      visible += c;
    } else if (c == u'\r' || c == u'\n') {
      visible += c == u'\r' ? u"\\r" : u"\\n";
    } else {
      visible += QStringLiteral("\\x") +
                 QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    }
  }
  return visible.toUtf8();
}

}  // namespace

void AppendLines(const QString& path, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
    throw Error(ErrorNumber::kFileAccess, file.errorString());
  }
  // Every line ends in a carriage return and a line feed, on every platform.
  for (const QString& line : lines) file.write(Visible(line) + "\r\n");
  if (!file.flush()) throw Error(ErrorNumber::kFileAccess, file.errorString());
}

void WriteLogFile(const JobRecord& job, const ParameterRecord& parameter,
                  const ReadingLogEntry& entry) {
  Reporting("WriteLogFile()",
            [&] { AppendToDailyLog(entry.at.date(), ReadingLogBlock(job, parameter, entry)); });
}

}  // namespace spc
