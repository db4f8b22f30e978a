// The mail panel: its field checks, the capture it attaches, and what a send tells the user.
#include "control/mail_panel.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "controlchart/ocx_control_chart.h"
#include "platform/error.h"
#include "shared/query.h"
#include "support/sandbox.h"
#include "support/smtp_server.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These fields pass CheckMailFields as they stand, so a case that changes one of them gets its
// notice from that change alone. Cc is unset, which the check lets through.
MailFields Valid() {
  return {.server = "127.0.0.1",
          .from = "line4@plant.example",
          .password = "secret",
          .port = "25",
          .to = "quality@plant.example",
          .subject = "Bore",
          .message = "See the chart.",
          .attachment = "/tmp/05032026140509.jpg"};
}

TEST(MailFieldsTest, NamesTheFirstFieldToCorrect) {
  struct Case {
    void (*change)(MailFields&);
    std::optional<QString> text;
    MailField field = MailField::kServer;
  };
  // Two blanks count as no password. The server has to be a numeric address: a host name, a part
  // of 300 and a closing dot are turned down. The port's length is judged apart from its
  // characters: 2525 is a number but has four digits, while 25a has three characters and fails on
  // the letter.
  const Case cases[] = {
      {[](MailFields&) {}, std::nullopt},
      {[](MailFields& f) { f.password = "  "; }, "Sender Password should not be blank",
       MailField::kPassword},
      {[](MailFields& f) { f.attachment.clear(); }, "Attachment should not be blank",
       MailField::kAttach},
      {[](MailFields& f) { f.server = "mail.example.com"; }, "Invalid SMTP Server"},
      {[](MailFields& f) { f.server = "127.0.300.1"; }, "Invalid SMTP Server"},
      {[](MailFields& f) { f.server = "127.0.0.1."; }, "Invalid SMTP Server"},
      {[](MailFields& f) { f.from = "line4"; }, "Invalid Email ID", MailField::kFrom},
      {[](MailFields& f) { f.port = "2525"; }, "Length should not be greater than 3",
       MailField::kPort},
      {[](MailFields& f) { f.port = "25a"; }, "Only Integer values allowed.", MailField::kPort},
      {[](MailFields& f) { f.to = "quality"; }, "Invalid Email ID", MailField::kTo},
      {[](MailFields& f) { f.cc = "shift"; }, "Invalid Email ID", MailField::kCc},
      {[](MailFields& f) { f.cc = "shift@plant.example"; }, std::nullopt},
  };
  for (const Case& c : cases) {
    MailFields fields = Valid();
    c.change(fields);
    const std::optional<MailNotice> notice = CheckMailFields(fields);
    SCOPED_TRACE(fields.server.toStdString() + " " + fields.port.toStdString());
    // Stops here when only one side has a value, because the lines below read both.
    ASSERT_EQ(notice.has_value(), c.text.has_value());
    if (!notice) continue;
    EXPECT_EQ(notice->text, *c.text);
    EXPECT_EQ(notice->field, c.field);
  }
  MailFields huge = Valid();
  // A part of 300 gives a notice, but one of 99999 leaves CheckMailFields as an Error, so a caller
  // has to be ready for both.
  huge.server = "127.0.0.99999";
  EXPECT_THROW(CheckMailFields(huge), Error);
}

TEST(MailFieldsTest, TellsTheFirstCauseThatAFailureNames) {
  // Turns the answer into one text, with none for an explanation that matches no known cause. The
  // copy flag brings the Cc into the message about a refused recipient.
  const auto text = [](const char* explanation, bool copy) {
    const std::optional<MailNotice> notice = NoticeOfFailure(explanation, copy);
    return notice ? notice->text : "none";
  };
  // This explanation holds two causes. The timeout wins although it comes later in the text, so
  // the order in which the causes are tried decides, not their place in the explanation.
  EXPECT_EQ(text("authentication failed after the connection timed out", false),
            "Failure to connect SMTP Server");
  EXPECT_EQ(text("Relaying denied", false), "none");  // The phrases match in their own case.
  EXPECT_EQ(text("authentication failed", false), "Either Sender Email or Password is wrong");
  EXPECT_EQ(text("Could not connect to host 127.0.0.1 on port 1", false), "Invalid SMTP Port");
  EXPECT_EQ(text("No such user here", false), "Not a valid recipient email id");
  EXPECT_EQ(text("No such user here", true), "Not a valid recipient or Cc email id");
  EXPECT_EQ(text("disk full", false), "none");
}

