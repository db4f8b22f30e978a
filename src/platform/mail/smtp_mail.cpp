/*
 * SendMail refuses bad input first, then builds one libcurl transfer and runs it on the calling
 * thread. Meanwhile OnDebug receives the SMTP dialogue, hands the server's lines to the caller's
 * events and notes in a Dialogue which command was refused. Explanation later joins that note with
 * curl's result code into the failure text. curl does not copy the recipient list, the headers or
 * the body, so SendMail holds them until the transfer has ended.
 */
#include "platform/mail/smtp_mail.h"

#include <curl/curl.h>

#include <QDateTime>
#include <QFileInfo>

#include <exception>
#include <memory>
#include <mutex>
#include <new>

namespace spc {
namespace {

constexpr int kImplicitTlsPort = 465;

struct CurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MimeDeleter {
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using List = std::unique_ptr<curl_slist, ListDeleter>;

// curl returns the head of the list, which is the same pointer once the list has an entry. The old
// pointer is therefore released before the reset, which would otherwise free the list just grown.
// On failure `list` still owns the old entries.
void Append(List& list, const QByteArray& line) {
  curl_slist* grown = curl_slist_append(list.get(), line.constData());
  if (!grown) throw std::bad_alloc();
  (void)list.release();
  list.reset(grown);
}

// Blank pieces are dropped, so "a; ;b" gives a and b, and an empty text gives an empty list.
QStringList AddressesOf(const QString& text) {
  QStringList addresses;
  for (const QString& piece : text.split(';')) {
    if (!piece.trimmed().isEmpty()) addresses << piece.trimmed();
  }
  return addresses;
}

// A header ends at its line break, so one inside a field would turn the rest of it into a header
// of its own.
bool HasLineBreak(const QString& text) { return text.contains('\r') || text.contains('\n'); }

// Outside ASCII, a header text takes the encoded form that mail readers decode.
QByteArray HeaderText(const QString& text) {
  QByteArray utf8 = text.toUtf8();
  for (const char c : utf8) {
    // One byte beyond ASCII encodes the whole text: "é" becomes "=?UTF-8?B?w6k=?=". The cast is
    // needed where char is signed, as such bytes are negative there.
    if (static_cast<unsigned char>(c) >= 0x80) return "=?UTF-8?B?" + utf8.toBase64() + "?=";
  }
  return utf8;
}

// What the server said, and the verb of the command that it refused.
struct Dialogue {
  MailEvents& events;
  QByteArray last_command;
  QByteArray refused_command;
  int refused_reply = 0;
  std::exception_ptr failure;  // Of an event handler; it must not cross the library's frames.
};

// curl calls this during the transfer with pieces of the dialogue that have no terminating zero,
// hence the size. Once a handler has thrown, no more lines are reported, but the transfer itself
// goes on.
int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
  Dialogue& dialogue = *static_cast<Dialogue*>(user);
  const QByteArray text = QByteArray(data, static_cast<qsizetype>(size)).trimmed();
  if (type == CURLINFO_HEADER_OUT) {
    // The verb alone: what follows AUTH carries the password.
    dialogue.last_command = text.left(text.indexOf(' ')).toUpper();
  } else if (type == CURLINFO_HEADER_IN && !dialogue.failure) {
    try {
      for (const QByteArray& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        // Text without a leading number gives 0 and so never counts as a refusal; "250-SIZE" gives
        // 250. SMTP's error replies start at 400.
        const int reply = line.left(3).toInt();
        if (reply >= 400 && dialogue.refused_command.isEmpty()) {
          dialogue.refused_command = dialogue.last_command;
          dialogue.refused_reply = reply;
        }
        dialogue.events.Status(QString::fromUtf8(line.trimmed()));
      }
    } catch (...) {
      dialogue.failure = std::current_exception();
    }
  }
  return 0;
}

// Worded so that a reader of the text can tell which field to correct.
QString Explanation(CURLcode code, const Dialogue& dialogue, const MailServer& server) {
  const QString reply = QString(" (reply %1)").arg(dialogue.refused_reply);
  switch (code) {
    case CURLE_LOGIN_DENIED:
      return "authentication failed: the server refused the sender's login" + reply;
    case CURLE_COULDNT_CONNECT:
      return QString("Could not connect to host %1 on port %2").arg(server.host).arg(server.port);
    case CURLE_OPERATION_TIMEDOUT: return "The connection to the server timed out";
    case CURLE_USE_SSL_FAILED:
      return "The server offers no encrypted connection (TLS), so the password was not sent";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR: return "The server's certificate could not be verified";
    default: break;
  }
  // curl has no result code of its own for a refused recipient, so the verb that OnDebug noted
  // decides.
  if (dialogue.refused_command == "RCPT") {
    return "No such user here: the server refused a recipient" + reply;
  }
  return QString("Sending failed: %1").arg(QString::fromUtf8(curl_easy_strerror(code))) + reply;
}

// Puts a message into the mail format: the text, then the attachment in base64.
std::unique_ptr<curl_mime, MimeDeleter> Body(CURL* curl, const MailMessage& message) {
  std::unique_ptr<curl_mime, MimeDeleter> mime(curl_mime_init(curl));
  if (!mime) throw std::bad_alloc();
  curl_mimepart* text = curl_mime_addpart(mime.get());
  curl_mime_data(text, message.text.toUtf8().constData(), CURL_ZERO_TERMINATED);
  curl_mime_type(text, "text/plain; charset=UTF-8");
  curl_mime_encoder(text, "quoted-printable");
  if (!message.attachment.isEmpty()) {
    curl_mimepart* picture = curl_mime_addpart(mime.get());
    // The file is read during the transfer, so it must stay in place until then. Its base name
    // becomes the part's file name.
    curl_mime_filedata(picture, QFile::encodeName(message.attachment).constData());
    curl_mime_type(picture, "image/jpeg");
    curl_mime_encoder(picture, "base64");
  }
  return mime;
}

List Headers(const MailMessage& message) {
  List headers;
  Append(headers, "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toUtf8());
  Append(headers, "From: " + message.from.toUtf8());
  Append(headers, "To: " + AddressesOf(message.to).join(", ").toUtf8());
  if (!AddressesOf(message.cc).isEmpty()) {
    Append(headers, "Cc: " + AddressesOf(message.cc).join(", ").toUtf8());
  }
  Append(headers, "Subject: " + HeaderText(message.subject));
  return headers;
}

// The envelope: the server delivers to these addresses, not to those in the headers, so a Cc
// address missing here would be shown but get no mail.
List Recipients(const MailMessage& message) {
  List recipients;
  for (const QString& address : AddressesOf(message.to) + AddressesOf(message.cc)) {
    Append(recipients, "<" + address.toUtf8() + ">");
  }
  return recipients;
}

// Port 465 gives the scheme "smtps", with TLS before the first SMTP line; port 587 gives "smtp",
// where TLS starts inside the session.
void SetConnection(CURL* curl, const MailServer& server) {
  const bool implicit_tls = server.port == kImplicitTlsPort;
  const QString url =
      QString("%1://%2:%3").arg(implicit_tls ? "smtps" : "smtp", server.host).arg(server.port);
  curl_easy_setopt(curl, CURLOPT_URL, url.toUtf8().constData());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
  // A password goes only through TLS; a server that offers none, or a network that strips its
  // offer, gets no login.
  const long tls = server.password.isEmpty() ? CURLUSESSL_TRY : CURLUSESSL_ALL;
  curl_easy_setopt(curl, CURLOPT_USE_SSL, tls);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!server.certificate_authorities.isEmpty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO,
                     QFile::encodeName(server.certificate_authorities).constData());
  }
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(server.timeout.count()));
  // This limits the whole transfer, connecting included, so a large attachment on a slow line must
  // also fit into it.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(server.timeout.count()));
  // Without it curl may use signals to time out name lookups, which goes wrong with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
}

