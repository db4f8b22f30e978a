// The defects per million and the mean of the statistics panel.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "control/histogram_build.h"

namespace spc {

// The chart engine's estimate of the parts per million outside the specification limits; a
// missing limit adds nothing.
using DefectsPerMillion = std::function<double(std::optional<float> usl, std::optional<float> lsl,
                                               double mean, double sigma)>;

struct DefectsAndMean {
  QString DPMCaption;
  QString MeanCaption;
  double Sigma = 0;  // The deviation the estimate used.
  int NoOfReadings = 0;
  std::optional<double> Mean;  // Of the readings; replaces the histogram's mean.
};

// Over the last CpkPpkLastSamples samples whenever there are such; none when that window holds no
// sample. A sampled parameter's deviation is R-bar / d2, with the mean moving range of the
// readings for R-bar where each sample holds one; throws when d2 is 0.
std::optional<DefectsAndMean> DisplayDPMMean(const HistogramStatistics& statistics,
                                             const ParameterRecord& parameter,
                                             const StoredReadings& stored, double d2,
                                             const DefectsPerMillion& defects_per_million);

// "##0.####", padded to four decimals when it has one to three.
QString MeanCaption(double mean);

}  // namespace spc
