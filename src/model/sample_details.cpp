/*
 * Refills each parameter's SampleDetails from its sample rows, with one query per parameter of
 * every job. The job's serial number, the parameter's code and the history flag together form the
 * key that selects the rows.
 */
#include "model/sample_details.h"

#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

// The rows that count into SampleDetails, in sample order.
void ReadSamples(const ParameterKey& key, ParameterRecord& parameter) {
  // Emptied first, so that a second load replaces the samples instead of appending them again.
  parameter.SampleDetails.clear();
  ForEachRow(Sql("select XBar, SampleRange, StdDeviation, SampleNo, SampleDate, SampleTime from {} "
                 "where {} and {} order by SampleNo",
                 key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
             [&](const Row& row) {
               // Fields are taken by their position in the select, which differs from the struct's
               // order: StdDeviation comes first here but is column 2.
               parameter.SampleDetails.push_back({.StdDeviation = row[2].OptionalNumber(),
                                                  .XBar = row[0].OptionalNumber(),
                                                  .SampleRange = row[1].OptionalNumber(),
                                                  .SampleDate = row[4].Date(),
                                                  .SampleTime = row[5].Time(),
                                                  .SampleNo = row[3].Int()});
             });
}

}  // namespace

void UpdateSampleDetails(std::vector<JobRecord>& jobs, bool history) {
  Reporting("UpdateSampleDetails()", [&] {
    for (JobRecord& job : jobs) {
      for (ParameterRecord& parameter : job.Parameters) {
        ReadSamples({job.JobSerialNo, parameter.PartParaCode, history}, parameter);
      }
    }
  });
}

}  // namespace spc
