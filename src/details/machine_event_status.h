// The machine events that machine-event remarks attach to a sample, and the status of an event.
#pragma once

#include <QString>

#include <vector>

namespace spc {

// The serial numbers of the events on the sample, or on one reading of it when
// `reading_serial_no` is not 0. With `several_parameters`, `codes` is one code or a list of
// quoted codes, "'P1', 'P2'", and an event is listed once; a malformed list fails.
std::vector<QString> RetMachineEventSrNo(int job_serial_no, const QString& codes, int sample_no,
                                         int reading_serial_no, bool several_parameters);

// The codes of a list "'P1', 'P2'", whose inner quotes are doubled. Throws for any other text.
std::vector<QString> ParseQuotedCodes(const QString& list);

// Open ("N") while any of its detail rows is open, closed ("Y") once none is.
void UpdateMachineEventMaster(int sr_no);

}  // namespace spc
