// A real SMTP server on a free loopback port, for as long as the object lives. It takes the login
// "operator" with the password "secret", refuses every recipient at "nobody.example", and keeps
// each message it accepts.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace spc {

struct ReceivedMail {
  QByteArray raw;
  QByteArray subject;  // As decoded by the server.
  QStringList recipients;
  std::vector<QByteArray> pictures;  // The decoded JPEG attachments.
};

class SmtpServer {
 public:
  enum class Security { kPlain, kStartTls };
  explicit SmtpServer(Security security = Security::kPlain);
  ~SmtpServer();

  int Port() const { return port_; }
  // The server's own certificate, which is also the authority that signed it.
  QString Certificate() const { return folder_.filePath("server.pem"); }
  std::vector<ReceivedMail> Received() const;
  // Stops the server; nothing listens at its port afterwards.
  void Stop();

 private:
  QTemporaryDir folder_;
  QProcess process_;
  int port_ = 0;
};

}  // namespace spc
