// Stations that die while they save readings, and two stations that save into one parameter at
// once. Each station is a process of its own that prints every reading the database confirmed.
#include <gmock/gmock.h>

#include <QProcess>

#include <random>
#include <thread>

#include "model/job_load.h"
#include "recalculation/counted_data.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"
#include "support/job_fixture.h"
#include "support/postgres_server.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr int kSampleSize = 5;

// What a station printed: the readings it stored, and the messages of those it did not.
struct Printed {
  QStringList stored;
  QStringList refused;
};

// Only whole lines count: a station killed mid-line had not confirmed that reading.
Printed Parse(const QByteArray& output) {
  Printed printed;
  const qsizetype end = output.lastIndexOf('\n');
  for (const QByteArray& line : output.left(end + 1).split('\n')) {
    if (line.startsWith("stored ")) printed.stored << QString::fromUtf8(line.mid(7));
    if (line.startsWith("refused")) printed.refused << QString::fromUtf8(line.mid(8));
  }
  return printed;
}

// A parameter in samples of five with four decimals, whose specification takes every reading.
class WriterProcessesTest : public DatabaseTest {
 protected:
  void SetUp() override {
    JobFixture().Parameter(
        {{"SampleSize", kSampleSize}, {"PrecisionInd", 4}, {"LSLValue", 0}, {"USLValue", 1000}});
  }

  // A station that has loaded the job and, once its input is closed, saves `count` readings from
  // `first` up, `pause` milliseconds apart.
  std::unique_ptr<QProcess> StartStation(int count, double first, int pause = 0) {
    auto station = std::make_unique<QProcess>();
    station->start(READING_WRITER, {connection_string, QString::number(count),
                                    QString::number(first, 'f', 4), QString::number(pause)});
    while (!station->canReadLine() && station->waitForReadyRead(30'000)) {
    }
    EXPECT_EQ(station->readLine(), "ready\n");
    return station;
  }

  static QStringList StoredReadings() {
    QStringList readings;
    for (const QString& reading : RowsOf(Sql("select Reading from JobReading"))) {
      readings << QString::number(reading.toDouble(), 'f', 4);
    }
    return readings;
  }

  static void ExpectAnIntactFile() {
    EXPECT_THAT(RowsOf(Sql("pragma integrity_check")), ElementsAre("ok"));
  }

  // Every sample is numbered 1, 2, ... without a gap, each full one has its row, and each row
  // holds the mean and range of its readings.
  static void ExpectWholeSamples() {
    EXPECT_THAT(RowsOf(Sql("select SampleNo from JobReading group by SampleNo "
                           "having count(*) <> max(ReadingSerialNo) or count(*) > {}",
                           kSampleSize)),
                IsEmpty());
    EXPECT_THAT(RowsOf(Sql("select r.SampleNo from JobReading r left join JobSample s on "
                           "s.SampleNo = r.SampleNo group by r.SampleNo "
                           "having (count(*) = {}) <> (count(s.SampleNo) > 0)",
                           kSampleSize)),
                IsEmpty());
    EXPECT_THAT(RowsOf(Sql("select s.SampleNo from JobSample s join JobReading r on "
                           "r.SampleNo = s.SampleNo group by s.SampleNo, s.XBar, s.SampleRange "
                           "having abs(s.XBar - avg(r.Reading)) > 0.0001 "
                           "or abs(s.SampleRange - (max(r.Reading) - min(r.Reading))) > 0.0001")),
                IsEmpty());
  }

  // The job parameter holds the figures that its rows give, as though no station had died.
  static void ExpectTheFiguresOfTheRows() {
    const std::vector<JobRecord> jobs = LoadJobData(1, "P", false).Jobs;
    ParameterInWork work = ReloadForRecalculation(jobs.front(), jobs.front().Parameters.front());
    WorkOutFigures(work, ReadCountedFigures(work.Key), ChartCode::kXBarR);
    const QStringList stored =
        RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, Cp, Cpk, Pp, Ppk from JobParameter"))
            .value(0)
            .split('|');
    const double worked_out[] = {work.UCLXBar.value_or(0),
                                 work.LCLXBar.value_or(0),
                                 work.UCLr.value_or(0),
                                 work.Cp,
                                 work.Cpk,
                                 work.Pp,
                                 work.Ppk};
    for (int i = 0; i < std::ssize(worked_out); ++i) {
      EXPECT_NEAR(stored.value(i).toDouble(), worked_out[i], 1e-9) << i;
    }
  }

  QString connection_string = ConnectionString();
};

// Two stations on the embedded database, which lets one writer in at a time, and on a server,
// where they write at the same time and only the locks of the rows they touch order them.
enum class BackEnd { kEmbedded, kServer };

class TwoStationsTest : public WriterProcessesTest, public testing::WithParamInterface<BackEnd> {
 protected:
  static void TearDownTestSuite() { server.reset(); }

