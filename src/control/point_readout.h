// The readout of a clicked point: its text, line by line, and the size it asks for.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "shared/chart_code.h"

namespace spc {

struct MachineEvent {
  QString date;
  QString time;
  QString description;
};

struct ReadoutPoint {
  ChartCode chart = ChartCode::kNone;
  bool lower = false;  // A point of the range or deviation chart below.
  int number = 0;      // The sample, or on the charts of readings the reading's place.
  QString value;       // The point's label: the value, then its date and time lines.
  QString remarks;     // Of the sample or of the reading.
  QString corrective_action;
  QString operator_name;
  QStringList readings;  // Of the sample, in entry order.
  int sample_size = 0;
  bool full_inspection = false;
  // The individuals chart's points also carry their component numbers.
  bool component_numbers = false;
  // With the Shift key held only the machine events are shown, and nothing without any.
  bool events_only = false;
  std::vector<MachineEvent> events;
};

struct Readout {
  QString text;   // Lines joined by CR LF.
  int width = 0;  // Twips.
  int height = 0;
};

// Nothing for a chart whose points have no readout.
Readout ComposeReadout(const ReadoutPoint& point);

}  // namespace spc
