// The chart engine of one control: the state of the chart in hand, its scales and hover tables,
// and the routines that the drawers and the chart tables share.
//
// Every Set member and ChangeState, and every member that takes another job or parameter into
// the engine, works out its figures or writes rows without drawing (GetJobDetailsForChart, the
// transfers, UpdateJob, UpdateJobParaForChart, TransferHomogenValReCalc, CalculateLastSampleNo,
// FetchParameterSettings, the revision look-ups, SetParaDetails, OfflineDeleteUpdateArray,
// FlushTemporaryTables and FillChartIndex), waits while an action of the engine is under way, such
// as HomogizationClick while it asks its question and the cause, and takes effect in its turn when
// the action ends: the action finishes for the job parameter it began on. An engine of the host's
// waits as well while any control of the thread is in the middle of an action, such as a box it
// opened, in the one order of the host's calls to the controls and the engines. The chart-data
// fetches and the members that draw on a canvas or give an answer act at once, on what the engine
// holds then; State() and the getters show the same, so a change that waits shows once it has
// taken effect.
#pragma once

#include <QDate>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace spc {

class ChartCanvas;
class HeldChanges;
struct ControlsOwnEngine;
struct ChartEngineState;
struct EngineCapability;
struct ChartFetch;
struct Readout;

class clsGeneralWeb {
 public:
  clsGeneralWeb();
  // The engine a control draws with, which its redraws set and read back at once.
  explicit clsGeneralWeb(const ControlsOwnEngine& own);
  ~clsGeneralWeb();
  clsGeneralWeb(const clsGeneralWeb&) = delete;
  clsGeneralWeb& operator=(const clsGeneralWeb&) = delete;

  // Everything the engine keeps; most values are plain fields.
  const ChartEngineState& State() const;
  // Changes what the engine keeps, in its turn as the Set members do.
  void ChangeState(std::function<void(ChartEngineState&)> change);

  // The values that do more than store.
  // Both also become the thread's selection; the parameter code replaces the host's list.
  void SetJobSerialNo(int job_serial_no);
  void SetPartParaCode(const QString& code);
  // Each sets the header text and the key of the job.
  void SetProcessDesc(const QString& process);
  void SetMachineDesc(const QString& machine);
  void SetPartNoFromChart(const QString& part);
  void SetWorkOrderNoFromChart(const QString& work_order);
  void SetBatchNoFromChart(const QString& batch);
  // Each sets the key alone.
  void SetProcessCodeFromChart(const QString& process);
  void SetMachineNoFromChart(const QString& machine);
  // Kept as the number's text in the user's locale.
  void SetUSLValue(double value);
  void SetLSLvalue(double value);
  void SetUCLs(double value);
  void SetLCLs(double value);
  void SetXDoubleBar(double value);
  void SetIncrementValue(float value);

  // The point under a click on chart slot 0..5 at (x, y) twips: sets SampleNoMouseDn and
  // ReadingMouseDn, 0 for a miss, and TypeP and IndexP for a hit. A histogram changes nothing.
  void CanvasMouseDown(int slot, double x, double y, const QString& chart_code,
                       const QString& form_name);

  // What a click at (x, y) twips on chart slot `index` (0..5) shows of the point under it, on
  // the form `form_name` ("frmMeasurement" online, "frmChart" the chart form), and the size that
  // the label asks for. On the charts of readings `reading_dates` and `reading_times` give each
  // plotted point's reading. `shift` 1 (the Shift key) shows the point's machine events only, 4
  // (the Alt key) shows `previous` again. The sample size, the 100-percent flag and the unit are
  // the engine's. Keeps the point's plotted number, its sample, reading, date and time in the
  // click state. Empty for a miss, a histogram, or a point without a sample.
  Readout CanvasMouseMoveWeb(int index, double x, double y, const QString& part_para_code,
                             const QString& chart_code, const QString& form_name,
                             std::span<const QDate> reading_dates,
                             std::span<const QTime> reading_times, int shift,
                             const Readout& previous, int chart_serial_no = 0,
                             const QString& station_no = {});
  // The upper bound of the points of chart slot `index`: the records of the chart drawn there.
  // Empty, after the error box, for a slot outside 0..5 or never drawn.
  std::optional<int> UBoundYPosG(int index) const;

