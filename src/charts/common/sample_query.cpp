/*
 * Builds one select for a chart pair and turns each row into a ChartRecord. The statement takes
 * one of two shapes, with or without the join to the control-limit revisions, and the same
 * with_revision flag tells RecordOf whether the revision columns are there to be read.
 */
#include "charts/common/sample_query.h"

#include <memory>

#include "shared/query.h"

namespace spc {
namespace {

ChartRecord RecordOf(const Row& row, bool with_revision) {
  // Read by position, so the first five columns of the select must keep their order; the revision
  // columns are read by name and may stand in any order.
  ChartRecord record{.SampleNo = row[0].Int(),
                     .upper = row[1].OptionalNumber(),
                     .lower = row[2].OptionalNumber(),
                     .date = row[3].Date(),
                     .time = row[4].Time()};
  if (with_revision) {
    record.revision = std::make_shared<const RevisionLimits>(
        RevisionLimits{.UCLXBar = row["UCLXBar"].OptionalNumber(),
                       .LCLXBar = row["LCLXBar"].OptionalNumber(),
                       .XDBar = row["XDBar"].OptionalNumber(),
                       .UCLr = row["UCLr"].OptionalNumber(),
                       .LCLr = row["LCLr"].OptionalNumber(),
                       .RBar = row["RBar"].OptionalNumber()});
  }
  return record;
}

}  // namespace

ChartRecords ReadChartSamples(const ParameterKey& key, ChartCode code,
                              std::optional<SampleRange> revisions) {
  // A range given with any other chart code has no effect: neither the join nor the range
  // condition is added.
  const bool with_revision = revisions && code == ChartCode::kXBarR;
  const Sql dispersion = code == ChartCode::kXBarS ? Sql("s.StdDeviation") : Sql("s.SampleRange");
  Sql statement = Sql("select s.SampleNo, s.XBar, {}, s.SampleDate, s.SampleTime", dispersion);
  if (with_revision) {
    // An inner join: a sample that no revision's FromSample to ToSample covers is dropped, and one
    // covered by two revisions would come back twice.
    statement +=
        Sql(", r.UCLXBar, r.LCLXBar, r.XDBar, r.LCLr, r.UCLr, r.RBar from {} s join "
            "ControlLimitsRevision r on r.JobSerialNo = s.JobSerialNo and "
            "r.PartParaCode = s.PartParaCode and s.SampleNo between r.FromSample and r.ToSample "
            "where {} and {} and s.SampleNo between {} and {}",
            key.Table(JobTable::kSample), key.Condition("s"), NotHomogenised("s"), revisions->first,
            revisions->last);
  } else {
    statement += Sql(" from {} s where {} and {}", key.Table(JobTable::kSample), key.Condition("s"),
                     NotHomogenised("s"));
  }
  statement += Sql(" order by s.SampleNo");
  return Query(statement, [&](const Row& row) { return RecordOf(row, with_revision); });
}

}  // namespace spc
