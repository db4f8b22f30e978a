// What the chart engine knows about the chart in hand. The control fills it before every drawing;
// the drawers, the chart tables and the statistics routines read it and write back what they find.
// Nothing is reset between drawings: a value keeps what was last stored in it.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <vector>

namespace spc {

// Which job and parameter, and the header texts that name them.
struct ChartJob {
  int JobSerialNo = 0;
  QString PartParaCode;
  QString StationNo;
  QString WorkOrderDate;  // As the job row stores it: "2026-03-01".
  // The keys of the job's trend and corrective-action rows.
  QString WorkOrderNo;
  QString PartNo;
  QString BatchNo;
  QString ProcessCode;
  QString MachineNo;
  // Header texts, kept beside the keys.
  QString WorkOrderNoHeader;
  QString PartNoHeader;
  QString BatchNoHeader;
  QString ProcessHeader;
  QString MachineHeader;
  QString HeaderXBar;
  QString FormType;             // "ControlChart" inside the control.
  QString CallingFormForChart;  // The form that asked for the chart.
};

// What is drawn, where, and how it looks.
struct ChartLayout {
  QString CurrentChart;  // The chart code.
  QString UOM;           // "ANG" marks angles.
  int CurrentTab = 0;
  int ChartCount = 0;
  int ChartIndex = 0;   // The slot 0..5 that the next drawing fills.
  QString PixelRatioX;  // Twips per pixel, as text.
  QString PixelRatioY;
  double CanvasZoom = 0;
  bool Chkprint = false;  // The drawing goes to the printer.
  int GraphFillStyle = 0;
  bool FennickFlag = false;
  bool DisplayReadingLabel = false;
  QString LabelReading;
  QString DisplayHeader;
  QString DisplayFooter;
  bool PrintMenu = false;
  bool GeneratePDF = false;
  bool SendGeneratedPDF = false;
  bool DirectPDFSend = false;
  int DisplayCtrl = 0;
  bool DisplayCtrlLimit = false;
  bool XChart = false;
  QString AggregationPeriod;  // Of an aggregated X chart: "Daily", "Weekly" or "Monthly".
  bool DisplayDPM = false;    // Show the defects per million.
};

// The colours of the four zone bands.
struct BandColours {
  std::uint32_t FirstColor = 0;
  std::uint32_t SecondColor = 0;
  std::uint32_t ThirdColor = 0;
  std::uint32_t FourthColor = 0;
};

// Specification and control limits, and the statistics they come from. The texts hold numbers in
// the user's locale, as GeneralText writes them.
struct ChartLimits {
  // The specification limits that the chart is drawn on; missing where another system left one
  // NULL or blank.
  std::optional<double> USLChart;
  std::optional<double> LSLChart;
  // Control limits are missing on a new job until their first recalculation.
  std::optional<double> UCLChart;
  std::optional<double> LCLChart;
  std::optional<double> UCLXBar;
  std::optional<double> LCLXBar;
  QString USLValue;
  QString LSLvalue;
  bool USLMissing = false;  // Left NULL by another system.
  bool LSLMissing = false;
  QString UCLs;  // Of the standard deviation.
  QString LCLs;
  QString XDoubleBar;
  QString RBar;
  QString NominalValue;
  double AbsNominalVal = 0;
  QString OneSideInd;  // "B" both sides, "L" lower only, "U" upper only.
  QString OneSideIndForChart;
  QString PercentInsp;  // "Y" for 100-percent inspection.
  double StdDev = 0;
  double Mean = 0;
  int SampleSize = 0;
  int PrecisionChart = 0;
  int Precision = 0;  // Decimals of limits and indices.
  int NoOfReadings = 0;
  int ReadingCountControl = 0;
};

// What the limit calculation leaves for the drawers and the capability routines.
struct LimitResults {
  QString RBarValue;  // The mean range or moving range, as text.
  double SBarValue = 0;
  // Missing while the job parameter has none stored.
  std::optional<double> UCLXBarValue;  // X-bar limits paired with the range.
  std::optional<double> LCLXBarValue;
  std::optional<double> UCLxSValue;  // X-bar limits paired with the standard deviation.
  std::optional<double> LCLxSValue;
  QString UCLrValue;
  QString LCLrValue;
  double SigmaRBarByD2 = 0;
  int CapabilityState = 0;
};

// The capability indices of the job parameter in hand: the current ones, which the caller hands
// in, and those over its last samples, which CalculateLastSampleNo works out.
struct EngineCapability {
  double CpValue = 0;
  double CpkValue = 0;
  double PpValue = 0;
  double PpkValue = 0;
  double LastCpValue = 0;
  double LastCpkValue = 0;
  double LastPpValue = 0;
  double LastPpkValue = 0;
  double D2 = 0;        // Handed in only: the indices take d2 of the engine's constants.
  int MaxSampleNo = 0;  // The last sample of the latest last-samples window.
};

struct HistogramValues {
  double UpperTol = 0;
  double LowerTol = 0;
  QString XMax;
  QString XMin;
  QString ClassWidth;
  std::vector<float> ArrCntOfClsInterval;  // Readings per class.
  int NoOfClasses = 0;
  int LessThanLTCountForChart = 0;
  int GreaterThanUTCount = 0;
  QString IncrementValue;          // The x step of the normal curve, as text.
  std::vector<float> NormalCurve;  // 41 points from LowerTol to UpperTol.
};

// Which samples the online chart shows.
struct ChartWindow {
  int NoofChartPoints = 0;
  bool RemainingReadings = false;  // The window is paged.
  bool Navigate = false;           // Backward.
  bool NavigateNext = false;       // Forward.
  int AbsolutePosition = 0;
  int AbsolutePositionXCHT = 0;
  int FilterCount = 0;
  QString DisplayFilter;  // "A" all points, "L" the last FilterCount, "F" the first.
};

struct ChartModes {
  bool DisplayMultipleControlLimits = false;  // Each revision's limits as a step.
  bool HistoryChart = false;
  bool HistoryForm = false;
  bool HistoryGlobalJobs = false;
  bool DateSelection = false;
  bool NoReadingTaken = false;
  bool NoReadingLeftToPlot = false;
  bool ReadingMode = false;
  bool DravikFlag = false;
  int PreCntrlChartApprvCnt = 0;
  // Set before each drawing. After a homogenisation VisualHomo works the figures out again and
  // writes the indices back; RecalculateHomo does so too and raises the limit trends afresh.
  bool VisualHomo = false;
  bool RecalculateHomo = false;
  bool HomogenizationDone = false;  // A sample was homogenised since the last drawing.
  // The indices written back follow a homogenisation started from the chart: the parameter's
  // stored limits are read again first, and its job and code alone find the job parameter.
  bool CallFromChartHomo = false;
};

// The samples and the highest and lowest limits of the control-limit revisions on show.
struct RevisionWindow {
  bool DisplayPrevData = false;
  bool DisplayNextData = false;
  int FromSampleNo = 0;
  int ToSampleNo = 0;
  int MultipleCntrLimtsSampleToDisplay = 0;
  int SampleNoDeletion = 0;
  int CurrentDisplayChartNo = 0;
  // The outermost limits of the revisions on show; empty where none of them has that limit.
  std::optional<double> MaxUCLXBar;
  std::optional<double> MinLCLXBar;
  std::optional<double> MaxUCLr;
  std::optional<double> MinLCLr;
};

// Where the staircase of revision limits stands while a chart is drawn.
struct RevisionSteps {
  double StepUCLXBar = 0;
  double StepUCLr = 0;
  int StepCounter = 0;
  std::uint32_t StepColour = 0;
};

// The point under the last click, and the reading under the mouse.
struct ClickedPoint {
  int SampleNoMouseDn = 0;
  double ReadingMouseDn = 0;
  QString TypeP;  // "Avg" for a point of the upper chart.
  int IndexP = 0;
  int ReadingNumber = 0;
  int SampleNoAddMenu = 0;
  QString ReadingDate;
  QString ReadingTime;
  // The number that the drawer stored for the point that the last readout hit: its sample, or
  // on the charts of readings the reading's place.
  int HitSampleNo = 0;
  // The sample and reading of the point that the last readout found.
  int HoverSampleNo = 0;
  int HoverReadingNo = 0;
  bool ChartFormCapability = false;  // The chart form shows a capability trend.
  int PointReadingCount = 0;         // The readings behind that trend's point.
};

struct NormalityResults {
  bool NormalityTestOn = false;
  int ChiSquareResult = 0;  // 0 not normal, 1 normal, 2 the test cannot be made.
  int AndersonDarlingResult = 0;
  double CpByBoxCox = 0;
  double CpkByBoxCox = 0;
  double PpByBoxCox = 0;
  double PpkByBoxCox = 0;
  double PpByNonParametric = 0;
  double PpkByNonParametric = 0;
  double OptimizedLamda = 0;
};

// The indices of one parameter, for the printed header of the chart tables.
struct CapabilityRow {
  QString PartParaCode;
  std::optional<double> Cp;
  std::optional<double> Cpk;
  std::optional<double> Pp;
  std::optional<double> Ppk;
};

// The figures of one parameter of the offline chart form.
struct OfflineStatsRecord {
  QString PartParaCode;
  double LCL = 0;  // Of the upper chart's scale.
  double UCL = 0;
  double SigmaRBarByD2 = 0;
  double AbsNominalVal = 0;
  double StdDevValue = 0;
  QString PercentInsp;
  double XDoubleBar = 0;
  bool operator==(const OfflineStatsRecord&) const = default;
};

// Values that the control hands over and nothing reads back.
struct StoredOnly {
  int TotalReadingsValue = 0;
  int SampleSizeChart = 0;
  int SampleCountChart = 0;
  double XBarSums = 0;
  bool SignalPassed = false;
  QString AckChannelNo;
  int JobSerialNumberChart = 0;
  QString CurrentChartType;
  double USLChartSndAxis = 0;
  double LSLChartSndAxis = 0;
  int SetQapProcessSeqNo = 0;
  // Which items of the normality result the host's panel shows: the chi-square value, the
  // confidence level, the degrees of freedom, the result and the note.
  int ChiSqrDisplay = 0;
  int ConfLevelDisplay = 0;
  int DegFreeDisplay = 0;
  int RsltDisplay = 0;
  int NoteDisplay = 0;
};

// The period of the chart tables. One for all engines of the thread.
struct ReportWindow {
  QDate FromDate;
  QDate ToDate;
  QTime FromTime;
  QTime ToTime;
};

const ReportWindow& CurrentReportWindow();
// Takes effect at once while no control of the thread is in the middle of an action and nothing
// waits; otherwise in its turn, as the engines' Set members do, so that a look-up asked before it
// reads the period in force when it was asked.
void SetReportWindow(const ReportWindow& window);

}  // namespace spc
