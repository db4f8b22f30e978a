/*
 * Checks the tables returned by ReadNormalityTables against published figures. The Company row
 * must be in place before the read, because its confidence level selects the critical values.
 */
#include "shared/normality_tables.h"

#include "support/sandbox.h"

namespace spc {
namespace {

class NormalityTablesTest : public DatabaseTest {};

TEST_F(NormalityTablesTest, TheShippedTablesAreAddressedByTenthsAndHundredths) {
  Execute(Sql("insert into Company (ConfidenceLevel, NonNormalityType) values (0.05, ' B ')"));
  const NormalityTables tables = ReadNormalityTables();
  // Published values of Phi.
  struct Case {
    double z;
    double phi;
  };
  // Further decimals are cut off, not rounded: 1.259 gives the value for 1.25. The pair 0.05 and
  // -0.05 shows that the sign survives although both have zero tenths.
  const Case cases[] = {{1.25, 0.89435},  {1.2, 0.88493}, {-0.35, 0.36317}, {0.05, 0.51994},
                        {-0.05, 0.48006}, {2, 0.97725},   {1.259, 0.89435}, {-4.99, 0.0000003}};
  for (const Case& c : cases) {
    EXPECT_NEAR(tables.normal.Lookup(c.z).value_or(-1), c.phi, 5e-6) << c.z;
  }
  // 5.2 lies beyond the table, which gives no value instead of the nearest one.
  EXPECT_FALSE(tables.normal.Lookup(5.2));
  EXPECT_EQ(tables.confidence_level, 0.05);
  EXPECT_EQ(tables.critical_by_freedom.at(3), 7.815);
  EXPECT_EQ(tables.critical_by_freedom.size(), 40u);
  EXPECT_EQ(tables.non_normality_type, "B");
  EXPECT_EQ(tables.d2, 1.128);
}

TEST_F(NormalityTablesTest, WithoutACompanyRowThereAreNoCriticalValues) {
  const NormalityTables tables = ReadNormalityTables();
  EXPECT_FALSE(tables.confidence_level);
  EXPECT_TRUE(tables.critical_by_freedom.empty());
  EXPECT_TRUE(tables.non_normality_type.isEmpty());
}

}  // namespace
}  // namespace spc