// The settings are in the database before a test calls Open, which reads them into the boxes.
// Nothing answers on port 1, so Send fails there unless a test replaces panel.send. The doubled
// quote in the SQL stores the password as se'cret.
class MailPanelTest : public DatabaseTest {
 protected:
  MailPanelTest() {
    host.resize(1024, 700);
    Execute(
        Sql("insert into ConfigureHostPort (HostName, SenderEmailId, Username, Password, Port) "
            "values ('127.0.0.1', 'line4@plant.example', 'operator', 'se''cret', 1)"));
  }

  // The panel is built on the host, so the host is declared first and destroyed last.
  QWidget host;
  MailPanel panel{host};
};

TEST_F(MailPanelTest, AttachesANewJpegOfTheScreenThatOnlyItsOwnerReads) {
  panel.Open();

  ASSERT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_FALSE(panel.FraEmail->isHidden());
  const QString jpeg = panel.txtAttach->text();
  EXPECT_EQ(jpeg, Path("05032026140509.jpg"));
  // The bitmap stays beside the JPEG. The comparison is for equality, so a single right for the
  // group or for others fails it; Qt reports the owner's rights again as the user's when the
  // process owns the file.
  for (const QString& path : {jpeg, Path("05032026140509.bmp")}) {
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser)
        << path.toStdString();
  }
  EXPECT_FALSE(QImage(Path("05032026140509.bmp"), "BMP").isNull());
  // A baseline frame whose first plane is sampled 2 x 2 and the other two 1 x 1.
  const QByteArray bytes = ReadFile(jpeg);
  // Nine bytes after the start of this marker, past marker, length, precision, height and width (2
  // + 2 + 1 + 2 + 2), stands the number of planes, then three bytes for each plane with the
  // sampling in the middle. If the marker is absent, indexOf gives -1 and the slice would start at
  // byte 8, hence the stop.
  const qsizetype frame = bytes.indexOf("\xFF\xC0");
  ASSERT_GE(frame, 0);
  EXPECT_EQ(bytes.mid(frame + 9, 10).toHex(' '), "03 01 22 00 02 11 01 03 11 01");
  EXPECT_FALSE(QImage::fromData(bytes, "JPEG").isNull());
  EXPECT_EQ(panel.txtServer->text(), "127.0.0.1");
  EXPECT_EQ(panel.txtPassword->text(), "se'cret");
  EXPECT_EQ(panel.txtPort->text(), "1");
}

TEST_F(MailPanelTest, ResetKeepsTheSettingsAndTheAttachment) {
  panel.Open();
  panel.txtTo->setText("quality@plant.example");
  panel.txtSubject->setText("Bore");
  panel.txtMsg->setPlainText("See the chart.");
  // Puts a line in the list, so that the empty list after Reset shows a clearing.
  panel.Status("220 ready");
  panel.Reset();
  EXPECT_EQ(panel.txtTo->text() + panel.txtSubject->text() + panel.txtMsg->toPlainText(), "");
  EXPECT_EQ(panel.lstStatus->count(), 0);
  EXPECT_EQ(panel.txtServer->text() + panel.txtFromEmail->text() + panel.txtPort->text(),
            "127.0.0.1line4@plant.example1");
  EXPECT_FALSE(panel.txtAttach->text().isEmpty());
}

