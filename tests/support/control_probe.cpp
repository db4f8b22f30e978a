#include "support/control_probe.h"

#include "control/control_private.h"

namespace spc {

const ChartRecordset& ControlProbe::Records() const { return chart_.d_->preparation.Records(); }

const ParameterEntryTable& ControlProbe::EntryTable() const { return chart_.d_->parameter_table; }

const ChartEngineState& ControlProbe::Engine() const { return chart_.d_->engine.State(); }

}  // namespace spc
