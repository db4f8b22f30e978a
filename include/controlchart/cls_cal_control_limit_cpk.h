// The capability calculator: Cp, Cpk, Pp and Ppk of one job parameter over a window of samples
// chosen by calendar months around its control-limit revisions, the control limits of a revision
// window, and the upkeep of the revision rows.
//
// One object serves one job parameter at a time. Set the parameter's settings, call
// CalculateLastSampleNo, and read the results:
//
//   ClsCalControlLimitCpk calculator;
//   calculator.SetCalculationMethod("RBARBYD2");
//   calculator.SetOneSideInd("B");
//   calculator.SetPrecisionInd(2);
//   calculator.SetSampleSize(5);
//   calculator.CalculateLastSampleNo(job, "P", revision_month, today, true, usl, lsl, false, 0, 0);
//   double cpk = calculator.LastCpkValue();
//
// Results stay until the operation that computes them runs again. Every operation shows the error
// box itself when it fails and returns with what it had assigned so far.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <span>

namespace spc {

class ClsCalControlLimitCpk {
 public:
  ClsCalControlLimitCpk();
  ClsCalControlLimitCpk(const ClsCalControlLimitCpk&) = delete;
  ClsCalControlLimitCpk& operator=(const ClsCalControlLimitCpk&) = delete;
  ~ClsCalControlLimitCpk();

  // The control limits of the revision window, from the latest revision's first sample (or, with
  // `calculate` and the last-month flag, the first sample of the month before) to the sample
  // before the next revision. The sums are rounded to `precision` before they are divided. With
  // `calculate` they are written to the job parameter. Then the latest revision ends at the
  // window's last sample. Nothing happens once the parameter has more than `sample_count`
  // samples, unless that is 0 or less. A parameter of single readings takes the limits of
  // individuals instead: the mean of the window's readings +- E2 MR-bar (as ucl and lcl, and as
  // UCLxS and LCLxS), and D4 MR-bar and D3 MR-bar, with the constants of moving ranges of two
  // whatever constants are given; its S limits are 0 and RangeBar is MR-bar.
  void CalNUpdateControlLimitForMonths(int job, const QString& code, int precision, double a2,
                                       double d3, double d4, double b3, double b4, double a3,
                                       bool calculate, int sample_count);
  // Ends the latest revision of the parameter at `last_sample_no`.
  void UpdateToSample(int last_sample_no, int job, const QString& code);
  // Writes Cp to Ppk to the revision that starts at `from_sample_no`; with `write_r_bar` also the
  // mean range to the revision of that month and year that starts at `next_sample_no`.
  void UpdateCpkPpkValues(const QString& month, const QString& year, int from_sample_no, int job,
                          const QString& code, int next_sample_no, bool write_r_bar, double r_bar);

  // The sample standard deviation; 0 for fewer than two values and for equal values.
  double StandardDeviation(std::span<const double> values);

  // The indices over a window of samples: the month window from `start_month` (the latest
  // revision's month; invalid for none) to `end_month`, or with `delete_reading` the samples
  // `from_sample_no` to `to_sample_no`. With `for_current_data` they become the Last...Value
  // results, and an empty month window gives 0; otherwise Cp to Ppk, which are also written to
  // the revision of the window.
  void CalculateLastSampleNo(int job, const QString& code, QDate start_month, QDate end_month,
                             bool for_current_data, double usl, double lsl, bool delete_reading,
                             int from_sample_no, int to_sample_no);
  // The first and last sample of the month window; {0, 0} when it holds none.
  std::array<int, 2> SampleStartEnd(int job, const QString& code, bool for_current_data);

  // Over `count` samples with the sums of their means and ranges, and the standard deviation of
  // their readings: into the Last...Value results, or into Cp to Ppk.
  void LastSampleNoCpkValue(int count, double sum_means, double sum_ranges, double deviation);
  void CalculateCpkValue(int count, double sum_means, double sum_ranges, double deviation);
  void LastSampleNoPpkValue(int count, double sum_means, double deviation);
  void CalculatePpkValue(int count, double sum_means, double deviation);

  void SetCp(double value);
  double Cp() const;
  void SetCpk(double value);
  double Cpk() const;
  void SetPp(double value);
  double Pp() const;
  void SetPpk(double value);
  double Ppk() const;
  void SetOneSideInd(const QString& indicator);  // "B", "L" or "U".
  void SetD2(double value);  // Used until a sample size with its constants replaces it.
  void SetXDBar(double value);
  double LastCpValue() const;
  double LastCpkValue() const;
  double LastPpValue() const;
  double LastPpkValue() const;
  void SetPrecisionInd(int decimals);
  void SetRangeBar(double value);
  void SetCalculationMethod(const QString& method);  // "RBARBYD2": sigma = R-bar / d2.
  double UCLs() const;
  double LCLs() const;
  double LCLr() const;
  double UCLr() const;
  double lcl() const;
  double ucl() const;
  double UCLxS() const;
  double LCLxS() const;
  // Shared by every calculator and control of the thread.
  void SetLastMonthDataFlag(bool last_month);
  // The last sample of the window of the latest CalculateLastSampleNo.
  double GetMaxSampleNo() const;
  void SetSampleSize(int size);
  // "3-2015" of the latest revision that ended before the sample; empty without one.
  QString GetMonthYearFromRev(int job, const QString& code, int sample_no);
  void SetSampleForDeletion(int sample_no);
  // The month of the revision that holds the sample, unless that revision also holds the
  // parameter's newest sample; then empty.
  QString GetMonthYearFromRevForToDate(int job, const QString& code, int sample_no);

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace spc
