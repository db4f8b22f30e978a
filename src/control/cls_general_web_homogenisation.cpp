#include "control/sample_homogenisation.h"
#include "controlchart/cls_general_web.h"
#include "engine/chart_engine_state.h"
#include "model/job_load.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"

namespace spc {

void clsGeneralWeb::HomogizationClick() {
  ChartEngineState& state = *state_;
  const bool history = Globals().ChartDataSource == u"HISTR";
  std::vector<JobRecord> jobs;
  if (!history) {
    jobs = Reporting(
        "", [&] { return LoadJobData(state.job.JobSerialNo, state.job.PartParaCode, false).Jobs; });
  }
  const HomogenisationResult result = HomogeniseSample(
      jobs, state.clicked.SampleNoMouseDn, ChartCode::kXBarR, history, state.modes.RecalculateHomo);
  if (result.outcome != Homogenisation::kDone) return;
  state.modes.HomogenizationDone = true;
  FlushTemporaryTables();
}

}  // namespace spc
