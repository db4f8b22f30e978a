/*
 * Attaches open machine events to a reading as remarks. The events are taken in time order; each
 * that happened by the time of the reading and has no remark yet for the parameter is written to
 * EventRemarks, marked done for the parameter, and closed as a whole once no detail row is left
 * open.
 */
#include "entry/machine_events.h"

#include <algorithm>

#include "shared/audit.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {
namespace {

struct OpenEvent {
  int sr_no = 0;
  QDateTime at;
  QString code;
};

// In the order they happened, by their stored date and time as the control reads them.
std::vector<OpenEvent> OpenEvents(const ParameterKey& key, const QString& machine_no) {
  std::vector<OpenEvent> events = Query(
      Sql("select MD.SrNo, ME.EventDate, ME.EventTime, ME.EventCode from MachineEvent ME, "
          "MachineEventDetail MD, Parameter PR where ME.SrNo = MD.SrNo and "
          "ME.EventCode = PR.ParaCode and {} and MD.Status <> 'Y' and ME.MachineNo = {} and "
          "PR.ParaTypeCode = 'MEVENT' order by MD.SrNo",
          key.Condition("MD"), machine_no),
      [](const Row& row) {
        return OpenEvent{row[0].Int(), QDateTime(row[1].Date(), row[2].Time()), row[3].Text()};
      });
  // Stable, so events of the same moment stay in the order of SrNo that the query gave.
  std::ranges::stable_sort(events, {}, &OpenEvent::at);
  return events;
}

// The condition covers this parameter alone, so the same event can still be taken up for another
// one.
bool HasRemark(const ParameterKey& key, int sr_no) {
  return FirstRow(Sql("select SrNo from EventRemarks where {} and MachineEvent = 'Y' and SrNo = {}",
                      key.Condition(), sr_no))
      .has_value();
}

// Writes the remark, marks the parameter's detail row, then settles the event itself; each of the
// first two writes is followed by its audit entry.
void TakeUp(const ParameterKey& key, const ReadingKey& reading, const OpenEvent& event) {
  Execute(InsertInto(Sql("EventRemarks"), {{"JobSerialNo", key.job},
                                           {"ReadingSerialNo", reading.reading_no},
                                           {"PartParaCode", key.code},
                                           {"SampleNo", reading.sample_no},
                                           {"Remarks", event.code},
                                           {"Reading", reading.value},
                                           {"ReadingDate", reading.at.date()},
                                           {"ReadingTime", reading.at.time()},
                                           {"UserCode", Globals().LoggedInUser},
                                           {"RemarksDate", event.at.date()},
                                           {"RemarksTime", event.at.time()},
                                           {"MachineEvent", "Y"},
                                           {"SrNo", event.sr_no}}));
  const QString sr_no = QString::number(event.sr_no);
  InsertAuditLog("EventRemarks", Change::kInsert, key,
                 {QString::number(reading.sample_no), QString::number(reading.reading_no), sr_no});
  Execute(Sql("update MachineEventDetail set Status = 'Y' where {} and SrNo = {}", key.Condition(),
              event.sr_no));
  InsertAuditLog("MachineEventDetail", Change::kUpdate, key, {sr_no});
  // Runs after the update above, since the row just marked would otherwise still count as open.
  // One event can have detail rows for several parameters, and it becomes 'Y' only when none has
  // 'N'.
  const bool still_open =
      FirstRow(
          Sql("select SrNo from MachineEventDetail where SrNo = {} and Status = 'N'", event.sr_no))
          .has_value();
  Execute(Sql("update MachineEvent set Status = {} where SrNo = {}", still_open ? "N" : "Y",
              event.sr_no));
}

}  // namespace

int UpdateEventRemarkForMachineEvent(const ParameterKey& key, const QString& machine_no,
                                     const ReadingKey& reading) {
  int taken = 0;
  for (const OpenEvent& event : OpenEvents(key, machine_no)) {
    // An event at exactly the reading's time is taken; a later one stays open for a later reading.
    if (event.at > reading.at || HasRemark(key, event.sr_no)) continue;
    TakeUp(key, reading, event);
    ++taken;
  }
  return taken;
}

}  // namespace spc
