#include "recalculation/fault_marks.h"

#include <optional>
#include <vector>

#include "shared/dialect.h"
#include "shared/query.h"
#include "limits/revision_lookups.h"

namespace spc {
namespace {

// Lying above `upper` or below `lower`, where each is there; a figure that is missing lies nowhere.
void AddBeyond(std::vector<Sql>& conditions, SqlName column, const Field& lower,
               const Field& upper) {
  const Sql value = NumberOrNull(column);
  if (const std::optional<double> limit = upper.MaybeNumber()) {
    conditions.push_back(Sql("{} > {}", value, *limit));
  }
  if (const std::optional<double> limit = lower.MaybeNumber()) {
    conditions.push_back(Sql("{} < {}", value, *limit));
  }
}

}  // namespace

void JudgeFaults(const ParameterKey& key, const JudgedSamples& judged) {
  const std::optional<Record> row =
      FirstRow(Sql("select LSLValue, USLValue, LCLXBar, UCLXBar, LCLR, UCLR, MonthCtrlLimits "
                   "from {} where {}",
                   key.Table(JobTable::kParameter), key.Condition()));
  if (!row) return;
  const Row& r = *row;
  std::vector<Sql> beyond;
  AddBeyond(beyond, "XBar", r[0], r[1]);
  AddBeyond(beyond, "XBar", r[2], r[3]);
  AddBeyond(beyond, "SampleRange", r[4], r[5]);
  const Sql fault = beyond.empty() ? Sql("1 = 0") : Join(beyond, " or ");
  const Sql mark = Sql("case when {} and ({}) then 'Y' else 'N' end", NotHomogenised(), fault);
  // A closed revision keeps the marks its samples were judged with against its own limits; the
  // sample just completed is judged whatever the revisions say.
  const Sql frozen = Sql("({} and SampleNo <> {})",
                         FrozenSamples(key, r[6].OptionalInt().value_or(0)), judged.completed);
  Execute(Sql("update {} set SetFault = {} where {}{} and not {} and coalesce(SetFault, '') <> {}",
              key.Table(JobTable::kSample), mark, key.Condition(),
              judged.only > 0 ? Sql(" and SampleNo = {}", judged.only) : Sql(), frozen, mark));
}

}  // namespace spc
