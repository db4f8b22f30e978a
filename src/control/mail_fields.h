// The checks of the mail panel's fields, and what a failed send tells the user.
#pragma once

#include <QString>

#include <optional>

namespace spc {

enum class MailField { kServer, kFrom, kPassword, kPort, kTo, kCc, kSubject, kMessage, kAttach };

struct MailFields {
  QString server;
  QString from;
  QString password;
  QString port;
  QString to;
  QString cc;
  QString subject;
  QString message;
  QString attachment;
};

// A message for the user and the field to correct.
struct MailNotice {
  QString text;
  MailField field;
};

// The first check that fails, in the order the panel's fields stand. The server is four numbers
// of at most 254, the port at most three digits. Throws an overflow for a number beyond 32767.
std::optional<MailNotice> CheckMailFields(const MailFields& fields);

// What the user is told of a failed send, when its explanation names a cause; the first cause
// that matches wins. A copy recipient widens the text of a refused recipient.
std::optional<MailNotice> NoticeOfFailure(const QString& explanation, bool copy_given);

}  // namespace spc
