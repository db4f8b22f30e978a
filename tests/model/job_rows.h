// The records of the fixture's job 1, as a host would add them.
#pragma once

#include <QString>

#include <vector>

#include "model/job_record.h"

namespace spc {

// The job with these parameters, each as JobFixture made it; nothing loaded yet.
std::vector<JobRecord> AddFixtureJob(const std::vector<QString>& codes);

}  // namespace spc
