// The panel that mails a picture of the screen: the outgoing-mail settings of the installation,
// the recipients and text that the user types, and what the server reports while it sends.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include "platform/mail/smtp_mail.h"
#include "control/mail_fields.h"

namespace spc {

class MailPanel : public MailEvents {
 public:
  // Builds the panel, hidden, over `control`; it never cuts the line of `header` in two.
  explicit MailPanel(QWidget& control, const QWidget* header = nullptr);

  // Captures the screen into its files and opens the panel with the picture as attachment.
  void Open();
  void Send();
  // Empties what the user typed; the settings and the attachment stay.
  void Reset();
  void Exit();

  void Status(const QString& line) override;
  void Succeeded() override;
  void Failed(const QString& explanation) override;

  QGroupBox* FraEmail;
  QLineEdit* txtServer;
  QLineEdit* txtFromEmail;
  QLineEdit* txtPassword;
  QLineEdit* txtPort;
  QLineEdit* txtTo;
  QLineEdit* txtCc;
  QLineEdit* txtSubject;
  QPlainTextEdit* txtMsg;
  QLineEdit* txtAttach;
  QListWidget* lstStatus;
  QLabel* lblTime;
  QLabel* lblProgress;
  QPushButton* cmdSend;
  QPushButton* cmdReset;
  QPushButton* cmdExit;

  // How a message leaves: over SMTP unless replaced.
  std::function<void(const MailServer&, const MailMessage&, MailEvents&)> send = SendMail;

 private:
  QRect Place() const;
  void LoadMailSettings();
  void ClearMailFields();
  bool ValidateMailFields();
  MailFields Fields() const;
  QWidget* FieldWidget(MailField field) const;
  void Notify(const MailNotice& notice);

  QWidget& control_;
  const QWidget* header_;
  QString MailUserName;
  bool MailFailureShown = false;
  bool send_failed_ = false;
};

}  // namespace spc
