/*
 * Builds an SQLite file of generated quality data from one SQL script and then registers a station
 * in it. SampleJobs names the jobs and Plans gives each one the numbers of its process; JobRows
 * and ReadingRows turn a plan into insert statements, with small helpers that quote and format the
 * values. CreateSampleJobs puts the schema from the program's resources in front of these rows,
 * runs everything on a private file and renames that into place. Failures travel as thrown QString
 * texts up to the caller of CreateSampleDatabase.
 */
#include "sample_database.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The plan of one sample job: its specification and the process that makes its readings.
struct Plan {
  SampleJob job;
  QString chart_option;  // "1111"; a fourth "2" asks for the pre-control chart.
  QString one_sided;     // "B", "L" or "U".
  // Also shortens the pause between samples in ReadingRows from 1200 to 300 seconds.
  bool hundred_percent;
  int sample_size;
  // Complete samples; an open one comes on top, so 45 with 2 open readings makes 46 sample
  // numbers.
  int samples;
  int open_readings;  // Of the sample still being filled.
  double lsl, usl, nominal;
  double mean, sigma;
  double drift_per_sample;  // From the drift's start on.
  // Number of the first drifting sample, counted from 1; 0 means that the process does not drift.
  int drift_from;
  // Decimals of a stored reading and of the sample range; sample means and deviations keep one
  // more.
  int precision;
};

// Each plan takes its job by index, so reordering SampleJobs pairs jobs with the wrong numbers. A
// job added there without a plan here would be listed by the host but have no rows. The values
// follow the order of the fields in Plan.
const std::vector<Plan>& Plans() {
  static const std::vector<Plan> plans = {
      {SampleJobs()[0], "1111", "B", false, 5, 45, 2, 24.95, 25.05, 25.0, 25.002, 0.008, 0, 0, 3},
      {SampleJobs()[1], "1111", "U", true, 1, 60, 0, 0, 0.05, 0, 0.018, 0.006, 0, 0, 3},
      {SampleJobs()[2], "1111", "B", false, 4, 30, 0, 119.8, 120.2, 120, 120.0, 0.04, 0.025, 22, 2},
      {SampleJobs()[3], "1112", "B", false, 5, 25, 0, 9.9, 10.1, 10, 10.0, 0.02, 0, 0, 3},
      {SampleJobs()[4], "1111", "B", false, 5, 25, 0, 24.95, 25.05, 25.0, 24.998, 0.009, 0, 0, 3},
  };
  return plans;
}

