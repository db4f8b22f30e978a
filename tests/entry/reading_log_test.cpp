/*
 * Checks the text file in which a logged reading leaves a block of lines. The fixture fills the
 * job and parameter records by hand, without a database. WriteLogFile appends a block to the file
 * named after the reading's date, and ReadingLogBlock gives the lines without a file.
 */
#include "entry/reading_log.h"

#include <QFile>

#include "platform/environment.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;

class ReadingLogTest : public SandboxTest {
 protected:
  ReadingLogTest() {
    job.WorkOrderNo = "WO1";
    job.PartNo = "PART1";
    job.ProcessCode = "TURN";
    job.MachineNo = "M1";
    parameter.PartParaCode = "DIA";
    parameter.LSLValue = 10;
    parameter.USLValue = 20.5;
    // Two samples closed, and a third open with two readings.
    parameter.LastSampleNo = 2;
    parameter.NextSampleNo = 3;
    parameter.LastReadingSerialNo = 2;
  }

  JobRecord job;
  ParameterRecord parameter;
};

TEST_F(ReadingLogTest, AppendsBlocksToTheFileOfTheDay) {
  const QDateTime at(QDate(2026, 1, 11), QTime(14, 5, 9));
  WriteLogFile(job, parameter, {12.5, at, ""});
  // Day, month and year are joined without padding, so 1 November and 11 January 2026 both give
  // 1112026 and this block lands after the first.
  WriteLogFile(job, parameter, {12.5, QDateTime(QDate(2026, 11, 1), QTime(8, 0)), "Why"});
  const QString file = DailyLogFile(at.date());
  EXPECT_EQ(file, GetProgramFolderPath() + "LogFiles/1112026.txt");
  const QStringList lines = ReadLogLines(file);
  // 13 lines for a plain block, 14 for one with a message, and an empty one after the last line
  // break.
  ASSERT_EQ(lines.size(), 13 + 14 + 1);
  EXPECT_THAT(
      lines.mid(0, 13),
      ElementsAre("Job is WO1", "Part code is PART1", "Process code is TURN", "Machine is M1",
                  "Parameter Code is DIA", "LSL Value  is 10", "USL Value  is 20.5",
                  "SampleNo is 2", "Reading No is 2", "Reading  is 12.5",
                  "Reading Date is 11-Jan-2026", "Reading Time is 02:05:09 PM", QString(28, '*')));
  EXPECT_EQ(lines.at(25), "Why");
}

TEST_F(ReadingLogTest, ControlCharactersOfTheJobAreWrittenVisiblyAndLettersAsUtf8) {
  job.WorkOrderNo = "WO1\r\nJob is FORGED";
  job.PartNo = "Maß\tÄ";
  job.MachineNo = QString("M\x1b\x7f") + QChar(0x85);
  parameter.PartParaCode = "D\nIA";
  const QDateTime at(QDate(2026, 3, 5), QTime(14, 5, 9));
  WriteLogFile(job, parameter, {12.5, at, "Why\rnot"});
  const QByteArray text = ReadFile(DailyLogFile(at.date()));
  const QList<QByteArray> lines = text.split('\n');
  // The split is at the line feed alone, so a raw one left in a value would add a line. The \r at
  // the end of the texts below is what remains of the CR LF line ending.
  ASSERT_EQ(lines.size(), 15) << text.toStdString();
  EXPECT_EQ(lines[0], "Job is WO1\\r\\nJob is FORGED\r");
  EXPECT_EQ(lines[1], "Part code is Ma\xc3\x9f\\x09\xc3\x84\r");
  EXPECT_EQ(lines[3], "Machine is M\\x1B\\x7F\\x85\r");
  EXPECT_EQ(lines[4], "Parameter Code is D\\nIA\r");
  EXPECT_EQ(lines[12], "Why\\rnot\r");
}

TEST_F(ReadingLogTest, WritesTheRegionalDecimalSymbol) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ReadingLogBlock(job, parameter, {12.5, QDateTime(QDate(2026, 3, 5), {})}).at(9),
            "Reading  is 12,5");
}

}  // namespace
}  // namespace spc
