// The readings grid of the parameter on screen and its page buttons.
#include <QTableWidget>

#include "control/control_private.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"

namespace spc {
namespace {

int PageColumns(int found, int page_size) {
  return found == 0 ? page_size : std::min(found, page_size);
}

}  // namespace

void OcxControlChart::Private::EnablePageButtons(std::optional<bool> previous,
                                                 std::optional<bool> next) {
  if (previous) {
    screen.cmdPrev->setEnabled(*previous);
    screen.cmdDupPrev->setEnabled(*previous);
  }
  if (next) {
    screen.cmdNext->setEnabled(*next);
    screen.cmdDupNext->setEnabled(*next);
  }
}

// Counts every sample and reading that counts, whatever window the statistics use, so that the
// open sample never takes a closed sample's column.
void OcxControlChart::Private::RebuildGrid(int columns) {
  const ParameterKey key = CurrentKey();
  no_of_samples = QueryInt(Sql("select count(*) from {} where {} and {}",
                               key.Table(JobTable::kSample), key.Condition(), NotHomogenised()));
  no_of_readings = QueryInt(Sql("select count(*) from {} where {} and {}",
                                key.Table(JobTable::kReading), key.Condition(), NotHomogenised()));
  const int found = ChartOfReadings() ? no_of_readings : no_of_samples;
  const int filter = selection.FilterCount;
  grid.Rebuild(columns >= 0 ? columns : PageColumns(found, filter), grid_sample_size,
               ChartOfReadings());
  if (found < filter) EnablePageButtons(false, false);
  FillGridPage();
  if (chart == ChartCode::kXmr) grid.SetRowName(grid_sample_size + 2, "MR");
  if (ChartOfReadings()) {
    screen.grdReading->setCurrentCell(1, std::min(found, filter) + 1);
  } else {
    FillPendingColumn();
  }
}

void OcxControlChart::Private::FillGridPage() {
  const ParameterKey key = CurrentKey();
  const int filter = selection.FilterCount;
  const auto turn = [&](int found, int& start) {
    const PageStep step = spc::TurnPage(found, filter, start, paging.request);
    start = step.start;
    paging.page_end = paging.page_end || step.page_end;
    EnablePageButtons(step.previous_enabled, step.next_enabled);
  };
  if (!ChartOfReadings()) {
    const std::vector<GridSample> samples = ReadGridSamples(key);
    if (samples.empty()) return;
    turn(static_cast<int>(samples.size()), paging.sample_start);
    std::vector<GridSample> page(
        samples.begin() + paging.sample_start,
        samples.begin() + std::min<int>(std::ssize(samples), paging.sample_start + filter));
    ReadSampleReadings(key, page);
    grid.ShowSamples(page, sample_size, Angle());
    return;
  }
  const std::vector<GridReading> readings = ReadGridReadings(key);
  if (!readings.empty()) {
    turn(static_cast<int>(readings.size()), paging.reading_start);
    grid.ShowReadings(readings, paging.reading_start, chart == ChartCode::kXmr, Angle());
  }
  if (const ParameterRecord* parameter = CurrentParameter()) sample_size = parameter->SampleSize;
  grid.HideSampleRows(chart == ChartCode::kXmr);
}

void OcxControlChart::Private::FillPendingColumn() {
  const std::optional<GridSample> open = ReadOpenSample(CurrentKey());
  if (!open) return;
  if (CurrentParameter()->PartParaCode == selection.ParameterCodes) {
    pending_column = std::min(no_of_samples, selection.FilterCount) + 1;
    grid.ShowOpenSample(*open, pending_column, sample_size, Angle());
  }
  screen.grdReading->setCurrentCell(0, 1);
}

void OcxControlChart::Private::TurnPage(PageRequest request) {
  Reporting(request == PageRequest::kNext ? "cmdNext_Click()" : "cmdPrev_Click()", [&] {
    if (CurrentParameter() == nullptr) return;
    if (request == PageRequest::kNext) {
      EnablePageButtons(true, std::nullopt);
    } else {
      EnablePageButtons(std::nullopt, true);
    }
    paging.request = request;
    FillGridPage();
    DrawChart();
  });
  paging.page_end = false;
  paging.request = PageRequest::kNone;
}

}  // namespace spc
