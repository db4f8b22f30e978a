/*
 * Fills one row for job 1 and one row per code, then lets AddJobs turn both tables into records.
 */
#include "job_rows.h"

#include "model/job_list.h"

namespace spc {

std::vector<JobRecord> AddFixtureJob(const std::vector<QString>& codes) {
  TextTable parameters;
  for (const QString& code : codes) parameters.push_back({"1", code, ""});
  // Both tables end with an empty row.
  parameters.emplace_back();
  return AddJobs(
      {{"1", "06:00:00 AM", "2026-03-02", "WO1", "2026-03-01", "B1", "PART1", "TURN", "M1"}, {}},
      parameters, false);
}

}  // namespace spc
