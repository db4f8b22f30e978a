/*
 * Finds the machine events that remarks attach to a sample, and sets the status of an event from
 * its detail rows. The lookup takes a single code as it stands or a quoted list, which is split
 * into codes before the query. The status update is independent of the lookup.
 */
#include "details/machine_event_status.h"

#include "platform/error.h"
#include "shared/query.h"

namespace spc {
namespace {

// For 0 the condition is empty and the statement covers the whole sample. Otherwise it begins with
// "and", so it has to follow another condition.
Sql ReadingCondition(int reading_serial_no) {
  return reading_serial_no == 0 ? Sql() : Sql(" and ReadingSerialNo = {}", reading_serial_no);
}

Error MalformedList() { return Error(ErrorNumber::kInvalidArgument, "Not a list of quoted codes"); }

}  // namespace

// Each pass of the outer loop reads one quoted code and then expects a comma or the end. An empty
// text therefore throws, and so does a comma at the end, because a code must follow it.
std::vector<QString> ParseQuotedCodes(const QString& list) {
  std::vector<QString> codes;
  qsizetype at = 0;
  const auto skip_blanks = [&] {
    while (at < list.size() && list[at].isSpace()) ++at;
  };
  while (true) {
    skip_blanks();
    if (at >= list.size() || list[at] != u'\'') throw MalformedList();
    QString code;
    for (++at;; ++at) {
      if (at >= list.size()) throw MalformedList();
      if (list[at] != u'\'') {
        code += list[at];
      } else if (at + 1 < list.size() && list[at + 1] == u'\'') {
        // Two quotes in a row stand for one inside the code, and the second is stepped over:
        // 'A''B' gives A'B.
        code += list[++at];
      } else {
        break;
      }
    }
    codes.push_back(code);
    // The inner loop stops on the closing quote, which is passed here.
    ++at;
    skip_blanks();
    if (at == list.size()) return codes;
    if (list[at] != u',') throw MalformedList();
    ++at;
  }
}

std::vector<QString> RetMachineEventSrNo(int job_serial_no, const QString& codes, int sample_no,
                                         int reading_serial_no, bool several_parameters) {
  const auto text_of = [](const Row& row) { return row[0].Text(); };
  if (!several_parameters) {
    return Query(Sql("select SrNo from EventRemarks where JobSerialNo = {} and PartParaCode = {} "
                     "and SampleNo = {}{} and MachineEvent = 'Y'",
                     job_serial_no, codes, sample_no, ReadingCondition(reading_serial_no)),
                 text_of);
  }
  // The comma alone tells a list from a single code. A text without one is used exactly as it
  // stands, any quotes included.
  const std::vector<QString> list =
      codes.contains(u',') ? ParseQuotedCodes(codes) : std::vector<QString>{codes};
  return Query(Sql("select distinct SrNo from EventRemarks where JobSerialNo = {} and "
                   "PartParaCode in ({}) and SampleNo = {}{} and MachineEvent = 'Y'",
                   job_serial_no, Join(list), sample_no, ReadingCondition(reading_serial_no)),
               text_of);
}

void UpdateMachineEventMaster(int sr_no) {
  // One open detail row is enough to keep the event open. An event without detail rows finds none
  // and is set to "Y".
  const bool open = FirstRow(Sql("select SrNo from MachineEventDetail where SrNo = {} and "
                                 "Status = 'N'",
                                 sr_no))
                        .has_value();
  Execute(Sql("update MachineEvent set Status = {} where SrNo = {}", open ? "N" : "Y", sr_no));
}

}  // namespace spc