  // The font of the texts that follow: sizes per unit of zoom, angles in tenths of a degree, the
  // weight, the alignment flags (0 left and top, 2 right, 6 centre, 24 baseline) and two switches.
  void VariableForFont(double height_factor, double width_factor, double escapement,
                       double orientation, double weight, int alignment, bool angle_text,
                       bool plain_text);
  // Writes a chart text at a position in the canvas's pixels. A weight above 0 overrides the
  // font's; a size mode of 1 or -1 asks for a fixed small size.
  void FontForOnOffLine(ChartCanvas& canvas, int x, int y, const QString& text, double zoom,
                        bool printing, int weight, int size_mode);
  // Right-aligned texts of the wear-trend chart; BFontRight a little heavier.
  void FontRight(ChartCanvas& canvas, int x, int y, const QString& text, bool printing);
  void BFontRight(ChartCanvas& canvas, int x, int y, const QString& text, bool printing);
  // Upwards and right-aligned, at `zoom`; VertFont downwards.
  void VerticalFont(ChartCanvas& canvas, int x, int y, const QString& text, bool printing,
                    double zoom);
  void VertFont(ChartCanvas& canvas, int x, int y, const QString& text, bool printing);
  void FontTiny(ChartCanvas& canvas, int x, int y, const QString& text, bool printing);
  void Fonts(ChartCanvas& canvas, int x, int y, const QString& text, bool printing);

  // The value with `decimals` decimals as a chart shows it.
  static QString DecToString(double value, int decimals);
  // White bands for the transparent fill style 1, the default colours for any other.
  void SetZoneColours(int fill_style);
  // A colour from six hexadecimal digits in the order blue, green, red. Keeps only the last six
  // characters of `text`; a pair that is no hexadecimal byte leaves its part as it was.
  static void Hex2RGB(QString& text, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);
  static std::uint32_t Hex2Long(QString& text);

  // Checks of one key typed into a numeric field, and of a field's text. Each says why it refuses.
  static bool NumericCheckValidation(int key, const QString& text, const QString& field_name,
                                     bool allow_negative, bool allow_decimals);
  static bool ValidFloat(const QString& text);
  static bool NumericCheck(int key, bool allow_decimals);
  static bool MaxLengthCheck(const QString& text, int maximum_length);
  static bool NullCheck(const QString& text);

  // Look-ups. `table` is "JobReading" or "HistoryJobReading".
  static QString GetSampleOperator(const QString& table, int job_serial_no,
                                   const QString& part_para_code, int sample_no);
  // The batch number of the detail row at `position` (from 1) in sample order; 0 without rows.
  static int GetBatchNoList(int position, int chart_serial_no, const QString& station);
  // Reads the job of the keys in hand and takes over its keys; says so when there is none.
  void GetJobDetailsForChart();
  static bool AccessRights(const QString& rights, int position, const QString& wanted);
  static QString CompanyName();
  // The name of the user signed in on this computer.
  static QString GetWindowsUser();

  // The largest value but the last: callers pass a spare last slot.
  static float MaxOfArray(std::span<const float> values);
  static double NormalCurvePoint(double mean, double sigma, double x);
  // 41 points of the normal curve of Mean and StdDev from LowerTol to UpperTol.
  void CalculateNormalCurve();
  // The class count of the histogram, kept once found: 7, 10, 12 or 20 by NoOfReadings, which a
  // count above 0 replaces first.
  int FindNoOfClasses(int count);
  // The parts per million beyond the limits of a normal process; 0 for a sigma of 0. A missing
  // limit adds nothing.
  static double DefectPerMillion(std::optional<float> usl, std::optional<float> lsl, double mean,
                                 double sigma);
  // The X-bar limits over the last samples, and those of the standard deviation.
  void CalSlidingControlLimits();

  // The limits of the control-limit revisions on show, and the samples they cover.
  void GetRevisionLimitsForWindow(const QString& job_serial_no, const QString& part_para_code);
  void GetRevisionLimitsForSample(const QString& job_serial_no, const QString& part_para_code,
                                  int count);
  void GetRevisionLimitsForSampleRange(const QString& job_serial_no, const QString& part_para_code,
                                       int from_sample, int to_sample);
  // Whether the parameter's limits are recalculated as samples come in.
  bool CheckrepetativeCalc(const QString& job_serial_no, const QString& part_para_code);

