/*
 * Builds the column list that identifies a job's trend rows, and reads the samples of a job
 * parameter for judging, with a filter that narrows them to one machine.
 */
#include "trends/trend_job.h"

#include "shared/query.h"

namespace spc {

// Full stops in the start time become colons, so 08.30 gives 08:30, and a time that already has
// colons is unchanged.
Columns TrendJobKey(const TrendJob& job, const QString& station) {
  const JobHeader& header = job.header;
  return {{"WorkOrderNo", header.WorkOrderNo.trimmed()},
          {"JobStartDate", header.JobStartDate},
          {"StationNo", station},
          {"WorkOrderDate", header.WorkOrderDate},
          {"PartNo", header.PartNo.trimmed()},
          {"ProcessCode", header.ProcessCode.trimmed()},
          {"JobSerialNo", job.JobSerialNo},
          {"BatchNo", header.BatchNo.trimmed()},
          {"MachineNo", header.MachineNo.trimmed()},
          {"PartParaCode", job.PartParaCode.trimmed()},
          {"JobStartTime", header.JobStartTime.trimmed().replace(u'.', u':')}};
}

std::vector<JudgedSample> ReadStoredSamples(const TrendJob& job) {
  const ParameterKey key{job.JobSerialNo, job.PartParaCode.trimmed()};
  return Query(Sql("select SampleNo, XBar, SampleRange, MachineNo from JobSample where {} and {} "
                   "order by SampleNo",
                   key.Condition(), NotHomogenised()),
               [](const Row& row) {
                 // Fields are taken by position, so their order must follow the select list. A
                 // NULL mean or range stays an empty optional.
                 return JudgedSample{row[0].Int(), row[1].OptionalNumber(), row[2].OptionalNumber(),
                                     row[3].Text()};
               });
}

std::vector<JudgedSample> OnMachine(const std::vector<JudgedSample>& samples,
                                    const QString& machine_no) {
  std::vector<JudgedSample> found;
  for (const JudgedSample& sample : samples) {
    // Both sides are trimmed and case is ignored, so "m1 " matches "M1".
    if (sample.MachineNo.trimmed().compare(machine_no.trimmed(), Qt::CaseInsensitive) == 0) {
      found.push_back(sample);
    }
  }
  return found;
}

}  // namespace spc
