#include "support/control_probe.h"

#include "control/control_private.h"

namespace spc {

const std::vector<JobRecord>& ControlProbe::Jobs() const {
  return OcxControlChart::Private::Of(chart_).preparation.Jobs;
}

const ChartRecordset& ControlProbe::Records() const {
  return OcxControlChart::Private::Of(chart_).preparation.Records();
}

const ParameterEntryTable& ControlProbe::EntryTable() const {
  return OcxControlChart::Private::Of(chart_).parameter_table;
}

const ChartEngineState& ControlProbe::Engine() const {
  return OcxControlChart::Private::Of(chart_).engine.State();
}

std::size_t ControlProbe::RecordsWaiting() const {
  return OcxControlChart::Private::Of(chart_).road.CaptureQueue().size();
}

}  // namespace spc
