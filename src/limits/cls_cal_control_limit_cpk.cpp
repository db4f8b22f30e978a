/*
 * Works out control limits and the capability indices Cp, Cpk, Pp and Ppk over a window of
 * samples, and stores them with the control-limit revisions. For the indices, the settings come
 * first; CalculateLastSampleNo then picks a window, totals its readings and fills one of two index
 * sets, for current data or for a closed period. The limits take a separate path, whose sample
 * window comes from the global settings. What calls share lives in Private, so a later call sees
 * the months, indices and revision an earlier one left.
 */
#include <vector>

#include <controlchart/cls_cal_control_limit_cpk.h>

#include "platform/environment.h"
#include "platform/error.h"
#include "statistics/standard_deviation.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "shared/stats_constants.h"
#include "limits/month_year.h"
#include "limits/revision_rows.h"
#include "limits/sample_queries.h"
#include "limits/window_indices.h"
#include "limits/window_limits.h"

namespace spc {

// The revision last worked on.
struct RevisionContext {
  int from_sample = 0;
  QString month;
  QString year;
};

// Settings, and results that stay until a later calculation replaces them. A calculation takes the
// settings as they are at that moment, so they have to be set before it runs.
struct ClsCalControlLimitCpk::Private {
  // Settings.
  QString one_side;
  QString calculation_method;
  int precision = 0;
  int sample_size = 0;
  int sample_for_deletion = 0;
  double d2 = 0;
  // True while d2 is the value given to SetD2, which LoadConstants then keeps when the sample size
  // has no constants.
  bool d2_from_property = false;
  double usl = 0;
  double lsl = 0;
  QDate start_month;
  QDate end_month;
  double xd_bar = 0;
  double range_bar = 0;

  // Results.
  CapabilityIndices indices;
  // Indices of current data. They are kept apart from `indices`, the set that UpdateCpkPpkValues
  // writes to a revision, so looking at current data does not change what would be stored.
  CapabilityIndices last;
  XBarRSLimits limits;
  int max_sample_no = 0;
  RevisionContext revision;

  // Built anew for each use, so a changed setting counts from the next calculation on. The values
  // are positional and must keep the order of the fields of IndexRules.
  IndexRules Rules() const {
    return {{lsl, usl, ParseSides(one_side)},
            precision,
            IsRBarByD2(calculation_method),
            d2,
            sample_size == 1};
  }

  // Cp and Cpk, then Pp and Ppk, into `into`.
  void CpCpkInto(const WindowTotals& totals, CapabilityIndices& into) const {
    const Capability indices = CpCpkOf(totals, Rules());
    into.cp = indices.potential;
    into.cpk = indices.centred;
  }
  // Touches only Pp and Ppk, as CpCpkInto touches only Cp and Cpk, so either pair can be worked
  // out again without losing the other.
  void PpPpkInto(const WindowTotals& totals, CapabilityIndices& into) const {
    const Capability indices = PpPpkOf(totals, Rules());
    into.pp = indices.potential;
    into.ppk = indices.centred;
  }

  // A size without constants leaves no d2 of another size behind.
  void LoadConstants() {
    // Constants that are found win over a d2 from SetD2 and clear the flag. If size 5 has a row
    // and the next size has none, d2 therefore ends as 0 and not as the value of size 5.
    if (const auto constants = ReadStatsConstants(sample_size)) {
      d2 = constants->d2;
      d2_from_property = false;
    } else if (!d2_from_property) {
      d2 = 0;
    }
  }

  // Samples dated in the months from `first` to `last` (first days of months); with
  // `to_month_end` to the end of `last`, otherwise to its start, unless both are one month.
  SampleSpan InMonths(const ParameterKey& key, QDate first, QDate last, bool to_month_end) const {
    // Without either date there is no month to bound the window, so both bounds are passed on
    // empty.
    if (!first.isValid() && !last.isValid()) return SamplesDated(key, {}, {});
    // From January to March 2015, `until` is 1 April with `to_month_end` and 1 March without it,
    // which leaves March out. With March as both first and last it is 1 April either way, since
    // the window would otherwise be empty.
    const QDate until = first == last || to_month_end ? last.addMonths(1) : last;
    return SamplesDated(key, first, until);
  }

