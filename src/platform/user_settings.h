// Per-user settings, kept under the application name "Brindor".
#pragma once

#include <QString>

namespace spc {

inline const QString kStartupSection = QStringLiteral("Startup");

// The empty text when the key is absent.
QString GetSetting(const QString& key, const QString& section = kStartupSection);

// Throws when the value cannot be stored.
void SaveSetting(const QString& key, const QString& value,
                 const QString& section = kStartupSection);

}  // namespace spc
