/*
 * Connects a gatherer to the control. Commands pass through to the gatherer, and its events come
 * back through objData_DataRecd, which logs and drops error records and turns the others into a
 * DataRecord for the window. The instrument command and the address are stored first and reach the
 * gatherer with SendData and GetData, so they must be set before those calls.
 */
#include "instruments/listener.h"

#include "platform/dialogs.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "instruments/instrument_log.h"

namespace spc {

namespace {

// The line logged for a dropped record.
QString ListenerLogLine(const GathererEvent& event) {
  return "PortNO = " + event.PortNo + " : Station No =" + event.StationNo +
         " : DateTime=" + event.DateTime + " : Reading = " + event.Reading +
         " : NOOFParam = " + QString::number(event.NoOfParam) + " : Channel No=" + event.ChannelNo;
}

// Each value is followed by "#"; a last value without it is one all the same.
QStringList ValuesOf(const QString& reading) {
  if (reading.isEmpty()) return {};
  QStringList values = reading.split(u'#');
  // "5.1#5.2" gets an empty entry at its end and so has the same three entries as "5.1#5.2#". A
  // single value without "#" stays a list of one.
  if (values.size() > 1 && !values.back().isEmpty()) values.append(QString());
  return values;
}

}  // namespace

bool IsErrorRecord(const QString& reading, int no_of_param) {
  // mid(1, 2) is the second and third character. "250E3" contains "0E", but has "50" there, so it
  // is an error record.
  return no_of_param == 0 || (reading.contains(u"0E") && reading.mid(1, 2) != u"0E");
}

// Both callbacks are handed over at creation, and the first holds `this`; a copied or moved
// listener would leave the gatherer calling the old object, so the class cannot be copied.
clsListner::clsListner()
    : gatherer_(std::make_unique<Gatherer>([this](GathererEvent& e) { objData_DataRecd(e); },
                                           [](const Error& e) {
                                             ShowErrorMessage(static_cast<int>(e.number()),
                                                              e.description(), "");
                                           })) {}

clsListner::~clsListner() {
  // Runs before gatherer_ is destroyed, as members go after the destructor's body.
  Reporting("", [&] { gatherer_->Shutdown(); });
}

void clsListner::CallExe(const GathererCommand& command) {
  Reporting("", [&] { gatherer_->Execute(command); });
}

void clsListner::GetData() {
  Reporting("", [&] {
    gatherer_->Address(command_address_);
    gatherer_->Read();
  });
}

void clsListner::SendData() {
  Reporting("", [&] {
    // The command and the flag are set before Transmit, which sends what was set.
    gatherer_->InstrumentCommand(command_inst_);
    gatherer_->SendFlag("Y");
    gatherer_->Transmit();
  });
}

void clsListner::StopData() {
  Reporting("", [&] {
    // Stopping is a transmission too, with an empty command and the flag "N". The stored
    // command_inst_ is kept, so a later SendData can start again with it.
    gatherer_->InstrumentCommand("");
    gatherer_->SendFlag("N");
    gatherer_->Transmit();
  });
}

void clsListner::SetCommandInst(const QString& command) { command_inst_ = command; }
void clsListner::SetCommandAddress(const QString& address) { command_address_ = address; }

void clsListner::AckThSerialPort(const QString& mode, const QString& kind, const QString& port,
                                 const QString& channel, const QString& message) {
  Reporting("", [&] { gatherer_->SendSerial(mode, kind, port, channel, message); });
}

void clsListner::SetWindowHandle(WindowHandle handle) { window_ = handle; }

void clsListner::objData_DataRecd(GathererEvent& event) {
  Reporting("", [&] {
    // Tested before the reading is split, so a record with no parameters never reaches the
    // control, whatever its text is.
    if (IsErrorRecord(event.Reading, event.NoOfParam)) {
      // value(0) gives an empty string when there are no interface names, so the comparison is
      // simply false then.
      if (Globals().PlcStringCheck &&
          gatherer_->InterfaceNames().value(0) == u"prjOmronPLC.clsOmronPLC") {
        ShowMessage({.text = "Incorrect String"});
      }
      AppendToLogFile(ListenerLogLine(event));
      return;
    }
    PassReadingToControl({.PortNo = event.PortNo,
                          .StationNo = event.StationNo,
                          .DateTime = event.DateTime,
                          .ChannelNo = event.ChannelNo,
                          .ReadingArr = ValuesOf(event.Reading)},
                         window_);
  });
}

// Takes the window as an argument and needs no listener, so a record can also be delivered without
// one.
void PassReadingToControl(const DataRecord& record, WindowHandle window) {
  Reporting("", [&] { DeliverRecord(window, record); });
}

}  // namespace spc
