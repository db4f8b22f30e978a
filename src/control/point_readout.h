// The readout of a clicked point: its text, line by line, and the size it asks for.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <qnamespace.h>

#include <optional>
#include <vector>

#include "shared/chart_code.h"

namespace spc {

struct MachineEvent {
  QString date;
  QString time;
  QString description;
};

struct Readout {
  QString text;   // Lines joined by CR LF.
  int width = 0;  // Twips.
  int height = 0;
};

enum class ReadoutMode {
  kFull,
  // The Shift key: only the machine events are shown, and nothing without any.
  kEventsOnly,
  // The Alt key: the readout shown before comes back, on the charts of readings with the
  // operator under it.
  kReshow,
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
  ReadoutMode mode = ReadoutMode::kFull;
  std::vector<MachineEvent> events;
  // The control's own readout; the chart form's is set more tightly.
  bool online = true;
  // The words of the control's own forms; other forms take their captions from the language texts.
  bool control_form = true;
  // On the chart form's capability trends: the number of readings behind the point.
  std::optional<int> reading_count;
  // What the label showed before: the individuals and moving-range readouts add to it, and the
  // Alt key shows it again.
  Readout previous;
};

// The shift state that the engine's readout takes for the keys held at a click: 1 for the Shift
// key, 4 for the Alt key, else 0.
int ReadoutShift(Qt::KeyboardModifiers keys);

// Nothing for a chart whose points have no readout.
Readout ComposeReadout(const ReadoutPoint& point);

// The label of `size` beside a click at `at` on a canvas of `canvas`, all in twips: right of the
// click where it fits, else centred left of it; below it, or raised to end above the canvas's
// bottom.
QRectF ReadoutBox(QPointF at, QSizeF size, QSizeF canvas);

}  // namespace spc
