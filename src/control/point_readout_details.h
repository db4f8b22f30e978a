// What the database knows of a clicked point: its remark, corrective action, operator, machine
// events and the readings of its sample.
#pragma once

#include <QDate>
#include <QTime>

#include <optional>
#include <span>

#include "shared/job_tables.h"
#include "control/point_readout.h"

namespace spc {

struct ReadingIdentity {
  int sample_no = 0;
  int reading_no = 0;
};

// The reading plotted at `position` of a chart of readings, found by its date and time: the k-th
// counted reading of that date and time for the k-th point that has them. None when no reading
// matches.
std::optional<ReadingIdentity> ReadingAt(const ParameterKey& key, std::span<const QDate> dates,
                                         std::span<const QTime> times, int position);

// Fills the notes, operator and machine events of the point of `sample_no` (and, on the charts
// of readings, of reading `reading_no`, 0 for the whole sample) and, on the charts of samples,
// the sample's readings.
void ReadPointDetails(const ParameterKey& key, int sample_no, int reading_no, bool angles,
                      ReadoutPoint& point);

}  // namespace spc
