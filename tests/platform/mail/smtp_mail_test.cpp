/*
 * Sends mail with SendMail to an SMTP server run by the test, then compares what was reported to
 * Events with what the server received. The fixture's server offers STARTTLS and its certificate
 * is handed to the client as an authority, so a test starts from settings that work and changes
 * single fields. The TLS tests set up their own server to vary encryption and trust. Outcomes are
 * complete when SendMail returns, so they are read straight after it.
 */
#include "platform/mail/smtp_mail.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QTemporaryDir>

#include "support/smtp_server.h"

namespace spc {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Keeps the reports as std::string so that string matchers apply to them. Successes are counted
// and failures listed, which lets a test notice an outcome reported twice.
class Events : public MailEvents {
 public:
  void Status(const QString& line) override { statuses.push_back(line.toStdString()); }
  void Succeeded() override { ++successes; }
  void Failed(const QString& explanation) override {
    failures.push_back(explanation.toStdString());
  }

  std::vector<std::string> statuses;
  int successes = 0;
  std::vector<std::string> failures;
};

class SmtpMailTest : public testing::Test {
 public:
  SmtpMailTest() {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    picture.save(folder.filePath("chart.jpg"), "JPEG", 75);
    message = {.from = "line4@plant.example",
               .to = "quality@plant.example",
               .subject = "Bore diameter",
               .text = "Sample 12 is out of control.",
               .attachment = folder.filePath("chart.jpg")};
  }

  // Uses server and message as they stand at the call and returns a fresh Events, so the counts
  // cover a single attempt.
  Events Send() {
    Events events;
    SendMail(server, message, events);
    return events;
  }

  // Members are built in the order declared: smtp must precede server, which takes its port and
  // certificate from it, and folder must exist before the constructor's body saves the picture
  // there.
  SmtpServer smtp{SmtpServer::Security::kStartTls};
  QTemporaryDir folder;
  MailServer server{.host = "127.0.0.1",
                    .port = smtp.Port(),
                    .user = "operator",
                    .password = "secret",
                    .certificate_authorities = smtp.Certificate(),
                    .timeout = std::chrono::seconds(10)};
  MailMessage message;
};

TEST_F(SmtpMailTest, DeliversTheAttachmentAsAJpegThatDecodes) {
  // The semicolon separates two addresses; the server must see both as recipients, after the one
  // in the To field.
  message.cc = "shift@plant.example; lead@plant.example";
  // The Ø lies outside ASCII, so the subject must survive being encoded for the header and decoded
  // again.
  message.subject = "Bohrung Ø 12";
  const Events events = Send();

  EXPECT_EQ(events.successes, 1);
  EXPECT_THAT(events.failures, IsEmpty());
  EXPECT_THAT(events.statuses, Contains(HasSubstr("250 Message accepted")));
  const std::vector<ReceivedMail> received = smtp.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(QString::fromUtf8(received[0].subject), "Bohrung Ø 12");
  EXPECT_THAT(received[0].recipients,
              ElementsAre("quality@plant.example", "shift@plant.example", "lead@plant.example"));
  ASSERT_EQ(received[0].pictures.size(), 1u);
  const QImage picture = QImage::fromData(received[0].pictures[0], "JPEG");
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.size(), QSize(64, 48));
  // JPEG loses some colour at quality 75, so the red of 200 is matched within 8 rather than
  // exactly.
  EXPECT_NEAR(QColor(picture.pixel(30, 20)).red(), 200, 8);
  EXPECT_THAT(received[0].raw.toStdString(), HasSubstr("Sample 12 is out of control."));
}

