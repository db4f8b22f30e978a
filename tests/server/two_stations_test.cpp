// Two stations that type readings into one job on a server, by turns and at the same time, store
// the figures that one station stores when it types the same readings in the order the server
// took them: every sample's, and the job parameter's after every pair of readings.
#include <gmock/gmock.h>

#include <QProcess>

#include <memory>
#include <random>

#include "support/job_fixture.h"
#include "support/postgres_server.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAreArray;

// A shown control of its own process on the database, which types each reading it is given.
class Station {
 public:
  explicit Station(const QString& connection_string) {
    process_.start(TYPING_STATION);
    Send(connection_string);
    EXPECT_EQ(Line(), "ready");
  }
  ~Station() {
    process_.closeWriteChannel();
    process_.waitForFinished(30'000);
  }

  void Type(const QString& reading) { Send(reading); }
  // The boxes that the reading raised, once the control has settled after it.
  QString Typed() {
    const QString line = Line();
    EXPECT_TRUE(line.startsWith("typed")) << line.toStdString();
    return line.mid(6);
  }

 private:
  // At once, so that two stations can take readings at the same time.
  void Send(const QString& line) {
    process_.write((line + u'\n').toUtf8());
    process_.waitForBytesWritten(10'000);
  }

  QString Line() {
    while (!process_.canReadLine() && process_.waitForReadyRead(60'000)) {
    }
    return QString::fromUtf8(process_.readLine()).trimmed();
  }

  QProcess process_;
};

QStringList ParameterFigures() {
  return RowsOf(
      Sql("select UCLXBar, LCLXBar, UCLr, LCLr, Cp, Cpk, Pp, Ppk, LastCp, LastCpk, LastPp, "
          "LastPpk, ColorStatus from JobParameter"));
}

QStringList SampleFigures() {
  return RowsOf(
      Sql("select SampleNo, XBar, SampleRange, StdDeviation, Cp, Cpk, Pp, Ppk, ColorStatus, "
          "SetFault from JobSample order by SampleNo"));
}

// In the order the server took them.
QStringList StoredReadings() {
  return RowsOf(Sql("select Reading from JobReading order by SampleNo, ReadingSerialNo"));
}

// Who types in a round: one station a few readings in a row, or both one reading at the same time.
enum class Typist { kFirst, kSecond, kBoth };
struct Round {
  Typist typist;
  int readings;
};

// Twice: by turns; a run of one station over the end of a sample, and then the reading of the other
// that completes the next sample, whose record lacks that run; both at the same time.
std::vector<Round> Rounds() {
  using enum Typist;
  const std::vector<Round> block = {{kFirst, 1}, {kSecond, 1}, {kFirst, 1},  {kSecond, 1},
                                    {kFirst, 1}, {kSecond, 1}, {kSecond, 5}, {kFirst, 1},
                                    {kFirst, 5}, {kSecond, 1}, {kBoth, 2},   {kBoth, 2},
                                    {kBoth, 2},  {kBoth, 2},   {kBoth, 2},   {kBoth, 2}};
  std::vector<Round> rounds = block;
  rounds.insert(rounds.end(), block.begin(), block.end());
  return rounds;
}

// Readings about 10 with three decimals.
QStringList Readings(int count) {
  std::mt19937 random(10);
  std::normal_distribution<double> spread(10, 0.1);
  QStringList readings;
  for (int i = 0; i < count; ++i) readings << QString::number(spread(random), 'f', 3);
  return readings;
}

// A parameter in samples of three with three decimals, specification 9 to 11, control limits that
// stand and that some samples lie beyond, and indices over its last five samples as well.
class TwoStationsOnAServerTest : public SandboxTest {
 protected:
  static constexpr int kReadings = 60;

  static void TearDownTestSuite() { server.reset(); }

  void SetUp() override { SKIP_WITHOUT_POSTGRES(); }

  static QString FreshJob() {
    const QString connection_string = UseFreshDatabase(server);
    JobFixture().Parameter({{"SampleSize", 3},
                            {"PrecisionInd", 3},
                            {"LSLValue", 9},
                            {"USLValue", 11},
                            {"UCLXBar", 10.1},
                            {"LCLXBar", 9.9},
                            {"UCLr", 0.3},
                            {"LCLr", 0},
                            {"RecalcLimitAfterSamples", 0},
                            {"CpkPpkLastSamples", 5}});
    return connection_string;
  }

  // The boxes of every reading typed.
  void Typed(Station& station) { boxes << station.Typed(); }

  static inline std::unique_ptr<PostgresServer> server;
  QStringList boxes;
};

TEST_F(TwoStationsOnAServerTest, StoreTheFiguresOfOneStationThatTypedTheSameReadings) {
  const std::vector<Round> rounds = Rounds();
  const QStringList readings = Readings(kReadings);
  // The job parameter's figures after each round, and how many readings were typed by then.
  std::vector<QStringList> by_two;
  std::vector<int> typed_by;
  {
    const QString job = FreshJob();
    Station first(job);
    Station second(job);
    int next = 0;
    for (const Round& round : rounds) {
      if (round.typist == Typist::kBoth) {
        first.Type(readings[next++]);
        second.Type(readings[next++]);
        Typed(first);
        Typed(second);
      } else {
        Station& station = round.typist == Typist::kSecond ? second : first;
        for (int i = 0; i < round.readings; ++i) {
          station.Type(readings[next++]);
          Typed(station);
        }
      }
      by_two.push_back(ParameterFigures());
      typed_by.push_back(next);
    }
  }
  const QStringList taken = StoredReadings();
  const QStringList samples = SampleFigures();
  // A reading beyond a control limit is accepted; every reading is taken.
  const QString beyond = "Beyond Control Limits! Accept?";
  EXPECT_THAT(boxes, Each(AnyOf(QString(), beyond)));
  ASSERT_EQ(taken.size(), kReadings);

  boxes.clear();
  std::vector<QStringList> by_one;
  Station one(FreshJob());
  int typed = 0;
  for (const int by : typed_by) {
    for (; typed < by; ++typed) {
      one.Type(taken[typed]);
      Typed(one);
    }
    by_one.push_back(ParameterFigures());
  }
  EXPECT_THAT(boxes, Each(AnyOf(QString(), beyond)));
  EXPECT_THAT(SampleFigures(), ElementsAreArray(samples));
  for (std::size_t round = 0; round < rounds.size(); ++round) {
    EXPECT_EQ(by_one[round], by_two[round]) << "after " << typed_by[round] << " readings";
  }
}

}  // namespace
}  // namespace spc
