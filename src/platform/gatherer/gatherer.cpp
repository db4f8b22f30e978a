#include "platform/gatherer/gatherer.h"

#include <QFile>
#include <QFileInfo>
#include <QSerialPort>

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/environment.h"
#include "platform/error.h"
#include "platform/user_settings.h"

namespace spc {
namespace {

// A line longer than this is cut here and the rest of it, up to its line feed, is dropped.
constexpr qsizetype kLongestLine = 1024;
constexpr int kWriteWaitMs = 1000;

QSerialPort::Parity ParityOf(const QString& text) {
  const QString letter = text.trimmed().toUpper();
  switch (letter.isEmpty() ? u'N' : letter.front().unicode()) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

QSerialPort::StopBits StopBitsOf(const QString& text) {
  const QString stop = text.trimmed();
  if (stop == u"2") return QSerialPort::TwoStop;
  if (stop == u"1.5") return QSerialPort::OneAndHalfStop;
  return QSerialPort::OneStop;
}

QSerialPort::DataBits DataBitsOf(const QString& text) {
  const int bits = text.trimmed().toInt();
  return bits >= 5 && bits <= 8 ? static_cast<QSerialPort::DataBits>(bits) : QSerialPort::Data8;
}

struct LineSettings {
  QString baud_rate;
  QString data_bits;
  QString stop_bits;
  QString parity;
};

void Configure(QSerialPort& port, const LineSettings& settings) {
  const int baud = settings.baud_rate.trimmed().toInt();
  port.setBaudRate(baud > 0 ? baud : QSerialPort::Baud9600);
  port.setDataBits(DataBitsOf(settings.data_bits));
  port.setStopBits(StopBitsOf(settings.stop_bits));
  port.setParity(ParityOf(settings.parity));
  port.setFlowControl(QSerialPort::NoFlowControl);
}

bool IsPlainText(const QByteArray& line) {
  return std::all_of(line.begin(), line.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte == '\t' || (byte >= 0x20 && byte < 0x7f);
  });
}

// What can be shown of bytes that are no text.
QString Printable(const QByteArray& line) {
  QString text;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x20 && byte < 0x7f ? QChar(byte) : QChar(u'?');
  }
  return text;
}

int ValueCount(const QString& reading) {
  const auto marks = reading.count(u'#');
  if (marks > 0) return static_cast<int>(marks);
  return reading.isEmpty() ? 0 : 1;
}

// The device path of a port name: itself when it is a path, else the per-user setting.
QString DevicePathOf(const QString& port) {
  if (port.startsWith(u'/')) return port;
  const QString mapped = GetSetting(port, "Ports");
  return mapped.isEmpty() ? port : mapped;
}

}  // namespace

struct Gatherer::Private {
  DataRecd data_recd;
  Failed failed;
  QStringList interface_names;
  QString station;
  QString port_name;
  QString device;  // Its path.
  QSerialPort port;
  QObject context;               // Of the records raised later; goes with the gatherer.
  QByteArray pending;            // The line so far.
  bool overlong = false;         // Dropping the rest of a line that was cut.
  bool ended_by_return = false;  // A line feed next belongs to that end.
  bool reported = false;         // A failure of the port is shown once.
  QString command;
  QString address;
  bool sending = false;
  struct Line {
    QByteArray text;
    bool cut = false;
  };
  std::deque<Line> complete;  // Not raised yet, oldest first.

  void Report(const QString& description) {
    if (reported) return;
    reported = true;
    failed(Error(ErrorNumber::kFileAccess, "Port " + port_name + ": " + description));
  }

  void Open(const GathererCommand& start) {
    port.close();
    pending.clear();
    complete.clear();
    overlong = false;
    ended_by_return = false;
    station = start.station;
    port_name = start.port;
    device = DevicePathOf(start.port);
    port.setPortName(device);
    if (!port.open(QIODevice::ReadWrite)) return Report(port.errorString());
    Configure(port, {start.baud_rate, start.data_bits, start.stop_bits, start.parity});
    reported = false;
  }

  // Each record of the bytes is raised from the event loop, one at a time: while the listener
  // works one, and runs the event loop, it is handed the next ones, and the bytes that come
  // meanwhile. A switch's cycle written at once reaches it in one piece.
  void Receive() {
    for (QByteArray bytes = port.readAll(); !bytes.isEmpty(); bytes = port.readAll()) {
      for (const char c : bytes) Take(c);
    }
  }

