/*
 * Opens a linked pair of terminal ends and plays the instrument on one, while the station opens
 * the other by its path.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QTest>

#include <stdexcept>

namespace spc {

PseudoTerminal::PseudoTerminal() {
  char name[256] = {};
  termios raw{};
  // Raw mode passes bytes unchanged; otherwise the terminal could echo them or translate line
  // ends.
  cfmakeraw(&raw);
  if (openpty(&instrument_, &station_, name, &raw, nullptr) != 0) {
    throw std::runtime_error("no pseudo-terminal");
  }
  // Without this flag the last read in Received would wait for bytes that may never come.
  fcntl(instrument_, F_SETFL, fcntl(instrument_, F_GETFL) | O_NONBLOCK);
  path_ = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
  close(station_);
  close(instrument_);
}

void PseudoTerminal::Send(const QByteArray& bytes) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t written = write(instrument_, bytes.constData() + sent, bytes.size() - sent);
    if (written > 0) {
      sent += written;
    } else {
      QTest::qWait(1);  // The line's buffer is full until the station reads.
    }
  }
}

QByteArray PseudoTerminal::Received() {
  QByteArray bytes;
  char buffer[4096];
  for (ssize_t got = read(instrument_, buffer, sizeof buffer); got > 0;
       got = read(instrument_, buffer, sizeof buffer)) {
    bytes.append(buffer, got);
  }
  return bytes;
}

// Gives false when `done` still fails after ten seconds.
bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, 10000); }

}  // namespace spc
