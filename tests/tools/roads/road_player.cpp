// Plays a case's steps on job 1's parameter "P" through the roads a user takes: readings typed into
// the grid of a shown control, deletions from its chart's point menu, and homogenisations and the
// job update through the engine. Every box is answered Yes. It prints the parameter's rows as one
// line of JSON before the first step and after each, and leaves the database at DATABASE.
//
//   road_player CASE.json DATABASE
#include <QTableWidget>

#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "controlchart/ocx_control_chart.h"
#include "shared/query.h"
#include "support/engine_roads.h"
#include "support/grid_typing.h"
#include "support/job_fixture.h"
#include "support/offscreen_application.h"
#include "support/point_clicks.h"
#include "support/sandbox.h"
#include "support/station_settings.h"
#include "tools/roads/road_case.h"
#include "tools/roads/road_dump.h"

namespace spc {
namespace {

// Every reading of twelve samples of five on one page of the grid and one window of the chart.
constexpr int kPage = 60;

const char* MenuEntryOf(const QString& chart) {
  static const std::pair<const char*, const char*> kEntries[] = {{"XBARR", "mnuXBarR"},
                                                                 {"XBARS", "mnuXBarS"},
                                                                 {"XCHT", "mnuXChart"},
                                                                 {"XMR", "mnuXMRChart"},
                                                                 {"MEDN", "mnuMedianchart"}};
  for (const auto& [code, entry] : kEntries) {
    if (chart == QLatin1StringView(code)) return entry;
  }
  throw std::invalid_argument("no chart " + chart.toStdString());
}

class RoadPlayer {
 public:
  RoadPlayer(Sandbox& station, const RoadCase& road_case)
      : station_(station), road_case_(road_case) {
    job_.Parameter(road_case.parameter);
    // Every chart type is offered but pre-control, which would take the place of the others.
    Execute(Sql("update WoQapParameter set Chart = '22212222'"));
    for (const std::vector<double>& sample : road_case.stored) job_.Sample(sample);
    if (!road_case.open.empty()) job_.OpenSample(road_case.open);
  }

  void Take(const RoadStep& step) {
    switch (step.action) {
      case Action::kType: Type(step.text); break;
      case Action::kDeleteReading: Delete(OpenSampleNo(), step.via); break;
      case Action::kDeleteSample: Delete(step.sample, step.via); break;
      case Action::kHomogenise: Homogenise(step); break;
      case Action::kUpdateJob:
        UpdateJobThroughEngine(job_.header(), road_case_.chart);
        chart_.reset();
        break;
    }
  }

 private:
  OcxControlChart& Shown() {
    if (chart_ != nullptr) return *chart_;
    chart_ = std::make_unique<OcxControlChart>();
    chart_->SetCalCtrlLimit(road_case_.cal_ctrl_limit);
    ShowToAnAdministrator(*chart_, station_.ConnectionString(),
                          {.page = kPage, .form = "frmMonitor"});
    Choose(road_case_.chart);
    return *chart_;
  }

  void Choose(const QString& chart) { ChoosePointMenuEntry(*chart_, {1, 1}, MenuEntryOf(chart)); }

  void Type(const QString& text) {
    TypeIntoGrid(*Shown().findChild<QTableWidget*>("grdReading"), text);
  }

  static int OpenSampleNo() {
    return QueryInt(
        Sql("select max(SampleNo) from JobReading where JobSerialNo = 1 and "
            "PartParaCode = 'P'"));
  }

  // From the menu of the sample's last point on the chart `via`, which is then left for the case's.
  void Delete(int sample_no, const QString& via) {
    OcxControlChart& chart = Shown();
    if (via != road_case_.chart) Choose(via);
    const QPoint at =
        via == u"XBARR" ? SamplePoint(chart, sample_no) : LastReadingPoint(chart, sample_no);
    const std::size_t boxes = station_.dialogs.shown.size();
    ChoosePointMenuEntry(chart, at, "mnuDeleteReading");
    // Every deletion asks first.
    if (station_.dialogs.shown.size() == boxes) {
      throw std::runtime_error("the point menu deleted nothing on " + via.toStdString());
    }
    if (via != road_case_.chart) Choose(road_case_.chart);
  }

  // The control shows what the engine stored once it is opened again.
  void Homogenise(const RoadStep& step) {
    if (step.by == u"marks") {
      HomogeniseMarked(job_.header(), step.sample);
    } else {
      ClickToHomogenise(job_.header(), step.sample, station_.dialogs);
    }
    chart_.reset();
  }

  Sandbox& station_;
  const RoadCase& road_case_;
  JobFixture job_;
  std::unique_ptr<OcxControlChart> chart_;
};

void PrintLine(const QByteArray& line) {
  std::fputs((line + '\n').constData(), stdout);
  std::fflush(stdout);
}

int Play(const QString& case_file, const QString& database) {
  const RoadCase road_case = ReadRoadCase(case_file);
  Sandbox station;
  station.OpenDatabase();
  RoadPlayer player(station, road_case);
  PrintLine(DumpParameter(0, {}));
  for (std::size_t k = 0; k < road_case.steps.size(); ++k) {
    station.dialogs.shown.clear();
    player.Take(road_case.steps[k]);
    PrintLine(DumpParameter(static_cast<int>(k) + 1, station.dialogs.Texts()));
  }
  station.CopyDatabaseTo(database);
  return 0;
}

}  // namespace
}  // namespace spc

int main(int argc, char** argv) {
  const auto application = spc::OffscreenApplication(argc, argv);
  if (argc != 3) {
    std::fputs("usage: road_player CASE.json DATABASE\n", stderr);
    return 2;
  }
  try {
    return spc::Play(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "road_player: %s\n", error.what());
    return 1;
  }
}