  // The capability of the job parameter in hand, kept by the engine; ChangeState hands it in.
  const EngineCapability& Capability() const;
  // The indices over the last `last_samples` of the parameter's `sample_count` samples, from the
  // limits, side, sample size and precision in hand; the current indices where that window is not
  // narrower than all samples.
  void CalculateLastSampleNo(int job_serial_no, const QString& part_para_code, int sample_count,
                             int last_samples);
  // The last sample of the window that CalculateLastSampleNo found on this engine, "0" before.
  QString GetMaxSampleNo() const;
  // The mean of the parameter's last sample that counts; 0 without one.
  static double XBarValue(int job_serial_no, const QString& part_para_code);
  // "R", "B", "Y" or "G" by control and capability, "N" for a mean and indices of 0, empty for a
  // mode other than "Cpk" and "Ppk".
  static QString ProcessStatusColor(double xbar, double lcl, double ucl, double cpk, double ppk,
                                    const QString& mode);

  // Questions about a job parameter and its control-limit revisions, from the live tables. A
  // revision is open while its four indices are NULL. Each says what went wrong itself and then
  // gives its empty answer.
  static int GetRefJobSrNo(int job_serial_no, const QString& part_para_code);
  static int GetReadingNumberToXBar(int job_serial_no, const QString& part_para_code);
  static int GetMonthsForCpkCal(int job_serial_no, const QString& part_para_code);
  static int GetMonthsForCntrlLimitCal(int job_serial_no, const QString& part_para_code);
  static QString GetCalculationMethod(int job_serial_no, const QString& part_para_code);
  // Whether all four indices of the job parameter are set.
  static bool ChkRecordExistsInCntrlLimitRivision(int job_serial_no, const QString& part_para_code);
  // "3-2015" of the latest revision, empty without one; and its first sample.
  static QString GetMonthYearFromRev(int job_serial_no, const QString& part_para_code);
  static int GetFromSampleFromRev(int job_serial_no, const QString& part_para_code);
  // "01-" and the month of the first open revision; and its first sample.
  static QString GetMonthYearForCpCpkFromRev(int job_serial_no, const QString& part_para_code);
  static int GetLatestSampleNoDeletion(int job_serial_no, const QString& part_para_code);
  // The first and last sample of the revision that holds the sample; two empty texts without one.
  static QStringList GetFromToSampleForDeletion(int job_serial_no, const QString& part_para_code,
                                                int sample_no);
  // Whether the sample may still be changed, by the thread's MonthCtrlLimits: 0 unless a closed
  // revision holds it, above 0 unless it is dated before the latest revision's month, below 0
  // never.
  static bool CheckSampleControlRevision(const QString& job_serial_no,
                                         const QString& part_para_code, double sample_no);
  // Takes the parameter's percent-inspection flag into the engine when the parameter has a count
  // of last samples; reads the history twins for a history job.
  void FetchParameterSettings(int job_serial_no, const QString& part_para_code);

  // The description of a root cause of corrective actions; empty when it has none.
  static QString GetRootCause(const QString& root_cause_code);
  // DB2's day-month-year text of a date column, "5-3-2002", without leading zeros.
  static QString ConvertString(const QString& column);
  // The unit of the X-bar/R chart tables; "ANG" shows the thread's charts in degrees.
  static QString GetXBarRUomCode();

