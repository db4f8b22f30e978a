// The data gatherer: it opens an instrument's port, raises an event for every line that the
// instrument sends, and sends commands and status signals. Everything runs on the thread that
// created it, through the event loop.
//
// A port name is a device path ("/dev/ttyUSB0") or a name ("COM1") that the per-user settings map
// to one under the section "Ports".
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/error.h"

namespace spc {

// The arguments of one received string, as the gatherer hands them to its listener.
struct GathererEvent {
  QString PortNo;
  QString StationNo;
  QString DateTime;   // ISO 8601 of the moment the line was complete.
  QString Reading;    // The line without its channel; values are joined by "#".
  int NoOfParam = 0;  // The values found; 0 marks a failed read.
  QString ChannelNo;  // May be empty.
};

// What a start or a device signal asks of the gatherer.
struct GathererCommand {
  QString mode;  // "R" reads from the port, "S" sends a status.
  QString kind;  // "S" serial, "RR" serial with channels, "P" parallel.
  QString station;
  QString port;
  QStringList interface_names;
  QString baud_rate;
  QString data_bits;
  QString stop_bits;
  QString parity;
  QString channel;  // Of a status sent to the acknowledgement device.
  QString status;   // "ACK", "OK" or "ERR".
  std::optional<QStringList> channels;
  std::optional<std::vector<int>> parallel_data_bits;

  bool operator==(const GathererCommand&) const = default;
};

class Gatherer {
 public:
  using DataRecd = std::function<void(GathererEvent& event)>;
  // A port that cannot be opened, or that goes away, is told once, until it opens again.
  using Failed = std::function<void(const Error& error)>;

  Gatherer(DataRecd data_recd, Failed failed);
  ~Gatherer();
  Gatherer(const Gatherer&) = delete;
  Gatherer& operator=(const Gatherer&) = delete;

  // Element 0 names the interface that the last start used.
  QStringList InterfaceNames() const;
  // Mode "R" opens the port and listens; mode "S" sends the status line to the device.
  void Execute(const GathererCommand& command);
  // Closes the port; what it has read and not raised yet is dropped.
  void Shutdown();
  // Asks the instrument at the address for a reading.
  void Read();
  void Transmit();
  void SendFlag(const QString& flag);
  void InstrumentCommand(const QString& command);
  void Address(const QString& address);
  // Sends the signal line of `message` (up to its first ","), on the display port that the rest
  // of the message names, or on `port` when it names none.
  void SendSerial(const QString& mode, const QString& kind, const QString& port,
                  const QString& channel, const QString& message);

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace spc
