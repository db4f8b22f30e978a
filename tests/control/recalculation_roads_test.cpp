// Every road that changes which readings of a parameter count stores the figures that a hand
// calculation gives from the readings that count after it, whatever chart is on show, under full
// inspection and sampling, beside a homogenised sample and beside an open one.
#include <gmock/gmock.h>

#include <QTableWidget>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shared/query.h"
#include "model/job_load.h"
#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"
#include "control/counted_readings.h"
#include "control/road_steps.h"
#include "support/engine_roads.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using hand::CountedReadings;
using hand::FiguresOf;
using hand::Mean;
using hand::Range;
using hand::Readings;
using hand::StandardDeviation;
using hand::StoredFigures;

// Samples of three whose means, ranges and deviations are whole numbers, so that no road's order
// of rounding shows. The homogenised one would move every figure, its range and deviation too.
const std::vector<Readings> kCounting = {{10, 11, 12}, {11, 12, 13}, {9, 10, 11}};
const Readings kHomogenised = {18, 21, 24};
const Readings kLast = {13, 14, 15};  // The sample that each road adds, takes away or keeps.
const Readings kOpen = {16};

enum class Road {
  kTypedReading,     // The reading typed into the grid completes the last sample.
  kReadingOfSample,  // The last reading of the last sample, deleted on a chart of readings.
  kSampleDeletion,   // The last sample, deleted on a chart of samples.
  kHomogenisation,   // The engine's click on the last sample.
  kEngineUpdate,     // The chart form's job update through the engine.
};

struct Family {
  const char* name;
  const char* menu_entry;
  const char* code;
  bool plots_readings;
};

constexpr Family kFamilies[] = {{"XBarR", "mnuXBarR", "XBARR", false},
                                {"XBarS", "mnuXBarS", "XBARS", false},
                                {"X", "mnuXChart", "XCHT", true},
                                {"XMR", "mnuXMRChart", "XMR", true},
                                {"Median", "mnuMedianchart", "MEDN", false}};

struct Cell {
  Road road;
  Family family;
  bool full_inspection;
  bool homogenised;  // Sample 2 is homogenised before the road.
  bool open;         // An open sample holds one reading during the road.
};

std::string NameOf(const Cell& cell) {
  static const char* const kRoads[] = {"Typed", "ReadingDeleted", "SampleDeleted", "Homogenised",
                                       "EngineUpdate"};
  return std::string(kRoads[static_cast<int>(cell.road)]) + "_" + cell.family.name +
         (cell.full_inspection ? "_Full" : "_Sampled") +
         (cell.homogenised ? "_WithHomogenised" : "") + (cell.open ? "_WithOpen" : "");
}

bool IsXBarR(const Family& family) { return std::string_view(family.code) == "XBARR"; }

// The combinations the control offers. Dropped:
// - a typed reading beside an open sample: the reading that completes a sample is the open one;
// - any deletion on the X-bar/S and median charts, whose point menu offers none;
// - a sample deletion on the charts of readings, whose points are readings, and a reading deletion
//   on the X-bar/R chart, whose points are samples;
// - a sample deletion on the X-bar/R chart while the open sample holds a reading, which the control
//   refuses ("Cannot Delete Record!");
// - the homogenisation on any chart but X-bar/R: the point menu offers none, and the engine
//   homogenises on its own X-bar/R chart.
bool Offered(const Cell& cell) {
  switch (cell.road) {
    case Road::kTypedReading: return !cell.open;
    case Road::kReadingOfSample: return cell.family.plots_readings;
    case Road::kSampleDeletion: return IsXBarR(cell.family) && !cell.open;
    case Road::kHomogenisation: return IsXBarR(cell.family);
    case Road::kEngineUpdate: return true;
  }
  return false;
}