  // The chart form's chart-data fetches, for the job keys, station, source and period in hand:
  // each builds the tables of `chart_code` for the parameter under `chart_serial_number`. The
  // history one reads the archived job whole; the trend one writes one point per week.
  void FetchDataForChartForParameter(int chart_serial_number, const QString& chart_code,
                                     const QString& part_para_code);
  void FetchDataForHistoryChartForParameter(int chart_serial_number, const QString& chart_code,
                                            const QString& part_para_code);
  void FetchDataForChartForParameterCpCpkPpPpk(int chart_serial_number, const QString& chart_code,
                                               const QString& part_para_code);
  // The chart form's charts, each a full page drawn from the station's tables for the serial number
  // and parameter of a row of its chart index; a chart that the tables lack is fetched first. The
  // individuals chart also draws the capability trends and the X-bar/R chart the combined page, by
  // CurrentChart.
  void XCHT(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  void XMRCT(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  void MedianChart(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  void PreControl(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  void XbarR(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  void XbarS(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  // The fetch of a chart whose tables are in place: loads the parameter and works out the
  // statistics of `chart_code`, and writes nothing.
  void FetchStatisticsForParameter(int chart_serial_number, const QString& chart_code,
                                   const QString& part_para_code, bool history);
  // The histogram page, with the statistics that its panels show.
  void Hist(int chart_serial_number, const QString& part_para_code, ChartCanvas& canvas);
  // Takes the indices recorded for the last fetch's parameter back into its statistics.
  void SetParaDetails();
  // Homogenises the sample last clicked on the X-bar/R chart of the parameter in hand, with the
  // cause that the user gives, then empties the station's chart tables. Asks first and changes
  // nothing on a No, a missing cause, a sample off the chart or an archived job. VisualHomo and
  // RecalculateHomo decide what follows the marks; the figures worked out are kept by the engine.
  void HomogizationClick();
  // Carries the homogenised points of this station's marked X-bar/R charts into the samples and
  // readings of the job in hand, each under its chart's parameter, with the cause, date and time of
  // its chart; the charts keep their marks. When VisualHomo or RecalculateHomo asks for it, the
  // parameter of the last chart with marked points is worked out again as by
  // TransferHomogenValReCalc; for VisualHomo alone it is found by the job without its other keys.
  // In one transaction: a failure shows the error box and marks nothing. Without a marked chart
  // nothing happens.
  void TransferHomogenizedValues();
  // The job parameter in hand, found by the job and its work order, part, process and machine,
  // worked out again from the samples that count as after HomogizationClick (limits fixed on the
  // first samples, no reading of the open sample): limits, centre line and indices, kept in the
  // engine, with the indices written back by UpdateJobParaForChart, which finds the row by the
  // engine's job texts, batch included, unless CallFromChartHomo is set. Shows the error box and
  // writes nothing when no job parameter matches.
  void TransferHomogenValReCalc();
  // The engine's own recalculation of the parameter in hand, found by its job keys and the start
  // date and time below: limits, centre line and indices from the samples that count, kept in the
  // engine's limits and results, and for the chart form the indices and the colour written back in
  // one transaction (not for a pre-control chart with samples, nor for a parameter inspected in
  // full without readings that count). SampleNoDeletion and CallFromChartHomo are honoured. Shows
  // the error box and computes nothing when no job parameter matches.
  void SetSettingJobStartDate(const QString& date);
  void SetSettingJobStartTime(const QString& time);
  void SetSettingForm(const QString& form);
  void UpdateJob();
  // Writes the indices of the parameter in hand back to its job parameter: the current ones of
  // State().capability and those over its last samples, which it works out into the same place
  // (over the months since the latest revision where the thread's MonthCtrlLimits is above 0; a
  // pre-control chart keeps the current ones), with the status colour of the last sample judged on
  // its Cpk, or Ppk under 100-percent inspection. Unless the revision of that sample is closed, the
  // sample gets the colour and, when SampleNoDeletion is not beyond it, the indices too. With
  // CallFromChartHomo the parameter's stored limits, specification, decimals and inspection are
  // read into the engine first, and the job and code alone find the job parameter; otherwise the
  // job's part, process, work order and batch must match as well. A failure shows the error box;
  // what was written before it stays.
  void UpdateJobParaForChart();
  // The figures of the parameter in hand over the element before the last of OfflineStatsTable,
  // when `listed` or when an element but the last names the parameter; the flag "Y" first grows the
  // table on every pass but the first. Shows the error box for a table that was never sized or has
  // no element before the last.
  void OfflineDeleteUpdateArray(const QString& flag, bool listed);
  // Empties the station's index and chart tables. The station is this computer, or its network
  // name, unless the chart in hand is "VARCHART", which keeps the station that the caller set.
  void FlushTemporaryTables();
  // The instrument whose wear trend is drawn; FillChartIndex fits its calibration steps again.
  void SetInstrument(const QString& instrument);
  void SetInstrumentDesc(const QString& description);
  // Replaces the station's charts with the wear charts of the instrument's calibration steps. The
  // last step fitted is the one the wear page draws; without one the page draws no rows.
  void FillChartIndex();
  // The wear page: its header, the trend of the last step fitted, and the list of the station's
  // wear charts.
  void ShowWearHeader(ChartCanvas& canvas);
  void DrawWearTrend(ChartCanvas& canvas);
  void ShowWearDetail(ChartCanvas& canvas);
  // The statistics of the last histogram drawn from the station's tables: under it, and beside
  // the X-bar/R chart of the combined view.
  void ShowDetailHistWeb(ChartCanvas& canvas);
  void ShowCombDetail(ChartCanvas& canvas);
  // Prepare the station's charts of the job in hand: empty its tables and index each chart that
  // a parameter's options select and its data can fill. The live one checks the user's rights,
  // reads the normality settings and takes the source from the calling form; the history one
  // reads the archived job whole. NoReadingTaken tells the live one's caller whether anything is
  // to be drawn.
  void TransferDataForChart();
  void TransferHistoryDataForChart();

  // What the last fetch loaded and worked out; null before the first or after one that found no
  // parameter.
  const ChartFetch* LastChartFetch() const { return last_fetch_.get(); }

  // The trends raised on the parameter in hand, a line each with its count, from the corrective
  // actions of the thread's chart data source and report window. Keeps their number.
  void ShowTrendSummary(QString& target);
  int RaisedTrendCount() const;
  // A click at `at` twips on the number of trends that ShowHeaderWeb printed on an X-bar/R chart
  // or the combined view: fills `summary` through ShowTrendSummary and gives the top left corner,
  // in twips, of the summary's label, `label_width` wide, beside the click on a canvas
  // `canvas_width` wide. None elsewhere, leaving `summary` as it was.
  std::optional<QPointF> ShowTrendSummaryAt(QPointF at, const QString& chart_code,
                                            double label_width, double canvas_width,
                                            QString& summary);

  // The reading dates and times of the points plotted in chart slot 0..5, as the points' labels
  // give them, with an empty spare at the end. Empty, after the error box, for a slot outside
  // 0..5 or never drawn.
  std::vector<QString> ReadingDateMM(int index) const;
  std::vector<QString> ReadingTimeMM(int index) const;
  QString GetCentPercentInspection() const;
  int PrecisionInd() const;

  // The header band of a page drawn from the station's chart tables, over what the canvas shows.
  // On screen, the X-bar/R chart and the combined view also print the number of trends raised,
  // whose summary fills `trend_summary`.
  void ShowHeaderWeb(ChartCanvas& canvas, QString& trend_summary);
  // The figures of an X-bar/R, X-bar/S, median or X/moving-range chart in a panel under it: the
  // limits of both charts, centre values, sigma and the number of readings. Then works out the
  // centre values anew from the chart data source, for whoever reads them next.
  void ShowDetailWeb(ChartCanvas& canvas);

  // Whether the sample has corrective-action rows of the group "Avg" or "Range"; of the limit
  // trends alone when `limit_trends_only` is set for "Avg".
  static bool ChkToDispCorrActMenu(int job_serial_no, const QString& part_para_code, int sample_no,
                                   const QString& group, bool limit_trends_only);
  // Finds the sample's row under the job's full key and, for the forms "Chart" and "Measurement",
  // keeps its trend, levels and whether its action was entered; those forms report a sample
  // without a row. True unless the look-up fails.
  bool DisplayTrendForm(const QString& work_order_no, QDate job_start_date, QDate work_order_date,
                        const QString& part_no, const QString& process_code,
                        const QString& batch_no, const QString& machine_no,
                        const QString& part_para_code, const QString& job_start_time,
                        const QString& form_name, int job_serial_no, int sample_no);
  int SetTrends() const;
  QString SetLevels() const;
  bool SetCorrectiveActionTaken() const;

  // The machine events of a sample's machine-event remarks, of one reading unless
  // `reading_serial_no` is 0. `codes` is one parameter code, or with `several_parameters` a list
  // of quoted codes.
  static std::vector<QString> RetMachineEventSrNo(int job_serial_no, const QString& codes,
                                                  int sample_no, int reading_serial_no,
                                                  bool& no_event, bool several_parameters);
  // Opens the event while any of its details is open and closes it otherwise.
  static void UpdateMachineEventMaster(int unused, int sr_no, const QString& unused_text);

 private:
  // The library's own routines that already run in the engine's turn; a host has no way in.
  friend struct EngineInHand;

  void TransferDataInTurn();
  void FlushInTurn();
  void UpdateJobParaInTurn();
  void TransferHomogenizedInTurn();
  // TransferHomogenValReCalc without its transaction and error box; without `by_job_keys` the job
  // parameter is found by the job alone.
  void RecalculateHomogenised(bool by_job_keys);

  std::unique_ptr<ChartEngineState> state_;
  std::unique_ptr<HeldChanges> held_;
  std::unique_ptr<ChartFetch> last_fetch_;
  QString setting_job_start_date_;
  QString setting_job_start_time_;
  QString setting_form_;
};

}  // namespace spc
