// A serial line without hardware: the instrument writes to and reads from one end, the station
// opens the other as its port.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace spc {

class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The station's end, as a device path.
  QString Path() const { return path_; }
  // As the instrument sends it.
  void Send(const QByteArray& bytes);
  // What the station has sent so far that was not read yet.
  QByteArray Received();

 private:
  int instrument_ = -1;
  int station_ = -1;  // Held open so that the line stays up between the station's opens.
  QString path_;
};

// Runs the event loop until `done` or a few seconds have passed.
bool WaitFor(const std::function<bool()>& done);

}  // namespace spc