std::vector<Cell> Table(std::initializer_list<Road> roads) {
  std::vector<Cell> cells;
  for (const Road road : roads) {
    for (const Family& family : kFamilies) {
      for (const bool full : {false, true}) {
        for (const bool homogenised : {false, true}) {
          for (const bool open : {false, true}) {
            const Cell cell{road, family, full, homogenised, open};
            if (Offered(cell)) cells.push_back(cell);
          }
        }
      }
    }
  }
  return cells;
}

bool AddsTheLastSample(Road road) {
  return road == Road::kTypedReading || road == Road::kEngineUpdate;
}

void PrintTo(const Cell& cell, std::ostream* out) { *out << NameOf(cell); }

std::string CellName(const testing::TestParamInfo<Cell>& info) { return NameOf(info.param); }

class RecalculationRoadsTest : public DatabaseTest, public testing::WithParamInterface<Cell> {
 protected:
  // The samples of the cell before its road; the last one is stored up to its last reading where
  // that is to be typed.
  JobFixture Prepare(const Cell& cell, bool type_last) {
    JobFixture job;
    const int counted_after =
        static_cast<int>(kCounting.size()) + (AddsTheLastSample(cell.road) ? 1 : 0);
    // The limits are worked out over one block that holds every sample counted after the road:
    // the first block and the last complete one are the same, and so is the centre of the indices.
    job.Parameter({{"CentPercentInspInd", cell.full_inspection ? "Y" : "N"},
                   {"RepetativeReCalc", "Y"},
                   {"RecalcLimitAfterSamples", counted_after}});
    // The plan offers every chart type but pre-control, which would take the place of the others.
    Execute(Sql("update WoQapParameter set Chart = '22212222'"));
    job.Sample(kCounting[0]);
    if (cell.homogenised) job.Sample(kHomogenised).Homogenise(2);
    for (std::size_t k = 1; k < kCounting.size(); ++k) job.Sample(kCounting[k]);
    if (type_last) {
      job.OpenSample({kLast[0], kLast[1]});
    } else {
      job.Sample(kLast);
      if (cell.open) job.OpenSample(kOpen);
    }
    return job;
  }

  int LastSampleNo(const Cell& cell) const {
    return static_cast<int>(kCounting.size()) + (cell.homogenised ? 2 : 1);
  }

  void Show(const Cell& cell) { road.Show(ConnectionString(), cell.family.menu_entry); }

  // Where a left click shows the readout of the sample, or of its last reading.
  QPoint FindLastOf(const Cell& cell) {
    if (!cell.family.plots_readings) return road.FindSample(LastSampleNo(cell));
    // Each chart of readings spaces its readout in its own way.
    const QString reading = QString("Reading:%1\n").arg(kLast.back());
    return road.FindPoint([&](const QString& text) {
      const QString compact = QString(text).remove(u' ');
      return compact.startsWith(reading) || compact.contains("\n" + reading);
    });
  }

  // Types the last reading of the last sample after its first two: under them where the grid
  // shows samples in columns, beside them where it shows one reading a column.
  void TypeTheLastReading() {
    auto& grid = *road.Chart().findChild<QTableWidget*>("grdReading");
    const auto text = [&](int row, int column) {
      const QTableWidgetItem* item = grid.item(row, column);
      return item == nullptr ? QString() : item->text();
    };
    const QString first = QString::number(kLast[0]);
    const QString second = QString::number(kLast[1]);
    for (int row = 1; row + 1 < grid.rowCount(); ++row) {
      for (int column = 0; column < grid.columnCount(); ++column) {
        if (text(row, column) != first) continue;
        const bool below = text(row + 1, column) == second;
        if (!below && text(row, column + 1) != second) continue;
        grid.setCurrentCell(below ? row + 2 : row, below ? column : column + 2);
        TypeIntoGrid(grid, QString::number(kLast[2]));
        return;
      }
    }
    ADD_FAILURE() << "the grid shows no open sample";
  }

