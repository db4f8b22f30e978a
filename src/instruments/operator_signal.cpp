// The status signal to an unmanned station's device: a line with the latest capability indices
// through the port of the parameter's instrument, or the status through the acknowledgement
// device; and the listeners that carry them.
#include <QLocale>

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {

namespace {

QString StatusLetter(const QString& status) {
  if (status == u"ACK") return "A";
  if (status == u"ERR") return "R";
  if (status == u"OK") return "G";
  return status;
}

}  // namespace

QString SignalIndexText(double value) {
  const QString v = QLocale::c().toString(value, 'g', 15);
  const qsizetype point = v.indexOf(u'.') + 1;  // 1-based; 0 when there is none.
  if (point > 0) {
    if (v.size() > 5 && point > 5) return v.left(4);
    return QString::number(value, 'f', static_cast<int>(5 - point));
  }
  if (v.size() >= 4) return v.left(4);
  return QString::number(value, 'f', static_cast<int>(4 - v.size()));
}

QString InstrumentRoad::DispalyConfig() {
  return Reporting("DispalyConfig()",
                   [] { return QueryText(Sql("select DisplayCpk from ConfigurableParameter")); });
}

void InstrumentRoad::SendTrendSignalToOperator(const QString& ack_channel, const QString& status,
                                               int job_index, bool check_frequency,
                                               bool keep_quiet) {
  Reporting("SendTrendSignalToOperator()", [&] {
    RoadState& s = state_;
    s.FrequencyNotElapsed = false;
    if (check_frequency && !CheckFreqElapsOrNot(job_index, s.CurParam)) {
      if (!keep_quiet) s.FrequencyNotElapsed = true;
      return;
    }
    if (station_.manned) return;
    if (Globals().SignalThroughComPort) {
      const int j = check_frequency ? job_index : s.CurJob;
      const int p = jobs_.at(j).SingleInstrument == u"Y" ? s.SingleInstrumentParam : s.CurParam;
      return SendThroughComPort(status, jobs_.at(j).Parameters.at(p).AckChannelNo, j, p);
    }
    if (!listeners_ || !listeners_->ack) return;
    listeners_->ack->CallExe({.mode = "S",
                              .kind = "P",
                              .station = Globals().ComputerName,
                              .port = station_.parallel_port,
                              .interface_names = {station_.ack_device},
                              .channel = ack_channel,
                              .status = status});
  });
}

void InstrumentRoad::SendThroughComPort(const QString& status, const QString& ack_channel,
                                        int job_index, int parameter_index) {
  Reporting("SendTrendSignalToOperatorThrCOMPort()", [&] {
    const JobRecord& job = jobs_.at(job_index);
    const ParameterRecord& parameter = job.Parameters.at(parameter_index);
    const std::pair<const char*, double> indices[] = {{"CP", parameter.LastCp},
                                                      {"CPK", parameter.LastCpk},
                                                      {"PP", parameter.LastPp},
                                                      {"PPK", parameter.LastPpk}};
    QString line = "\n";
    for (const QString& code : DispalyConfig().split(u'-')) {
      for (const auto& [name, value] : indices) {
        if (code.toUpper() == QLatin1String(name)) line += SignalIndexText(value).remove(u',');
      }
    }
    line += StatusLetter(status) + ack_channel + "\r";
    InstrumentDisplayRow display;
    for (const InstrumentDisplayRow& row : tables_.displays) {
      if (row.instrument_no != parameter.InstrumentNo) continue;
      display = row;
      break;
    }
    const QString message = line + ',' + display.display_port + ',' + display.baud_rate + ',' +
                            display.parity + ',' + display.data_bits + ',' + display.stop_bits;
    // The listener of the first instrument row that serves the parameter: any of its job's for a
    // single-instrument job and the interfaces that measure the job's parameters on one line,
    // else the row of the parameter's own instrument, which it may share with the parameters
    // before it.
    if (job.SingleInstrument != u"Y" && job.SingleInstrument != u"N") return;
    const bool whole_job = job.SingleInstrument == u"Y" || parameter.InterfaceCode == u"Ruvo" ||
                           parameter.InterfaceCode == u"Quillon";
    for (const InstrumentPortRow& row : tables_.ports) {
      if (whole_job ? row.job_index != job_index : row.instrument_no != parameter.InstrumentNo) {
        continue;
      }
      clsListner* listener = listeners_ ? listeners_->OfPort(row.port) : nullptr;
      if (listener) listener->AckThSerialPort("R", "SC", display.port, ack_channel, message);
      return;
    }
  });
}

// The minutes on the clock since the parameter's last reading, by date and time: from 10:00:50 to
// 10:30:10 is 30 of them, and each day between adds a day's minutes.
bool InstrumentRoad::CheckFreqElapsOrNot(int job_index, int parameter_index) const {
  if (!Globals().SampleFrequencyCheck) return true;
  const ParameterRecord& parameter = jobs_.at(job_index).Parameters.at(parameter_index);
  if (parameter.ReadingDates.empty() || parameter.ReadingTimes.empty()) return true;
  const QDateTime last(parameter.ReadingDates.back(), parameter.ReadingTimes.back());
  if (!last.isValid()) return true;
  const QDateTime now = Now();
  const auto minute_of_day = [](QTime time) { return time.hour() * 60 + time.minute(); };
  constexpr qint64 kMinutesOfADay = 24 * 60;
  const qint64 minutes = last.date().daysTo(now.date()) * kMinutesOfADay +
                         minute_of_day(now.time()) - minute_of_day(last.time());
  return minutes >= parameter.SampleFrequency;
}

void InstrumentRoad::ListnerObject(bool automatic, WindowHandle window) {
  Reporting("ListnerObject()", [&] {
    if (!automatic) return;
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    if (!station_.manned) listeners_->ack = std::make_unique<clsListner>();
    if (!Globals().ListenersOff) CreateListnerClassObject(window);
    capture_busy_ = false;
  });
}

void InstrumentRoad::ReleaseListeners() { listeners_.reset(); }

void InstrumentRoad::ListenToJobsShown(WindowHandle window) {
  Reporting("ListnerObject()", [&] {
    if (listeners_ && !Globals().ListenersOff) CreateListnerClassObject(window);
  });
}

// One listener per port of the instrument table. One that listens already with the same settings
// goes on, so that nothing it has not read yet is lost; one whose port the table no longer has
// goes on too, and what it hears is logged as a record of no job.
void InstrumentRoad::CreateListnerClassObject(WindowHandle window) {
  Reporting("CreateListnerClassObject()", [&] {
    std::vector<Listeners::OnPort>& ports = listeners_->ports;
    for (const PortGroup& group : PortGroupsOf(tables_.ports)) {
      std::optional<GathererCommand> command = StartCommand(group);
      auto on_port = std::ranges::find(ports, group.port, &Listeners::OnPort::port);
      if (on_port != ports.end() && on_port->command == command) continue;
      if (on_port == ports.end()) on_port = ports.insert(ports.end(), {group.port, {}, {}});
      on_port->listener.reset();  // Its port is opened anew below.
      on_port->listener = std::make_unique<clsListner>();
      on_port->listener->SetWindowHandle(window);
      if (command) on_port->listener->CallExe(*command);
      on_port->command = std::move(command);
    }
  });
}

std::optional<GathererCommand> InstrumentRoad::StartCommand(const PortGroup& group) const {
  const InstrumentPortRow& first = *group.members.front();
  const ParameterRecord& p = jobs_.at(first.job_index).Parameters.at(first.parameter_index);
  GathererCommand command{.mode = "R",
                          .station = Globals().ComputerName,
                          .port = p.PortNo,
                          .baud_rate = p.BaudRate,
                          .data_bits = p.Databits,
                          .stop_bits = p.Stopbits,
                          .parity = p.Parity};
  QStringList channels;
  std::vector<int> data_bits;
  for (const InstrumentPortRow* member : group.members) {
    command.interface_names
        << jobs_.at(member->job_index).Parameters.at(member->parameter_index).InterfaceDLL;
    // An empty channel of the first member goes as 0.
    channels << (channels.isEmpty() && member->channel.isEmpty() ? "0" : member->channel);
    data_bits.push_back(member->data_bits.toInt());
  }
  const bool single = first.channel.toDouble() <= 0 && group.members.size() == 1;
  if (data_bits.front() < 1 || single) {
    const double serial = group.serial_port.toDouble();
    if (serial != 1 && serial != 2) return std::nullopt;
    command.kind = serial == 1 ? "S" : "RR";
    if (serial == 2) command.channels = channels;
  } else {
    command.kind = "P";
    command.baud_rate = command.data_bits = command.stop_bits = command.parity = "";
    command.channels = channels;
    command.parallel_data_bits = data_bits;
  }
  return command;
}

std::vector<PortGroup> PortGroupsOf(const std::vector<InstrumentPortRow>& rows) {
  std::vector<PortGroup> groups;
  for (const InstrumentPortRow& row : rows) {
    auto group = std::ranges::find(groups, row.port, &PortGroup::port);
    if (group == groups.end()) group = groups.insert(groups.end(), {row.port, {}, {}});
    group->members.push_back(&row);
    group->serial_port = row.serial_port;
  }
  return groups;
}

}  // namespace spc
