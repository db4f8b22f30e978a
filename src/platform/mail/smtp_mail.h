// Sends one message with an attachment over SMTP, reporting its progress as it goes.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace spc {

struct MailServer {
  QString host;  // A name or a numeric address.
  int port = 25;
  // The login; the sender's address when empty. No login is tried without a password.
  QString user;
  QString password;
  // The certificates that a server's chain must lead to; empty for the system's own.
  QString certificate_authorities;
  std::chrono::seconds timeout = std::chrono::seconds(60);
};

struct MailMessage {
  QString from;
  // Several addresses each, separated by ";".
  QString to;
  QString cc;
  QString subject;
  QString text;
  QString attachment;  // The path of a JPEG file; none when empty.
};

// What a send tells while it runs. None of it ever carries the password.
class MailEvents {
 public:
  virtual ~MailEvents() = default;
  virtual void Status(const QString& line) = 0;
  virtual void Succeeded() = 0;
  // The explanation names the cause with one of these phrases: "authentication failed",
  // "No such user here" (a recipient was refused), "host" (nothing listens at the address and
  // port), "timed out".
  virtual void Failed(const QString& explanation) = 0;
};

// Uses TLS from the start on port 465 and whenever the server offers it elsewhere, and verifies
// the server's certificate chain and name. With a password it requires TLS, and without TLS it
// fails before it logs in. Reports status lines, the last of them the outcome once the server
// was tried, then exactly one success or failure, before it returns. An address or subject with a
// line break is refused unsent.
void SendMail(const MailServer& server, const MailMessage& message, MailEvents& events);

}  // namespace spc
