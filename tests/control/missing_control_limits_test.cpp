// A new job's control limits are NULL until their first recalculation: the readings typed on a
// manned station are judged by the specification alone, and the charts draw no limit at 0.
#include <gmock/gmock.h>

#include <QTableWidget>

#include <tuple>

#include "controlchart/ocx_control_chart.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

// Another system may store a blank text where it means no value.
enum class Empty { kNull, kBlank };

SqlValue EmptyValue(Empty empty) { return empty == Empty::kNull ? SqlValue(std::nullopt) : " "; }

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

const QColor kGreen(0, 255, 0);

// The fixture's specification of 6 to 16, with limits recalculated after 25 samples and none stored
// yet, as a new job has them, sampled or inspected in full.
class MissingControlLimitTest : public DatabaseTest,
                                public testing::WithParamInterface<std::tuple<const char*, Empty>> {
 protected:
  MissingControlLimitTest() {
    const auto [inspection, empty] = GetParam();
    const SqlValue none = EmptyValue(empty);
    job.Parameter({{"CentPercentInspInd", inspection},
                   {"CLCalculateSpecifyInd", "C"},
                   {"RecalcLimitAfterSamples", 25},
                   {"LCLXBar", none},
                   {"UCLXBar", none},
                   {"LCLr", none},
                   {"UCLr", none},
                   {"LCLs", none},
                   {"UCLs", none}});
    Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
  }

  void Show() {
    chart.resize(1024, 700);
    SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
    chart.SetDatabase("SQLITE");
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }

  // Each reading in the cell that the grid offers next, with the colour that the cell takes.
  std::vector<QColor> Type(const std::vector<const char*>& readings) {
    std::vector<QColor> colours;
    for (const char* reading : readings) {
      const int row = Grid().currentRow();
      const int column = Grid().currentColumn();
      TypeIntoGrid(Grid(), reading);
      const QTableWidgetItem* cell = Grid().item(row, column);
      colours.push_back(cell == nullptr ? QColor() : cell->background().color());
    }
    return colours;
  }

  JobFixture job;
  OcxControlChart chart;
};

TEST_P(MissingControlLimitTest, ReadingsWithinTheSpecificationAskNothingAndMarkNoFault) {
  Show();
  EXPECT_THAT(Type({"10", "10.1", "9.9"}), Each(kGreen));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select SampleNo, XBar, SetFault from JobSample")), ElementsAre("1|10|N"));
  EXPECT_THAT(RowsOf(Sql("select count(*) from CorrectiveAction")), ElementsAre("0"));
  // Out of control would be "Y" or "R".
  EXPECT_THAT(RowsOf(Sql("select coalesce(ColorStatus, '') in ('Y', 'R') from JobParameter")),
              ElementsAre("0"));
}

// A blank or NULL upper specification limit bounds nothing: 20 lies above no limit.
TEST_P(MissingControlLimitTest, AMissingSpecificationLimitAsksNothingAndRaisesNoAction) {
  job.Parameter({{"USLValue", EmptyValue(std::get<Empty>(GetParam()))}});
  Show();
  EXPECT_THAT(Type({"20"}), ElementsAre(kGreen));
  EXPECT_THAT(dialogs.Texts(), IsEmpty());
  EXPECT_THAT(RowsOf(Sql("select count(*) from CorrectiveAction")), ElementsAre("0"));
}

// The name of a case, such as "SampledBlank".
std::string CaseName(const testing::TestParamInfo<MissingControlLimitTest::ParamType>& info) {
  const auto& [inspection, empty] = info.param;
  return std::string(inspection == std::string("Y") ? "InFull" : "Sampled") +
         (empty == Empty::kNull ? "Null" : "Blank");
}

INSTANTIATE_TEST_SUITE_P(Inspection, MissingControlLimitTest,
                         testing::Combine(testing::Values("N", "Y"),
                                          testing::Values(Empty::kNull, Empty::kBlank)),
                         CaseName);

}  // namespace
}  // namespace spc