  void Travel(const Cell& cell, const JobFixture& job) {
    switch (cell.road) {
      case Road::kTypedReading:
        Show(cell);
        TypeTheLastReading();
        break;
      case Road::kReadingOfSample:
      case Road::kSampleDeletion:
        Show(cell);
        road.Choose(FindLastOf(cell), "mnuDeleteReading");
        break;
      case Road::kHomogenisation:
        ClickToHomogenise(job.header(), LastSampleNo(cell), dialogs);
        break;
      case Road::kEngineUpdate: UpdateJobThroughEngine(job.header(), cell.family.code); break;
    }
  }

  static CountedReadings CountedAfter(const Cell& cell) {
    CountedReadings counted{.samples = kCounting,
                            .full_inspection = cell.full_inspection,
                            .lsl = 6,  // The fixture's specification.
                            .usl = 16,
                            .decimals = 3};
    if (AddsTheLastSample(cell.road)) counted.samples.push_back(kLast);
    // The open sample counts in no figure, on any road.
    return counted;
  }

  static StoredFigures Stored() {
    const QStringList row = RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs, Cp, Cpk, "
                                       "Pp, Ppk from JobParameter"))
                                .value(0)
                                .split('|');
    const auto at = [&](int column) { return row.value(column).toDouble(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
  }

  RoadSteps road;
};

// The roads round their sums and sigmas at different steps; a figure may come out one unit of its
// last decimal apart.
constexpr double kSlack = 0.0011;

TEST_P(RecalculationRoadsTest, StoresTheFiguresOfTheReadingsThatCount) {
  const Cell cell = GetParam();
  const JobFixture job = Prepare(cell, cell.road == Road::kTypedReading);
  Travel(cell, job);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());

  const StoredFigures expected = FiguresOf(CountedAfter(cell));
  const StoredFigures stored = Stored();
  // The engine's job update and its homogenisation write the indices alone: the limits that the
  // homogenisation works out are those of its chart.
  if (cell.road != Road::kEngineUpdate && cell.road != Road::kHomogenisation) {
    EXPECT_NEAR(stored.ucl_xbar, expected.ucl_xbar, kSlack) << "UCLXBar";
    EXPECT_NEAR(stored.lcl_xbar, expected.lcl_xbar, kSlack) << "LCLXBar";
    EXPECT_NEAR(stored.ucl_r, expected.ucl_r, kSlack) << "UCLr";
    EXPECT_NEAR(stored.lcl_r, expected.lcl_r, kSlack) << "LCLr";
    // Under full inspection there is no chart of the deviations of samples.
    if (!cell.full_inspection) {
      EXPECT_NEAR(stored.ucl_s, expected.ucl_s, kSlack) << "UCLs";
      EXPECT_NEAR(stored.lcl_s, expected.lcl_s, kSlack) << "LCLs";
    }
  }
  EXPECT_NEAR(stored.cp, expected.cp, kSlack) << "Cp";
  EXPECT_NEAR(stored.cpk, expected.cpk, kSlack) << "Cpk";
  EXPECT_NEAR(stored.pp, expected.pp, kSlack) << "Pp";
  EXPECT_NEAR(stored.ppk, expected.ppk, kSlack) << "Ppk";
}

// The figures of each sample row, and which samples are homogenised.
TEST_P(RecalculationRoadsTest, EverySampleRowKeepsItsOwnFigures) {
  const Cell cell = GetParam();
  const JobFixture job = Prepare(cell, cell.road == Road::kTypedReading);
  Travel(cell, job);
  std::vector<Readings> samples = {kCounting[0]};
  if (cell.homogenised) samples.push_back(kHomogenised);
  samples.insert(samples.end(), kCounting.begin() + 1, kCounting.end());
  const bool kept = cell.road != Road::kReadingOfSample && cell.road != Road::kSampleDeletion;
  if (kept) samples.push_back(kLast);
  QStringList expected;
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const int sample_no = static_cast<int>(k) + 1;
    const bool homogenised =
        (cell.homogenised && sample_no == 2) ||
        (cell.road == Road::kHomogenisation && sample_no == LastSampleNo(cell));
    expected << QString("%1|%2|%3|%4|%5")
                    .arg(sample_no)
                    .arg(Mean(samples[k]))
                    .arg(Range(samples[k]))
                    .arg(StandardDeviation(samples[k]))
                    .arg(homogenised ? "Y" : "N");
  }
  EXPECT_EQ(RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation, HomogenizationInd "
                       "from JobSample order by SampleNo")),
            expected);
}

