/*
 * Drives a write through a failure at each of its statements and offers a query for what a
 * half-done write would leave behind. The failures come from the environment's hook that runs
 * before a statement is sent.
 */
#include "support/statement_faults.h"

#include <gmock/gmock.h>

#include "platform/environment.h"
#include "platform/error.h"
#include "support/sandbox.h"

namespace spc {

int FailEachStatementInTurn(const ScriptedDialogs& dialogs, const FaultyWrite& run) {
  std::function<void(std::string_view)>& hook = CurrentEnvironment().before_statement;
  // A copy, because `hook` refers to the environment's own function, which each run replaces.
  const std::function<void(std::string_view)> recorder = hook;
  for (int failing = 1;; ++failing) {
    run.prepare();
    StatementFault fault;
    int sent = 0;
    hook = [&](std::string_view statement) {
      if (++sent == failing) {
        fault.number = failing;
        fault.statement = statement;
        throw Error(ErrorNumber::kDatabase, "disk full");
      }
      // Reached only by statements that go through, so a COMMIT that is itself the failing one
      // does not count.
      fault.after_commit = fault.after_commit || statement == "COMMIT";
      if (recorder) recorder(statement);
    };
    const size_t errors = dialogs.Errors().size();
    run.write();
    hook = recorder;
    // With three statements, runs 1 to 3 fail; run 4 sends only three, so the result is 3.
    if (sent < failing) return failing - 1;
    const testing::ScopedTrace trace(
        __FILE__, __LINE__,
        "failing statement " + std::to_string(failing) + ": " + fault.statement);
    EXPECT_EQ(dialogs.Errors().size(), errors + 1) << "the failure is shown once";
    run.check(fault);
  }
}

// A missing mark counts as 'N', and means may differ by 0.01. With a sample size of 5, five
// readings without a row give "readings 7" for sample 7, while three are accepted as incomplete.
QStringList SamplesAtOddsWithReadings() {
  return RowsOf(Sql(
      "with R as (select SampleNo, count(*) as Readings, avg(Reading) as Mean, "
      "min(coalesce(HomogenizationInd, 'N')) as Low, max(coalesce(HomogenizationInd, 'N')) as High "
      "from JobReading where JobSerialNo = 1 and PartParaCode = 'P' group by SampleNo), "
      "P as (select SampleSize from JobParameter where JobSerialNo = 1 and PartParaCode = 'P') "
      "select 'row ' || S.SampleNo from JobSample S left join R on R.SampleNo = S.SampleNo "
      "where S.JobSerialNo = 1 and S.PartParaCode = 'P' and (R.Readings is null or "
      "R.Readings <> (select SampleSize from P) or abs(S.XBar - R.Mean) > 0.01 or "
      "R.Low <> R.High or R.Low <> coalesce(S.HomogenizationInd, 'N')) "
      "union all select 'readings ' || R.SampleNo from R where R.Readings = "
      "(select SampleSize from P) and not exists (select 1 from JobSample S where "
      "S.JobSerialNo = 1 and S.PartParaCode = 'P' and S.SampleNo = R.SampleNo)"));
}

}  // namespace spc
