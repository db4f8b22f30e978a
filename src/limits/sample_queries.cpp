#include "limits/sample_queries.h"

#include "shared/dialect.h"
#include "shared/query.h"

namespace spc {

std::vector<int> ReadSampleNos(const ParameterKey& key) {
  return Query(Sql("select SampleNo from {} where {} and {} order by SampleNo",
                   key.Table(JobTable::kSample), key.Condition(), NotHomogenised()),
               [](const Row& row) { return row[0].Int(); });
}

SampleSums ReadSums(const Sql& statement) {
  const auto row = FirstRow(statement);
  if (!row) return {};
  return {(*row)[0].Number(), (*row)[1].Number(), (*row)[2].Number(), (*row)[3].Int()};
}

namespace {

SampleSums SumsWhere(const ParameterKey& key, const Sql& window) {
  return ReadSums(
      Sql("select sum(XBar), sum(SampleRange), sum(StdDeviation), count(*) from {} where {} and {} "
          "and {}",
          key.Table(JobTable::kSample), key.Condition(), window, NotHomogenised()));
}

}  // namespace

SampleSums ReadSampleSums(const ParameterKey& key, const SampleWindow& window) {
  return SumsWhere(key, Sql("SampleNo > {} and SampleNo <= {}", window.after, window.last));
}

SampleSums ReadSampleSums(const ParameterKey& key, const SampleSpan& span) {
  return SumsWhere(key, Sql("SampleNo >= {} and SampleNo <= {}", span.first, span.last));
}

std::vector<double> ReadSpanReadings(const ParameterKey& key, const SampleSpan& span) {
  std::vector<double> readings;
  ForEachRow(
      Sql("select JR.Reading from {} JR, {} JS where {} and JR.JobSerialNo = JS.JobSerialNo and "
          "JR.PartParaCode = JS.PartParaCode and JR.SampleNo = JS.SampleNo and {} and "
          "JR.SampleNo >= {} and JR.SampleNo <= {} order by JR.SampleNo, JR.ReadingSerialNo",
          key.Table(JobTable::kReading), key.Table(JobTable::kSample), key.Condition("JR"),
          NotHomogenised("JR"), span.first, span.last),
      [&](const Row& row) {
        if (const auto reading = row[0].OptionalNumber()) readings.push_back(*reading);
      });
  return readings;
}

Sql SumsSqlForFirstSamples(const ParameterKey& key, int n) {
  const Sql first_samples =
      SelectFirst(n, Sql("js.SampleNo"),
                  Sql("from {} js where {} and {} order by js.SampleNo",
                      key.Table(JobTable::kSample), key.Condition("js"), NotHomogenised("js")));
  return Sql(
      "select sum(jobsample.XBar), sum(jobsample.SampleRange), sum(jobsample.StdDeviation), "
      "count(*) from {} jobsample where {} and {} and jobsample.SampleNo in ({})",
      key.Table(JobTable::kSample), key.Condition("jobsample"), NotHomogenised("jobsample"),
      first_samples);
}

}  // namespace spc
