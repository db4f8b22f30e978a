/*
 * Turns what gauges send into numbers, addresses and places in the job list, and words the log
 * lines for what was not saved. The searches share one walk over jobs and parameters and return
 * indices, or nothing. Lines about a single value carry the current time, while lines about a
 * whole record carry the record's own time and share one wording. No state is kept here;
 * TakeLimits writes to the state it is handed.
 */
#include "instruments/road_parts.h"

#include "platform/date_text.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "instruments/instrument_log.h"

namespace spc {
namespace {

QString StampText(const QDateTime& at) { return FormatDateTime(at, u"dd/mmm/yyyy hh:mm:ss AM/PM"); }

// Job order counts first: a match at job 0, parameter 3 wins over one at job 1, parameter 0.
template <typename Test>
std::optional<ParameterAt> FirstParameter(const std::vector<JobRecord>& jobs, Test test) {
  for (int j = 0; j < std::ssize(jobs); ++j) {
    const std::vector<ParameterRecord>& parameters = jobs[j].Parameters;
    for (int p = 0; p < std::ssize(parameters); ++p) {
      if (test(parameters[p])) return ParameterAt{j, p};
    }
  }
  return std::nullopt;
}

// The pieces are joined with '#', so "1.2" and "3.4" are logged as 1.2#3.4; an empty channel is
// left out.
void LogRecordNotSaved(const DataRecord& record, const QString& why) {
  const QString channel =
      record.ChannelNo.isEmpty() ? QString() : " : Channel: " + record.ChannelNo;
  AppendToLogFile("DateTime=" + StampText(record) + " : Port: " + record.PortNo + channel +
                  ": Reading " + record.ReadingArr.join(u'#') + " " + why + " and was not saved");
}

}  // namespace

// "A0712.5" gives 7. A value too short to hold an address gives nothing.
std::optional<int> AddressIn(const QString& value) {
  bool number = false;
  const int address = value.mid(1, 2).toInt(&number);
  if (!number) return std::nullopt;
  return address;
}

// Text that is no number also gives 0, so such a parameter answers to the address "00".
int AddressOf(const ParameterRecord& parameter) { return parameter.InstrumentAddress.toInt(); }

std::optional<ParameterAt> FirstRuvoOnPort(const std::vector<JobRecord>& jobs,
                                           const QString& port) {
  return FirstParameter(jobs,
                        [&](const ParameterRecord& p) { return IsRuvo(p) && p.PortNo == port; });
}

// Addresses are compared as numbers, so "7" matches "07", and only within the given port.
std::optional<ParameterAt> RuvoWithAddress(const std::vector<JobRecord>& jobs, const QString& port,
                                           int address) {
  return FirstParameter(jobs, [&](const ParameterRecord& p) {
    return IsRuvo(p) && p.PortNo == port && AddressOf(p) == address;
  });
}

std::optional<double> GaugeNumber(const QString& text) { return ParsePointNumber(text); }

double ReadNumber(const QString& text) {
  const std::optional<double> number = GaugeNumber(text);
  if (!number) throw Error(ErrorNumber::kTypeMismatch, "\"" + text + "\" is no number");
  return *number;
}

// A count above 0 means a record of at least two pieces.
bool ShowsAsText(const QString& value, int value_count) {
  return !value.isEmpty() && !GaugeNumber(value) && value_count > 0;
}

// Limits and setting value are taken together, because ChecksAndSignal() adds the one to the
// reading before it tests the sum against the other.
void TakeLimits(RoadState& state, const ParameterRecord& parameter) {
  state.CurSpecification = BothSpecificationLimitsOf(parameter);
  state.CurSettingValue = parameter.SettingValue;
}

QString StampText(const DataRecord& record) {
  return StampText(QDateTime::fromString(record.DateTime, Qt::ISODate));
}

void LogValueNotSaved(const ParameterRecord& parameter, const QString& value) {
  AppendToLogFile("DateTime=" + StampText(Now()) + " : Parameter: " + parameter.PartParaCode +
                  ": Value " + value + " is no number and was not saved");
}

void LogValueBeyondParameters(const QString& instrument, const QString& value) {
  AppendToLogFile("DateTime=" + StampText(Now()) + " : Instrument: " + instrument + ": Value " +
                  value + " is beyond the instrument's parameters and was not saved");
}

void LogRecordOfNoJob(const DataRecord& record) {
  LogRecordNotSaved(record, "is for no parameter of the jobs shown");
}

void LogRepeat(const DataRecord& record) {
  LogRecordNotSaved(record, "is taken for a repeat of the last saved reading");
}

}  // namespace spc
