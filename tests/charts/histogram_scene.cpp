/*
 * Builds by hand one consistent histogram state, whose round numbers let a test work out drawn
 * positions, and scales its counts together with the number of readings.
 */
#include "histogram_scene.h"

#include "platform/number_text.h"
#include "support/screen_layout.h"

namespace spc {

ChartEngineState WorkedHistogram(const QString& sides, const QString& chart) {
  ChartEngineState engine;
  engine.layout.CurrentChart = chart;
  engine.layout.CurrentTab = 1;
  SetScreenLayout(engine.layout);
  ChartLimits& limits = engine.limits;
  limits.OneSideIndForChart = sides;
  // A limit the indicator rules out is an empty text, not a zero.
  limits.LSLvalue = sides == u"U" ? QString() : GeneralText(1.5);
  limits.USLValue = sides == u"L" ? QString() : GeneralText(7.5);
  limits.LCLXBar = 3;
  limits.UCLXBar = 6;
  limits.Mean = 4.5;
  limits.NominalValue = GeneralText(4.5);
  limits.StdDev = 1.5;
  limits.PrecisionChart = 2;
  limits.NoOfReadings = 40;
  HistogramValues& histogram = engine.histogram;
  histogram.LowerTol = 0;
  histogram.UpperTol = 9;
  histogram.XMin = "1";
  histogram.XMax = "8";
  histogram.ClassWidth = "1";
  histogram.NoOfClasses = 7;
  // Eight entries for seven classes: the last is zero and the sum is 40.
  histogram.ArrCntOfClsInterval = {2, 4, 8, 10, 8, 5, 3, 0};
  return engine;
}

void ScaleCounts(ChartEngineState& engine, float factor) {
  for (float& count : engine.histogram.ArrCntOfClsInterval) count *= factor;
  // The product is cut to a whole number: 40 by 300 gives 12000.
  engine.limits.NoOfReadings =
      static_cast<int>(static_cast<float>(engine.limits.NoOfReadings) * factor);
}

}  // namespace spc
