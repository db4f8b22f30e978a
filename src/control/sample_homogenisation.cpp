/*
 * Takes samples out of the statistics by marking the sample row and its readings, either when the
 * user asks for it on a chart or when the marks of a station's charts are carried over to a job.
 * The first path does its checks and questions, then its writing in one transaction, and replaces
 * the loaded parameter only after that. Both paths mark through MarkHomogenised, where the
 * presence of the sample row decides whether anything is marked.
 */
#include "control/sample_homogenisation.h"

#include <algorithm>
#include <vector>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "shared/audit.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/sample_size_check.h"
#include "recalculation/homogenisation_recalculation.h"
#include "recalculation/job_recalculation.h"
#include "trends/limit_trends.h"
#include "control/sample_actions.h"

namespace spc {
namespace {

// The chart holds the samples that count, each with its row; the open sample has none yet.
bool OnChart(const ParameterRecord& parameter, int sample_no) {
  const std::vector<SampleDetailRecord>& samples = parameter.SampleDetails;
  return sample_no > 0 &&
         std::ranges::find(samples, sample_no, &SampleDetailRecord::SampleNo) != samples.end();
}

// A cause made of blanks alone counts as none. Any other text is returned as typed, with the
// blanks around it.
std::optional<QString> AskCause() {
  std::optional<QString> cause = AskForText({.text = "Enter cause for homogenization"});
  if (!cause || cause->trimmed().isEmpty()) return std::nullopt;
  return cause;
}

// Without a single corrective action in the table there is nothing to clear, disposals included.
void ClearActions(const JobRecord& job, const ParameterKey& key, int sample_no,
                  ActionsAnswer actions) {
  if (!FirstRow(Sql("select SampleNo from CorrectiveAction"))) return;
  const QString sample = QString::number(sample_no);
  if (actions == ActionsAnswer::kClear) {
    Execute(Sql("delete from CorrectiveAction where {}", OfSample(key, sample_no)));
    InsertAuditLog("CorrectiveAction", Change::kDelete,
                   {job.WorkOrderNo, QString::number(key.job), key.code, sample});
  }
  // This stands outside the test above, so the disposals go with kKeep too, when the sample's
  // corrective actions stay.
  Execute(Sql("delete from JobDisposal where {}", OfSample(key, sample_no)));
}

void Mark(const ParameterKey& key, int sample_no, const QString& cause) {
  // The clock is read once for both columns. Two readings around midnight could pair the date of
  // one day with the time of the next.
  const QDateTime now = Now();
  MarkHomogenised(key, sample_no, cause, now.date(), now);
}

// Needs `steps.write_back` to hold a function, since calling an empty std::function throws. The
// figures are stored in `result` first, and write_back is given them from there.
void Recalculate(const JobRecord& job, const ParameterRecord& record, ChartCode chart,
                 const HomogenisationSteps& steps, HomogenisationResult& result) {
  result.work = RecalculateAfterHomogenisation(job, record, chart);
  steps.write_back(*result.work, record);
}

// The refusals come before the questions, and the questions before the transaction. An early
// return has therefore deleted and marked nothing, and this transaction is not held open while a
// box waits for the user.
HomogenisationResult Homogenise(std::vector<JobRecord>& jobs, int sample_no, ChartCode chart,
                                bool history, HomogenisationSteps steps) {
  if (history) {
    ShowMessage({.text = "A sample of an archived job cannot be homogenized."});
    return {.outcome = Homogenisation::kRefused};
  }
  // The order of these tests matters: front() may only be called on a vector that is not empty, so
  // each empty() has to be asked before the front() that depends on it.
  if (jobs.empty() || jobs.front().Parameters.empty() ||
      !OnChart(jobs.front().Parameters.front(), sample_no)) {
    ShowMessage({.text = "The sample is not on the chart."});
    return {.outcome = Homogenisation::kRefused};
  }
  // Both are references into the caller's vector, so the assignment near the end changes the
  // loaded job itself.
  JobRecord& job = jobs.front();
  ParameterRecord& parameter = job.Parameters.front();
  if (!HasSampleSize(parameter, "the sample is not homogenised")) {
    return {.outcome = Homogenisation::kRefused};
  }
  if (!Confirm("Do you want to homogenize this point?", "Chart")) {
    return {.outcome = Homogenisation::kCancelled};
  }
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  const ActionsAnswer actions = AskOverActions(key, sample_no);
  if (actions == ActionsAnswer::kCancelled) return {.outcome = Homogenisation::kCancelled};
  const std::optional<QString> cause = AskCause();
  if (!cause) return {.outcome = Homogenisation::kCancelled};

  HomogenisationResult result{.outcome = Homogenisation::kDone};
  // The parameter is loaded after the mark and inside the same transaction, so the recalculation
  // works on a record that already reflects it. The caller's record is not assigned in here: when
  // a statement throws, `parameter` still holds what it held before.
  ParameterRecord fresh = InTransaction([&] {
    ClearActions(job, key, sample_no, actions);
    Mark(key, sample_no, *cause);
    ParameterRecord record = LoadParameterAgain(job, key.code);
    if (steps.recalculate) Recalculate(job, record, chart, steps, result);
    InsertAuditLog("JobSample", Change::kUpdate, key, {QString::number(sample_no)});
    if (steps.rebuild_trends) RaiseLimitTrends(key, sample_no);
    return record;
  });
  // The assignment below replaces the whole record, so the chart and the grid row of the old one
  // have to be copied over first.
  fresh.CurrentChart = parameter.CurrentChart;
  fresh.GridRow = parameter.GridRow;
  parameter = std::move(fresh);
  return result;
}

// One marked point of a station chart, kept in memory between the query that reads it and the
// updates that copy it to the job.
struct ChartMark {
  int sample_no = 0;
  QString cause;
  QDate date;
  QDateTime time;
};

}  // namespace

// The update of the sample row serves as the test for that row: when it changes 0 rows, the
// function returns before the readings and the audit log are touched. No transaction is begun
// here, so a caller that needs both updates to stand or fall together must hold one.
bool MarkHomogenised(const ParameterKey& key, int sample_no, const QString& cause, QDate date,
                     const QDateTime& time) {
  // A sample without its row, the open one, is no point of a chart: its readings stay unmarked.
  if (Execute(Update(Sql("JobSample"),
                     {{"HomogenizationInd", "Y"},
                      {"AssignableCause", cause},
                      {"HomogenizedDate", date},
                      {"HomogenizedTime", time}},
                     OfSample(key, sample_no))) == 0) {
    return false;
  }
  Execute(Update(Sql("JobReading"), {{"HomogenizationInd", "Y"}}, OfSample(key, sample_no)));
  InsertAuditLog("JobReading", Change::kUpdate, key, {QString::number(sample_no)});
  return true;
}

MarkedSamples MarkSamplesOfMarkedCharts(const QString& station, int job_serial_no) {
  const auto charts = Query(
      Sql("select ChartSerialNumber, PartParaCode from XBarRHeader where HomogenizeInd = 'Y' and "
          "StationNo = {}",
          station),
      [](const Row& row) { return std::pair(row[0].Int(), row[1].Text().trimmed()); });
  MarkedSamples marked{.marked_chart = !charts.empty()};
  for (const auto& [chart_serial_number, code] : charts) {
    const std::vector<ChartMark> marks = Query(
        Sql("select SampleNo, AssignableCause, HomogenizedDate, HomogenizedTime from XBarRDetail "
            "where {} and ChartSerialNumber = {} and StationNo = {}",
            Homogenised(), chart_serial_number, station),
        [](const Row& row) {
          return ChartMark{row[0].Int(), row[1].Text(), row[2].Date(), row[3].DateTime()};
        });
    for (const ChartMark& mark : marks) {
      // A point whose sample has no row in the job leaves the result as it was: neither its code
      // nor its number is noted.
      if (!MarkHomogenised({job_serial_no, code}, mark.sample_no, mark.cause, mark.date,
                           mark.time)) {
        continue;
      }
      // Removing the code before appending it moves it to the end. Marks under P1, P2 and P1 again
      // give the list P2, P1, so the last code belongs to the same mark as `sample_no`.
      marked.codes.removeAll(code);
      marked.codes.append(code);
      marked.sample_no = mark.sample_no;
    }
  }
  return marked;
}

HomogenisationResult HomogeniseSample(std::vector<JobRecord>& jobs, int sample_no, ChartCode chart,
                                      bool history, HomogenisationSteps steps) {
  // Homogenise itself never sets kFailed. That is the default outcome of a HomogenisationResult,
  // and errors thrown during the work are left to Reporting.
  return Reporting("", [&] { return Homogenise(jobs, sample_no, chart, history, steps); });
}

}  // namespace spc