// What a road stores beside the times of the readings; the parameter's colour is that of its last
// sample after a deletion too.
QStringList StoredRows() {
  return RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr, UCLs, LCLs, Cp, Cpk, Pp, Ppk, LastCp, "
                    "LastCpk, LastPp, LastPpk, ColorStatus from JobParameter")) +
         RowsOf(Sql("select SampleNo, XBar, SampleRange, StdDeviation, HomogenizationInd, Cp, Cpk, "
                    "Pp, Ppk, ColorStatus from JobSample order by SampleNo")) +
         RowsOf(Sql("select SampleNo, ReadingSerialNo, Reading, HomogenizationInd from JobReading "
                    "order by SampleNo, ReadingSerialNo"));
}

using TypedAndDeletedTest = RecalculationRoadsTest;

// A sample typed into the grid and deleted leaves what the deletion of the same sample leaves when
// it was never typed on this control: nothing of the typing stays behind in the control.
TEST_P(TypedAndDeletedTest, LeavesWhatTheDeletionOfAStoredSampleLeaves) {
  const Cell cell = GetParam();
  KeepDatabase();
  Prepare(cell, true);
  Show(cell);
  TypeTheLastReading();
  if (cell.open) road.Type("16");
  road.Choose(FindLastOf(cell), "mnuDeleteReading");
  const QStringList typed = StoredRows();
  road.Close();
  RestoreDatabase();

  const JobFixture job = Prepare(cell, false);
  Travel(cell, job);
  EXPECT_EQ(typed, StoredRows());
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
}

using WithoutD2Test = RecalculationRoadsTest;
using WithoutInspectionTest = RecalculationRoadsTest;

constexpr std::initializer_list<Road> kEveryRoad = {Road::kTypedReading, Road::kReadingOfSample,
                                                    Road::kSampleDeletion, Road::kHomogenisation,
                                                    Road::kEngineUpdate};

std::vector<Cell> SampledCells() {
  std::vector<Cell> cells = Table(kEveryRoad);
  std::erase_if(cells, [](const Cell& cell) { return cell.full_inspection; });
  return cells;
}

// Cp and Cpk over R-bar / d2, but the statistical constants of samples of three have no d2, or a d2
// of 0, as another system may leave them: there is no sigma to take from the ranges, so Cp and Cpk
// are 0, and every road stores its reading or sample and the rest of its figures without a box.
TEST_P(WithoutD2Test, CpAndCpkAreZeroAndTheRestIsStored) {
  const Cell cell = GetParam();
  KeepDatabase();
  for (const char* d2 : {"null", "0"}) {
    road.Close();
    RestoreDatabase();
    dialogs.shown.clear();
    const JobFixture job = Prepare(cell, cell.road == Road::kTypedReading);
    Execute(Sql("update JobParameter set CpkCalcFlag = 'RBARBYD2'"));
    Execute(d2 == std::string_view("null")
                ? Sql("update StatsConstants set D2 = null where SampleSize = 3")
                : Sql("update StatsConstants set D2 = 0 where SampleSize = 3"));
    Travel(cell, job);
    EXPECT_THAT(dialogs.Errors(), testing::IsEmpty()) << d2;
    const StoredFigures expected = FiguresOf(CountedAfter(cell));
    const StoredFigures stored = Stored();
    EXPECT_EQ(stored.cp, 0) << d2;
    EXPECT_EQ(stored.cpk, 0) << d2;
    EXPECT_NEAR(stored.pp, expected.pp, kSlack) << d2;
    EXPECT_NEAR(stored.ppk, expected.ppk, kSlack) << d2;
    const int samples = static_cast<int>(CountedAfter(cell).samples.size());
    EXPECT_THAT(RowsOf(Sql("select count(*) from JobSample where {}", NotHomogenised())),
                testing::ElementsAre(QString::number(samples)))
        << d2;
  }
}

