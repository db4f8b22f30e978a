#include "entry/sample_completion.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/rounding.h"
#include "statistics/standard_deviation.h"
#include "shared/audit.h"
#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "model/capability_refresh.h"
#include "model/medians.h"
#include "model/parameter_details.h"
#include "recalculation/counted_data.h"
#include "recalculation/figures_write_back.h"
#include "recalculation/job_recalculation.h"
#include "recalculation/parameter_figures.h"

namespace spc {
namespace {

// The sample's readings with a value; with `counted` only those whose own mark keeps them: those
// that count of the sample a save completes, whose new row leaves none out.
std::vector<double> ReadingsOfSample(const ParameterKey& key, int sample_no, bool counted) {
  std::vector<double> values;
  ForEachRow(
      Sql("select Reading from {} where {} and SampleNo = {} and {}{} order by ReadingSerialNo",
          key.Table(JobTable::kReading), key.Condition(), sample_no, HasNumber("Reading"),
          counted ? Sql(" and {}", NotHomogenised()) : Sql()),
      [&](const Row& row) {
        if (const std::optional<double> value = row[0].MaybeNumber()) {
          values.push_back(*value);
        }
      });
  return values;
}

std::array<std::optional<double>, 4> ControlLimitsOf(const ParameterInWork& work) {
  return {work.UCLXBar, work.LCLXBar, work.UCLr, work.LCLr};
}

// The readings and samples that count: those loaded and the completed sample's, or, when the
// loaded ones may be out of date, those the database holds.
CountedFigures Counted(const ParameterInWork& work, const ParameterRecord& parameter, int sample_no,
                       bool loaded_current) {
  if (!loaded_current) return ReadCountedFigures(work.Key);
  return LoadedCountedFigures(parameter, sample_no, ReadingsOfSample(work.Key, sample_no, true));
}

}  // namespace

std::optional<CompletedSampleRow> SampleOfReadings(const ParameterKey& key, int sample_no,
                                                   int decimals) {
  const std::vector<double> values = ReadingsOfSample(key, sample_no, false);
  if (values.empty()) return std::nullopt;
  CompletedSampleRow row{.sample_no = sample_no};
  double total = 0;
  for (const double value : values) total += value;
  row.mean = RoundTo(total / static_cast<double>(values.size()), decimals);
  row.std_deviation = RoundTo(StandardDeviation(values), decimals);
  const auto [minimum, maximum] = std::minmax_element(values.begin(), values.end());
  row.range = RoundTo(*maximum - *minimum, decimals);
  return row;
}

void InsertSampleRow(const ParameterKey& key, const JobHeader& job, const CompletedSampleRow& row,
                     const SampleRowOrigin& origin) {
  const GlobalSettings& globals = Globals();
  Columns columns = {{"SampleNo", row.sample_no},
                     {"JobSerialNo", key.job},
                     {"PartParaCode", key.code},
                     {"JobStartDate", job.JobStartDate},
                     {"JobStartTime", job.JobStartTime},
                     {"XBar", row.mean},
                     {"SampleRange", row.range},
                     {"ReadingMode", origin.automatic ? "A" : "M"},
                     {"SampleDate", origin.at.date()},
                     {"SampleTime", origin.at.time()},
                     {"PartParaType", "V"},
                     {"StdDeviation", row.std_deviation},
                     {"SetFault", "N"},
                     {"DisposalActionTakenInd", "N"},
                     {"MachineNo", job.MachineNo},
                     {"Operator", globals.LoggedInUser},
                     {"HomogenizationInd", "N"}};
  if (globals.SkipCycleCheck) {
    columns.push_back({"DieCode", "NA"});
    columns.push_back({"SupervisorCode", "NA"});
  }
  Execute(InsertInto(key.Table(JobTable::kSample), columns));
  InsertAuditLog("JobSample", Change::kInsert, key, {QString::number(row.sample_no)});
}

SampleFigures StoreFiguresOfSample(const JobRecord& job, const ParameterRecord& loaded,
                                   const std::optional<CompletedSampleRow>& row, ChartCode chart,
                                   bool loaded_current) {
  const ParameterKey key{job.JobSerialNo, loaded.PartParaCode};
  // Settings or limits changed elsewhere since the load: the figures follow those stored now.
  std::optional<ParameterRecord> reloaded;
  if (!SettingsAsLoaded(key, loaded)) reloaded = LoadParameterAgain(job, loaded.PartParaCode);
  const ParameterRecord& parameter = reloaded ? *reloaded : loaded;
  SampleFigures figures{.work = ReloadForRecalculation(job, parameter)};
  ParameterInWork& work = figures.work;
  const int sample_no = row ? row->sample_no : 0;
  // Another station's homogenisation or deletion since the load changes the samples that count,
  // and a reading it left out or counted again the readings.
  const bool same_samples = row && work.SampleCount == loaded.SampleCount + 1;
  figures.samples_current =
      !reloaded && (row ? same_samples : work.SampleCount == loaded.SampleCount);
  const std::array<std::optional<double>, 4> stored = ControlLimitsOf(work);
  WorkOutFigures(
      work, Counted(work, parameter, sample_no, loaded_current && figures.samples_current), chart);
  // The earlier samples keep their fault marks while the limits stay.
  const bool only_new = row && figures.samples_current && stored == ControlLimitsOf(work);
  // Without a new sample the figures are those that a save could not store: its sample, the last
  // that counts, is judged as that save would have judged it.
  const int completed = row ? sample_no : work.LastSampleNo;
  figures.last =
      StoreFigures(work, parameter, chart,
                   {.judged = {.only = only_new ? sample_no : 0, .completed = completed}});
  return figures;
}

void TakeSampleFigures(const SampleFigures& figures, ParameterRecord& parameter,
                       const std::optional<CompletedSampleRow>& row, const QDateTime& at) {
  if (row) {
    parameter.SampleDetails.push_back(
        {row->std_deviation, row->mean, row->range, at.date(), at.time(), row->sample_no});
  }
  TakeFigures(figures.work, figures.last, parameter);
  RefreshShortTermCapability(parameter);
  UpdateValuesForMedian(parameter, figures.work.Constants);
}

}  // namespace spc
