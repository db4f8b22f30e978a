/*
 * Reads corrective actions, event remarks and, on request, the readings' moments into maps, which
 * the look-ups then search without further statements. Load fills the maps with try_emplace, so
 * the first row for a key wins and the order of the rows decides which text is kept. The look-ups
 * by moment turn a date and time into the sample and reading numbers that EventRemarks takes.
 */
#include "charts/common/point_remarks.h"

#include "platform/date_text.h"
#include "shared/query.h"

namespace spc {
namespace {

// A missing key gives an empty string, which callers take as "nothing entered".
template <typename Map>
QString Find(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? QString() : found->second;
}

}  // namespace

PointRemarks PointRemarks::Load(const ParameterKey& key, SampleRange samples,
                                bool by_reading_time) {
  PointRemarks remarks;
  const Sql in_window = Sql("SampleNo between {} and {}", samples.first, samples.last);
  ForEachRow(Sql("select SampleNo, CorrectiveAction from {} where {} and {} and "
                 "CorrectiveAction is not null order by SampleNo, Trend",
                 key.Table(JobTable::kCorrectiveAction), key.Condition(), in_window),
             [&](const Row& row) {
               // Rows come ordered by Trend within a sample, so the action of the lowest Trend is
               // kept.
               remarks.corrective_actions_.try_emplace(row[0].Int(), row[1].Text());
             });
  ForEachRow(Sql("select SampleNo, ReadingSerialNo, MachineEvent, Remarks from EventRemarks "
                 "where {} and {} and Remarks is not null order by SampleNo, ReadingSerialNo",
                 key.Live().Condition(), in_window),
             [&](const Row& row) {
               const int sample_no = row[0].Int();
               const QString text = row[3].Text();
               if (row[2].IsYes()) {
                 remarks.machine_events_.try_emplace({sample_no, row[1].Int()}, text);
                 // Reading 0 stands for the whole sample here. Rows come by ascending
                 // ReadingSerialNo, so if readings 2 and 4 both have an event, the sample's entry
                 // holds the text of reading 2.
                 remarks.machine_events_.try_emplace({sample_no, 0}, text);
               } else {
                 remarks.remarks_.try_emplace({sample_no, row[1].Int()}, text);
               }
             });
  if (by_reading_time) {
    ForEachRow(Sql("select ReadingDate, ReadingTime, ReadingSerialNo, SampleNo from {} where {}",
                   key.Table(JobTable::kReading), key.Condition()),
               [&](const Row& row) {
                 // The time is kept as the column's text, and the look-ups search for FormatTime's
                 // text, so the two must agree character for character.
                 remarks.readings_.try_emplace({row[0].Date(), row[1].Text()},
                                               Reading{row[2].Int(), row[3].Int()});
               });
  }
  return remarks;
}

QString PointRemarks::CorrectiveAction(int sample_no) const {
  return Find(corrective_actions_, sample_no);
}

QString PointRemarks::EventRemarks(int sample_no, int reading_no, RemarkKind kind) const {
  if (kind == RemarkKind::kRemark) return Find(remarks_, {sample_no, reading_no});
  // Trimming makes an event of nothing but blanks come back empty, the same as no event.
  return Find(machine_events_, {sample_no, reading_no}).trimmed();
}

int PointRemarks::RetrieveReadingNo(QDate date, QTime time) const {
  const auto found = readings_.find({date, FormatTime(time)});
  return found == readings_.end() ? 0 : found->second.ReadingSerialNo;
}

int PointRemarks::RetrieveSampleNo(QDate date, QTime time) const {
  const auto found = readings_.find({date, FormatTime(time)});
  return found == readings_.end() ? 0 : found->second.SampleNo;
}

}  // namespace spc
