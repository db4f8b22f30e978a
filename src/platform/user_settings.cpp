/*
 * Each call opens the settings anew, in the INI file that the current environment names or else in
 * the platform's own store, and addresses a value as "section/key".
 */
#include "platform/user_settings.h"

#include <QSettings>

#include "platform/environment.h"
#include "platform/error.h"

namespace spc {
namespace {

QSettings OpenSettings() {
  const QString& file = CurrentEnvironment().settings_file;
  return file.isEmpty() ? QSettings("Brindor") : QSettings(file, QSettings::IniFormat);
}

}  // namespace

QString GetSetting(const QString& key, const QString& section) {
  return OpenSettings().value(section + u'/' + key).toString();
}

std::optional<QString> FindSetting(const QString& key, const QString& section) {
  const QVariant value = OpenSettings().value(section + u'/' + key);
  // An absent key gives an invalid QVariant, a stored empty text a valid one.
  return value.isValid() ? std::optional(value.toString()) : std::nullopt;
}

void SaveSetting(const QString& key, const QString& value, const QString& section) {
  QSettings settings = OpenSettings();
  settings.setValue(section + u'/' + key, value);
  // Writes at once; without it, status() could not yet tell of a failed write.
  settings.sync();
  if (settings.status() != QSettings::NoError) {
    throw Error(ErrorNumber::kFileAccess, "The setting " + key + " could not be saved");
  }
}

}  // namespace spc
