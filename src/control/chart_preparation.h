// The control's chart slot: it turns the loaded job into the records of the parameter's chart,
// hands the chart's state to the engine, draws, and keeps the statistics of the parameter on show.
//
//   ChartPreparation chart(engine);
//   chart.TakeJobs(std::move(loaded.Jobs));
//   chart.PopulateChartDetail(Globals().ParameterCodes, canvases);
//   chart.RefreshStatistics(true, defects_per_million);
#pragma once

#include <QString>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "controlchart/cls_general_web.h"
#include "model/job_record.h"
#include "recalculation/stored_readings.h"
#include "control/chart_context.h"
#include "control/chart_dispatch.h"
#include "control/defects_and_mean.h"
#include "control/histogram_build.h"

namespace spc {

// The elements of the control's two chart canvases: the chart of the parameter on show and the
// small histogram.
constexpr int kChartCanvas = 4;
constexpr int kHistogramCanvas = 5;

// The control's two chart canvases; either may be missing.
struct ChartCanvases {
  ChartCanvas* fourth = nullptr;
  ChartCanvas* fifth = nullptr;
  // Throws for an element that is missing.
  ChartCanvas& At(int index) const;
};

// The readings grid as a chart refresh lays it out.
class ReadingsGrid {
 public:
  virtual ~ReadingsGrid() = default;
  // `counts` are the parameter's samples and readings that are not homogenised, never windowed:
  // the grid's columns, its pending column and its paging rest on them.
  virtual void Rebuild(GridKind kind, const WindowCounts& counts) = 0;
};

class ChartPreparation {
 public:
  explicit ChartPreparation(clsGeneralWeb& engine) : engine_(engine) {}

  std::vector<JobRecord> Jobs;  // As the last load left them; the chart shows the first.
  // After a load: also reads the parameter's readings and samples again at their next use.
  void TakeJobs(std::vector<JobRecord> jobs) {
    Jobs = std::move(jobs);
    ForgetStoredReadings();
  }
  int CurrentJobIndex = 0;
  int CurrentParameterIndex = 0;
  ChartSettings Settings;
  PagingPosition Paging;
  // Set by the chart menu: from then on the statistics keep to the last samples' window.
  bool ChartFromMenu = false;

  // Draws the first parameter of the first job when its code is `parameter_code`, on canvas 4.
  // Returns the number of chart slots, 1.
  int PopulateChartDetail(const QString& parameter_code, const ChartCanvases& canvases);
  // The same for a reading that has just come in: an individuals or pre-control chart takes the
  // stored readings of the sample in progress into its last reading, works out the moving ranges
  // and limits again and is redrawn as after a change; the other charts are drawn as above.
  int RefreshReadingsOnly(const QString& parameter_code, const ChartCanvases& canvases,
                          ReadingsGrid& grid);
  // Redraws the current parameter after its data changed, on its own canvas, and lays the grid
  // out for its chart.
  void UpdateOnlineChart(const ChartCanvases& canvases, ReadingsGrid& grid);
  // Rebuilds the records of `code` for the current parameter.
  void BuildRecordset(ChartCode code);
  // Hands the chart state to the engine and draws `code` on the canvas.
  void Draw(ChartCode code, int canvas_index, ChartCanvas& canvas);

  // The histogram and the reading counts; over the last samples' window when `last_samples` or
  // the chart menu asks for it.
  void BuildHistogram(bool last_samples);
  // The histogram, then the defects per million, the mean and the counts of the statistics panel.
  void RefreshStatistics(bool last_samples);
  // The counts of the current parameter, over the window when asked; sets the total's caption.
  void CalculateTotalNoOfReadings(bool last_samples);
  // Reads the current parameter's readings and samples again at their next use: after a reading
  // is saved or deleted. The statistics read them once for all the routines of a refresh.
  void ForgetStoredReadings() { stored_.reset(); }
  // Takes the current parameter's readings, homogenised ones too, as the load has just read them,
  // so that only its samples are read again.
  void TakeStoredReadings(std::vector<StoredReading> readings);
  // Adds a reading that has just been stored for the parameter of `key`, and the sample that it
  // completed with the sample's range, to what was read of that parameter: a reading of another
  // parameter of the loaded jobs is none of the readings shown.
  void AddStoredReading(const ParameterKey& key, int sample_no, double reading,
                        std::optional<double> completed_range);

  // The reading and deletion roads name the job and parameter they work on here.
  ChartContext& Context() { return context_; }
  const ChartContext& Context() const { return context_; }
  const ChartRecordset& Records() const { return records_; }
  const HistogramStatistics& Histogram() const { return histogram_; }
  const StatisticsCaptions& Captions() const { return captions_; }
  const WindowCounts& Counts() const { return counts_; }
  // Of all samples and readings that are not homogenised.
  WindowCounts ParameterCounts();
  // The largest and smallest readings that count, over the last samples of the current
  // parameter's window when it has one, each with four decimals.
  std::pair<QString, QString> Extremes();
  // The readings of the first parameter of the first job, homogenised ones too; from those that
  // the statistics read anyway when that parameter is the current one.
  int FirstParameterReadingCount(bool history);
  int DecimalsShown() const { return decimals_shown_; }
  // The load sets them for the parameter on show before anything is drawn; the builds keep them.
  void SetDecimalsShown(int decimals) { decimals_shown_ = decimals; }
  // Of the last defects-per-million refresh.
  double Sigma() const { return sigma_; }

 private:
  // Whether the current indices name a loaded parameter. Without one, after a load that reported
  // its failure, nothing is built, drawn or reported again.
  bool HasCurrent() const;
  ParameterRecord& Current();
  ParameterKey CurrentKey() const;
  const StoredReadings& Stored();
  std::optional<SampleWindow> WindowFor(bool last_samples);
  int Populate(const QString& parameter_code, const ChartCanvases& canvases, ReadingsGrid* grid);
  void UpdateLastReading(const ChartCanvases& canvases, ReadingsGrid& grid);
  void Merge(const StatisticsCaptions& captions);

  clsGeneralWeb& engine_;
  ChartContext context_;
  ChartRecordset records_;
  HistogramStatistics histogram_;
  StatisticsCaptions captions_;
  WindowCounts counts_;
  int decimals_shown_ = 0;
  double sigma_ = 0;
  std::optional<std::pair<ParameterKey, StoredReadings>> stored_;
};

}  // namespace spc
