// What automatic mode needs to know of the station and of the instruments that measure the loaded
// parameters: which port and channel each instrument's readings come on, how its port is set up,
// and where the operator's display of each instrument is.
#pragma once

#include <QString>

#include <vector>

#include "model/job_record.h"

namespace spc {

struct StationSettings {
  bool manned = false;  // A manned station asks its operator; an unmanned one signals a device.
  QString parallel_port;
  QString ack_device;  // The interface of the acknowledgement device.
};

// This station's LocalMachine row: "Y" is manned, anything else, NULL included, is not. A missing
// row leaves the parallel port as it was.
void SetStationType(StationSettings& station);
void SetAckPPortDLLName(StationSettings& station);

// One instrument first met among the loaded parameters.
struct InstrumentPortRow {
  QString instrument_no;
  QString port;
  int job_index = 0;
  int parameter_index = 0;
  QString values_per_dump = "0";
  QString channel;      // The instrument's id command on an addressed serial interface.
  QString data_bits;    // Of a parallel port.
  QString serial_port;  // "1" serial, "2" serial with channels.
  QString interface_code;
};

// The operator's display of a parameter's instrument.
struct InstrumentDisplayRow {
  QString instrument_no;
  QString display_port;
  QString baud_rate;
  QString parity;
  QString data_bits;
  QString stop_bits;
  QString port;
};

struct InstrumentTables {
  std::vector<InstrumentPortRow> ports;
  std::vector<InstrumentDisplayRow> displays;  // One per parameter, in the order of the jobs.
  bool ruvo_present = false;
};

// Also sets the instrument fields and the acknowledgement channel of every parameter. A parameter
// whose instrument is already in the table, on another interface than "Ruvo", keeps its fields. A
// missing instrument, interface or id command leaves empty texts.
std::vector<InstrumentPortRow> UpdateInsrumentDetails(std::vector<JobRecord>& jobs, bool history,
                                                      bool& ruvo_present);
std::vector<InstrumentDisplayRow> InstDetails(const std::vector<JobRecord>& jobs);

// JobParameter.AckChannelNo; empty when there is none.
QString AckChannelNo(const JobRecord& job, const ParameterRecord& parameter, bool history);

// The trimmed text before the first "||". A text without one gets the error box and an empty
// result.
QString RetrieveParameter(const QString& list);

}  // namespace spc
