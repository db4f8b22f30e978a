// An engine and readings for the pre-control chart, as the control hands them over.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "engine/chart_engine_state.h"
#include "charts/common/chart_records.h"
#include "charts/precontrol/judgement_panel.h"

namespace spc {

// Job 1, parameter "P", the measurement form's single chart on the first tab, 20 points, the
// limits on three decimals.
ChartEngineState PreControlEngine(const QString& sides, double lsl, double usl);

// One reading a minute from 08:00 on 2 March 2026, each its own sample: reading i (from 1) has
// the reading number and sample number i.
ChartRecords PreControlReadings(const std::vector<std::optional<double>>& readings);

// Remembers what the chart asked of the host's judgement panel.
class PanelLog : public JudgementPanel {
 public:
  void Resize(int height, int width) override {
    calls.push_back(QString("size %1 x %2").arg(height).arg(width));
  }
  void SetCaption(const QString& caption) override { calls.push_back(caption); }
  void Show() override { calls.push_back("show"); }

  std::vector<QString> calls;
};

}  // namespace spc
