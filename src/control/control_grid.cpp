// The readings grid of the parameter on show and its page buttons.
#include <QTableWidget>

#include "shared/reporting.h"
#include "control/control_private.h"

namespace spc {
namespace {

// An empty grid gets a full page of columns, otherwise no more than there are entries. With a page
// size of 25, 0 found gives 25 columns, 7 gives 7 and 40 gives 25.
int PageColumns(int found, int page_size) {
  return found == 0 ? page_size : std::min(found, page_size);
}

// Previous wins if both flags are set. With neither set, as when the grid is rebuilt outside a
// page turn, no move is requested.
PageRequest RequestOf(const PagingPosition& paging) {
  if (paging.Navigate) return PageRequest::kPrevious;
  if (paging.NavigateNext) return PageRequest::kNext;
  return PageRequest::kNone;
}

bool OfReadings(GridKind kind) {
  return kind == GridKind::kReadings || kind == GridKind::kReadingsWithMR;
}

}  // namespace

void OcxControlChart::Private::GridRebuild::Rebuild(GridKind kind, const WindowCounts& counts) {
  owner.RebuildGrid(kind, counts);
}

// An empty optional leaves that direction's pair of buttons as it is.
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

// The counts are those of every sample and reading that counts, whatever window the statistics
// use, so that the open sample never takes a closed sample's column.
void OcxControlChart::Private::RebuildGrid(GridKind kind, const WindowCounts& parameter_counts) {
  // Kept before the grid is filled, because FillPendingColumn works out its column from this
  // member.
  counts = parameter_counts;
  paged = false;
  const bool readings = OfReadings(kind);
  const int found = readings ? counts.ReadingPlacesInWindow : counts.SampleCountInWindow;
  const int filter = selection.FilterCount;
  grid.Rebuild(PageColumns(found, filter), grid_sample_size, readings);
  // Has to come before FillGridPage, which sets the buttons again from the page step, but returns
  // early when there are no samples and then leaves them off.
  if (found < filter) EnablePageButtons(false, false);
  FillGridPage(kind);
  if (readings) {
    if (kind == GridKind::kReadingsWithMR) grid.SetRowName(grid_sample_size + 2, "MR");
    screen.grdReading->setCurrentCell(1, NextReadingColumn());
  } else {
    FillPendingColumn();
  }
  ColourMarkedReading();
  grid.ShowNewest();
}

void OcxControlChart::Private::ColourMarkedReading() {
  if (marked_reading) {
    grid.Colour(marked_reading->serial, marked_reading->row, marked_reading->colour);
  }
}

void OcxControlChart::Private::FillGridPage(GridKind kind) {
  const ParameterKey key = CurrentKey();
  const int filter = selection.FilterCount;
  PagingPosition& paging = preparation.Paging;
  // `start` is a reference into the paging position, so the new page start outlasts this call.
  // Samples and readings each pass their own position.
  const auto turn = [&](int found, int& start) {
    // The qualifier is needed: the member TurnPage would otherwise hide the free function.
    const PageStep step = spc::TurnPage(found, filter, start, RequestOf(paging));
    start = step.start;
    paging.RemainingReadings = paging.RemainingReadings || step.page_end;
    EnablePageButtons(step.previous_enabled, step.next_enabled);
  };
  if (!OfReadings(kind)) {
    // Only the numbers of all samples, to find the page; the values of the page's samples alone.
    const std::vector<int> numbers = ReadGridSampleNos(key);
    if (numbers.empty()) return;
    turn(static_cast<int>(numbers.size()), paging.AbsolutePosition);
    const int first = paging.AbsolutePosition;
    // The last page may be short: with 12 samples, a filter of 5 and a start of 10, 2 are shown,
    // numbers[10] and numbers[11]. A start at or past the end gives zero or less, and the indexing
    // below is skipped.
    const int shown = std::min<int>(filter, std::ssize(numbers) - first);
    std::vector<GridSample> page =
        shown > 0 ? ReadGridSamples(key, numbers[first], numbers[first + shown - 1])
                  : std::vector<GridSample>{};
    ReadSampleReadings(key, page);
    grid.ShowSamples(page, sample_size, Angle());
    return;
  }
  const std::vector<GridReading> readings = ReadGridReadings(key);
  if (!readings.empty()) {
    turn(static_cast<int>(readings.size()), paging.AbsolutePositionXCHT);
    grid.ShowReadings(readings, paging.AbsolutePositionXCHT, kind == GridKind::kReadingsWithMR,
                      Angle());
  }
  sample_size = CurrentParameter()->SampleSize;
  grid.HideSampleRows(kind == GridKind::kReadingsWithMR);
}

void OcxControlChart::Private::FillPendingColumn() {
  const std::optional<GridSample> open = ReadOpenSample(CurrentKey());
  if (!open) return;
  if (CurrentParameter()->PartParaCode == selection.ParameterCodes) {
    // The column after the closed samples of a page: with a filter of 25, 3 samples give column 4
    // and 40 give 26.
    pending_column = std::min(counts.SampleCountInWindow, selection.FilterCount) + 1;
    grid.ShowOpenSample(*open, pending_column, sample_size, Angle());
  }
  screen.grdReading->setCurrentCell(0, 1);
}

void OcxControlChart::Private::TurnPage(PageRequest request, const char* procedure) {
  PagingPosition& paging = preparation.Paging;
  Reporting(procedure, [&] {
    if (CurrentParameter() == nullptr) return;
    if (request == PageRequest::kNext) {
      EnablePageButtons(true, std::nullopt);
    } else {
      EnablePageButtons(std::nullopt, true);
    }
    paged = true;
    paging.Navigate = request == PageRequest::kPrevious;
    paging.NavigateNext = request == PageRequest::kNext;
    FillGridPage(GridOfChart());
    // Colours go first, then the marked reading gets its own back; the other way round its colour
    // would be wiped too.
    grid.ClearColours();
    ColourMarkedReading();
    DrawChart();
  });
  // Reset outside the lambda, so its early return passes here too. A navigation flag left set
  // would make the next RebuildGrid turn another page through RequestOf.
  paging.RemainingReadings = false;
  paging.Navigate = false;
  paging.NavigateNext = false;
  AwaitFirstReading();
}

}  // namespace spc
