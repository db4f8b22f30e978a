// Sample dates in the forms that other writers store, on a job whose control limits are revised
// month by month: the point's readout shows the date, and a sample deleted from its point's menu
// goes or stays by its month.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>

#include "controlchart/ocx_control_chart.h"
#include "support/job_fixture.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kClosedRevision =
    "This sample belongs to a closed control-limit revision and cannot be deleted.";

struct StoredDate {
  const char* text;
  const char* shown;  // In the readout, after "Date : ".
  bool deleted;       // Whether it lies in the latest revision's month, March 2026, or has none.
};

void PrintTo(const StoredDate& date, std::ostream* out) { *out << '"' << date.text << '"'; }

const StoredDate kStoredDates[] = {
    {"2026-03-02", "02-Mar-2026", true},  {"3/2/2026", "02-Mar-2026", true},
    {"2026/03/04", "04-Mar-2026", true},  {"2/27/2026", "27-Feb-2026", false},
    {"2026/02/27", "27-Feb-2026", false}, {"", "", true},
};

class StoredDateTest : public DatabaseTest, public testing::WithParamInterface<StoredDate> {
 protected:
  StoredDateTest() {
    JobFixture()
        .Parameter(
            {{"LCLXBar", 9}, {"UCLXBar", 11}, {"LCLr", 0}, {"UCLr", 2}, {"MonthCtrlLimits", 1}})
        .Sample({9.9, 10.0, 10.1})
        .Sample({10.0, 10.2, 10.4})
        .Sample({9.8, 10.0, 10.3});
    Execute(InsertInto(Sql("ControlLimitsRevision"), {{"JobSerialNo", 1},
                                                      {"PartParaCode", "P"},
                                                      {"FromSample", 1},
                                                      {"Month", 3},
                                                      {"Year", 2026}}));
    Execute(
        Sql("update JobSample set SampleDate = {} where SampleNo = 2", QString(GetParam().text)));
  }

  OcxControlChart chart;
};

TEST_P(StoredDateTest, TheReadoutShowsTheDateAndADeletionGoesByItsMonth) {
  ShowToAnAdministrator(chart, ConnectionString());
  const QPoint at = FindPoint(chart, "   Sample No :  2");
  EXPECT_THAT(chart.findChild<QLabel*>("lblReadingToolTip")->text().toStdString(),
              HasSubstr("Date : " + std::string(GetParam().shown) + "\n"));
  dialogs.answers = {Answer::kYes, Answer::kYes};
  ChoosePointMenuEntry(chart, at, "mnuDeleteReading");
  const QStringList samples = RowsOf(Sql("select SampleNo from JobSample order by SampleNo"));
  if (GetParam().deleted) {
    EXPECT_THAT(samples, ElementsAre("1", "3"));
    EXPECT_THAT(dialogs.Errors(), IsEmpty());
  } else {
    EXPECT_THAT(samples, ElementsAre("1", "2", "3"));
    EXPECT_THAT(dialogs.Texts(), ElementsAre(kClosedRevision));
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, StoredDateTest, testing::ValuesIn(kStoredDates));

}  // namespace
}  // namespace spc