  // Tries the months asked for, or the month the last-month flag leads to, and falls back on the
  // revisions only when those months hold no samples. The flag replaces both the start and the end
  // month.
  SampleSpan MonthWindow(const ParameterKey& key, bool for_current_data) const {
    QDate last = FirstOfMonth(end_month);
    // Without a start month the window is the end month alone.
    QDate first = start_month.isValid() ? FirstOfMonth(start_month) : last;
    if (Globals().LastMonthFlag) {
      // The month before that of the revision being closed.
      if (const QString month = MonthYearOfClosedRevision(key, sample_for_deletion);
          !month.isEmpty()) {
        // A closed revision of 3-2015 gives February 2015 as both first and last month, so the
        // whole of February is taken whatever `for_current_data` says.
        last = MonthYearDate(month).addMonths(-1);
        first = last;
      }
    }
    // A last sample number of 0 means that no sample was found.
    if (const SampleSpan span = InMonths(key, first, last, for_current_data); span.last != 0) {
      return span;
    }
    // From the month of the latest revision that ended before the deleted sample, to this month.
    const QDate fallback = MonthYearDate(MonthYearOfRevisionBefore(key, sample_for_deletion));
    // No earlier revision, or one whose month cannot be read, leaves nothing to start from. Going
    // on with an invalid date would drop the lower bound of the window.
    if (!fallback.isValid()) return {};
    return InMonths(key, fallback, FirstOfMonth(Now().date()), for_current_data);
  }
};

namespace {

// The limits of a revision window, and the centre and mean range they were taken from.
struct WindowLimits {
  XBarRSLimits limits;
  double x_double_bar = 0;
  double r_bar = 0;
};

// Only the limits are rounded; the centre and mean range are returned as they were worked out. A
// window without averages is an error and not a set of zero limits, so zeros cannot be stored by
// mistake.
WindowLimits OfSamples(const ParameterKey& key, const SampleSpan& span, int precision,
                       const ChartConstants& constants) {
  const auto averages = ExactAveragesOf(key, span);
  if (!averages) throw Error(ErrorNumber::kInvalidUseOfNull);
  return {Rounded(XBarRSLimitsOf(*averages, constants), precision), averages->x_double_bar,
          averages->r_bar};
}

// Samples of one reading have no range: the limits are those of individuals and moving ranges
// over the window's readings, with the constants of moving ranges of two, for the means chart with
// R or S alike; the S limits are 0.
WindowLimits OfIndividuals(const ParameterKey& key, const SampleSpan& span, int precision) {
  const std::vector<double> readings = ReadSpanReadings(key, span);
  if (readings.empty()) throw Error(ErrorNumber::kInvalidUseOfNull);
  // Readings 10, 12 and 11 have the mean 11 and the moving ranges 2 and 1, so `mr_bar` is 1.5. The
  // order of the readings matters, because each range is taken between neighbours.
  const double mean = FiguresOfReadings(readings).mean;
  const double mr_bar = MeanMovingRange(readings);
  const MovingRangeLimits limits = MovingRangeLimitsOf(mean, mr_bar, IndividualsConstants());
  // Rounded once and used for both means charts, so the two cannot differ.
  const LimitPair individuals = Rounded(limits.individuals, precision);
  return {{.xbar_r = individuals,
           .range = Rounded(limits.moving_range, precision),
           .xbar_s = individuals,
           .sigma = {}},
          mean,
          mr_bar};
}

// The size comes from the parameter's own row and not from SetSampleSize, so the choice between
// individuals and subgroups does not depend on what the caller has set.
int SampleSizeOf(const ParameterKey& key) {
  return QueryInt(
      Sql("select SampleSize from {} where {}", key.Table(JobTable::kParameter), key.Condition()));
}

}  // namespace

ClsCalControlLimitCpk::ClsCalControlLimitCpk() : d_(std::make_unique<Private>()) {}
ClsCalControlLimitCpk::~ClsCalControlLimitCpk() = default;

// Works out the limits of the latest revision's window, keeps them for the getters and moves the
// end of that revision. With `calculate` false the limits are still worked out but not written;
// the revision's last sample is updated in both cases.
void ClsCalControlLimitCpk::CalNUpdateControlLimitForMonths(int job, const QString& code,
                                                            int precision, double a2, double d3,
                                                            double d4, double b3, double b4,
                                                            double a3, bool calculate,
                                                            int sample_count) {
  Reporting("", [&] {
    const ParameterKey key{job, code};
    const int count = static_cast<int>(ReadSampleNos(key).size());
    // With 25 samples stored, a `sample_count` of 20 stops here and leaves the earlier results as
    // they were, while 25 goes on. A count of 0 or less switches the check off.
    if (sample_count >= 1 && sample_count < count) return;
    const GlobalSettings& globals = Globals();
    const int latest = globals.LatestRevisionFromSample;
    // The window may start earlier than the latest revision when last month's data is wanted. The
    // update of the revision below still uses `latest`, because that number identifies the
    // revision.
    const int from =
        calculate && globals.LastMonthFlag ? GetFromSampleOfLastMonth(key, Now().date()) : latest;
    // The revision ends one sample before the next begins: a next start of 51 gives 50.
    const int to = globals.NextRevisionFromSample - 1;
    const SampleSpan window{from, to};
    const ChartConstants constants{.a2 = a2, .d3 = d3, .d4 = d4, .a3 = a3, .b3 = b3, .b4 = b4};
    const WindowLimits worked_out = SampleSizeOf(key) == 1
                                        ? OfIndividuals(key, window, precision)
                                        : OfSamples(key, window, precision, constants);
    d_->limits = worked_out.limits;
    d_->range_bar = worked_out.r_bar;
    d_->xd_bar = worked_out.x_double_bar;
    // One transaction, so new limits are not stored without the matching end of the revision.
    InTransaction([&] {
      if (calculate) WriteControlLimits(key, d_->limits);
      spc::UpdateToSample(key, latest, to);
    });
    const QString month_year = globals.RevisionMonthYear;
    // "3-2015" is split into month "3" and year "2015". This is set after the transaction, so a
    // failed write keeps the revision of the earlier call.
    d_->revision = {latest, month_year.section(u'-', 0, 0).trimmed(),
                    month_year.section(u'-', 1, 1).trimmed()};
  });
}

// The revision is the latest one of the global settings, not the one remembered in `revision`.
void ClsCalControlLimitCpk::UpdateToSample(int last_sample_no, int job, const QString& code) {
  Reporting("", [&] {
    spc::UpdateToSample({job, code}, Globals().LatestRevisionFromSample, last_sample_no);
  });
}

// Stores the current `indices`, including any changed through the setters. The month, year, next
// sample number and mean range matter only with `write_r_bar`, and both writes then succeed or
// fail together.
void ClsCalControlLimitCpk::UpdateCpkPpkValues(const QString& month, const QString& year,
                                               int from_sample_no, int job, const QString& code,
                                               int next_sample_no, bool write_r_bar, double r_bar) {
  Reporting("", [&] {
    const ParameterKey key{job, code};
    InTransaction([&] {
      WriteRevisionIndices(key, from_sample_no, d_->indices);
      if (write_r_bar) WriteRevisionRBar(key, month, year, next_sample_no, r_bar);
    });
  });
}

double ClsCalControlLimitCpk::StandardDeviation(std::span<const double> values) {
  // The qualifier selects the free function; without it the name would find this member, which
  // would call itself without end.
  return spc::StandardDeviation(values);
}

// Works out all four indices for a window and stores them unless they are for current data without
// a deletion. With `delete_reading` the caller gives the window by its sample numbers; otherwise
// it comes from the months.
void ClsCalControlLimitCpk::CalculateLastSampleNo(int job, const QString& code, QDate start_month,
                                                  QDate end_month, bool for_current_data,
                                                  double usl, double lsl, bool delete_reading,
                                                  int from_sample_no, int to_sample_no) {
  Reporting("", [&] {
    const ParameterKey key{job, code};
    d_->start_month = start_month;
    d_->end_month = end_month;
    d_->usl = usl;
    d_->lsl = lsl;
    // Must run before the indices are worked out, because Rules() takes d2 from here. It also runs
    // before the early returns, so d2 matches the sample size even when no window is found.
    d_->LoadConstants();
    // Both numbers at 0 mean that the deletion leaves no window. The return comes before
    // `max_sample_no` is set, so that keeps its earlier value.
    if (delete_reading && from_sample_no == 0 && to_sample_no == 0) return;
    const SampleSpan window = delete_reading ? SampleSpan{from_sample_no, to_sample_no}
                                             : d_->MonthWindow(key, for_current_data);
    d_->max_sample_no = window.last;
    if (window.first == 0 || window.last == 0) {
      // An empty month leaves no indices of an earlier parameter behind.
      if (!delete_reading && for_current_data) d_->last = {};
      return;
    }
    // The figures of the samples come from their readings, never from the rounded ones of their
    // rows.
    const WindowTotals totals = ReadWindowTotals(key, window);
    // A window can have sample numbers and still yield no totals; an error here keeps the indices
    // of the earlier call.
    if (totals.sums.count == 0) throw Error(ErrorNumber::kInvalidUseOfNull);
    // Current data goes to `last`, the rest to `indices`.
    CapabilityIndices& into = for_current_data ? d_->last : d_->indices;
    d_->CpCpkInto(totals, into);
    d_->PpPpkInto(totals, into);
    if (delete_reading) {
      // The mean range is not written here, so 0 and false fill the arguments that belong to it.
      UpdateCpkPpkValues(d_->revision.month, d_->revision.year, from_sample_no, job, code, 0, false,
                         0);
    } else if (!for_current_data) {
      // A closed period: its indices go to the latest revision.
      d_->revision = {Globals().LatestRevisionFromSample,
                      start_month.isValid() ? QString::number(start_month.month()) : "",
                      start_month.isValid() ? QString::number(start_month.year()) : ""};
      UpdateCpkPpkValues(d_->revision.month, d_->revision.year, d_->revision.from_sample, job, code,
                         0, false, 0);
    }
  });
}

// The months are those of the latest CalculateLastSampleNo. Before the first such call both are
// empty, and without the last-month flag the window then has no date bounds.
std::array<int, 2> ClsCalControlLimitCpk::SampleStartEnd(int job, const QString& code,
                                                         bool for_current_data) {
  return Reporting("", [&] {
    const SampleSpan span = d_->MonthWindow({job, code}, for_current_data);
    return std::array{span.first, span.last};
  });
}

namespace {

// Sums given without counts of their figures: every sample has each figure.
WindowTotals GivenTotals(int count, double sum_means, double sum_ranges, double deviation) {
  return {.sums = {.means = sum_means, .ranges = sum_ranges, .count = count},
          .deviation = deviation};
}

}  // namespace

// Takes sums the caller has already made and updates only Cp and Cpk of current data;
// CalculateCpkValue does the same for `indices`. The constants are not loaded here, so d2 is the
// one in force.
void ClsCalControlLimitCpk::LastSampleNoCpkValue(int count, double sum_means, double sum_ranges,
                                                 double deviation) {
  d_->CpCpkInto(GivenTotals(count, sum_means, sum_ranges, deviation), d_->last);
}

void ClsCalControlLimitCpk::CalculateCpkValue(int count, double sum_means, double sum_ranges,
                                              double deviation) {
  d_->CpCpkInto(GivenTotals(count, sum_means, sum_ranges, deviation), d_->indices);
}

// Pp and Ppk rest on the deviation of the readings, so the sum of ranges is passed as 0.
void ClsCalControlLimitCpk::LastSampleNoPpkValue(int count, double sum_means, double deviation) {
  d_->PpPpkInto(GivenTotals(count, sum_means, 0, deviation), d_->last);
}

void ClsCalControlLimitCpk::CalculatePpkValue(int count, double sum_means, double deviation) {
  d_->PpPpkInto(GivenTotals(count, sum_means, 0, deviation), d_->indices);
}

// The index setters change `indices`, so a value set here is what the next UpdateCpkPpkValues
// stores, unless a calculation replaces it first.
void ClsCalControlLimitCpk::SetCp(double value) { d_->indices.cp = value; }
double ClsCalControlLimitCpk::Cp() const { return d_->indices.cp; }
void ClsCalControlLimitCpk::SetCpk(double value) { d_->indices.cpk = value; }
double ClsCalControlLimitCpk::Cpk() const { return d_->indices.cpk; }
void ClsCalControlLimitCpk::SetPp(double value) { d_->indices.pp = value; }
double ClsCalControlLimitCpk::Pp() const { return d_->indices.pp; }
void ClsCalControlLimitCpk::SetPpk(double value) { d_->indices.ppk = value; }
double ClsCalControlLimitCpk::Ppk() const { return d_->indices.ppk; }
void ClsCalControlLimitCpk::SetOneSideInd(const QString& indicator) { d_->one_side = indicator; }

// Holds until CalculateLastSampleNo finds constants for the sample size, which then take its
// place.
void ClsCalControlLimitCpk::SetD2(double value) {
  d_->d2 = value;
  d_->d2_from_property = true;
}

void ClsCalControlLimitCpk::SetXDBar(double value) { d_->xd_bar = value; }
double ClsCalControlLimitCpk::LastCpValue() const { return d_->last.cp; }
double ClsCalControlLimitCpk::LastCpkValue() const { return d_->last.cpk; }
double ClsCalControlLimitCpk::LastPpValue() const { return d_->last.pp; }
double ClsCalControlLimitCpk::LastPpkValue() const { return d_->last.ppk; }
// Applies to the indices; CalNUpdateControlLimitForMonths gets the decimals of the limits as an
// argument.
void ClsCalControlLimitCpk::SetPrecisionInd(int decimals) { d_->precision = decimals; }
void ClsCalControlLimitCpk::SetRangeBar(double value) { d_->range_bar = value; }

void ClsCalControlLimitCpk::SetCalculationMethod(const QString& method) {
  d_->calculation_method = method;
}

double ClsCalControlLimitCpk::UCLs() const { return d_->limits.sigma.upper; }
double ClsCalControlLimitCpk::LCLs() const { return d_->limits.sigma.lower; }
double ClsCalControlLimitCpk::LCLr() const { return d_->limits.range.lower; }
double ClsCalControlLimitCpk::UCLr() const { return d_->limits.range.upper; }
double ClsCalControlLimitCpk::lcl() const { return d_->limits.xbar_r.lower; }
double ClsCalControlLimitCpk::ucl() const { return d_->limits.xbar_r.upper; }
double ClsCalControlLimitCpk::UCLxS() const { return d_->limits.xbar_s.upper; }
double ClsCalControlLimitCpk::LCLxS() const { return d_->limits.xbar_s.lower; }
// Kept in the global settings and not in this object, so it reaches beyond this instance and stays
// set until it is changed.
void ClsCalControlLimitCpk::SetLastMonthDataFlag(bool last_month) {
  Globals().LastMonthFlag = last_month;
}
double ClsCalControlLimitCpk::GetMaxSampleNo() const { return d_->max_sample_no; }
// A size of 1 changes the index rules at once, but d2 is read again only by the next
// CalculateLastSampleNo.
void ClsCalControlLimitCpk::SetSampleSize(int size) { d_->sample_size = size; }

QString ClsCalControlLimitCpk::GetMonthYearFromRev(int job, const QString& code, int sample_no) {
  return Reporting("", [&] { return MonthYearOfRevisionBefore({job, code}, sample_no); });
}

// The sample from which MonthWindow looks up the closed revision and the fallback revision.
void ClsCalControlLimitCpk::SetSampleForDeletion(int sample_no) {
  d_->sample_for_deletion = sample_no;
}

QString ClsCalControlLimitCpk::GetMonthYearFromRevForToDate(int job, const QString& code,
                                                            int sample_no) {
  return Reporting("", [&] { return MonthYearOfClosedRevision({job, code}, sample_no); });
}

}  // namespace spc