void SetLogin(CURL* curl, const MailServer& server, const MailMessage& message) {
  if (server.password.isEmpty()) return;
  const QString user = server.user.isEmpty() ? message.from : server.user;
  curl_easy_setopt(curl, CURLOPT_USERNAME, user.toUtf8().constData());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, server.password.toUtf8().constData());
}

}  // namespace

void SendMail(const MailServer& server, const MailMessage& message, MailEvents& events) {
  for (const QString* field : {&message.from, &message.to, &message.cc, &message.subject}) {
    if (HasLineBreak(*field)) {
      events.Failed("A line break in an address or the subject is refused");
      return;
    }
  }
  if (!message.attachment.isEmpty() && !QFileInfo(message.attachment).isReadable()) {
    events.Failed("The attachment cannot be read");
    return;
  }
  static std::once_flag initialised;
  // The global set-up must precede the first handle; call_once makes concurrent first callers wait
  // for it.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) throw std::bad_alloc();
  SetConnection(curl.get(), server);
  SetLogin(curl.get(), server, message);
  const List recipients = Recipients(message);
  const List headers = Headers(message);
  const auto body = Body(curl.get(), message);
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, ("<" + message.from + ">").toUtf8().constData());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl.get(), CURLOPT_MIMEPOST, body.get());
  Dialogue dialogue{events};
  curl_easy_setopt(curl.get(), CURLOPT_DEBUGFUNCTION, OnDebug);
  curl_easy_setopt(curl.get(), CURLOPT_DEBUGDATA, &dialogue);
  // Without the verbose option curl never calls OnDebug, so the server's lines and the refused
  // command would be lost.
  curl_easy_setopt(curl.get(), CURLOPT_VERBOSE, 1L);

  events.Status(QString("Connecting to %1 on port %2").arg(server.host).arg(server.port));
  const CURLcode code = curl_easy_perform(curl.get());
  // Comes before the result code is looked at: after a handler has thrown, neither outcome event
  // is raised, even if the message went out.
  if (dialogue.failure) std::rethrow_exception(dialogue.failure);
  if (code != CURLE_OK) {
    // Also the last status line: a failure event may show only the causes that it knows.
    const QString explanation = Explanation(code, dialogue, server);
    events.Status(explanation);
    events.Failed(explanation);
    return;
  }
  events.Status("Message sent");
  events.Succeeded();
}

}  // namespace spc
