#include "model/job_list.h"

#include <QRegularExpression>

#include "platform/database/connection.h"
#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "limits/revision_lookups.h"

namespace spc {
namespace {

// The columns of a job row, after the serial number.
enum JobColumn {
  kSerialNo,
  kStartTime,
  kStartDate,
  kWorkOrderNo,
  kWorkOrderDate,
  kBatchNo,
  kPartNo,
  kProcessCode,
  kMachineNo,
  kJobColumns = 10,
};

enum ParameterColumn { kParameterJob, kCode, kDescription, kParameterColumns = 4 };

// Rows that a table holds before its spare row.
int RowsOf(const TextTable& table) { return std::max(0, static_cast<int>(table.size()) - 1); }

const QString& Cell(const TextTable& table, int row, int column) {
  if (column >= table[row].size()) throw Error(ErrorNumber::kOutOfRange);
  return table[row][column];
}

int SerialNoOf(const QString& text) {
  const std::optional<double> number = ParsePointNumber(text);
  if (!number) throw Error(ErrorNumber::kTypeMismatch);
  return RoundToWhole(*number);
}

// A date as the job list writes it, which is also the form the database stores.
QString DateText(const Field& field) { return field.Required().Date().toString(Qt::ISODate); }

// The job's header columns that its parameters repeat, in the order of a job row; where another
// system left a copy NULL, the job's own value stands in for it.
constexpr const char* kHeaderColumns[] = {"JobStartTime",  "JobStartDate", "WorkOrderNo",
                                          "WorkOrderDate", "BatchNo",      "PartNo",
                                          "ProcessCode",   "MachineNo"};

// The header columns of a job parameter's row; one that neither the parameter nor its job holds
// is refused by name.
struct HeaderOfRow {
  const Row& row;
  int job_serial_no;
  const QString& code;

