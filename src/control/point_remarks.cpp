/*
 * Finds which remark belongs to a clicked point and lets the user change it. IdentifyPoint builds
 * a PointIdentity from the sample table or the loaded parameter, and EditRemark reads, asks for
 * and rewrites the matching row of EventRemarks under the live key. Only the sample and reading
 * numbers pick that row; the date, time and value are stored along with it.
 */
#include "control/point_remarks.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "shared/audit.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "control/counters.h"

namespace spc {
namespace {

// Machine events share the table and its keys, and stay.
Sql RemarkOf(const ParameterKey& key, const PointIdentity& point) {
  // The lookup and the delete share this condition, so the remark offered for change is the one
  // replaced. A null MachineEvent needs its own test, as comparing it with 'N' would not match.
  return key.Condition() + Sql(" and SampleNo = {} and ReadingSerialNo = {} and "
                               "(MachineEvent is null or MachineEvent = 'N')",
                               point.sample_no, point.reading_no);
}

std::optional<PointIdentity> SampleOf(const ParameterKey& key, int clicked_sample) {
  if (clicked_sample < 1) return std::nullopt;
  // A click past the end falls back to the last sample: 27 becomes 25 when 25 is the highest.
  PointIdentity point{.sample_no = std::min(MaxSampleNo(key), clicked_sample)};
  // Without a sample row the point is still returned, with no date or time and a reading of 0.
  // Otherwise the sample's XBar stands as its reading.
  if (const std::optional<Record> row =
          FirstRow(Sql("select SampleDate, SampleTime, XBar from {} where {} and SampleNo = {}",
                       key.Table(JobTable::kSample), key.Condition(), point.sample_no))) {
    point.date = (*row)[0].Date();
    point.time = (*row)[1].Time();
    point.reading = (*row)[2].OptionalNumber().value_or(0);
  }
  return point;
}

}  // namespace

std::optional<PointIdentity> IdentifyPoint(ChartCode chart, const ParameterKey& key,
                                           const ParameterRecord& parameter,
                                           std::optional<int> point, int clicked_sample) {
  // Here `point` only tells whether a point was hit; the sample comes from `clicked_sample`.
  if (chart == ChartCode::kXBarR) return point ? SampleOf(key, clicked_sample) : std::nullopt;
  const bool of_reading = chart == ChartCode::kXmr || chart == ChartCode::kIndividuals;
  if (!of_reading && chart != ChartCode::kPreControl) return std::nullopt;
  // The index counts from 0 and is checked against ReadingSerialNos alone, so the parameter's
  // other reading arrays must be as long.
  if (!point || *point < 0 || *point >= std::ssize(parameter.ReadingSerialNos)) return std::nullopt;
  const auto i = static_cast<size_t>(*point);
  if (parameter.SampleNos[i] < 1) return std::nullopt;
  // On the pre-control chart reading number 0 ties the remark to the whole sample, though date,
  // time and value are those of the clicked reading.
  return PointIdentity{.sample_no = parameter.SampleNos[i],
                       .reading_no = of_reading ? parameter.ReadingSerialNos[i] : 0,
                       .date = parameter.ReadingDates[i],
                       .time = parameter.ReadingTimes[i],
                       .reading = parameter.Readings[i].value_or(0)};
}

bool EditRemark(const ParameterKey& key, const PointIdentity& point) {
  const ParameterKey live = key.Live();
  const std::optional<Record> stored =
      FirstRow(Sql("select Remarks from EventRemarks where {}", RemarkOf(live, point)));
  // The question is asked before the transaction begins, so none stays open while the user types.
  const std::optional<QString> answer =
      stored ? AskForText({"Change the remarks", "DazOzazi", (*stored)[0].Text()})
             : AskForText({"Enter the remarks", "DazOzazi", {}});
  if (!answer) return false;
  const bool clear = answer->trimmed().isEmpty();
  const QStringList codes = {QString::number(point.sample_no), QString::number(point.reading_no)};
  // The old row goes before the new one is written, in one transaction, so that a failed insert
  // does not cost the stored remark.
  InTransaction([&] {
    Execute(Sql("delete from EventRemarks where {}", RemarkOf(live, point)));
    if (clear) {
      // Clearing a remark that never existed changes nothing and leaves no audit entry.
      if (stored) InsertAuditLog("EventRemarks", Change::kDelete, live, codes);
      return;
    }
    const QDateTime now = Now();
    Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", live.job},
                                             {"ReadingSerialNo", point.reading_no},
                                             {"PartParaCode", live.code},
                                             {"SampleNo", point.sample_no},
                                             {"Remarks", *answer},
                                             {"ReadingDate", point.date},
                                             {"ReadingTime", point.time},
                                             {"UserCode", Globals().LoggedInUser},
                                             {"RemarksDate", now.date()},
                                             {"RemarksTime", now.time()},
                                             {"Reading", point.reading},
                                             {"MachineEvent", "N"},
                                             {"SrNo", 0}}));
    InsertAuditLog("EventRemarks", stored ? Change::kUpdate : Change::kInsert, live,
                   codes + QStringList{"0"});
  });
  return true;
}

}  // namespace spc