  void Complete(const QByteArray& line, bool cut) {
    complete.push_back({line, cut});
    QMetaObject::invokeMethod(
        &context, [this] { RaiseNext(); }, Qt::QueuedConnection);
  }

  void RaiseNext() {
    if (complete.empty()) return;
    const Line line = std::move(complete.front());
    complete.pop_front();
    Raise(line.text, line.cut);
  }

  // A record ends at a carriage return, a line feed, or the two together, which end it once.
  void Take(char c) {
    const bool after_return = std::exchange(ended_by_return, c == '\r');
    if (c == '\n' && after_return) return;
    if (c == '\r' || c == '\n') return EndLine();
    if (overlong) return;
    pending += c;
    if (pending.size() < kLongestLine) return;
    overlong = true;
    Complete(std::exchange(pending, {}), true);
  }

  void EndLine() {
    const QByteArray line = std::exchange(pending, {});
    if (!std::exchange(overlong, false) && !line.isEmpty()) Complete(line, false);
  }

  // A line that was cut or holds bytes that are no text is a failed read.
  void Raise(const QByteArray& line, bool cut) {
    GathererEvent event{
        .PortNo = port_name, .StationNo = station, .DateTime = Now().toString(Qt::ISODate)};
    QString text = Printable(line);
    const qsizetype colon = text.indexOf(u':');
    if (colon >= 0) {
      event.ChannelNo = text.left(colon).trimmed();
      text = text.mid(colon + 1);
    }
    event.Reading = text.trimmed();
    event.NoOfParam = cut || !IsPlainText(line) ? 0 : ValueCount(event.Reading);
    data_recd(event);
  }

  void Write(const QByteArray& bytes) {
    if (!port.isOpen()) return Report("not open");
    port.write(bytes);
    port.waitForBytesWritten(kWriteWaitMs);
  }
};

Gatherer::Gatherer(DataRecd data_recd, Failed failed) : d_(std::make_unique<Private>()) {
  d_->data_recd = std::move(data_recd);
  d_->failed = std::move(failed);
  QObject::connect(&d_->port, &QSerialPort::readyRead, [this] { d_->Receive(); });
  QObject::connect(&d_->port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
    if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError) return;
    d_->Report(d_->port.errorString());
    d_->port.close();
  });
}

Gatherer::~Gatherer() = default;

QStringList Gatherer::InterfaceNames() const { return d_->interface_names; }

void Gatherer::Execute(const GathererCommand& command) {
  d_->interface_names = command.interface_names;
  if (command.mode == u"R") return d_->Open(command);
  // A status for the acknowledgement device, which takes plain lines.
  QFile device(DevicePathOf(command.port));
  // A file that stands in for the device is added to; a device has no end to seek.
  const bool file = QFileInfo(device.fileName()).isFile();
  if (!device.open(file ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly)) {
    d_->port_name = command.port;
    return d_->Report(device.errorString());
  }
  device.write((command.channel + ':' + command.status + "\r\n").toLatin1());
}

void Gatherer::Shutdown() {
  d_->port.close();
  d_->pending.clear();
  d_->complete.clear();
}

void Gatherer::Read() { d_->Write((d_->address + "\r\n").toLatin1()); }

void Gatherer::Transmit() {
  if (d_->sending && !d_->command.isEmpty()) d_->Write((d_->command + "\r\n").toLatin1());
}

void Gatherer::SendFlag(const QString& flag) { d_->sending = flag == u"Y"; }
void Gatherer::InstrumentCommand(const QString& command) { d_->command = command; }
void Gatherer::Address(const QString& address) { d_->address = address; }

void Gatherer::SendSerial(const QString&, const QString&, const QString& port, const QString&,
                          const QString& message) {
  const QStringList fields = message.split(u',');
  const QByteArray line = fields.value(0).toLatin1();
  const QString display = fields.value(1).trimmed();
  if (display.isEmpty() || DevicePathOf(display) == d_->device) {
    if (display.isEmpty() && DevicePathOf(port) != d_->device) return;
    return d_->Write(line);
  }
  QSerialPort device;
  device.setPortName(DevicePathOf(display));
  if (!device.open(QIODevice::WriteOnly)) {
    d_->port_name = display;
    return d_->Report(device.errorString());
  }
  Configure(device, {fields.value(2), fields.value(4), fields.value(5), fields.value(3)});
  device.write(line);
  device.waitForBytesWritten(kWriteWaitMs);
}

}  // namespace spc
