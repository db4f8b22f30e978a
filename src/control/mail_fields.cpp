/*
 * Checks the fields of a mail before it is sent, and turns the explanation of a failed sending
 * into a notice that names the field to correct. CheckMailFields looks for blanks first and at the
 * form of the entries after that, and the first finding ends the check. An empty result means that
 * nothing was found. Nothing is kept between calls.
 */
#include "control/mail_fields.h"

#include <QStringList>

#include <array>
#include <limits>

#include "platform/error.h"

namespace spc {
namespace {

constexpr int kLargestServerPiece = 254;
constexpr int kLongestPort = 3;

std::optional<MailNotice> FirstBlank(const MailFields& fields) {
  // The order of the rows decides which blank is reported first. The Cc field is absent because it
  // may stay empty.
  const std::array<std::pair<const QString*, MailNotice>, 8> kBlankChecks = {{
      {&fields.server, {"SMTP Server should not be blank", MailField::kServer}},
      {&fields.from, {"Sender Email should not be blank", MailField::kFrom}},
      {&fields.password, {"Sender Password should not be blank", MailField::kPassword}},
      {&fields.port, {"Port should not be blank", MailField::kPort}},
      {&fields.to, {"Recipient Email should not be blank", MailField::kTo}},
      {&fields.subject, {"Subject should not be blank", MailField::kSubject}},
      {&fields.message, {"Message should not be blank", MailField::kMessage}},
      {&fields.attachment, {"Attachment should not be blank", MailField::kAttach}},
  }};
  for (const auto& [text, notice] : kBlankChecks) {
    // A field of spaces alone counts as blank.
    if (text->trimmed().isEmpty()) return notice;
  }
  return std::nullopt;
}

// A whole number, which must fit in 16 bits.
std::optional<int> SmallNumber(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  // Text that is no number gives an empty result, but a number outside 16 bits throws: 300 is
  // returned and left to the caller to judge, while 40000 ends in an overflow error.
  if (value > std::numeric_limits<short>::max() || value < std::numeric_limits<short>::min()) {
    throw Error(ErrorNumber::kOverflow);
  }
  return static_cast<int>(value);
}

bool IsServerAddress(const QString& server) {
  const QStringList pieces = server.trimmed().split('.');
  // Only four numeric pieces from 0 to 254 pass, so a host name is refused, and so is a piece of
  // 255.
  if (pieces.size() != 4) return false;
  for (const QString& piece : pieces) {
    const std::optional<int> number = SmallNumber(piece);
    if (!number || *number < 0 || *number > kLargestServerPiece) return false;
  }
  return true;
}

}  // namespace

std::optional<MailNotice> CheckMailFields(const MailFields& fields) {
  if (std::optional<MailNotice> blank = FirstBlank(fields)) return blank;
  if (!IsServerAddress(fields.server)) return MailNotice{"Invalid SMTP Server", MailField::kServer};
  if (!fields.from.contains('@')) return MailNotice{"Invalid Email ID", MailField::kFrom};
  bool numeric = false;
  fields.port.trimmed().toInt(&numeric);
  if (!numeric) return MailNotice{"Only Integer values allowed.", MailField::kPort};
  // Counts characters, not the value: 587 passes and 1025 does not.
  if (fields.port.size() > kLongestPort) {
    return MailNotice{"Length should not be greater than 3", MailField::kPort};
  }
  if (!fields.to.contains('@')) return MailNotice{"Invalid Email ID", MailField::kTo};
  if (!fields.cc.isEmpty() && !fields.cc.contains('@')) {
    return MailNotice{"Invalid Email ID", MailField::kCc};
  }
  return std::nullopt;
}

std::optional<MailNotice> NoticeOfFailure(const QString& explanation, bool copy_given) {
  const auto has = [&](const char* phrase) { return explanation.contains(phrase); };
  // The order matters, since the first match wins: an explanation with both "relay" and "host"
  // points to the server, not to the port. The phrases are matched with their case.
  if (has("Timeout occurred") || has("aborted") || has("relay") || has("timed out")) {
    return MailNotice{"Failure to connect SMTP Server", MailField::kServer};
  }
  if (has("authentication failed")) {
    return MailNotice{"Either Sender Email or Password is wrong", MailField::kFrom};
  }
  if (has("host")) return MailNotice{"Invalid SMTP Port", MailField::kPort};
  if (has("No such user here")) {
    return MailNotice{
        copy_given ? "Not a valid recipient or Cc email id" : "Not a valid recipient email id",
        MailField::kTo};
  }
  // An explanation without a known phrase gives no notice, which leaves the wording to the caller.
  return std::nullopt;
}

}  // namespace spc
