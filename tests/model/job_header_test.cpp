/*
 * Stores job 5 in the history tables and checks that the flag decides where its header is read:
 * the live lookup finds no work order.
 */
#include "model/job_header.h"

#include <gtest/gtest.h>

#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using JobHeaderTest = DatabaseTest;

TEST_F(JobHeaderTest, AHistoryJobsHeaderComesFromTheHistoryTables) {
  JobFixture archived({5, "P", true});
  JobHeader header;
  LoadJobHeader(5, true, header);
  EXPECT_EQ(header.WorkOrderNo, "WO5");
  EXPECT_EQ(header.JobStartDate, QDate(2026, 3, 2));
  JobHeader live;
  LoadJobHeader(5, false, live);
  EXPECT_EQ(live.WorkOrderNo, "");
}

}  // namespace
}  // namespace spc