  void SetUp() override {
    if (GetParam() == BackEnd::kServer) {
      SKIP_WITHOUT_POSTGRES();
      connection_string = UseFreshDatabase(server);
    }
    WriterProcessesTest::SetUp();
    // The server gets the default forms, whose query of the first samples it does not know.
    if (GetParam() == BackEnd::kServer) JobFixture().Parameter({{"RecalcLimitAfterSamples", 0}});
  }

  static inline std::unique_ptr<PostgresServer> server;
};

INSTANTIATE_TEST_SUITE_P(EmbeddedAndServer, TwoStationsTest,
                         testing::Values(BackEnd::kEmbedded, BackEnd::kServer),
                         [](const auto& info) {
                           return info.param == BackEnd::kServer ? "Server" : "Embedded";
                         });

TEST_F(WriterProcessesTest, AStationKilledMidSaveKeepsEveryConfirmedReading) {
  std::mt19937 random(16);
  QStringList confirmed;
  for (int round = 0; round < 100; ++round) {
    const std::unique_ptr<QProcess> station = StartStation(1000, 100 + round);
    station->closeWriteChannel();
    // Dies after a few confirmed readings, at a random moment of the next save.
    const int readings = 1 + static_cast<int>(random() % 4);
    QByteArray output;
    while (output.count('\n') < readings && station->waitForReadyRead(30'000)) {
      output += station->readAllStandardOutput();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    station->kill();
    station->waitForFinished();
    output += station->readAllStandardOutput();
    const Printed printed = Parse(output);
    ASSERT_GE(printed.stored.size(), readings) << output.toStdString();
    EXPECT_THAT(printed.refused, IsEmpty());
    confirmed << printed.stored;
    ExpectTheFiguresOfTheRows();
  }
  const QStringList stored = StoredReadings();
  for (const QString& reading : confirmed) {
    EXPECT_TRUE(stored.contains(reading)) << reading.toStdString();
  }
  ExpectAnIntactFile();
  ExpectWholeSamples();
}

TEST_P(TwoStationsTest, StoreEveryReadingOnce) {
  constexpr int kEach = 500;
  const std::unique_ptr<QProcess> first = StartStation(kEach, 200, 2);
  const std::unique_ptr<QProcess> second = StartStation(kEach, 300, 2);
  first->closeWriteChannel();
  second->closeWriteChannel();
  QStringList all_stored;
  for (QProcess* station : {first.get(), second.get()}) {
    ASSERT_TRUE(station->waitForFinished(300'000));
    EXPECT_EQ(station->exitCode(), 0) << station->readAllStandardError().toStdString();
    const Printed printed = Parse(station->readAllStandardOutput());
    EXPECT_THAT(printed.refused, IsEmpty());
    EXPECT_EQ(printed.stored.size(), kEach);
    all_stored << printed.stored;
  }
  EXPECT_THAT(StoredReadings(), UnorderedElementsAreArray(all_stored));
  if (GetParam() == BackEnd::kEmbedded) ExpectAnIntactFile();
  ExpectWholeSamples();
}

}  // namespace
}  // namespace spc
