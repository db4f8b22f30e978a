#pragma once

#include <QString>

#include <memory>

#include "platform/database/connection.h"

namespace spc {

// Opens an existing SQLite file. It never creates one, and leaves any other file untouched.
std::shared_ptr<Connection> OpenEmbeddedConnection(const QString& file);

}  // namespace spc