// Each failure comes once, with the phrase that tells which field to correct, and the password
// shows in none of the lines.
TEST_F(SmtpMailTest, ReportsEachRefusalAsOneFailure) {
  struct Case {
    const char* name;
    // Takes the fixture by reference so that one table can alter the server, the message or smtp.
    // The fixture's members are public for this: a test body could not reach protected ones
    // through an SmtpMailTest reference.
    std::function<void(SmtpMailTest&)> change;
    const char* phrase;
  };
  // The dead port has to stay last, because the reset at the end of the loop does not start the
  // server again.
  const std::vector<Case> cases = {
      {"refused login", [](SmtpMailTest& t) { t.server.password = "guessed"; },
       "authentication failed"},
      {"refused recipient", [](SmtpMailTest& t) { t.message.cc = "ghost@nobody.example"; },
       "No such user here"},
      {"dead port", [](SmtpMailTest& t) { t.smtp.Stop(); }, "host"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*this);
    const Events events = Send();
    EXPECT_EQ(events.successes, 0);
    // Stops the test here if there is no failure line, since the next lines index the first one.
    ASSERT_EQ(events.failures.size(), 1);
    EXPECT_THAT(events.failures[0], HasSubstr(c.phrase));
    std::vector<std::string> lines = events.statuses;
    lines.push_back(events.failures[0]);
    for (const std::string& line : lines) {
      // The login is looked for in encoded form too. Its length, 1 + 8 + 1 + 6 = 16, is given
      // because the text starts with a zero byte, which would otherwise end it at once.
      EXPECT_THAT(line,
                  AllOf(Not(HasSubstr("secret")), Not(HasSubstr("c2VjcmV0")),
                        Not(HasSubstr(QByteArray("\0operator\0secret", 16).toBase64().data()))));
    }
    // Undoes the changes of the first two cases, so that each refusal has a single cause.
    server.password = "secret";
    message.cc.clear();
  }
  EXPECT_THAT(smtp.Received(), IsEmpty());
}

TEST_F(SmtpMailTest, RefusesALineBreakInAnAddressOrTheSubjectUnsent) {
  for (QString* field : {&message.to, &message.cc, &message.subject}) {
    const QString kept = *field;
    *field += "\r\nBcc: everyone@plant.example";
    const Events events = Send();
    EXPECT_THAT(events.failures, ElementsAre(HasSubstr("line break")));
    // No status line means that the refusal came before any exchange with the server was reported.
    EXPECT_THAT(events.statuses, IsEmpty());
    *field = kept;
  }
  EXPECT_THAT(smtp.Received(), IsEmpty());
}

MailMessage ChartMessage() {
  return {.from = "line4@plant.example",
          .to = "quality@plant.example",
          .subject = "Chart",
          .text = "See the chart."};
}

// Leaves certificate_authorities at its default, so a test that wants the server's certificate
// accepted must fill it in.
MailServer LoginAt(const SmtpServer& smtp) {
  return {.host = "127.0.0.1", .port = smtp.Port(), .user = "operator", .password = "secret"};
}

// Without TLS the password would cross the network in the clear, so it is never sent there.
TEST(SmtpMailTlsTest, APasswordIsSentOnlyOverTls) {
  SmtpServer smtp;
  const MailMessage message = ChartMessage();
  MailServer server = LoginAt(smtp);

  Events refused;
  SendMail(server, message, refused);
  EXPECT_EQ(refused.successes, 0);
  EXPECT_THAT(refused.failures, ElementsAre(HasSubstr("no encrypted connection")));
  // 235 is the SMTP reply to a login that succeeded.
  EXPECT_THAT(refused.statuses, Not(Contains(HasSubstr("235"))));
  EXPECT_THAT(smtp.Received(), IsEmpty());

  // With the password empty, the same unencrypted server takes the message, so it was the login
  // that had been refused and not the plain connection itself.
  server.password.clear();
  Events anonymous;
  SendMail(server, message, anonymous);
  EXPECT_EQ(anonymous.successes, 1);
  EXPECT_EQ(smtp.Received().size(), 1u);
}

TEST(SmtpMailTlsTest, TakesTlsWhenOfferedAndVerifiesTheChain) {
  SmtpServer smtp(SmtpServer::Security::kStartTls);
  const MailMessage message = ChartMessage();
  MailServer server = LoginAt(smtp);

  Events unknown_authority;
  SendMail(server, message, unknown_authority);
  EXPECT_THAT(unknown_authority.failures, ElementsAre(HasSubstr("certificate")));
  EXPECT_THAT(smtp.Received(), IsEmpty());

  server.certificate_authorities = smtp.Certificate();
  Events trusted;
  SendMail(server, message, trusted);
  EXPECT_EQ(trusted.successes, 1);
  EXPECT_THAT(trusted.statuses, Contains(HasSubstr("220")));
  EXPECT_EQ(smtp.Received().size(), 1u);
}

}  // namespace
}  // namespace spc