// As the reading road stores them: to the parameter's precision.
double Rounded(double value, int decimals) {
  // Halves go away from zero: 25.0037 at 3 decimals becomes 25004 and then 25.004.
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

// Doubles each quote inside the text, which is how SQL keeps it from ending the literal early.
QString Quoted(const QString& text) { return "'" + QString(text).replace("'", "''") + "'"; }
// Fifteen significant digits hide the binary noise of a double, so 25.002 is written as just that.
// The decimal point does not depend on the locale, which the SQL needs.
QString Number(double value) { return QString::number(value, 'g', 15); }
QString Date(QDate date) { return Quoted(date.toString(Qt::ISODate)); }
// A twelve-hour clock, the same form as the fixed '06:00:00 AM' in JobRows: 14:05 becomes
// '02:05:00 PM'.
QString Time(QTime time) { return Quoted(time.toString("hh:mm:ss AP")); }

// Joins the values as they are, so callers quote texts beforehand. The two lists are not compared
// in length: ReadingRows passes one entry that holds two values.
QString Insert(const QString& table, const QStringList& columns, const QStringList& values) {
  return "insert into " + table + " (" + columns.join(", ") + ") values (" + values.join(", ") +
         ");\n";
}

QString Masters() {
  return "insert into Location (LocationCode, LocationDescription) values ('CELL-A', 'Cell A "
         "grinding');\n"
         "insert into Machine (MachineNo, Description, LocationCode) values ('GR-07', 'Cylindrical "
         "grinder', 'CELL-A');\n"
         "insert into Part (PartNo, PartName) values ('SH-2041', 'Drive shaft');\n"
         "insert into Process (ProcessCode, ProcessDescription) values ('GRIND', 'Finish "
         "grinding');\n"
         "insert into UnitOfMeasurement (UomCode, UOMDescription) values ('MM', 'Millimetre');\n"
         "insert into InstrumentInterface (InterfaceCode, SerialPort) values ('RS1', '1');\n"
         "insert into InstrumentType (InstrumentType, InterfaceCode) values ('DIGIMIC', 'RS1');\n"
         "insert into Instrument (InstrumentNo, Description, LocationCode, CalibrationFrequency, "
         "InstrumentType, PortNo) values ('MIC-3', 'Digital micrometer', 'CELL-A', 30, 'DIGIMIC', "
         "'COM1');\n";
}

// Two years of monthly calibrations of the micrometer: its zero creeps up and its anvils wear.
QString CalibrationRows() {
  struct Step {
    const char* code;
    const char* description;
    double lsl, usl, start, per_day;
  };
  const Step steps[] = {{"ZERO", "Zero point", -0.002, 0.004, 0.0002, 0.0000025},
                        {"ANV25", "25 mm gauge block", 0, 0.010, 0.001, 0.000009}};
  // A fixed scatter that repeats every six months, so the wear curve is the same in each file
  // created.
  const double wiggle[] = {0.0003, -0.0002, 0.0001, -0.0003, 0.0002, 0};
  QString rows;
  for (const Step& step : steps) {
    rows += Insert("Parameter", {"ParaCode", "ParaDesc"},
                   {Quoted(step.code), Quoted(step.description)});
    rows += Insert("InstCalibrationMaster", {"InstrumentNo", "CalStepCode", "LSL", "USL"},
                   {"'MIC-3'", Quoted(step.code), Number(step.lsl), Number(step.usl)});
    // Calibration dates are fixed, unlike those of the jobs, which count back from today.
    const QDate first(2025, 1, 6);
    for (int month = 0; month < 24; ++month) {
      const QDate date = first.addMonths(month);
      // Linear wear by days elapsed plus the scatter. The last zero point, 699 days on, is 0.0002
      // + 0.0017475 + 0 = 0.0019475, stored as 0.00195 and still below its limit of 0.004.
      const double wear =
          step.start + step.per_day * static_cast<double>(first.daysTo(date)) + wiggle[month % 6];
      rows += Insert("InstrumentCalHistoryDetail",
                     {"InstrumentNo", "CalStepCode", "CalibrationDate", "WearValue"},
                     {"'MIC-3'", Quoted(step.code), Date(date), Number(Rounded(wear, 5))});
    }
  }
  return rows;
}

// Control limits from the process as planned: X-bar/R for samples, individuals for readings.
struct Limits {
  double ucl_x, lcl_x, ucl_r, lcl_r;
};

Limits LimitsOf(const Plan& plan) {
  // d2 and D4 of samples of 2 (moving ranges) to 5.
  static constexpr double kD2[] = {0, 0, 1.128, 1.693, 2.059, 2.326};
  // Indexed by sample size; the first two entries only fill the places of sizes 0 and 1.
  static constexpr double kD4[] = {0, 0, 3.267, 2.574, 2.282, 2.114};
  // Single readings use the constants for moving ranges of 2, while the spread below still divides
  // by the root of the true size, 1. Sizes above 5 would get the constants of 5, so a larger
  // sample in a plan needs longer tables.
  const int n = std::clamp(plan.sample_size, 2, 5);
  // For job 1001 this is 0.024 / 2.236 = 0.0107, giving limits of about 24.9913 and 25.0127, and a
  // range limit of 2.114 * 2.326 * 0.008 = 0.0393.
  const double spread = 3 * plan.sigma / std::sqrt(static_cast<double>(plan.sample_size));
  return {plan.mean + spread, plan.mean - spread, kD4[n] * kD2[n] * plan.sigma, 0};
}

// Writes the job, its parameter and its work order's inspection plan. The header columns and
// values are shared by the first two tables, so both lists must change together and stay in the
// same order.
QString JobRows(const Plan& plan) {
  // Goes in front of the table names: an archived job is written to HistoryJob,
  // HistoryJobParameter and so on.
  const QString suffix = plan.job.history ? "History" : "";
  const QString work_order = "WO-" + QString::number(plan.job.job_serial_no);
  // The job starts a day before the first reading, which ReadingRows dates yesterday.
  const QDate start = QDate::currentDate().addDays(-2);
  const QStringList header_columns = {"WorkOrderNo",  "WorkOrderDate", "PartNo",
                                      "ProcessCode",  "MachineNo",     "BatchNo",
                                      "JobStartDate", "JobStartTime"};
  const QStringList header = {
      Quoted(work_order), Date(start.addDays(-1)), "'SH-2041'", "'GRIND'", "'GR-07'", "'B-17'",
      Date(start),        "'06:00:00 AM'"};
  const Limits limits = LimitsOf(plan);
  const double cp = (plan.usl - plan.lsl) / (6 * plan.sigma);
  // A side without a limit gets a huge distance so that the minimum ignores it. Job 1002 has only
  // an upper limit: (0.05 - 0.018) / (3 * 0.006) = 1.78. With both limits, job 1001 takes the
  // nearer one: 0.048 / 0.024 = 2.
  const double cpk = std::min(plan.one_sided == "L" ? 1e9 : (plan.usl - plan.mean),
                              plan.one_sided == "U" ? 1e9 : (plan.mean - plan.lsl)) /
                     (3 * plan.sigma);
  QString sql;
  sql += Insert(suffix + "Job",
                QStringList{"JobSerialNo", "SingleInstrument", "SingleSwitch"} + header_columns,
                QStringList{QString::number(plan.job.job_serial_no), "'N'", "'N'"} + header);
  sql += Insert(suffix + "JobParameter",
                QStringList{"JobSerialNo",
                            "PartParaCode",
                            "StationNo",
                            "UomCode",
                            "InstrumentNo",
                            "SequenceNo",
                            "SampleSize",
                            "SubGroupSize",
                            "PrecisionInd",
                            "LSLValue",
                            "USLValue",
                            "NominalValue",
                            "AbsNominalValue",
                            "CentPercentInspInd",
                            "CheckSpecLmtInd",
                            "CLCalculateSpecifyInd",
                            "RepetativeReCalc",
                            "RecalcLimitAfterSamples",
                            "Formulae",
                            "PartParaType",
                            "OneSidedInd",
                            "UCLXBar",
                            "LCLXBar",
                            "UCLr",
                            "LCLr",
                            "UCLs",
                            "LCLs",
                            "Cp",
                            "Cpk",
                            "Pp",
                            "Ppk",
                            "LastCp",
                            "LastCpk",
                            "LastPp",
                            "LastPpk",
                            "CpkPpkLastSamples",
                            "MonthCpk",
                            "MonthCtrlLimits"} +
                    header_columns,
                QStringList{QString::number(plan.job.job_serial_no),
                            Quoted(plan.job.parameter),
                            "'STATION1'",
                            "'MM'",
                            "'MIC-3'",
                            "1",
                            QString::number(plan.sample_size),
                            QString::number(plan.sample_size),
                            QString::number(plan.precision),
                            Number(plan.lsl),
                            Number(plan.usl),
                            Number(plan.nominal),
                            "0",
                            plan.hundred_percent ? "'Y'" : "'N'",
                            "'N'",
                            "'C'",
                            "'N'",
                            "25",
                            "'N'",
                            "'V'",
                            Quoted(plan.one_sided),
                            Number(limits.ucl_x),
                            Number(limits.lcl_x),
                            Number(limits.ucl_r),
                            Number(limits.lcl_r),
                            "0",
                            "0",
                            Number(cp),
                            Number(cpk),
                            Number(cp),
                            Number(cpk),
                            Number(cp),
                            Number(cpk),
                            Number(cp),
                            Number(cpk),
                            "25",
                            "0",
                            "0"} +
                    header);
  // The chart option is stored here and not with the job parameter; work order and date repeat the
  // values of the header.
  sql += Insert(suffix + "WoQapParameter",
                {"WorkOrderNo", "WorkOrderDate", "PartNo", "ProcessCode", "PartParaCode",
                 "PartParaType", "OneSidedInd", "CriticalInd", "Chart", "PartParaSeqNo",
                 "PrecisionInd", "SampleFrequency", "SettingValue"},
                {Quoted(work_order), Date(start.addDays(-1)), "'SH-2041'", "'GRIND'",
                 Quoted(plan.job.parameter), "'V'", Quoted(plan.one_sided), "'N'",
                 Quoted(plan.chart_option), "1", QString::number(plan.precision), "0", "0"});
  return sql;
}

QString ReadingRows(const Plan& plan) {
  const QString suffix = plan.job.history ? "History" : "";
  // Seeding with the job number repeats the same noise on each run with the same standard library;
  // only the dates move with the day of creation. Drawing an extra number anywhere changes all
  // later readings of the job.
  std::mt19937 random(static_cast<unsigned>(plan.job.job_serial_no));
  std::normal_distribution<double> noise(0, plan.sigma);
  QDateTime at(QDate::currentDate().addDays(-1), QTime(6, 30));
  const QString key = QString::number(plan.job.job_serial_no) + ", " + Quoted(plan.job.parameter);
  QString sql;
  for (int sample = 1; sample <= plan.samples + (plan.open_readings > 0 ? 1 : 0); ++sample) {
    const bool open = sample > plan.samples;
    const int count = open ? plan.open_readings : plan.sample_size;
    // The shift grows by one step per sample, starting with a full step. Job 1003 moves by 0.025
    // at sample 22 and by 9 * 0.025 = 0.225 at sample 30, so its mean of 120.225 ends above the
    // upper specification limit of 120.2.
    const double drift = plan.drift_from > 0 && sample >= plan.drift_from
                             ? (sample - plan.drift_from + 1) * plan.drift_per_sample
                             : 0;
    std::vector<double> readings;
    for (int r = 1; r <= count; ++r) {
      const double reading = Rounded(plan.mean + drift + noise(random), plan.precision);
      readings.push_back(reading);
      sql += Insert(suffix + "JobReading",
                    {"JobSerialNo", "PartParaCode", "SampleNo", "ReadingSerialNo", "Reading",
                     "ReadingDate", "ReadingTime", "HomogenizationInd", "BatchNo"},
                    {key, QString::number(sample), QString::number(r), Number(reading),
                     Date(at.date()), Time(at.time()), "'N'", "'0'"});
      at = at.addSecs(40);
    }
    at = at.addSecs(plan.hundred_percent ? 300 : 1200);
    // An unfinished sample has readings but no summary row.
    if (open) continue;
    double sum = 0;
    for (const double reading : readings) sum += reading;
    const double mean = sum / count;
    // Needs at least one reading, so a plan's sample size must not be 0.
    const auto [low, high] = std::ranges::minmax(readings);
    double squares = 0;
    for (const double reading : readings) squares += (reading - mean) * (reading - mean);
    sql += Insert(
        suffix + "JobSample",
        {"JobSerialNo", "PartParaCode", "SampleNo", "XBar", "SampleRange", "StdDeviation",
         "HomogenizationInd", "PartParaType", "MachineNo", "SampleDate", "SampleTime"},
        {key, QString::number(sample), Number(Rounded(mean, plan.precision + 1)),
         Number(Rounded(high - low, plan.precision)),
         Number(Rounded(count > 1 ? std::sqrt(squares / (count - 1)) : 0, plan.precision + 1)),
         "'N'", "'V'", "'GR-07'", Date(at.date()), Time(at.time())});
  }
  return sql;
}

// Points at reading 3 of sample 12 of job 1001, so that job's plan must keep at least 12 samples
// of 3 readings.
QString Remark() {
  return "insert into EventRemarks (JobSerialNo, PartParaCode, SampleNo, ReadingSerialNo, "
         "Remarks, UserCode) values (1001, 'DIA', 12, 3, 'Wheel dressed after this part', "
         "'OPERATOR');\n";
}

void Run(sqlite3* database, const QByteArray& script) {
  char* error = nullptr;
  if (sqlite3_exec(database, script.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated the message, so it is copied before being freed and only then thrown.
    const QString text = QString::fromUtf8(error);
    sqlite3_free(error);
    throw text;
  }
}

// Opens the file, creating it when it is missing, and runs the script on it.
void RunOn(const QString& file, const QByteArray& script) {
  sqlite3* database = nullptr;
  if (sqlite3_open(file.toUtf8().constData(), &database) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails, and it has to be closed too.
    sqlite3_close(database);
    throw QString("Cannot open %1").arg(file);
  }
  // Another station may be writing the file.
  sqlite3_busy_timeout(database, 5000);
  try {
    Run(database, script);
  } catch (...) {
    // Closing also rolls back a transaction that the failed script left open.
    sqlite3_close(database);
    throw;
  }
  sqlite3_close(database);
}

// Reads a script built into the program. The scripts are joined unchanged, so each must end its
// last statement with a semicolon.
QByteArray Resource(const QString& name) {
  QFile file(":/sample/" + name);
  if (!file.open(QIODevice::ReadOnly)) throw QString("The database script is missing.");
  return file.readAll();
}

void CreateSampleJobs(const QString& file) {
  QString data = Masters() + Remark() + CalibrationRows();
  for (const SampleJob& job : SampleJobs()) {
    // DIA belongs to both 1001 and 1005, so its second row may meet a uniqueness rule and is then
    // skipped rather than ending the script.
    data += "insert or ignore into PartParameter (PartParaCode, PartParaDescription) values (" +
            Quoted(job.parameter) + ", " + Quoted(job.description) + ");\n";
  }
  for (const Plan& plan : Plans()) data += JobRows(plan) + ReadingRows(plan);
  // Another station may be creating the same file: each writes its own and the first one wins.
  const QString partial = file + "." + QString::number(QCoreApplication::applicationPid());
  // A run that broke off under the same process number may have left its file behind, and the
  // plain inserts expect an empty database.
  QFile::remove(partial);
  try {
    // One transaction around all the rows spares SQLite a commit for each insert.
    RunOn(partial, Resource("schema.sql") + Resource("statistical_tables.sql") + "begin;\n" +
                       data.toUtf8() + "commit;\n");
  } catch (...) {
    QFile::remove(partial);
    throw;
  }
  // QFile::rename does not replace an existing file, so a false result may just mean that another
  // station was first. The private copy is then dropped, and only a file that is still absent
  // counts as a failure.
  if (QFile::rename(partial, file)) return;
  QFile::remove(partial);
  if (!QFileInfo::exists(file)) throw QString("Cannot create %1").arg(file);
}

}  // namespace

// The host takes the first entry as its default job, so the order matters there as well as in
// Plans.
const std::vector<SampleJob>& SampleJobs() {
  static const std::vector<SampleJob> jobs = {
      {1001, "DIA", "Bearing seat diameter", "X-bar and R, with a remark and an open sample",
       false},
      {1002, "RUN", "Runout", "100 % inspection of an upper limit on a moving-range chart", false},
      {1003, "LEN", "Shoulder length", "a drift out of control", false},
      {1004, "BORE", "Bore", "a pre-control chart", false},
      {1005, "DIA", "Bearing seat diameter", "an archived job of the same diameter", true},
  };
  return jobs;
}

void CreateSampleDatabase(const QString& file, const QString& station) {
  // An existing file keeps its jobs and whatever was saved since; only the station's row is tried
  // again on each call.
  if (!QFileInfo::exists(file)) CreateSampleJobs(file);
  RunOn(file, ("insert or ignore into LocalMachine (StationNo, Manned) values (" + Quoted(station) +
               ", 'Y');\n")
                  .toUtf8());
}
