// The keys of a job that is charted by attribute, read straight from its rows.
#pragma once

#include "shared/job_tables.h"

namespace spc {

// The keys of a job as its parameter rows and its job row hold them. Fields stay as they are when
// the rows are missing, and so does each field whose column another system left NULL or blank.
// A history job is read from the history tables.
void LoadJobHeader(int job_serial_no, bool history, JobHeader& header);

}  // namespace spc
