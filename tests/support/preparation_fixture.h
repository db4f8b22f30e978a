// A chart preparation on an engine of its own, set up as the control sets it up for the online
// chart, over the fixture's job: a page of 20 samples and one parameter.
#pragma once

#include "engine/chart_engine_state.h"
#include "control/chart_preparation.h"
#include "control/state_in_hand.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {

class ChartPreparationFixture : public DatabaseTest {
 protected:
  ChartPreparationFixture() {
    StateInHand(engine).job.FormType = "ControlChart";
    chart.Settings.FilterCount = 20;
    chart.Settings.ParameterCount = 1;
  }

  JobFixture job;
  clsGeneralWeb engine;
  ChartPreparation chart{engine};
};

}  // namespace spc