TEST_F(MailPanelTest, ADeadPortEndsInOneMessageAndTheFailedText) {
  panel.Open();
  panel.txtTo->setText("quality@plant.example");
  panel.txtSubject->setText("Bore");
  panel.txtMsg->setPlainText("See the chart.");
  // The panel's own sender runs here, so the failure comes from a real attempt on port 1. The
  // button is left enabled, and the user can correct the port and try again.
  panel.Send();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Invalid SMTP Port"));
  EXPECT_EQ(panel.lblTime->text(), "Sending message failed");
  EXPECT_EQ(panel.lstStatus->item(0)->text(), "Connecting to 127.0.0.1 on port 1");
  EXPECT_TRUE(panel.cmdSend->isEnabled());
}

// The failure event shows no message for a cause outside its table, so the status list says why.
TEST_F(MailPanelTest, AServerWithoutTlsGetsNoPasswordAndTheStatusListSaysWhy) {
  SmtpServer smtp;
  panel.Open();
  panel.txtTo->setText("quality@plant.example");
  panel.txtSubject->setText("Bore");
  panel.txtMsg->setPlainText("See the chart.");
  // Only the port is changed, on the lambda's own copy of the server data; the rest is the real
  // SendMail. The lambda refers to a local while the panel belongs to the fixture, so it must not
  // run after the test body.
  panel.send = [&](MailServer server, const MailMessage& message, MailEvents& events) {
    server.port = smtp.Port();  // The port box takes three digits.
    SendMail(server, message, events);
  };
  panel.Send();
  ASSERT_GT(panel.lstStatus->count(), 0);
  EXPECT_EQ(panel.lstStatus->item(panel.lstStatus->count() - 1)->text(),
            "The server offers no encrypted connection (TLS), so the password was not sent");
  EXPECT_EQ(panel.lblTime->text(), "Sending message failed");
  EXPECT_THAT(smtp.Received(), IsEmpty());
}

TEST_F(MailPanelTest, HandsOverTheFieldsAndTimesASuccessfulSend) {
  panel.Open();
  panel.txtTo->setText("quality@plant.example");
  panel.txtSubject->setText("Bore");
  panel.txtMsg->setPlainText("See the chart.");
  // The blanks around the path have to be gone in the message handed over, or the sender would
  // look for a file of another name.
  panel.txtAttach->setText(" " + panel.txtAttach->text() + " ");
  MailServer server;
  MailMessage message;
  panel.send = [&](const MailServer& to_server, const MailMessage& sent, MailEvents& events) {
    server = to_server;
    message = sent;
    // This text is replaced once the send ends, so it is checked from inside the sender.
    EXPECT_EQ(panel.lblTime->text(), "Sending message  1");
    events.Status("250 OK");
    events.Succeeded();
  };
  panel.Send();
  // The login comes from the Username column, not from the sender's address.
  EXPECT_EQ(
      server.host + " " + QString::number(server.port) + " " + server.user + " " + server.password,
      "127.0.0.1 1 operator se'cret");
  EXPECT_EQ(message.attachment, Path("05032026140509.jpg"));
  EXPECT_EQ(message.from + " " + message.to + " " + message.subject + " " + message.text,
            "line4@plant.example quality@plant.example Bore See the chart.");
  // The sender returns at once, hence 0.0 seconds. The first status line is the sender's own, so
  // Send adds none before it.
  EXPECT_EQ(panel.lblTime->text(), " 1 Messages sent in 0.0 seconds.");
  EXPECT_EQ(panel.lblProgress->text(), "Send Successful!");
  EXPECT_EQ(panel.lstStatus->item(0)->text(), "250 OK");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
}

TEST_F(MailPanelTest, AFieldErrorStopsTheSend) {
  panel.Open();
  panel.txtTo->setText("quality@plant.example");
  panel.txtSubject->setText("Bore");
  panel.txtMsg->setPlainText("See the chart.");
  panel.txtPort->setText("2525");
  // The fields are checked before the sender is called, so the list has no line and the time label
  // is still empty.
  panel.Send();
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Length should not be greater than 3"));
  EXPECT_EQ(panel.lstStatus->count(), 0);
  EXPECT_EQ(panel.lblTime->text(), "");
}

