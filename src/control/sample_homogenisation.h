// Homogenising a sample: an assignable cause is recorded for it, and from then on no statistic
// counts it. The parameter's figures, its limits among them, are worked out again without it.
#pragma once

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "shared/chart_code.h"
#include "model/job_record.h"
#include "model/parameter_in_work.h"

namespace spc {

enum class Homogenisation {
  kDone,
  kCancelled,  // The user said No or gave no cause: no row changed.
  kRefused,    // Not a sample that may be homogenised: no row changed, and the user was told why.
  kFailed,     // A statement failed: the error box was shown, and no row changed.
};

struct HomogenisationResult {
  Homogenisation outcome = Homogenisation::kFailed;
  // The figures of the parameter worked out again without the sample, and its limits with them.
  std::optional<ParameterInWork> work;
};

// What follows the marks.
struct HomogenisationSteps {
  bool recalculate = true;      // The figures worked out again, and the indices written back.
  bool rebuild_trends = false;  // The control-limit trends raised afresh against the stored limits.
  // Writes the indices of the figures back for the parameter of the record; needed to recalculate.
  std::function<void(const ParameterInWork&, const ParameterRecord&)> write_back;
};

// Homogenises `sample_no` of the first parameter of the first job, drawn as `chart`. Asks first,
// then clears the sample's corrective actions and disposals, marks it and its readings, and takes
// the `steps`, all in one transaction. On success the loaded record is read again.
HomogenisationResult HomogeniseSample(std::vector<JobRecord>& jobs, int sample_no, ChartCode chart,
                                      bool history, HomogenisationSteps steps);

// Marks the sample and its readings homogenised, with the cause and when it was homogenised;
// whether it had a row to mark: a sample without its row marks nothing.
bool MarkHomogenised(const ParameterKey& key, int sample_no, const QString& cause, QDate date,
                     const QDateTime& time);

// What carrying the marks of a station's X-bar/R charts over found.
struct MarkedSamples {
  bool marked_chart = false;  // A chart of the station is marked, with or without marked points.
  // Of the charts whose marked points marked a sample, each once, in the order read; the last
  // chart's last.
  QStringList codes;
  int sample_no = 0;  // The last sample marked.
};

// Marks each sample of job `job_serial_no` that a marked X-bar/R chart of `station` marks, with the
// chart's cause, date and time, under the parameter of its chart. The marks of the charts stay.
MarkedSamples MarkSamplesOfMarkedCharts(const QString& station, int job_serial_no);

}  // namespace spc
