#include "control/point_deletion.h"

#include <QStringList>

#include <algorithm>

#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "shared/audit.h"
#include "shared/job_tables.h"
#include "shared/language.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "limits/revision_lookups.h"
#include "model/medians.h"
#include "model/sample_numbering.h"
#include "model/sample_size_check.h"
#include "recalculation/deletion_recalculation.h"
#include "recalculation/figures_write_back.h"
#include "recalculation/job_recalculation.h"
#include "entry/figures_repair.h"
#include "control/sample_actions.h"

namespace spc {
namespace {

struct DeletionTarget {
  bool whole_sample = false;
  int sample_no = 0;
  int reading_no = 0;        // 0 for a whole sample chosen on the X-bar/R chart.
  std::optional<int> point;  // Among the parameter's readings, off the X-bar/R chart.
};

// On the X-bar/R chart the clicked sample; on the other charts the reading at `point` of the
// parameter's readings, its whole sample when that is complete. Nothing for a click on no point.
std::optional<DeletionTarget> ChooseTarget(ChartCode chart, const ParameterRecord& parameter,
                                           std::optional<int> point, int clicked_sample) {
  if (chart == ChartCode::kXBarR) {
    if (!point || clicked_sample < 1) return std::nullopt;
    return DeletionTarget{.whole_sample = true, .sample_no = clicked_sample};
  }
  if (!point || *point < 0 || *point >= std::ssize(parameter.ReadingSerialNos)) return std::nullopt;
  const int reading_no = parameter.ReadingSerialNos[*point];
  const int sample_no = parameter.SampleNos[*point];
  if (reading_no < 1) return std::nullopt;
  const bool complete = reading_no == parameter.SampleSize || parameter.NextSampleNo > sample_no;
  return DeletionTarget{.whole_sample = complete,
                        .sample_no = complete ? sample_no : parameter.NextSampleNo,
                        .reading_no = reading_no,
                        .point = point};
}

QString Moment(QDate date, QTime time, double value) {
  return " of " + FormatDate(date) + " " + FormatTime(time) + ": " + GeneralText(value);
}

// The question names the point clicked, as its readout does: the sample, and on a chart of
// readings the reading, with its time and value.
QString Naming(const DeletionTarget& target, const ParameterRecord& parameter) {
  QString naming = "Sample " + QString::number(target.sample_no);
  if (target.point) {
    const auto at = static_cast<size_t>(*target.point);
    naming += ", reading " + QString::number(target.reading_no);
    if (at >= parameter.ReadingTimes.size() || at >= parameter.ReadingDates.size() ||
        !parameter.Readings.at(at)) {
      return naming;
    }
    return naming +
           Moment(parameter.ReadingDates[at], parameter.ReadingTimes[at], *parameter.Readings[at]);
  }
  const auto found =
      std::ranges::find(parameter.SampleDetails, target.sample_no, &SampleDetailRecord::SampleNo);
  if (found == parameter.SampleDetails.end() || !found->XBar) return naming;
  return naming + Moment(found->SampleDate, found->SampleTime, *found->XBar);
}

struct Place {
  int sample_no = 0;
  int reading_no = 0;
};

// The last place that holds a value, {0, 0} when none does: the rows without a value after it are
// no readings, and do not keep it from being deleted.
Place LastPlaceWithValue(const ParameterRecord& parameter) {
  for (size_t i = parameter.Readings.size(); i-- > 0;) {
    if (parameter.Readings[i]) return {parameter.SampleNos[i], parameter.ReadingSerialNos[i]};
  }
  return {};
}

// The open sample's readings go from its last one.
bool BeforeLastOfOpenSample(const DeletionTarget& target, const ParameterRecord& parameter) {
  const Place last = LastPlaceWithValue(parameter);
  return last.sample_no == parameter.NextSampleNo && target.reading_no < last.reading_no;
}

QString DeletedText(const DeletionTarget& target) {
  const QString sample = QString::number(target.sample_no);
  if (target.whole_sample) return "Sample " + sample + " was deleted.";
  return "Reading " + QString::number(target.reading_no) + " of sample " + sample + " was deleted.";
}

const QString kTitle = "DazOzazi";
constexpr int kClosedRevisionMessage = 4419;

// A question about the point clicked names it on its second line.
bool Asked(const QString& question, const QString& naming = {}) {
  const QString text = naming.isEmpty() ? question : question + "\n" + naming;
  return ShowMessage({.text = text, .title = kTitle, .buttons = Buttons::kYesNo}) == Answer::kYes;
}

void Refuse(const QString& text, const QString& title = {}) {
  ShowMessage({.text = text, .title = title});
}

QStringList CodesOfJob(int job_serial_no) {
  const std::vector<QString> codes =
      Query(Sql("select PartParaCode from JobParameter where JobSerialNo = {} "
                "order by SequenceNo, PartParaCode",
                job_serial_no),
            [](const Row& row) { return row[0].Text(); });
  return QStringList(codes.begin(), codes.end());
}

void DeleteSample(const JobRecord& job, const QString& code, int sample_no) {
  const ParameterKey key{job.JobSerialNo, code};
  const QString sample = QString::number(sample_no);
  Execute(Sql("delete from CorrectiveAction where {}", OfSample(key, sample_no)));
  InsertAuditLog("CorrectiveAction", Change::kDelete,
                 {job.WorkOrderNo, QString::number(job.JobSerialNo), code, sample});
  Execute(
      Sql("delete from EventRemarks where {} and ReadingSerialNo = 0", OfSample(key, sample_no)));
  InsertAuditLog("EventRemarks", Change::kDelete, key, {sample});
  Execute(Sql("delete from JobReading where {}", OfSample(key, sample_no)));
  InsertAuditLog("JobReading", Change::kDelete, key, {sample});
  Execute(Sql("delete from JobSample where {}", OfSample(key, sample_no)));
  InsertAuditLog("JobSample", Change::kDelete, key, {sample});
}

// The reading goes with every corrective action of its open sample and its remarks. It is the last
// reading of its sample: the rows after it, which another system stored without a value, keep
// their places and their remarks, and the next reading takes the place after them.
void DeleteReading(const JobRecord& job, const QString& code, const DeletionTarget& target) {
  const ParameterKey key{job.JobSerialNo, code};
  const int s = target.sample_no;
  const int r = target.reading_no;
  const QString sample = QString::number(s);
  const QString reading = QString::number(r);
  Execute(Sql("delete from JobReading where {} and ReadingSerialNo = {}", OfSample(key, s), r));
  InsertAuditLog("JobReading", Change::kDelete, key, {sample, reading});
  Execute(Sql("delete from CorrectiveAction where {}", OfSample(key, s)));
  InsertAuditLog("CorrectiveAction", Change::kDelete,
                 {job.WorkOrderNo, QString::number(job.JobSerialNo), code, sample});
  Execute(Sql("delete from EventRemarks where {} and ReadingSerialNo = {}", OfSample(key, s), r));
  InsertAuditLog("EventRemarks", Change::kDelete, key, {sample, reading});
}

ParameterRecord* Loaded(std::vector<JobRecord>& jobs, const QString& code) {
  for (ParameterRecord& parameter : jobs.front().Parameters) {
    if (SameParameterCode(parameter.PartParaCode, code)) return &parameter;
  }
  return nullptr;
}

// Where a save could not store the figures of `code`, they are stored as it would have, on the
// chart shown for the parameter on show and on its own chart for another.
void StoreUnwrittenFiguresOf(std::vector<JobRecord>& jobs, const QString& code, ChartCode shown) {
  const JobRecord& job = jobs.front();
  const ParameterRecord* record = Loaded(jobs, code);
  if (record == &job.Parameters.front()) {
    StoreUnwrittenFigures(job, *record, shown);
    return;
  }
  const std::optional<ParameterRecord> found =
      record != nullptr ? std::optional(*record) : FindParameterAgain(job, code);
  if (found) StoreUnwrittenFigures(job, *found, found->CurrentChart);
}

const QString kSingleInstrumentReading =
    "Can not delete reading for the selected parameter as parameter is of single instrument.";

// A reading of a single-instrument job goes for the clicked parameter or for all; nothing while
// another parameter has a later reading, nor for all when it would leave another parameter's
// sample, closed by the reading of that cycle, short of it.
std::optional<QStringList> CodesForReading(const JobRecord& job, const DeletionTarget& target,
                                           const QString& naming) {
  const QString& code = job.Parameters.front().PartParaCode;
  if (job.SingleInstrument != u"Y") return QStringList{code};
  for (const ParameterRecord& parameter : job.Parameters) {
    if (target.reading_no < LastPlaceWithValue(parameter).reading_no) {
      Refuse(kSingleInstrumentReading, kTitle);
      return std::nullopt;
    }
  }
  if (Asked("Are you sure Do you want to delete reading only for the selected Parameter?",
            naming)) {
    return QStringList{code};
  }
  if (!Asked("Are you sure Do you want to delete reading for all parameter?")) return std::nullopt;
  const QStringList codes = CodesOfJob(job.JobSerialNo);
  if (std::ranges::any_of(codes, [&](const QString& other) {
        return HasItsRow({job.JobSerialNo, other}, target.sample_no);
      })) {
    Refuse(kSingleInstrumentReading, kTitle);
    return std::nullopt;
  }
  return codes;
}

std::optional<QStringList> CodesForSample(const JobRecord& job, int sample_no,
                                          const QString& naming) {
  if (!Asked("Are you sure you want to delete this sample?", naming)) return std::nullopt;
  const QStringList codes = job.SingleInstrument == u"Y"
                                ? CodesOfJob(job.JobSerialNo)
                                : QStringList{job.Parameters.front().PartParaCode};
  if (AskOverActions(job.JobSerialNo, codes, sample_no, kTitle) == ActionsAnswer::kCancelled) {
    return std::nullopt;
  }
  return codes;
}

// What the samples that are left make of the median chart's limits, over the limits just stored;
// a failure leaves them.
void UpdateMedianLimits(ParameterRecord& parameter) {
  if (std::ssize(parameter.Readings) < parameter.SampleSize) return;
  Reporting("UpdateValuesForMedian()",
            [&] { UpdateValuesForMedian(parameter, FetchStatsConstants(parameter.SampleSize)); });
}

}  // namespace

DeletionResult DeleteChartSampleReading(std::vector<JobRecord>& jobs,
                                        const DeletionRequest& request) {
  if (jobs.empty() || jobs.front().Parameters.empty()) return {};
  JobRecord& job = jobs.front();
  const ParameterRecord& parameter = job.Parameters.front();
  const std::optional<DeletionTarget> target =
      ChooseTarget(request.chart, parameter, request.point, request.clicked_sample);
  if (!target || !HasSampleSize(parameter, "nothing is deleted")) return {};
  if (request.history || BeforeLastOfOpenSample(*target, parameter)) {
    Refuse("Cannot Delete Record!");
    return {};
  }
  const ParameterKey key{job.JobSerialNo, parameter.PartParaCode};
  if (!CheckSampleControlRevision(key, target->sample_no, parameter.MonthCtrlLimits)) {
    ShowLangMessage({.number = kClosedRevisionMessage});
    return {};
  }
  const QString naming = Naming(*target, parameter);
  if (!target->whole_sample && job.SingleInstrument != u"Y" &&
      !Asked("Are you sure you want to delete this reading?", naming)) {
    return {};
  }
  const std::optional<QStringList> codes = target->whole_sample
                                               ? CodesForSample(job, target->sample_no, naming)
                                               : CodesForReading(job, *target, naming);
  if (!codes) return {};

  DeletionResult result{.deleted = true, .done = DeletedText(*target)};
  std::vector<std::pair<ParameterRecord*, ParameterRecord>> reloaded;
  // The audit rows follow the commit, within the transaction's call.
  const CommittedWrite committed(result.done);
  InTransaction([&] {
    // The figures that a save could not store come first, so that the figures worked out after
    // the deletion start from those of a station that never failed.
    for (const QString& code : *codes) StoreUnwrittenFiguresOf(jobs, code, request.chart);
    for (const QString& code : *codes) {
      target->whole_sample ? DeleteSample(job, code, target->sample_no)
                           : DeleteReading(job, code, *target);
    }
    // Every parameter that lost rows gets its figures again, also one this station does not
    // show.
    for (const QString& code : *codes) {
      ParameterRecord* record = Loaded(jobs, code);
      // One that the station shows must still be there; another the load no longer finds is left.
      std::optional<ParameterRecord> found =
          record != nullptr ? LoadParameterAgain(job, code) : FindParameterAgain(job, code);
      if (!found) continue;
      ParameterRecord& fresh = *found;
      // The open sample's reading counts in no figure, but the figures are worked out again all
      // the same, as after any change of the rows.
      const ChartCode chart = record == &parameter ? request.chart : fresh.CurrentChart;
      const ParameterInWork work = RecalculateAfterDeletion(job, fresh, chart);
      WriteFigures(work, fresh, chart,
                   {.deleted_sample = target->whole_sample ? target->sample_no : 0});
      if (record == nullptr) continue;
      if (record == &parameter && target->whole_sample) result.work = work;
      fresh.CurrentChart = record->CurrentChart;
      fresh.GridRow = record->GridRow;
      reloaded.emplace_back(record, std::move(fresh));
    }
  });
  for (auto& [record, fresh] : reloaded) *record = std::move(fresh);
  if (target->whole_sample) {
    for (const auto& entry : reloaded) UpdateMedianLimits(*entry.first);
  }
  return result;
}

}  // namespace spc