  // The job's own columns follow the parameter's code and description.
  Field Present(int column) const {
    if (!row[column].IsMissing()) return row[column];
    if (!row[column + 10].IsMissing()) return row[column + 10];
    throw Error(ErrorNumber::kInvalidUseOfNull,
                QString("The %1 of parameter %2 of job %3 is missing")
                    .arg(kHeaderColumns[column], code.trimmed())
                    .arg(job_serial_no));
  }
  QString Text(int column) const { return Present(column).Text(); }
  QString Date(int column) const { return DateText(Present(column)); }
};

// The date that the job list writes and the database stores, "2026-03-02", alone or with the
// stored time after it.
QDate IsoDate(const QString& text) {
  static const QRegularExpression kIso(R"(^(\d{4}-\d{2}-\d{2})(?:[ T](.+))?$)");
  const QRegularExpressionMatch match = kIso.match(text.trimmed());
  if (!match.hasMatch()) return {};
  if (match.hasCaptured(2) && !ParseStoredTime(match.captured(2).toStdString()).isValid()) {
    return {};
  }
  return QDate::fromString(match.captured(1), Qt::ISODate);
}

// A date of a host's job row: the locale's short date, as the host's own job list shows it, or the
// ISO date. Refused, naming the field, when it is neither: a dashed or dotted date read day-first
// would swap day and month where the locale puts the month first.
QDate HostDate(const TextTable& job_details, int row, JobColumn column, int job_serial_no) {
  const QString& text = Cell(job_details, row, column);
  QDate date = IsoDate(text);
  if (!date.isValid()) date = ParseGeneralDate(text);
  if (date.isValid()) return date;
  const QString field = column == kStartDate ? "job start date" : "work order date";
  throw Error(ErrorNumber::kTypeMismatch,
              QString("The %1 of job %2, \"%3\", is not a date such as %4.")
                  .arg(field)
                  .arg(job_serial_no)
                  .arg(text, GeneralText(QDate(2026, 12, 31))));
}

JobRecord JobOf(const TextTable& job_details, int row, bool history) {
  JobRecord job;
  job.JobSerialNo = SerialNoOf(Cell(job_details, row, kSerialNo));
  job.JobStartTime = Cell(job_details, row, kStartTime);
  job.JobStartDate = HostDate(job_details, row, kStartDate, job.JobSerialNo);
  job.WorkOrderNo = Cell(job_details, row, kWorkOrderNo);
  job.WorkOrderDate = HostDate(job_details, row, kWorkOrderDate, job.JobSerialNo);
  job.BatchNo = Cell(job_details, row, kBatchNo);
  job.PartNo = Cell(job_details, row, kPartNo);
  job.ProcessCode = Cell(job_details, row, kProcessCode);
  job.MachineNo = Cell(job_details, row, kMachineNo);

  const std::optional<Record> switches =
      FirstRow(Sql("select SingleInstrument, SingleSwitch from {} where JobSerialNo = {}",
                   TableName(JobTable::kJob, history), job.JobSerialNo));
  if (!switches) throw Error(ErrorNumber::kNoCurrentRow);
  const auto flag = [](const Field& field) { return field.IsNull() ? "N" : field.Text(); };
  job.SingleInstrument = flag((*switches)[0]);
  job.SingleSwitch = flag((*switches)[1]);
  return job;
}

// The control-limit revisions of the parameter, which are kept in the live tables only.
void AddRevisions(int job_serial_no, ParameterRecord& parameter) {
  const ParameterKey key{job_serial_no, parameter.PartParaCode};
  parameter.MonthCpk = GetMonthsForCpkCal(key);
  parameter.MonthCtrlLimits = GetMonthsForCntrlLimitCal(key);
  parameter.LatestRevisionMonth = GetMonthYearFromRev(key);
  parameter.LatestRevisionFromSample = GetFromSampleFromRev(key);
  Globals().LatestRevisionFromSample = parameter.LatestRevisionFromSample;
  parameter.OpenRevisionMonth = GetMonthYearForCpCpkFromRev(key);
  parameter.CalculationMethod = GetCalculationMethod(key);
}

std::vector<ParameterRecord> ParametersOf(const TextTable& parameters, int job_serial_no) {
  std::vector<ParameterRecord> records;
  for (int row = 0; row < RowsOf(parameters); ++row) {
    const QString& job = Cell(parameters, row, kParameterJob);
    if (job.isEmpty() || SerialNoOf(job) != job_serial_no) continue;
    records.push_back({.PartParaCode = Cell(parameters, row, kCode),
                       .PartParaDescription = Cell(parameters, row, kDescription)});
    AddRevisions(job_serial_no, records.back());
  }
  return records;
}

}  // namespace

void OpenConnection(const QString& connection_string) {
  Globals().Connection.reset();
  try {
    Globals().Connection = Connection::Open(connection_string);
  } catch (...) {
    ShowMessage({.text = "DataBase error - connection string "});
    ReportCurrentException("");
  }
}

JobSelection GetJobNParameterDetail(int job_serial_no, const QString& code, bool history) {
  return Reporting("GetJobNParameterDetail()", [&] {
    JobSelection selection;
    const QString job = QString::number(job_serial_no);
    // A parameter of no stated type is a variable one.
    ForEachRow(
        Sql("select Jp.JobStartTime, Jp.JobStartDate, Jp.WorkOrderNo, Jp.WorkOrderDate, "
            "Jp.BatchNo, Jp.PartNo, Jp.ProcessCode, Jp.MachineNo, Jp.PartParaCode, "
            "Pp.PartParaDescription, J.JobStartTime, J.JobStartDate, J.WorkOrderNo, "
            "J.WorkOrderDate, J.BatchNo, J.PartNo, J.ProcessCode, J.MachineNo from {} Jp join "
            "PartParameter Pp on "
            "Jp.PartParaCode = Pp.PartParaCode left join {} J on J.JobSerialNo = Jp.JobSerialNo "
            "where Jp.JobSerialNo = {} and (Jp.PartParaType is null or Jp.PartParaType <> 'A') "
            "and Jp.PartParaCode = {}",
            TableName(JobTable::kParameter, history), TableName(JobTable::kJob, history),
            job_serial_no, code),
        [&](const Row& row) {
          if (selection.Jobdetails.empty()) {
            const HeaderOfRow header{row, job_serial_no, code};
            selection.Jobdetails = {
                {job, header.Text(0), header.Date(1), header.Text(2), header.Date(3),
                 header.Text(4), header.Text(5), header.Text(6), header.Text(7), ""},
                QStringList(kJobColumns)};
          }
          selection.Parameters.push_back({job, row[8].Text(), row[9].Text(), ""});
        });
    if (selection.Parameters.empty()) throw Error(ErrorNumber::kNoCurrentRow);
    selection.DisplayedParameterCount = std::min(static_cast<int>(selection.Parameters.size()), 4);
    selection.Parameters.emplace_back(kParameterColumns);
    return selection;
  });
}

std::vector<JobRecord> AddJobs(const TextTable& job_details, const TextTable& parameters,
                               bool history) {
  std::vector<JobRecord> jobs(RowsOf(job_details));
  Reporting("AddJobs()", [&] {
    for (int row = 0; row < RowsOf(job_details); ++row) {
      jobs[row] = JobOf(job_details, row, history);
      jobs[row].Parameters = ParametersOf(parameters, jobs[row].JobSerialNo);
    }
  });
  return jobs;
}

}  // namespace spc
