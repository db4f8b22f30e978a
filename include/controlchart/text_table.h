// The text arrays through which a host names the jobs to show and their parameters.
#pragma once

#include <QStringList>

#include <vector>

namespace spc {

// Rows of columns. The last row is a spare that is never read, so N jobs take N + 1 rows.
using TextTable = std::vector<QStringList>;

}  // namespace spc
