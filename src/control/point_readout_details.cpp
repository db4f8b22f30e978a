/*
 * Looks up in the database what a readout says of a clicked point beyond its plotted figures.
 * ReadingAt turns a position on a chart of readings into a sample and reading number, which
 * ReadPointDetails can then take to fill the caller's ReadoutPoint. The point's chart must be set
 * before that second call, since it decides how much is read. Nothing is kept between calls.
 */
#include "control/point_readout_details.h"

#include <algorithm>

#include "platform/date_text.h"
#include "platform/number_text.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "engine/engine_lookups.h"
#include "charts/common/point_remarks.h"

namespace spc {
namespace {

// The charts for which ReadPointDetails stops before the corrective action and the sample's
// readings; a chart missing from this list is treated as one of samples.
bool OfReadings(ChartCode chart) {
  return chart == ChartCode::kIndividuals || chart == ChartCode::kPreControl ||
         chart == ChartCode::kPct || chart == ChartCode::kXmr || chart == ChartCode::kXmrPage ||
         chart == ChartCode::kCp || chart == ChartCode::kCpk || chart == ChartCode::kPp ||
         chart == ChartCode::kPpk;
}

// A NULL reading stands as an empty line.
// With `angles` each reading is followed by its degrees, minutes and seconds.
QStringList ReadingsOfSample(const ParameterKey& key, int sample_no, bool angles) {
  const std::vector<QString> readings =
      Query(Sql("select Reading from {} where {} and SampleNo = {} order by ReadingSerialNo",
                key.Table(JobTable::kReading), key.Condition(), sample_no),
            [angles](const Row& row) {
              // Skipping a NULL would move the later readings up a line: 5, NULL, 7 must give "5",
              // "", "7".
              const std::optional<double> value = row[0].OptionalNumber();
              if (!value) return QString();
              return angles ? GeneralText(*value) + "  -> " + ConvertToDegMinSec(*value)
                            : GeneralText(*value);
            });
  return QStringList(readings.begin(), readings.end());
}

// The machine events recorded on the sample, or on one of its readings.
std::vector<MachineEvent> MachineEventRemarks(const ParameterKey& key, int sample_no,
                                              int reading_no) {
  // The join turns the code held in Remarks into its description, so an event whose code has no
  // MEVENT row in Parameter does not appear.
  Sql statement(
      "select ER.RemarksDate, ER.RemarksTime, PR.ParaDesc from EventRemarks ER, "
      "Parameter PR where {} and ER.SampleNo = {} and ER.MachineEvent = 'Y' and "
      "PR.ParaCode = ER.Remarks and PR.ParaTypeCode = 'MEVENT'",
      key.Live().Condition("ER"), sample_no);
  // For reading 0 the condition is left out, which takes in the events of the whole sample
  // whatever reading they hang on.
  if (reading_no != 0) statement += Sql(" and ER.ReadingSerialNo = {}", reading_no);
  return Query(statement, [](const Row& row) {
    return MachineEvent{FormatDate(row[0].Date()), FormatTime(row[1].Time()), row[2].Text()};
  });
}

// The readings of the parameter taken at `date` and `time`, whose stored date and time are read as
// the loader read those of its points: in whatever form another writer stored them, and a missing
// one matching a missing one.
std::vector<ReadingIdentity> ReadingsTakenAt(const ParameterKey& key, QDate date, QTime time) {
  const Sql day = StoredDateOf(Sql("ReadingDate"));
  // In SQL a comparison with NULL is never true, so a missing date needs its own test.
  const Sql on_day = date.isValid() ? Sql("{} = {}", day, date) : Sql("{} is null", day);
  std::vector<ReadingIdentity> readings;
  ForEachRow(Sql("select SampleNo, ReadingSerialNo, ReadingTime from {} where {} and {} and {} "
                 "order by SampleNo, ReadingSerialNo",
                 key.Table(JobTable::kReading), key.Condition(), on_day, ReadingNotLeftOut(key)),
             [&](const Row& row) {
               // The time is compared after reading, not in the statement, so that differently
               // stored forms of one time still match.
               if (row[2].Time() == time) readings.push_back({row[0].Int(), row[1].Int()});
             });
  return readings;
}

}  // namespace

std::optional<ReadingIdentity> ReadingAt(const ParameterKey& key, std::span<const QDate> dates,
                                         std::span<const QTime> times, int position) {
  if (position < 0 || position >= std::ssize(dates) || position >= std::ssize(times)) {
    return std::nullopt;
  }
  const QDate date = dates[position];
  const QTime time = times[position];
  // If points 1 and 3 share a date and time, position 3 counts one earlier twin and takes the
  // second matching reading. This holds only while the points are plotted in the query's order, by
  // sample and then reading.
  int earlier = 0;
  for (int point = 0; point < position; ++point) {
    if (dates[point] == date && times[point] == time) ++earlier;
  }
  const std::vector<ReadingIdentity> readings = ReadingsTakenAt(key, date, time);
  if (earlier >= std::ssize(readings)) return std::nullopt;
  return readings[earlier];
}

void ReadPointDetails(const ParameterKey& key, int sample_no, int reading_no, bool angles,
                      ReadoutPoint& point) {
  const PointRemarks notes = PointRemarks::Load(key, {sample_no, sample_no}, false);
  point.remarks = notes.EventRemarks(sample_no, reading_no, RemarkKind::kRemark);
  point.operator_name = GetSampleOperator(key.history, key.job, key.code, sample_no);
  point.events = MachineEventRemarks(key, sample_no, reading_no);
  if (OfReadings(point.chart)) return;
  // On the other charts of samples the corrective action stays as the caller left it.
  if (point.chart == ChartCode::kXBarR || point.chart == ChartCode::kCombined) {
    point.corrective_action = notes.CorrectiveAction(sample_no);
  }
  point.readings = ReadingsOfSample(key, sample_no, angles);
}

}  // namespace spc
