// A reading typed or pasted on a shown control whose parameter lacks a specification limit, as
// another system may leave one NULL: the missing limit judges nothing on its side, the limit that
// is there judges as before, and the control limits keep their sides.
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

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBeyondSpecification = "Beyond Specification Limits! Accept?";
constexpr const char* kBeyondControl = "Beyond Control Limits! Accept?";
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

struct JudgedReading {
  const char* missing;  // The limits left NULL.
  const char* reading;
  const char* question;  // None when empty.
  QColor colour;
  int corrective_actions;
};

enum class Road { kKeys, kPaste };

// The fixture's specification of 6 to 16 and mean limits of 8 to 14, on a manned station, which
// asks about a reading beyond its limits; the reading is the first of the parameter, sampled or
// inspected in full, typed or pasted.
class MissingLimitReadingTest
    : public DatabaseTest,
      public testing::WithParamInterface<std::tuple<const char*, Road, JudgedReading>> {
 protected:
  QTableWidget& Grid() { return *chart.findChild<QTableWidget*>("grdReading"); }

  void Enter(Road road, const QString& text) {
    if (road == Road::kKeys) {
      TypeIntoGrid(Grid(), text);
      return;
    }
    PasteIntoGrid(Grid(), text);
  }

  JobFixture job;
  OcxControlChart chart;
};

TEST_P(MissingLimitReadingTest, IsJudgedOnlyByTheLimitsThatAreThere) {
  const auto& [inspection, road, c] = GetParam();
  job.Parameter({{"LCLXBar", 8}, {"UCLXBar", 14}, {"CentPercentInspInd", inspection}});
  Execute(Sql("insert into LocalMachine values ('STATION1', NULL, 'Y')"));
  if (QString(c.missing).contains("LSL")) Execute(Sql("update JobParameter set LSLValue = null"));
  if (QString(c.missing).contains("USL")) Execute(Sql("update JobParameter set USLValue = null"));
  chart.resize(1024, 700);
  SetUpStation(chart, ConnectionString(), {.form = "frmMonitor"});
  chart.SetDatabase("SQLITE");
  const int row = Grid().currentRow();
  const int column = Grid().currentColumn();
  Enter(road, c.reading);
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
  if (*c.question == '\0') {
    EXPECT_THAT(dialogs.Texts(), IsEmpty());
  } else {
    EXPECT_THAT(dialogs.Texts(), ElementsAre(c.question));
  }
  EXPECT_THAT(RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading from JobReading")),
              ElementsAre(QString("1|1|") + c.reading));
  const QTableWidgetItem* cell = Grid().item(row, column);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->text(), c.reading);
  EXPECT_EQ(cell->background().color(), c.colour);
  EXPECT_THAT(RowsOf(Sql("select count(*) from CorrectiveAction where Trend = 0")),
              ElementsAre(QString::number(c.corrective_actions)));
}

std::string Describe(const testing::TestParamInfo<MissingLimitReadingTest::ParamType>& info) {
  const auto& [inspection, road, c] = info.param;
  QString name = QString("Without") + QString(c.missing).remove("Value").remove(u' ') +
                 QString(c.reading).replace(u'-', "Minus").replace(u'.', u'_') +
                 (road == Road::kPaste ? "Pasted" : "Typed") +
                 (inspection == std::string("Y") ? "InFull" : "Sampled");
  return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Readings, MissingLimitReadingTest,
    testing::Combine(
        testing::Values("N", "Y"), testing::Values(Road::kKeys, Road::kPaste),
        testing::Values(
            // Without the upper limit: 12 is within the mean limits, 15 above the upper one but
            // below no specification limit, 5 below the lower specification limit.
            JudgedReading{"USLValue", "12", "", kGreen, 0},
            JudgedReading{"USLValue", "15", kBeyondControl, kYellow, 0},
            JudgedReading{"USLValue", "5", kBeyondSpecification, kRed, 1},
            // Without the lower limit: -1 lies below the lower mean limit alone, 17 above the
            // upper specification limit.
            JudgedReading{"LSLValue", "-1", kBeyondControl, kYellow, 0},
            JudgedReading{"LSLValue", "17", kBeyondSpecification, kRed, 1},
            // Without either, nothing is beyond the specification.
            JudgedReading{"LSLValue USLValue", "-1", kBeyondControl, kYellow, 0},
            JudgedReading{"LSLValue USLValue", "10", "", kGreen, 0})),
    Describe);

}  // namespace
}  // namespace spc
