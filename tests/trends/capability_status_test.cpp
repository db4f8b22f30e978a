/*
 * Checks the one-letter status that CapabilityStatusText gives for a value, its limits and a named
 * capability index, with the index limits read from a settings row.
 */
#include "trends/capability_status.h"

#include "shared/query.h"
#include "support/sandbox.h"

namespace spc {
namespace {

struct StatusCase {
  double value;
  double cpk;
  double ppk;
  const char* index_name;
  const char* status;
};

class CapabilityStatusTest : public DatabaseTest, public testing::WithParamInterface<StatusCase> {};

// Limits 9.8 to 10.4; no Cpk limit, which counts as 1.66, and a Ppk limit of 1.33.
TEST_P(CapabilityStatusTest, JudgesTheNamedIndexAndTheValueAgainstTheLimits) {
  Execute(InsertInto(Sql("XBarSettings"), {{"StationNo", "ANY"}, {"PpkLimit", 1.33}}));
  const StatusCase& status = GetParam();
  EXPECT_EQ(
      CapabilityStatusText(status.value, 9.8, 10.4, status.cpk, status.ppk, status.index_name),
      status.status);
}

// With "Cpk", 1.2 is below 1.66: 10.2 inside the limits gives B, 10.5 outside gives R. An index on
// its limit passes, as does a value on its own: 10.4 with 1.66 gives G. All zeros give N, and "Pp"
// gives no status.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapabilityStatusTest,
    testing::Values(StatusCase{10.2, 1.2, 0, "Cpk", "B"}, StatusCase{10.5, 1.2, 0, "Cpk", "R"},
                    StatusCase{10.4, 1.66, 0, "Cpk", "G"}, StatusCase{9.7, 1.7, 0, "Cpk", "Y"},
                    StatusCase{10.2, 0, 1.33, "Ppk", "G"}, StatusCase{10.2, 0, 1.32, "Ppk", "B"},
                    StatusCase{0, 0, 0, "Cpk", "N"}, StatusCase{10.2, 1.2, 0, "Pp", ""}));

}  // namespace
}  // namespace spc