// The failed text stands after every failure, also one that names no cause, while only the
// first failure that names one shows a message.
TEST_F(MailPanelTest, EveryFailureLeavesTheFailedTextAndOneMessageAtMost) {
  // The events are called directly, without a send. The first cause is unknown and leaves the one
  // message to the second; the third stays silent.
  panel.Failed("disk full");
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_EQ(panel.lblTime->text(), "Sending message failed");
  panel.Failed("authentication failed");
  panel.Failed("Connection timed out");
  EXPECT_THAT(dialogs.Texts(), ElementsAre("Either Sender Email or Password is wrong"));
  panel.Succeeded();
  EXPECT_EQ(panel.lblProgress->text(), "Send Successful!");
}

// The clock of the test stands still: every click falls within the same second.
TEST_F(MailPanelTest, ClicksWithinASecondEachOpenThePanelWithACaptureOfTheirOwn) {
  OcxControlChart chart;
  chart.resize(1024, 700);
  chart.show();
  auto& email = *chart.findChild<QPushButton*>("cmdEmail");
  auto& attachment = *chart.findChild<QLineEdit*>("txtAttach");
  QTest::mouseClick(&email, Qt::LeftButton);
  // Kept to compare at the end: later captures must not write over the first one.
  const QByteArray first = ReadFile(Path("05032026140509.jpg"));
  QTest::mouseClick(chart.findChild<QPushButton*>("cmdExit"), Qt::LeftButton);
  // One click comes after the panel was left and the next while it is still open; they take the
  // suffixes _2 and _3.
  QTest::mouseClick(&email, Qt::LeftButton);
  EXPECT_EQ(attachment.text(), Path("05032026140509_2.jpg"));
  QTest::mouseClick(&email, Qt::LeftButton);
  EXPECT_EQ(attachment.text(), Path("05032026140509_3.jpg"));

  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_FALSE(chart.findChild<QGroupBox*>("FraEmail")->isHidden());
  for (const char* stem : {"05032026140509_2", "05032026140509_3"}) {
    EXPECT_FALSE(QImage(Path(stem + QString(".bmp")), "BMP").isNull()) << stem;
    EXPECT_FALSE(QImage(Path(stem + QString(".jpg")), "JPEG").isNull()) << stem;
  }
  EXPECT_EQ(ReadFile(Path("05032026140509.jpg")), first);
}

TEST_F(MailPanelTest, TheControlsEmailButtonOpensThePanelClearOfTheJobsHeader) {
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800), QSize(1280, 1024)}) {
    OcxControlChart chart;
    chart.resize(size);
    chart.show();
    QTest::mouseClick(chart.findChild<QPushButton*>("cmdEmail"), Qt::LeftButton);
    auto* panel_box = chart.findChild<QGroupBox*>("FraEmail");
    ASSERT_NE(panel_box, nullptr);
    EXPECT_FALSE(panel_box->isHidden());
    EXPECT_TRUE(chart.rect().contains(panel_box->geometry())) << size.height();
    // The panel covers the header's line whole, or leaves it whole: no cut letters show.
    const auto* header = chart.findChild<QWidget*>("lblMachineNoDesc");
    // The line is brought into the control's coordinates to compare it with the panel. The bottom
    // of a QRect is its last row: a line at 40 that is 20 high ends at 59, so a panel top of 40 or
    // 60 passes and one from 41 to 59 cuts the letters.
    const QRect line(header->mapTo(&chart, QPoint()), header->size());
    const int top = panel_box->geometry().top();
    EXPECT_TRUE(top <= line.top() || top > line.bottom()) << size.height();
    now = now.addSecs(1);  // A capture of its own.
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

}  // namespace
}  // namespace spc
