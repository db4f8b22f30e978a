#include "platform/environment.h"

#include <QDir>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>
#include <QSysInfo>

#include <map>

namespace spc {
namespace {

constexpr int kStationNameLength = 15;

QString AsFolder(const QString& path) { return path.endsWith(u'/') ? path : path + u'/'; }

QLocale KeyboardLocale() {
  const QString& name = CurrentEnvironment().keyboard_locale;
  if (!name.isEmpty()) return QLocale(name);
  const bool has_keyboard = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  const QLocale keyboard = has_keyboard ? QGuiApplication::inputMethod()->locale() : QLocale::c();
  return keyboard.language() == QLocale::C ? QLocale() : keyboard;
}

}  // namespace

Environment& CurrentEnvironment() {
  thread_local Environment environment;
  return environment;
}

QDateTime Now() { return CurrentEnvironment().clock(); }

QString GetLocalComputerName() {
  const QString& name = CurrentEnvironment().computer_name;
  return (name.isEmpty() ? QSysInfo::machineHostName().section(u'.', 0, 0) : name)
      .left(kStationNameLength);
}

QString GetUserName() {
  const QString& name = CurrentEnvironment().user_name;
  return name.isEmpty() ? qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME")) : name;
}

QString GetTempFolderPath() {
  const QString& folder = CurrentEnvironment().temp_folder;
  return AsFolder(folder.isEmpty() ? QDir::tempPath() : folder);
}

QString GetProgramFolderPath() {
  const QString& folder = CurrentEnvironment().program_folder;
  return AsFolder(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

QString GetKeyboardLangId() {
  static const std::map<QString, QString> kLanguageIds = {
      {"cs", "0405"}, {"da", "0406"}, {"de", "0407"}, {"el", "0408"}, {"en", "0409"},
      {"es", "040A"}, {"fi", "040B"}, {"fr", "040C"}, {"hi", "0439"}, {"hu", "040E"},
      {"it", "0410"}, {"ja", "0411"}, {"ko", "0412"}, {"nb", "0414"}, {"nl", "0413"},
      {"pl", "0415"}, {"pt", "0416"}, {"ro", "0418"}, {"ru", "0419"}, {"sk", "041B"},
      {"sv", "041D"}, {"th", "041E"}, {"tr", "041F"}, {"vi", "042A"}, {"zh", "0804"}};
  const auto found = kLanguageIds.find(KeyboardLocale().name().section(u'_', 0, 0));
  return found == kLanguageIds.end() ? QString() : found->second;
}

}  // namespace spc
