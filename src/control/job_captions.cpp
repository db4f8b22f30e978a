/*
 * Answers look-ups for the job on screen with direct queries and keeps no state between calls.
 * Pictures go through one helper that turns a missing row or a null column into empty bytes. The
 * revision window is found in two steps, first the range of samples and then the count and age of
 * those inside it. The period indices come from one row that is read by column position.
 */
#include "control/job_captions.h"

#include "platform/environment.h"
#include "platform/number_text.h"
#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {
namespace {

QByteArray PictureOf(const Sql& statement) {
  const std::optional<Record> row = FirstRow(statement);
  return row && !(*row)[0].IsNull() ? (*row)[0].Bytes() : QByteArray();
}

QString NumberText(const Field& field) {
  return GeneralText(field.IsNull() ? 0.0 : field.Number());
}

}  // namespace

QString GetPartName(const QString& part_no) {
  return QueryText(Sql("select PartName from Part where PartNo = {}", part_no));
}

QString GetProcessDescription(const QString& process_code) {
  return QueryText(
      Sql("select ProcessDescription from Process where ProcessCode = {}", process_code));
}

QByteArray GetMachineImage(const QString& machine_no) {
  return PictureOf(Sql("select MachineImage from Machine where MachineNo = {}", machine_no));
}

QByteArray GetPartParameterImage(const QString& part_para_code) {
  return PictureOf(
      Sql("select PartParameterImage from PartParameter where PartParaCode = {}", part_para_code));
}

QString GetCpkCalcFlag(const ParameterKey& key) {
  return QueryText(
      Sql("select CpkCalcFlag from {} where {}", key.Table(JobTable::kParameter), key.Condition()));
}

RevisionSampleWindow GetRevisionSampleWindow(const ParameterKey& key) {
  int from = 0;
  int to = 0;
  // The revision is looked up by the live key even for a history job, while the samples below are
  // counted in the table that the key itself names.
  if (const std::optional<Record> row = FirstRow(
          Sql("select FromSample, ToSample from ControlLimitsRevision where {} and Cp is null "
              "and Cpk is null and Pp is null and Ppk is null order by FromSample",
              key.Live().Condition()))) {
    from = (*row)["FromSample"].Int();
    // A revision without ToSample covers one sample: FromSample 41 gives 41 to 41.
    to = (*row)["ToSample"].IsNull() ? from : (*row)["ToSample"].Int();
  }
  RevisionSampleWindow window;
  if (const std::optional<Record> row =
          FirstRow(Sql("select count(SampleNo), min({}) from {} where {} and SampleNo "
                       "between {} and {}",
                       StoredDateOf(Sql("SampleDate")), key.Table(JobTable::kSample),
                       key.Condition(), from, to))) {
    window.samples = (*row)[0].Int();
    // Without samples min() is null, so the date is read only behind this check.
    if (window.samples > 0) {
      // A first sample on the 3rd gives 3 days on the 5th: 2 days apart, plus 1.
      window.days = QString::number((*row)[1].Date().daysTo(Now().date()) + 1);
    }
  }
  return window;
}

PeriodCapability ShowPeriodCapability(const ParameterKey& key) {
  PeriodCapability period;
  const std::optional<Record> row =
      FirstRow(Sql("select TCp, TCpk, YCp, YCpk, MCp, MCpk, TPp, TPpk, YPp, YPpk, MPp, MPpk, "
                   "CentPercentInspInd from {} where {}",
                   key.Live().Table(JobTable::kParameter), key.Live().Condition()));
  if (!row) return period;
  // Parameters inspected one hundred percent keep their indices six columns on.
  const bool hundred_percent = (*row)["CentPercentInspInd"].IsYes();
  // Columns 0 to 5 hold the Cp kind and 6 to 11 the Pp kind, in the order of the pointers below;
  // the select must keep that order.
  const int first = hundred_percent ? 6 : 0;
  period.first_name = hundred_percent ? "Pp" : "Cp";
  period.second_name = hundred_percent ? "Ppk" : "Cpk";
  QString* values[] = {&period.T1, &period.T2, &period.Y1, &period.Y2, &period.M1, &period.M2};
  for (int i = 0; i < 6; ++i) *values[i] = NumberText((*row)[first + i]);
  return period;
}

}  // namespace spc
