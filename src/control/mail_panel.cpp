/*
 * Runs the mail panel from screen capture to the result of a send. Open saves a picture, names it
 * as the attachment, loads the stored settings and shows the frame. Send checks the fields, copies
 * them into a server and a message record, and passes both to the replaceable send function with
 * the panel itself as the receiver of events. Failed marks the send as failed through a flag that
 * Send reads once the function returns, so failures have to be reported before then.
 */
#include "control/mail_panel.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/number_text.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "control/named_widget.h"
#include "control/screen_capture.h"

namespace spc {
namespace {

// A send carries one message, so both texts that Send puts in lblTime show this count.
constexpr int kMessageCount = 1;

// The wait cursor while the object lives.
class BusyCursor {
 public:
  // Qt keeps override cursors on a stack, so each one set needs exactly one restore. The
  // destructor gives it on every way out of a scope, and copying is barred because a copy would
  // restore twice.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

QLineEdit* Edit(const char* name) { return Named(new QLineEdit, name); }

}  // namespace

MailPanel::MailPanel(QWidget& control, const QWidget* header)
    : FraEmail(Named(new QGroupBox("Fill Email Details", &control), "FraEmail")),
      txtServer(Edit("txtServer")),
      txtFromEmail(Edit("txtFromEmail")),
      txtPassword(Edit("txtPassword")),
      txtPort(Edit("txtPort")),
      txtTo(Edit("txtTo")),
      txtCc(Edit("txtCc")),
      txtSubject(Edit("txtSubject")),
      txtMsg(Named(new QPlainTextEdit, "txtMsg")),
      txtAttach(Edit("txtAttach")),
      lstStatus(Named(new QListWidget, "lstStatus")),
      lblTime(Named(new QLabel, "lblTime")),
      lblProgress(Named(new QLabel, "lblProgress")),
      cmdSend(Named(new QPushButton("&Send"), "cmdSend")),
      cmdReset(Named(new QPushButton("&Reset"), "cmdReset")),
      cmdExit(Named(new QPushButton("E&xit"), "cmdExit")),
      control_(control),
      header_(header) {
  // The widgets of the initialiser list have no parent yet; they become children of the frame when
  // their layouts are joined to its layout below.
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setStyleSheet("lineedit-password-character: 42");  // Shows "*".
  auto* form = new QFormLayout;
  const std::pair<const char*, QWidget*> rows[] = {
      {"SMTP Server", txtServer},       {"Sender Email", txtFromEmail},
      {"Sender Password", txtPassword}, {"Port", txtPort},
      {"Recipient Email", txtTo},       {"Cc: Email", txtCc},
      {"Subject", txtSubject},          {"Message", txtMsg},
      {"Attachment", txtAttach},        {"Status", lstStatus}};
  for (const auto& [caption, field] : rows) form->addRow(caption, field);
  auto* buttons = new QHBoxLayout;
  // The stretch of 1 gives the progress text all spare width and keeps the buttons at the right.
  buttons->addWidget(lblProgress, 1);
  for (QPushButton* button : {cmdSend, cmdReset, cmdExit}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(FraEmail);
  layout->addLayout(form);
  layout->addWidget(lblTime);
  layout->addLayout(buttons);
  // The frame lies over other widgets of the control, which would show through without a filled
  // background.
  FraEmail->setAutoFillBackground(true);
  FraEmail->hide();
  // The frame is the context, so the connections end with it. The lambdas hold this, so the panel
  // object must stay at its address while the frame lives.
  QObject::connect(cmdSend, &QPushButton::clicked, FraEmail, [this] { Send(); });
  QObject::connect(cmdReset, &QPushButton::clicked, FraEmail, [this] { Reset(); });
  QObject::connect(cmdExit, &QPushButton::clicked, FraEmail, [this] { Exit(); });
}

void MailPanel::Open() {
  const BusyCursor busy;
  Reporting("cmdEmail_Click()", [&] {
    // The picture is taken before the frame is shown, so opening a hidden panel does not put the
    // panel into its own picture.
    const CaptureFiles files = SaveCapture(CaptureScreen(control_), GetTempFolderPath(), Now());
    txtAttach->setText(files.jpeg);
    FraEmail->setGeometry(Place());
    FraEmail->show();
    FraEmail->raise();
    lblProgress->clear();
    lblTime->clear();
    LoadMailSettings();
    // Leaves the attachment alone, so the path set above survives.
    ClearMailFields();
    txtTo->setFocus();
  });
}

// In the middle of the control; where that would cut the header's line, under it or from the
// control's top, over it.
QRect MailPanel::Place() const {
  // The size is the layout's wish, raised to at least half the control and then cut to the
  // control; the cut comes last, so the control's size wins.
  const QSize size =
      FraEmail->sizeHint().expandedTo(control_.size() / 2).boundedTo(control_.size());
  int top = (control_.height() - size.height()) / 2;
  if (header_ != nullptr) {
    const int line_top = header_->mapTo(&control_, QPoint()).y();
    const int line_end = line_top + header_->height();
    // Only a top edge strictly inside the header counts. With a control 600 high, a panel of 300
    // and a header from 140 to 170, the centred top of 150 moves to 170, since 170 + 300 fits.
    // With a control 320 high and a header from 5 to 35, the top of 10 becomes 0, since 35 + 300
    // does not fit.
    if (top > line_top && top < line_end) {
      top = line_end + size.height() <= control_.height() ? line_end : 0;
    }
  }
  return {QPoint((control_.width() - size.width()) / 2, top), size};
}

void MailPanel::Exit() { FraEmail->hide(); }

void MailPanel::Reset() {
  ClearMailFields();
  txtTo->setFocus();
}

void MailPanel::LoadMailSettings() {
  Reporting("LoadMailSettings()", [&] {
    const std::optional<Record> row = FirstRow(Sql("select * from ConfigureHostPort"));
    // Without a settings row the boxes and the user name keep what they held.
    if (!row) return;
    // The password as the host stored it; the box shows it masked.
    txtServer->setText((*row)["HostName"].Required().Text());
    txtFromEmail->setText((*row)["SenderEmailId"].Required().Text());
    txtPassword->setText((*row)["Password"].Required().Text());
    txtPort->setText((*row)["Port"].Required().Text());
    MailUserName = (*row)["Username"].Required().Text();
  });
}

void MailPanel::ClearMailFields() {
  for (QLineEdit* field : {txtTo, txtCc, txtSubject}) field->clear();
  txtMsg->clear();
  lstStatus->clear();
  lblTime->clear();
}

// Takes the texts as they stand, untrimmed; Send trims the server, port and attachment itself.
MailFields MailPanel::Fields() const {
  return {.server = txtServer->text(),
          .from = txtFromEmail->text(),
          .password = txtPassword->text(),
          .port = txtPort->text(),
          .to = txtTo->text(),
          .cc = txtCc->text(),
          .subject = txtSubject->text(),
          .message = txtMsg->toPlainText(),
          .attachment = txtAttach->text()};
}

QWidget* MailPanel::FieldWidget(MailField field) const {
  switch (field) {
    case MailField::kServer: return txtServer;
    case MailField::kFrom: return txtFromEmail;
    case MailField::kPassword: return txtPassword;
    case MailField::kPort: return txtPort;
    case MailField::kTo: return txtTo;
    case MailField::kCc: return txtCc;
    case MailField::kSubject: return txtSubject;
    case MailField::kMessage: return txtMsg;
    case MailField::kAttach: return txtAttach;
  }
  // Reached only by a value outside the enumeration, so that a widget is returned on every path.
  return txtTo;
}

void MailPanel::Notify(const MailNotice& notice) {
  ShowMessage({.text = notice.text});
  FieldWidget(notice.field)->setFocus();
}

bool MailPanel::ValidateMailFields() {
  return Reporting("ValidateMailFields()", [&] {
    // The check can throw an overflow for a large number, so it runs inside Reporting.
    const std::optional<MailNotice> notice = CheckMailFields(Fields());
    if (notice) Notify(*notice);
    return !notice;
  });
}

void MailPanel::Send() {
  // Both flags belong to one send and are cleared before anything can call Failed.
  MailFailureShown = false;
  send_failed_ = false;
  cmdSend->setEnabled(false);
  lstStatus->clear();
  lblTime->clear();
  const BusyCursor busy;
  if (ValidateMailFields()) {
    Reporting("cmdSend_Click()", [&] {
      const MailFields fields = Fields();
      const MailServer server{.host = fields.server.trimmed(),
                              .port = fields.port.trimmed().toInt(),
                              .user = MailUserName,
                              .password = fields.password};
      const MailMessage message{.from = fields.from,
                                .to = fields.to,
                                .cc = fields.cc,
                                .subject = fields.subject,
                                .text = fields.message,
                                .attachment = fields.attachment.trimmed()};
      const QDateTime started = Now();
      lblTime->setText(QString("Sending message  %1").arg(kMessageCount));
      send(server, message, *this);
      // Failed has already written its text to lblTime, which the line with the seconds would
      // overwrite.
      if (send_failed_) return;
      // The cast keeps the fraction: 1500 ms gives 1.5, where whole-number division would give 1.
      const double seconds = static_cast<double>(started.msecsTo(Now())) / 1000;
      lblTime->setText(QString(" %1 Messages sent in %2 seconds.")
                           .arg(kMessageCount)
                           .arg(FormatPattern(seconds, u"#,##0.0")));
    });
  }
  cmdSend->setEnabled(true);
}

void MailPanel::Status(const QString& line) {
  lstStatus->addItem(line);
  // Making the new line current gives scrollToItem its target; the selection is then cleared so
  // that no line stays highlighted.
  lstStatus->setCurrentRow(lstStatus->count() - 1);
  lstStatus->scrollToItem(lstStatus->currentItem());
  lstStatus->clearSelection();
}

void MailPanel::Succeeded() { lblProgress->setText("Send Successful!"); }

// Every failure leaves the failed text; at most one of them in a send shows a message.
void MailPanel::Failed(const QString& explanation) {
  send_failed_ = true;
  if (!MailFailureShown) {
    // A copy field of blanks alone counts as no copy.
    if (const std::optional<MailNotice> notice =
            NoticeOfFailure(explanation, !txtCc->text().trimmed().isEmpty())) {
      Notify(*notice);
      // Set only after a notice was shown, so a failure without a known cause leaves a later one
      // in the same send free to show its own.
      MailFailureShown = true;
    }
  }
  lblTime->setText("Sending message failed");
  lblProgress->clear();
}

}  // namespace spc
