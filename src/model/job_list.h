// The connection, and the job that the host selected as job and parameter records.
#pragma once

#include <QString>

#include <vector>

#include "controlchart/text_table.h"
#include "model/job_record.h"

namespace spc {

// Makes it the thread's connection. A failure is reported, and leaves the thread without one.
void OpenConnection(const QString& connection_string);

// The header of a job and its parameters, in the layout that a host passes to AddJobs.
struct JobSelection {
  // Job serial number, start time, start date, work order number and date, batch, part, process,
  // machine.
  TextTable Jobdetails;
  // Job serial number, parameter code, description.
  TextTable Parameters;
  int DisplayedParameterCount = 0;  // Parameters side by side: at most 4.
};

// The job's parameter of that code, unless it is an attribute. Empty, after the error box, when
// there is none.
JobSelection GetJobNParameterDetail(int job_serial_no, const QString& code, bool history);

// One record per job row, each with the parameters of its rows. After a failure, the jobs from the
// failing one on have no parameters.
std::vector<JobRecord> AddJobs(const TextTable& job_details, const TextTable& parameters,
                               bool history);

}  // namespace spc
