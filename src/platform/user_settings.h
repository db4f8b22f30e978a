// Per-user settings, kept under the application name "Brindor".
#pragma once

#include <QString>

#include <optional>

namespace spc {

inline const QString kStartupSection = QStringLiteral("Startup");

// The empty text when the key is absent.
QString GetSetting(const QString& key, const QString& section = kStartupSection);

// Nothing when the key is absent, which is not the same as an empty value.
std::optional<QString> FindSetting(const QString& key, const QString& section = kStartupSection);

// Throws when the value cannot be stored.
void SaveSetting(const QString& key, const QString& value,
                 const QString& section = kStartupSection);

}  // namespace spc
