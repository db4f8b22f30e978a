#include "controlchart/cls_general_web.h"
#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/audit.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "model/job_load.h"
#include "model/sample_size_check.h"
#include "recalculation/engine_job_update.h"
#include "recalculation/homogenisation_recalculation.h"
#include "recalculation/job_recalculation.h"
#include "engine/chart_engine_state.h"
#include "engine/held_changes.h"
#include "engine/offline_stats_table.h"
#include "control/engine_figures.h"
#include "control/sample_homogenisation.h"

namespace spc {
namespace {

// Whether the job parameter of the engine's job, started at `start_date` and `start_time`, is
// there; a missing date or time matches a job parameter without one. Another system may have
// stored the dates and the time in any form that the control reads.
bool HasJobParameter(const ChartJob& job, const QString& start_date, const QString& start_time) {
  const auto date = [](const QString& text) {
    return ParseStoredDate(text.trimmed().toStdString());
  };
  return QueryInt(Sql("select count(*) from JobParameter where {} and {} and {} and {}",
                      AllEqual({{"JobSerialNo", job.JobSerialNo},
                                {"PartParaCode", job.PartParaCode.trimmed()}}),
                      SameStoredDate(Sql("WorkOrderDate"), date(job.WorkOrderDate)),
                      SameJobStart(date(start_date), start_time),
                      SameKeyTexts({{"WorkOrderNo", job.WorkOrderNo},
                                    {"PartNo", job.PartNo},
                                    {"ProcessCode", job.ProcessCode},
                                    {"BatchNo", job.BatchNo},
                                    {"MachineNo", job.MachineNo},
                                    {"StationNo", job.StationNo}}))) > 0;
}

// Whether the loaded job has the work order, part, process and machine that the engine holds.
bool HasKeysOf(const JobRecord& loaded, const ChartJob& held) {
  const auto same = [](const QString& left, const QString& right) {
    return left.trimmed().compare(right.trimmed(), Qt::CaseInsensitive) == 0;
  };
  return same(loaded.WorkOrderNo, held.WorkOrderNo) && same(loaded.PartNo, held.PartNo) &&
         same(loaded.ProcessCode, held.ProcessCode) && same(loaded.MachineNo, held.MachineNo);
}

}  // namespace

// The host's changes of the engine wait while the question and the cause are open: the sample
// clicked is homogenised, and its figures written, for the job parameter it was clicked on.
void clsGeneralWeb::HomogizationClick() {
  const HeldChanges::Action action(*held_);
  ChartEngineState& state = *state_;
  const bool history = Globals().ChartDataSource == u"HISTR";
  std::vector<JobRecord> jobs;
  if (!history) {
    jobs = Reporting(
        "", [&] { return LoadJobData(state.job.JobSerialNo, state.job.PartParaCode, false).Jobs; });
  }
  // The stored limits judge the colour and stay in the engine; job and code find the job parameter.
  state.modes.CallFromChartHomo = true;
  const HomogenisationSteps steps{
      .recalculate = state.modes.VisualHomo || state.modes.RecalculateHomo,
      .rebuild_trends = state.modes.RecalculateHomo,
      .write_back = [this](const ParameterInWork& work, const ParameterRecord& record) {
        WriteBackByEngine(work, record, *this);
      }};
  const HomogenisationResult result =
      HomogeniseSample(jobs, state.clicked.SampleNoMouseDn, ChartCode::kXBarR, history, steps);
  if (result.outcome != Homogenisation::kDone) return;
  state.modes.HomogenizationDone = true;
  FlushInTurn();
}

void clsGeneralWeb::TransferHomogenizedValues() {
  held_->WhenFree([this] { TransferHomogenizedInTurn(); });
}

void clsGeneralWeb::TransferHomogenizedInTurn() {
  ChartEngineState& state = *state_;
  const GlobalSettings& settings = Globals();
  state.job.StationNo = settings.DovitNetwork ? settings.NetworkStationName : settings.ComputerName;
  if (settings.ChartDataSource == u"HISTR") {
    ShowMessage({.text = "A sample of an archived job cannot be homogenized."});
    return;
  }
  Reporting("", [&] {
    InTransaction([&] {
      const MarkedSamples marked =
          MarkSamplesOfMarkedCharts(state.job.StationNo, state.job.JobSerialNo);
      if (!marked.marked_chart) return;
      state.modes.CallFromChartHomo = true;
      // Each parameter that lost a sample is worked out again; the engine is left with the last.
      const QStringList codes =
          marked.codes.isEmpty() ? QStringList{state.job.PartParaCode} : marked.codes;
      for (const QString& code : codes) {
        state.job.PartParaCode = code;
        if (state.modes.RecalculateHomo) {
          RecalculateHomogenised(true);
        } else if (state.modes.VisualHomo) {
          RecalculateHomogenised(false);
        }
      }
      InsertAuditLog("JobSample", Change::kUpdate,
                     {QString::number(state.job.JobSerialNo),
                      marked.codes.isEmpty() ? QString() : marked.codes.back(),
                      marked.sample_no > 0 ? QString::number(marked.sample_no) : QString()});
    });
  });
}

void clsGeneralWeb::TransferHomogenValReCalc() {
  held_->WhenFree(
      [this] { Reporting("", [&] { InTransaction([&] { RecalculateHomogenised(true); }); }); });
}

void clsGeneralWeb::RecalculateHomogenised(bool by_job_keys) {
  const ChartJob& job = state_->job;
  const QString code = job.PartParaCode.trimmed();
  std::vector<JobRecord> jobs = LoadJobData(job.JobSerialNo, code, false).Jobs;
  if (jobs.empty() || (by_job_keys && !HasKeysOf(jobs.front(), job))) {
    throw Error(ErrorNumber::kInvalidArgument, "The job parameter was not found");
  }
  const ParameterRecord record = LoadParameterAgain(jobs.front(), code);
  if (record.SampleSize <= 0) {
    throw Error(ErrorNumber::kInvalidArgument,
                NoSampleSizeText(record, "the sample is not homogenised"));
  }
  // The same figures as a sample clicked on the chart gets: limits fixed on the first samples,
  // and no reading of the open sample in the spread.
  const ParameterInWork work =
      RecalculateAfterHomogenisation(jobs.front(), record, ChartCode::kXBarR);
  WriteBackByEngine(work, record, *this);
}

void clsGeneralWeb::UpdateJob() {
  held_->WhenFree([this] {
    const ChartJob& job = state_->job;
    const ChartCode chart = ParseChartCode(state_->layout.CurrentChart);
    const bool chart_form = setting_form_ == u"Chart";
    // One transaction: a read that fails anywhere is shown once, and nothing is written.
    Reporting("", [&] {
      InTransaction([&] {
        const QString code = job.PartParaCode.trimmed();
        const bool found = HasJobParameter(job, setting_job_start_date_, setting_job_start_time_);
        const std::vector<JobRecord> jobs =
            found ? LoadJobData(job.JobSerialNo, code, false).Jobs : std::vector<JobRecord>{};
        if (jobs.empty()) {
          throw Error(ErrorNumber::kInvalidArgument, "The job parameter was not found");
        }
        ParameterRecord record = LoadParameterAgain(jobs.front(), code);
        const ParameterInWork work = RecalculateForJobUpdate(jobs.front(), record, chart);
        // Without samples that count the starting limits are written whatever the chart; without
        // readings that count nothing is.
        const bool pre_control = chart == ChartCode::kPreControl || chart == ChartCode::kPct;
        const bool writes =
            chart_form && !work.NoReadings && !(pre_control && work.SampleCount > 0);
        if (writes) {
          WriteBackByEngine(work, record, *this);
        } else {
          TakeOverFigures(work, *state_);
        }
      });
    });
  });
}

void clsGeneralWeb::OfflineDeleteUpdateArray(const QString& flag, bool listed) {
  held_->WhenFree([this, flag, listed] {
    Reporting("", [&] {
      spc::OfflineDeleteUpdateArray(state_->OfflineStatsTable, OfflineStatsOf(*state_), flag,
                                    listed);
    });
  });
}

}  // namespace spc
