// What the library takes from the computer it runs on. Tests replace each piece.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/dialogs.h"

namespace spc {

// An empty text stands for the computer's own value.
struct Environment {
  std::shared_ptr<Dialogs> dialogs = MakeScreenDialogs();
  std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
  QString settings_file;
  QString program_folder;
  QString temp_folder;
  QString computer_name;
  QString user_name;
  QString keyboard_locale;
  // How long a statement waits for another station's lock on the embedded database.
  std::chrono::milliseconds lock_wait = std::chrono::seconds(5);
  // Sees each statement, and each commit as "COMMIT", before it is sent. Throwing fails it.
  std::function<void(std::string_view)> before_statement;
};

// The calling thread's.
Environment& CurrentEnvironment();

// The station's clock, in local time.
QDateTime Now();

// The station number of every station-keyed table: the computer's name, cut to 15 characters.
QString GetLocalComputerName();

QString GetUserName();

// Both end with a slash.
QString GetTempFolderPath();
QString GetProgramFolderPath();

// The keyboard's language as four hexadecimal digits, "0409" for English; empty when unknown.
QString GetKeyboardLangId();

}  // namespace spc
