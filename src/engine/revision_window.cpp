/*
 * Chooses control-limit revisions by date, paging or sample numbers and reads the extremes of
 * their limits in one aggregate query. Each GetRevisionLimits function adds its own condition to
 * RevisionsOf, then passes the result through ReadExtremes and Keep into the caller's
 * RevisionWindow. That window is both input and output: its sample numbers and paging flags steer
 * the choice, so they must be set before the call.
 */
#include "engine/revision_window.h"

#include <limits>

#include "platform/error.h"
#include "shared/dialect.h"
#include "shared/query.h"
#include "engine/chart_engine_state.h"

namespace spc {
namespace {

constexpr int kThreeRevisions = 3;

struct RevisionExtremes {
  std::optional<double> max_ucl_xbar;
  std::optional<double> min_lcl_xbar;
  std::optional<double> max_ucl_r;
  std::optional<double> min_lcl_r;
  int last_sample = 0;
  int first_sample = 0;
};

Sql RevisionsOf(const ParameterKey& key) {
  return Sql("from ControlLimitsRevision where JobSerialNo = {} and PartParaCode = {}", key.job,
             key.code);
}

// A limit that no chosen revision has stays empty; a window over no revision is 0 to 0.
RevisionExtremes ReadExtremes(const Sql& revisions) {
  // The columns must stay in the order of the fields of RevisionExtremes, since the row is read
  // back by position.
  const std::optional<Record> row =
      FirstRow(Sql("select max({}), min({}), max({}), min({}), max(ToSample), min(FromSample) {}",
                   NumberOrNull("UCLXBar"), NumberOrNull("LCLXBar"), NumberOrNull("UCLr"),
                   NumberOrNull("LCLr"), revisions));
  if (!row) return {};
  return {(*row)[0].OptionalNumber(),
          (*row)[1].OptionalNumber(),
          (*row)[2].OptionalNumber(),
          (*row)[3].OptionalNumber(),
          (*row)[4].Int(),
          (*row)[5].Int()};
}

// Copies the limits only; the sample numbers are left to the caller, because just one of the three
// callers moves the window to them.
void Keep(const RevisionExtremes& extremes, RevisionWindow& window) {
  window.MaxUCLXBar = extremes.max_ucl_xbar;
  window.MinLCLXBar = extremes.min_lcl_xbar;
  window.MaxUCLr = extremes.max_ucl_r;
  window.MinLCLr = extremes.min_lcl_r;
}

// The first samples of the revisions to show.
Sql ChosenFirstSamples(const RevisionChoice& choice, const RevisionWindow& window) {
  const ParameterKey& key = choice.key;
  // A date selection takes precedence over paging and over the limit of three: neither the flags
  // nor three_only are looked at on this path.
  if (choice.date_selection) {
    return Sql(
        "select SampleNo from JobSample where JobSerialNo = {} and PartParaCode = {} and "
        "{} >= {} and {} <= {}",
        key.job, key.code, StoredDateOf(Sql("SampleDate")), choice.dates.FromDate,
        StoredDateOf(Sql("SampleDate")), choice.dates.ToDate);
  }
  Sql condition;
  SqlName order = "";
  if (window.DisplayPrevData) {
    condition = Sql(" and FromSample <= {}", window.ToSampleNo);
    // Descending, so that a cut to three keeps the revisions nearest the window's end, not the
    // oldest ones.
    order = " order by FromSample desc";
  } else if (window.DisplayNextData) {
    condition = Sql(" and FromSample > {}", window.FromSampleNo);
    order = " order by FromSample";
  }
  const Sql rest = RevisionsOf(key) + condition;
  if (!choice.three_only) return Sql("select FromSample {}", rest);
  return SelectFirst(kThreeRevisions, Sql("FromSample"), rest + Sql("{}", order));
}

int CheckedWindowStart(int to_sample, int count) {
  // The window includes both ends, hence the + 1: end 25 and count 5 start at 21. The sum is done
  // in long long so that it cannot wrap before the range check.
  const long long start = static_cast<long long>(to_sample) - count + 1;
  if (start < std::numeric_limits<int>::min() || start > std::numeric_limits<int>::max()) {
    throw Error(ErrorNumber::kOverflow);
  }
  return static_cast<int>(start);
}

}  // namespace

RevisionChoice RevisionChoiceOf(const ChartEngineState& state, int job, const QString& code) {
  return {.key = {job, code, state.modes.HistoryGlobalJobs},
          .date_selection = state.modes.DateSelection,
          .dates = CurrentReportWindow(),
          .three_only = state.font.plain_text};
}

int JobSerialNoOf(const QString& text) {
  bool ok = false;
  // toInt also fails for a number outside the range of int, which thus throws the same type
  // mismatch.
  const int job = text.trimmed().toInt(&ok);
  if (!ok) throw Error(ErrorNumber::kTypeMismatch);
  return job;
}

void GetRevisionLimitsForWindow(const RevisionChoice& choice, RevisionWindow& window) {
  if (window.FromSampleNo < 0) window.FromSampleNo = 1;
  const RevisionExtremes extremes = ReadExtremes(
      RevisionsOf(choice.key) + Sql(" and FromSample in ({})", ChosenFirstSamples(choice, window)));
  Keep(extremes, window);
  if (!window.DisplayPrevData && !window.DisplayNextData) {
    window.FromSampleNo = extremes.first_sample;
    window.ToSampleNo = extremes.last_sample;
  }
}

void GetRevisionLimitsForSample(const RevisionChoice& choice, int count, RevisionWindow& window) {
  window.FromSampleNo = CheckedWindowStart(window.ToSampleNo, count);
  if (window.FromSampleNo < 0) window.FromSampleNo = 1;
  // End 3 with count 5 gives -1, raised to 1, and every revision starting by sample 3 counts. End
  // 25 gives 21, and a revision must span 21 to 25.
  const Sql condition = window.FromSampleNo <= 1 ? Sql(" and FromSample <= {}", window.ToSampleNo)
                                                 : Sql(" and FromSample <= {} and ToSample >= {}",
                                                       window.FromSampleNo, window.ToSampleNo);
  Keep(ReadExtremes(RevisionsOf(choice.key) + condition), window);
}

void GetRevisionLimitsForSampleRange(const RevisionChoice& choice, int from_sample, int to_sample,
                                     RevisionWindow& window) {
  // Up to the end of the revision that holds the last sample; none when no revision reaches it.
  const Sql last_end =
      Sql("select min(ToSample) {} and ToSample >= {}", RevisionsOf(choice.key), to_sample);
  // With revisions over 1-10, 11-20 and 21-30, samples 5 to 15 give a last end of 20, so the first
  // two are taken.
  Keep(ReadExtremes(RevisionsOf(choice.key) +
                    Sql(" and ToSample >= {} and ToSample <= ({})", from_sample, last_end)),
       window);
}

bool CheckrepetativeCalc(const ParameterKey& key) {
  const std::optional<Record> row =
      FirstRow(Sql("select RepetativeReCalc from {} where JobSerialNo = {} and PartParaCode = {}",
                   key.Table(JobTable::kParameter), key.job, key.code));
  // A missing row and a null both mean no recalculation.
  return row && !(*row)[0].IsNull() && (*row)[0].Text() != u"N";
}

}  // namespace spc
