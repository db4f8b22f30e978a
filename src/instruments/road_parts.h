// Small pieces that the steps of the instrument road share.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "model/job_record.h"
#include "instruments/instrument_road.h"

namespace spc {

// The working state of one drain.
struct InstrumentRoad::Drain {
  bool last_was_repeat = false;
  std::optional<int> last_matched_job;
  bool error_string_logged = false;
  QString signal_text;  // Of the record in work.
  QString row_instrument;
  QString row_interface;
};

// The listener of each instrument port, and that of the acknowledgement device.
struct InstrumentRoad::Listeners {
  std::unique_ptr<clsListner> ack;
  struct OnPort {
    QString port;
    std::optional<GathererCommand> command;  // Of its start; none for a port it cannot open.
    std::unique_ptr<clsListner> listener;
  };
  std::vector<OnPort> ports;  // One per port, in the order of the instrument table.

  clsListner* OfPort(const QString& port) const {
    for (const OnPort& on_port : ports) {
      if (on_port.port == port) return on_port.listener.get();
    }
    return nullptr;
  }
};

// The instrument rows of one port, in the order of the table.
struct PortGroup {
  QString port;
  std::vector<const InstrumentPortRow*> members;
  QString serial_port;  // Of the last member.
};
std::vector<PortGroup> PortGroupsOf(const std::vector<InstrumentPortRow>& rows);

inline bool IsNabo(const ParameterRecord& parameter) { return parameter.InterfaceCode == u"Nabo"; }
inline bool IsRuvo(const ParameterRecord& parameter) { return parameter.InterfaceCode == u"Ruvo"; }

struct ParameterAt {
  int job = 0;
  int parameter = 0;
};

// The second and third characters of a multi-address instrument's value; nothing when they are no
// number.
std::optional<int> AddressIn(const QString& value);
// An empty address is 0.
int AddressOf(const ParameterRecord& parameter);

std::optional<ParameterAt> FirstRuvoOnPort(const std::vector<JobRecord>& jobs, const QString& port);
std::optional<ParameterAt> RuvoWithAddress(const std::vector<JobRecord>& jobs, const QString& port,
                                           int address);

// What a gauge wrote, as a number. Gauges write a point whatever the station's locale.
std::optional<double> GaugeNumber(const QString& text);
// Throws a type mismatch when it is none.
double ReadNumber(const QString& text);
// A value that is no number stands as it came in the parameter's row of a record of several values.
bool ShowsAsText(const QString& value, int value_count);

void TakeLimits(RoadState& state, const ParameterRecord& parameter);

// "05/Mar/2026 02:05:09 PM" of the record's time stamp.
QString StampText(const DataRecord& record);

// A line in the day log for a value that is no number.
void LogValueNotSaved(const ParameterRecord& parameter, const QString& value);
// A line for a value of a record that has more values than its instrument has parameters.
void LogValueBeyondParameters(const QString& instrument, const QString& value);
// A line for a record that no instrument of the jobs shown sends.
void LogRecordOfNoJob(const DataRecord& record);
// A line for a record that comes so soon after the last saved reading that it is taken for its
// repeat.
void LogRepeat(const DataRecord& record);

}  // namespace spc
