#pragma once

#include <QString>

#include <memory>

#include "platform/database/connection.h"

namespace spc {

// Opens a database server by an ODBC connection string or the name of a data source.
std::shared_ptr<Connection> OpenOdbcConnection(const QString& connection_string);

}  // namespace spc
