/*
 * Runs a small Python mail server as a child process and reads back what it accepted. The
 * constructor writes the script to the temporary folder, starts it with the mail folder and the
 * security mode as arguments, and learns the port from its first line of output. The script stores
 * each message as a numbered pair of files, the raw mail and a JSON summary, and Received turns
 * these pairs into values. The files are the only channel for mail, so Received also works after
 * Stop.
 */
#include "support/smtp_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace spc {
namespace {

// Serves on the loopback address with the port that the system chooses, prints that port, and
// stops by itself after two minutes.
constexpr char kServerScript[] = R"(
import asyncio, email, email.policy, json, os, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

folder, security = sys.argv[1], sys.argv[2]

class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.endswith('@nobody.example'):
            return '550 No such user here'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        number = len([n for n in os.listdir(folder) if n.endswith('.eml')])
        stem = os.path.join(folder, 'mail%d' % number)
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        pictures = [part.get_content().hex() for part in message.walk()
                    if part.get_content_type() == 'image/jpeg']
        with open(stem + '.json', 'w') as out:
            json.dump({'subject': str(message['subject']), 'recipients': envelope.rcpt_tos,
                       'pictures': pictures}, out)
        with open(stem + '.eml', 'wb') as out:
            out.write(envelope.content)
        return '250 Message accepted for delivery'

def authenticate(server, session, envelope, mechanism, auth_data):
    good = (isinstance(auth_data, LoginPassword) and auth_data.login == b'operator'
            and auth_data.password == b'secret')
    return AuthResult(success=good, handled=False)

context = None
if security == 'starttls':
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    keys = os.path.dirname(folder)
    context.load_cert_chain(os.path.join(keys, 'server.pem'), os.path.join(keys, 'server.key'))

loop = asyncio.new_event_loop()
listener = loop.run_until_complete(loop.create_server(
    lambda: SMTP(Handler(), authenticator=authenticate, auth_require_tls=False,
                 tls_context=context),
    '127.0.0.1', 0))
print(listener.sockets[0].getsockname()[1], flush=True)
loop.call_later(120, loop.stop)
loop.run_forever()
)";

// Makes a self-signed certificate for the loopback address. The address is also given as an
// alternative name, which is where TLS clients look for it. The key is left without a passphrase,
// so that the server can load it unattended.
void MakeCertificate(const QString& folder) {
  QProcess openssl;
  // With both channels merged, the failure messages below include what openssl writes to its error
  // output.
  openssl.setProcessChannelMode(QProcess::MergedChannels);
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            folder + "/server.key", "-out", folder + "/server.pem"});
  // A failed assertion leaves only this function; the constructor that called it goes on.
  ASSERT_TRUE(openssl.waitForFinished(30000)) << openssl.readAll().toStdString();
  ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAll().toStdString();
}

}  // namespace

SmtpServer::SmtpServer(Security security) {
  const QString script = folder_.filePath("server.py");
  QFile file(script);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(kServerScript);
  // Closing writes out what is still buffered, so the interpreter finds the complete script.
  file.close();
  const QString mails = folder_.filePath("mails");
  QDir().mkpath(mails);
  // The script looks for the key and certificate in the parent of the mail folder, which is this
  // folder, and loads them as it starts. They must exist before the process does.
  if (security == Security::kStartTls) MakeCertificate(folder_.path());
  // Debian's own interpreter, which has the server's package.
  process_.start("/usr/bin/python3",
                 {script, mails, security == Security::kStartTls ? "starttls" : "plain"});
  // Output may arrive in pieces, so this waits for a complete line. It gives up when nothing comes
  // for 15 seconds or the process ends.
  while (process_.waitForReadyRead(15000) && !process_.canReadLine()) {
  }
  // Without a line this converts an empty text to 0, and the expectation then shows the script's
  // error output.
  port_ = process_.readLine().trimmed().toInt();
  EXPECT_GT(port_, 0) << process_.readAllStandardError().toStdString();
}

SmtpServer::~SmtpServer() { Stop(); }

// May be called twice: the destructor calls it again after a test has, and then returns at once.
// The wait lets the process end before its folder is removed.
void SmtpServer::Stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished(5000);
}

std::vector<ReceivedMail> SmtpServer::Received() const {
  std::vector<ReceivedMail> received;
  const QDir mails(folder_.filePath("mails"));
  // The script numbers mails from 0 by counting those already stored, so the first missing number
  // ends the list.
  for (int number = 0; mails.exists(QString("mail%1.json").arg(number)); ++number) {
    QFile summary(mails.filePath(QString("mail%1.json").arg(number)));
    QFile raw(mails.filePath(QString("mail%1.eml").arg(number)));
    EXPECT_TRUE(summary.open(QIODevice::ReadOnly) && raw.open(QIODevice::ReadOnly));
    const QJsonObject fields = QJsonDocument::fromJson(summary.readAll()).object();
    ReceivedMail mail{.raw = raw.readAll(), .subject = fields["subject"].toString().toUtf8()};
    // Holds only accepted recipients, because the script adds an address to the envelope after its
    // check for refusal.
    for (const QJsonValue& recipient : fields["recipients"].toArray()) {
      mail.recipients << recipient.toString();
    }
    for (const QJsonValue& picture : fields["pictures"].toArray()) {
      // The summary carries pictures as hexadecimal text, since JSON has no binary type: "ffd8"
      // becomes two bytes.
      mail.pictures.push_back(QByteArray::fromHex(picture.toString().toLatin1()));
    }
    received.push_back(std::move(mail));
  }
  return received;
}

}  // namespace spc