// Another system left the parameter's inspection NULL: it is sampled, on every road, as with "N".
TEST_P(WithoutInspectionTest, TheParameterIsSampled) {
  const Cell cell = GetParam();
  const JobFixture job = Prepare(cell, cell.road == Road::kTypedReading);
  Execute(Sql("update JobParameter set CentPercentInspInd = null"));
  Travel(cell, job);
  EXPECT_THAT(dialogs.Errors(), testing::IsEmpty());
  const StoredFigures expected = FiguresOf(CountedAfter(cell));
  const StoredFigures stored = Stored();
  EXPECT_NEAR(stored.cp, expected.cp, kSlack) << "Cp";
  EXPECT_NEAR(stored.cpk, expected.cpk, kSlack) << "Cpk";
  EXPECT_NEAR(stored.pp, expected.pp, kSlack) << "Pp";
  EXPECT_NEAR(stored.ppk, expected.ppk, kSlack) << "Ppk";
  if (cell.road != Road::kEngineUpdate && cell.road != Road::kHomogenisation) {
    EXPECT_NEAR(stored.ucl_xbar, expected.ucl_xbar, kSlack) << "UCLXBar";
    EXPECT_NEAR(stored.ucl_s, expected.ucl_s, kSlack) << "UCLs";
  }
}

using SaveInMemoryTest = RecalculationRoadsTest;

// The save takes the readings that count from its load where no other station changed them: it
// stores what the one calculation gives over the rows that the database holds after it.
TEST_P(SaveInMemoryTest, StoresWhatTheCalculationOverTheStoredRowsGives) {
  const Cell cell = GetParam();
  const JobFixture job = Prepare(cell, true);
  Travel(cell, job);
  const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
  ParameterInWork work = ReloadForRecalculation(jobs.front(), jobs.front().Parameters.front());
  WorkOutFigures(work, ReadCountedFigures(work.Key), ChartCode::kXBarR);
  const StoredFigures stored = Stored();
  const double limits[] = {work.UCLXBar.value_or(0), work.LCLXBar.value_or(0),
                           work.UCLr.value_or(0), work.LCLr.value_or(0)};
  const double stored_limits[] = {stored.ucl_xbar, stored.lcl_xbar, stored.ucl_r, stored.lcl_r};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(stored_limits[i], limits[i]) << i;
  EXPECT_DOUBLE_EQ(stored.cp, work.Cp);
  EXPECT_DOUBLE_EQ(stored.cpk, work.Cpk);
  EXPECT_DOUBLE_EQ(stored.pp, work.Pp);
  EXPECT_DOUBLE_EQ(stored.ppk, work.Ppk);
}

INSTANTIATE_TEST_SUITE_P(Roads, SaveInMemoryTest, testing::ValuesIn(Table({Road::kTypedReading})),
                         CellName);
INSTANTIATE_TEST_SUITE_P(Roads, WithoutD2Test, testing::ValuesIn(Table(kEveryRoad)), CellName);
INSTANTIATE_TEST_SUITE_P(Roads, WithoutInspectionTest, testing::ValuesIn(SampledCells()), CellName);

INSTANTIATE_TEST_SUITE_P(Deletions, TypedAndDeletedTest,
                         testing::ValuesIn(Table({Road::kReadingOfSample, Road::kSampleDeletion})),
                         CellName);

INSTANTIATE_TEST_SUITE_P(Roads, RecalculationRoadsTest, testing::ValuesIn(Table(kEveryRoad)),
                         CellName);

}  // namespace
}  // namespace spc
