/*
 * Turns the current parameter of the loaded jobs into a drawn chart and its statistics. A draw
 * runs in a fixed order: the context is taken from the job, the records are built for the chart
 * family, reading charts are counted, and the engine gets its state before the canvas is painted.
 * The routines share one cached set of stored readings, keyed by job, parameter and history
 * setting. Counts, captions, decimals and histogram figures are members that later steps
 * overwrite, so the order of calls decides which values stay on show.
 */
#include "control/chart_preparation.h"

#include <algorithm>

#include "platform/error.h"
#include "shared/job_tables.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "recalculation/moving_range_update.h"
#include "recalculation/reading_counts.h"
#include "control/chart_handover.h"
#include "control/chart_recordset.h"
#include "control/counters.h"
#include "control/individual_readings_refresh.h"
#include "control/state_in_hand.h"
#include "control/statistics_texts.h"

namespace spc {
namespace {

constexpr int kChartsShown = 1;  // The control shows one chart: that of the first parameter.

bool IsReadingChart(Drawing drawing) {
  return drawing == Drawing::kIndividuals || drawing == Drawing::kPreControl;
}

// An absent replacement keeps the old caption; one that holds an empty text still overwrites it.
void Take(std::optional<QString>& caption, const std::optional<QString>& replacement) {
  if (replacement) caption = replacement;
}

}  // namespace

// An index other than 4 or 5 and a canvas that was not supplied end in the same exception, so
// callers need not test the reference.
ChartCanvas& ChartCanvases::At(int index) const {
  ChartCanvas* canvas = index == kChartCanvas       ? fourth
                        : index == kHistogramCanvas ? fifth
                                                    : nullptr;
  if (canvas == nullptr)
    throw Error(ErrorNumber::kOutOfRange, "Control array element does not exist");
  return *canvas;
}

// The job index is tested first because the parameter test indexes Jobs with it. With one job of
// two parameters, job 0 with parameter 1 passes; parameter 2 or job 1 does not.
bool ChartPreparation::HasCurrent() const {
  return CurrentJobIndex >= 0 && CurrentJobIndex < std::ssize(Jobs) && CurrentParameterIndex >= 0 &&
         CurrentParameterIndex < std::ssize(Jobs[CurrentJobIndex].Parameters);
}

// Needs HasCurrent(), as at() throws std::out_of_range otherwise. The reference points into Jobs
// and is lost when TakeJobs replaces the list.
ParameterRecord& ChartPreparation::Current() {
  return Jobs.at(CurrentJobIndex).Parameters.at(CurrentParameterIndex);
}

ParameterKey ChartPreparation::CurrentKey() const {
  const JobRecord& job = Jobs.at(CurrentJobIndex);
  return {job.JobSerialNo, job.Parameters.at(CurrentParameterIndex).PartParaCode,
          Settings.HistoryJob};
}

// Keeps the readings of one parameter: going from A to B and back to A reads three times, while
// repeated calls for A read once. The reference is good until the entry is replaced or dropped.
const StoredReadings& ChartPreparation::Stored() {
  const ParameterKey key = CurrentKey();
  // The read finishes before emplace replaces the pair, so a read that throws leaves the earlier
  // entry under its own key.
  if (!stored_ || stored_->first != key) stored_.emplace(key, ReadStoredReadings(key));
  return stored_->second;
}

// Replaces the entry even when the key is the same. The current indices must already name the
// parameter that the readings belong to.
void ChartPreparation::TakeStoredReadings(std::vector<StoredReading> readings) {
  const ParameterKey key = CurrentKey();
  stored_.emplace(key, ReadStoredReadings(key, std::move(readings)));
}

void ChartPreparation::AddStoredReading(const ParameterKey& key, int sample_no, double reading,
                                        std::optional<double> completed_range) {
  if (!stored_ || stored_->first != key) return;
  StoredReadings& stored = stored_->second;
  stored.readings.push_back({.SampleNo = sample_no, .Reading = reading, .Kept = true});
  // Without a range the sample is still being filled. Example with samples of three: the first two
  // readings of sample 7 end here; the third comes with range 0.4, marks all three rows, itself
  // included, and adds sample 7 with 0.4.
  if (!completed_range) return;
  for (StoredReading& earlier : stored.readings) {
    if (earlier.SampleNo == sample_no) earlier.InKeptSample = true;
  }
  stored.samples.push_back({sample_no, completed_range});
}

// No window means all samples. Once the menu flag is set, even a call with false gets the last
// samples.
std::optional<SampleWindow> ChartPreparation::WindowFor(bool last_samples) {
  if (!last_samples && !ChartFromMenu) return std::nullopt;
  return Stored().LastSamples(Current().CpkPpkLastSamples);
}

WindowCounts ChartPreparation::ParameterCounts() {
  if (!HasCurrent()) return {};
  return Reporting("", [&] { return CountInWindow(Stored(), std::nullopt); });
}

std::pair<QString, QString> ChartPreparation::Extremes() {
  if (!HasCurrent()) return {};
  return MaxMinTexts(Stored(), Current().CpkPpkLastSamples);
}

int ChartPreparation::FirstParameterReadingCount(bool history) {
  const bool first_is_current = HasCurrent() && CurrentJobIndex == 0 &&
                                CurrentParameterIndex == 0 && Settings.HistoryJob == history;
  if (!first_is_current) return ReadingCount(Jobs, history);
  // Rows with a value count whether Kept or not, unlike in StoredReadingCount: one kept and two
  // homogenised readings, all with values, give 3 here and 1 there.
  return static_cast<int>(std::ranges::count_if(
      Stored().readings, [](const StoredReading& row) { return row.Reading.has_value(); }));
}

void ChartPreparation::Merge(const StatisticsCaptions& captions) {
  Take(captions_.TotalReadings, captions.TotalReadings);
  Take(captions_.Above, captions.Above);
  Take(captions_.Below, captions.Below);
  Take(captions_.Skewness, captions.Skewness);
  Take(captions_.Kurtosis, captions.Kurtosis);
  Take(captions_.DPM, captions.DPM);
  Take(captions_.Mean, captions.Mean);
}

int ChartPreparation::PopulateChartDetail(const QString& parameter_code,
                                          const ChartCanvases& canvases) {
  return Populate(parameter_code, canvases, nullptr);
}

int ChartPreparation::RefreshReadingsOnly(const QString& parameter_code,
                                          const ChartCanvases& canvases, ReadingsGrid& grid) {
  return Populate(parameter_code, canvases, &grid);
}

// A null grid asks for the full build; with a grid, a reading chart goes through UpdateLastReading
// instead. The result is 1 even when the codes differ and nothing is drawn.
int ChartPreparation::Populate(const QString& parameter_code, const ChartCanvases& canvases,
                               ReadingsGrid* grid) {
  Reporting("PopulateChartDetail()", [&] {
    for (int slot = 1; slot <= kChartsShown; ++slot) {
      CurrentJobIndex = 0;
      CurrentParameterIndex = slot - 1;
      // A load that found no job or parameter has reported it already.
      if (Jobs.empty() || std::ssize(Jobs[0].Parameters) < slot) continue;
      const JobRecord& job = Jobs[0];
      const ParameterRecord& parameter = job.Parameters[slot - 1];
      if (!SameParameterCode(parameter.PartParaCode, parameter_code)) continue;
      // Must come before UpdateLastReading, which takes the next sample number and the canvas
      // lookup from context_.
      context_ = ChartContextOf(job, parameter);
      const ChartFamily family = FamilyOf(context_.CurrentChart);
      if (IsReadingChart(family.drawing) && grid != nullptr) {
        UpdateLastReading(canvases, *grid);
        return;
      }
      BuildRecordset(family.code);
      if (IsReadingChart(family.drawing)) {
        CalculateTotalNoOfReadings(false);
        context_.OneSidedInd = parameter.OneSidedInd;
      }
      if (family.drawing != Drawing::kNone)
        Draw(family.code, kChartCanvas, canvases.At(kChartCanvas));
      return;
    }
  });
  return kChartsShown;
}

// Changes the loaded parameter in place: first the reading, then the moving ranges and limits that
// rest on it, and last the redraw, which reads them back through Current().
void ChartPreparation::UpdateLastReading(const ChartCanvases& canvases, ReadingsGrid& grid) {
  ParameterRecord& parameter = Current();
  Reporting("UpdateXChartReading()",
            [&] { UpdateXChartReading(parameter, CurrentKey(), context_.NextSampleNo); });
  if (!parameter.Readings.empty()) {
    Reporting("UpdateValuesForXMR()",
              [&] { UpdateValuesForXMR(parameter, FetchStatsConstants(parameter.SampleSize)); });
  }
  UpdateOnlineChart(canvases, grid);
}

void ChartPreparation::UpdateOnlineChart(const ChartCanvases& canvases, ReadingsGrid& grid) {
  if (!HasCurrent()) return;
  Reporting("UpdateOnlineChart()", [&] {
    const JobRecord& first = Jobs.at(0);
    int canvas_index = 0;
    // When context_ describes another job or machine, no canvas is found and nothing is redrawn.
    if (first.MachineNo == context_.MachineNo && first.JobSerialNo == context_.JobSerialNo) {
      for (size_t k = 1; k <= first.Parameters.size(); ++k) {
        if (SameParameterCode(first.Parameters[k - 1].PartParaCode, context_.PartParaCode)) {
          // The first parameter gives 3 + 1 = 4, which is kChartCanvas. Should a code occur twice,
          // the later one wins, because the loop runs on.
          canvas_index = 3 + static_cast<int>(k);
        }
      }
    }
    if (canvas_index == 0) return;
    const ParameterRecord& parameter = Current();
    // Draw hands context_ to the engine, so limits that were worked out again must be copied here
    // or the old ones would be handed over.
    context_.CurrentChart = parameter.CurrentChart;
    context_.LSLValue = LowerLimitOf(parameter);
    context_.USLValue = UpperLimitOf(parameter);
    context_.LCLXBar = parameter.LCLXBar;
    context_.UCLXBar = parameter.UCLXBar;
    const ChartFamily family = FamilyOf(context_.CurrentChart);
    BuildRecordset(family.code);
    if (family.grid != GridKind::kNone) grid.Rebuild(family.grid, ParameterCounts());
    if (IsReadingChart(family.drawing)) {
      CalculateTotalNoOfReadings(true);
      context_.OneSidedInd = parameter.OneSidedInd;
    }
    if (family.drawing != Drawing::kNone)
      Draw(family.code, canvas_index, canvases.At(canvas_index));
  });
}

// The histogram fills histogram_ instead of records_, and a family without records changes
// nothing; in both cases records_ still holds the rows of the chart built before.
void ChartPreparation::BuildRecordset(ChartCode code) {
  if (!HasCurrent()) return;
  switch (FamilyOf(code).records) {
    case RecordsetKind::kMovingRange:
      Reporting("AppendRstDetail()", [&] {
        const int stored = StoredReadingCount(Stored());
        // One decimal more than the parameter's precision: a precision of 2 shows 3.
        decimals_shown_ = Current().PrecisionInd + 1;
        records_ = AppendRstDetail(Current(), stored);
      });
      return;
    case RecordsetKind::kMedian:
      Reporting("AppendRstDetailForMedian()", [&] {
        decimals_shown_ = Current().PrecisionInd + 1;
        records_ = AppendRstDetailForMedian(Current());
      });
      return;
    case RecordsetKind::kReadings:
    case RecordsetKind::kPreControl:
      Reporting("AppendRstDetailForXChart()", [&] {
        const int stored = StoredReadingCount(Stored());
        decimals_shown_ = Current().PrecisionInd + 1;
        IndividualRecords readings = AppendRstDetailForXChart(Current(), stored);
        if (FamilyOf(code).records == RecordsetKind::kPreControl) {
          records_ = PreControlRecordsOf(readings);
        } else {
          records_ = std::move(readings);
        }
      });
      return;
    case RecordsetKind::kHistogram: BuildHistogram(true); return;
    case RecordsetKind::kNone: return;
  }
}

void ChartPreparation::BuildHistogram(bool last_samples) {
  if (!HasCurrent()) return;
  Reporting("AppendRstDetailHist()", [&] {
    // The histogram's rows stay its own: the chart on screen may be another.
    HistogramBuild build =
        AppendRstDetailHist(histogram_, Current(), Stored(), WindowFor(last_samples));
    decimals_shown_ = histogram_.DecimalsShown;
    if (build.counts) counts_ = build.counts->counts;
    Merge(build.captions);
  });
}

// Needs a current parameter, which the callers in this class have checked. The engine is told the
// slot by canvas_index while the painting goes to canvas, so the two must belong together.
void ChartPreparation::Draw(ChartCode code, int canvas_index, ChartCanvas& canvas) {
  const ChartFamily family = FamilyOf(code);
  Reporting("", [&] {
    const ChartHandOver chart{.context = context_,
                              .parameter = Current(),
                              .histogram = histogram_,
                              .paging = Paging,
                              .settings = Settings,
                              .DecimalsShown = decimals_shown_,
                              .TwipsPerPixelX = canvas.TwipsPerPixelX(),
                              .TwipsPerPixelY = canvas.TwipsPerPixelY()};
    SetChartObjectProperties(engine_, chart, canvas_index, 0);
  });
  // The state is taken after the properties are set; taken earlier, it would still be that of the
  // chart before.
  DrawChart(family.drawing, StateInHand(engine_), canvas, records_);
}

void ChartPreparation::CalculateTotalNoOfReadings(bool last_samples) {
  if (!HasCurrent()) return;
  Reporting("CalculateTotalNoOfReadings()", [&] {
    // The spc:: prefix reaches the free function; the bare name would find this member.
    const ReadingCounts counts = spc::CalculateTotalNoOfReadings(Stored(), WindowFor(last_samples));
    counts_ = counts.counts;
    captions_.TotalReadings = counts.TotalReadingsCaption;
    if (counts.NoOfReadings) histogram_.NoOfReadings = *counts.NoOfReadings;
  });
}

void ChartPreparation::RefreshStatistics(bool last_samples) {
  if (!HasCurrent()) return;
  // Comes first because DisplayDPMMean works from histogram_.
  BuildHistogram(last_samples);
  Reporting("DisplayDPMMean()", [&] {
    const ParameterRecord& parameter = Current();
    // Without a sample size there are no samples to take a sigma over; the load has said so.
    if (parameter.SampleSize <= 0) return;
    const double d2 = FetchStatsConstants(parameter.SampleSize).d2;
    const auto shown =
        DisplayDPMMean(histogram_, parameter, Stored(), d2, &clsGeneralWeb::DefectPerMillion);
    if (!shown) return;
    captions_.DPM = shown->DPMCaption;
    captions_.Mean = shown->MeanCaption;
    sigma_ = shown->Sigma;
    if (shown->Mean) histogram_.Mean = *shown->Mean;
  });
  // Comes last to replace the counts that BuildHistogram may have set: these cover all samples
  // even when last_samples is true, unless the chart menu has asked for the window.
  Reporting("", [&] { counts_ = CountInWindow(Stored(), WindowFor(false)); });
}

}  // namespace spc
