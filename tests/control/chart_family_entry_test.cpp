// Readings typed into the grid of a shown control, chart by chart: what the chart is drawn from,
// what the grid and the statistics panel show, against figures worked by hand.
#include <gmock/gmock.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

#include "controlchart/ocx_control_chart.h"
#include "support/control_probe.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// A chart record as (number, value, lower value), the lower one rounded to six decimals.
QString Row(const ChartRecord& record) {
  return QString("%1|%2|%3")
      .arg(record.SampleNo)
      .arg(record.upper.value_or(-1))
      .arg(record.lower ? QString::number(*record.lower, 'f', 6) : QString("-"));
}

// Specification 0 to 30, control limits 5 to 20, precision 2.
class ChartFamilyEntryTest : public DatabaseTest {
 protected:
  JobFixture Job(int sample_size) {
    JobFixture job;
    job.Parameter({{"SampleSize", sample_size},
                   {"LSLValue", 0},
                   {"USLValue", 30},
                   {"LCLXBar", 5},
                   {"UCLXBar", 20},
                   {"UCLr", 8},
                   {"Formulae", std::nullopt},
                   {"RepetativeReCalc", "N"},
                   {"RecalcLimitAfterSamples", 25}});
    return job;
  }

  void Show(const char* menu_entry = nullptr) {
    chart.resize(1024, 700);
    chart.SetConnString(ConnectionString());
    chart.SetJobSerialNo(1);
    chart.SetParameterCodes("P");
    chart.SetFilterCount(20);
    chart.SetCallingForm("frmMonitor");
    chart.SetVisibleButton(true);
    chart.SetDatabase("SQLITE");
    if (menu_entry != nullptr) chart.findChild<QAction*>(menu_entry)->trigger();
  }

  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }
  QString Cell(int row, int column) {
    const QTableWidgetItem* item = Grid().item(row, column);
    return item == nullptr ? QString() : item->text();
  }
  QString Label(const char* name) { return chart.findChild<QLabel*>(name)->text(); }
  void TypeAt(int row, int column, const QString& text) {
    Grid().setCurrentCell(row, column);
    TypeIntoGrid(Grid(), text);
  }
  QStringList ChartRows() {
    QStringList rows;
    for (const ChartRecord& record : std::get<ChartRecords>(probe.Records())) {
      rows << Row(record);
    }
    return rows;
  }

  OcxControlChart chart;
  ControlProbe probe{chart};
};

// Every reading typed extends the moving ranges as the load works them out.
TEST_F(ChartFamilyEntryTest, MovingRangesFollowEachTypedReading) {
  Job(1).Readings({10, 10.4, 10.1});
  Show("mnuXMRChart");
  TypeAt(1, 4, "10.3");
  TypeAt(1, 5, "10.9");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  EXPECT_THAT(ChartRows(), ElementsAre("1|10|0.000000", "2|10.4|0.400000", "3|10.1|0.300000",
                                       "4|10.3|0.200000", "5|10.9|0.600000"));
  EXPECT_EQ(Cell(1, 5), "10.9");
  EXPECT_EQ(Label("lblTotalReadingsValue"), "5");
  EXPECT_EQ(Label("lblMaxValue"), "10.9000");
  EXPECT_EQ(Label("lblMinValue"), "10.0000");
}

}  // namespace
}  // namespace spc
