// The statistics panel, the parameter's caption and the angle check box.
#include <algorithm>

#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "control/control_private.h"
#include "control/job_captions.h"
#include "control/statistics_texts.h"

namespace spc {

// The check comes before anything is cleared, and it also guards the two updates below, which use
// the current parameter without testing it.
void OcxControlChart::Private::UpdateHistNGridNLabel() {
  const ParameterRecord* parameter = CurrentParameter();
  if (parameter == nullptr) return;
  ClearHistogram();
  chart = parameter->CurrentChart;
  UpdateStatisticsGridAndLabels();
  SetStatisticsCaption();
}

// Needs a current parameter. The paging flags are reset and the filter count is taken over first,
// then the figures are shown, and the grid is rebuilt last, if the chart has one.
void OcxControlChart::Private::UpdateStatisticsGridAndLabels() {
  Reporting("UpdateStatisticsGridAndLabels()", [&] {
    const ParameterRecord& parameter = *CurrentParameter();
    EnablePageButtons(true, false);
    preparation.Paging.Navigate = false;
    preparation.Paging.NavigateNext = false;
    preparation.Paging.RemainingReadings = false;
    selection.FilterCount = Globals().FilterCount;
    // The sample size goes in as it stood and is replaced by what the call returns.
    grid_sample_size = PopulateSizeFrequency(CurrentKey(), grid_sample_size);
    ShowCapability();
    ShowReadingFigures();
    screen.lblParameterBottom->setText(
        "Parameter : " + PopulateParameterDescription(parameter.PartParaCode).trimmed());
    if (GridOfChart() != GridKind::kNone) RebuildGrid(GridOfChart(), preparation.ParameterCounts());
    control.DisplayCheckBoxAngle();
  });
}

// The statistics are refreshed before the captions are copied to the labels, since the captions
// come from the same preparation object. The drawing is left out without readings or when the host
// sets FennickFlag.
void OcxControlChart::Private::ShowReadingFigures() {
  ShowLimits();
  // The one build of the histogram in a refresh: the panel's figures and its drawing.
  preparation.RefreshStatistics(true);
  ShowStatisticsCaptions();
  if (reading_count > 0 && !host.FennickFlag) DrawHistogram();
}

// Limits appear as angles only when the parameter's unit is "ANG" and the box is fully checked;
// otherwise they are shown as plain numbers.
void OcxControlChart::Private::ShowLimits() {
  const ParameterRecord& parameter = *CurrentParameter();
  auto [upper, lower] =
      parameter.UomCode == "ANG" && screen.chkAngle->checkState() == Qt::Checked
          ? std::pair(AngleLimitText(parameter.USLValue), AngleLimitText(parameter.LSLValue))
          : LimitTexts(parameter.USLValue, parameter.LSLValue);
  // A limit that the parameter lacks shows nothing rather than a 0 that nobody set.
  if (parameter.USLMissing) upper.clear();
  // Each side is cleared on its own, so a parameter with only an upper limit still shows that one.
  if (parameter.LSLMissing) lower.clear();
  screen.lblUSLValue->setText(upper);
  screen.lblLSLValue->setText(lower);
  const auto [largest, smallest] =
      Reporting("PopulateMaxMin()", [&] { return preparation.Extremes(); });
  screen.lblMaxValue->setText(largest);
  screen.lblMinValue->setText(smallest);
}

// A caption without a value leaves its label as it was, which differs from an empty caption: that
// one clears the label.
void OcxControlChart::Private::ShowStatisticsCaptions() {
  const StatisticsCaptions& captions = preparation.Captions();
  const std::pair<QLabel*, const std::optional<QString>&> shown[] = {
      {screen.lblAboveValue, captions.Above},       {screen.lblBelowValue, captions.Below},
      {screen.lblSkewnessValue, captions.Skewness}, {screen.lblKurtosisValue, captions.Kurtosis},
      {screen.lblDPMValue, captions.DPM},           {screen.lblMeanValue, captions.Mean}};
  for (const auto& [label, caption] : shown) {
    if (caption) label->setText(*caption);
  }
}

// Writes the same label as SetStatisticsCaption(), so whichever runs last decides the total in
// sight.
void OcxControlChart::Private::ShowReadingTotal() {
  const std::optional<QString>& total = preparation.Captions().TotalReadings;
  if (total) screen.lblTotalReadingsValue->setText(*total);
}

void OcxControlChart::Private::SetStatisticsCaption() {
  Reporting("SetStatisticsCaption()", [&] {
    // Counts values, not places: readings of 1.2, none and 1.4 show a total of 2.
    const ParameterRecord& parameter = *CurrentParameter();
    // The places of rows stored without a value hold no reading.
    screen.lblTotalReadingsValue->setText(QString::number(std::ranges::count_if(
        parameter.Readings,
        [](const std::optional<double>& reading) { return reading.has_value(); })));
    StatisticsWindow window{.month_cpk = parameter.MonthCpk,
                            .last_samples = parameter.CpkPpkLastSamples,
                            .sample_count = parameter.SampleCount};
    // The revision's window is looked up only for a MonthCpk above 0; otherwise its samples and
    // days keep the defaults of StatisticsWindow.
    if (window.month_cpk > 0) {
      const RevisionSampleWindow revision = GetRevisionSampleWindow(CurrentKey());
      window.revision_samples = revision.samples;
      window.revision_days = revision.days;
    }
    screen.fraStatistics->setTitle(StatisticsCaption(window));
  });
}

}  // namespace spc
