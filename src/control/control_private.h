// What one control keeps, and the steps that its host interface, buttons and menus run.
#pragma once

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "controlchart/cls_general_web.h"
#include "controlchart/ocx_control_chart.h"
#include "platform/database/connection.h"
#include "platform/window_handle.h"
#include "model/job_load.h"
#include "trends/trend_hand_off.h"
#include "charttables/attribute_limits.h"
#include "entry/parameter_table.h"
#include "entry/save_road.h"
#include "instruments/instrument_road.h"
#include "control/chart_preparation.h"
#include "control/control_screen.h"
#include "control/grid_entry.h"
#include "control/grid_pager.h"
#include "control/job_carousel.h"
#include "control/mail_panel.h"
#include "control/markup.h"
#include "control/point_readout.h"
#include "control/readings_sheet.h"
#include "control/thread_changes.h"

namespace spc {

// The values that only this control keeps of what its host set.
struct HostValues {
  bool ForAutoScroll = false;
  bool FennickFlag = false;
  bool ControlLoad = false;
  QString WindowsUser;
  bool CloseUserControl = false;
  bool DeleteOperation = false;
  bool DravikFlag = false;
  int PreCntrlChartApprvCnt = 0;
  int i_CheckPreviousTab = 0;
};

// The copies of the thread's selection that the last start-up or refresh took.
struct Selection {
  int JobSerialNo = 0;
  QString ParameterCodes;
  int FilterCount = 0;
  bool VisibleAddDeleteMenu = false;
  bool HistoryJob = false;
  bool AutomaticMode = false;
};

class OcxControlChart::Private {
 public:
  explicit Private(OcxControlChart& control);
  // What lies behind the screen of `control`.
  static const Private& Of(const OcxControlChart& control) { return *control.d_; }
  static Private& Of(OcxControlChart& control) { return *control.d_; }

  // Loads and draws at once when another control of the thread has a connection already.
  void StartUp();
  // Loads the thread's job again and shows it, or the jobs of the rows that the host handed over.
  void Refresh(const JobSelection* host_rows = nullptr);
  // Forgets the thread's connection and selection, and lets the window lead nowhere.
  void ShutDown();

  // `procedure` names the button's handler in an error box.
  void TurnPage(PageRequest request, const char* procedure);
  void ChooseChart(const struct MenuEntry& entry);
  // Makes the attribute chart current and works it out; no drawer shows it yet.
  void AttributeChartChosen(const struct AttributeMenuEntry& entry);
  // On the printer when `printing`.
  void WearPage(const QString& instrument, const QString& description, ChartCanvas& canvas,
                bool printing);
  // A page of the chart form; on the printer when `printing`.
  void ChartPage(const QString& chart_code, ChartCanvas& canvas, bool printing);
  // The page that ChartPageImage drew last, where a click on its number of trends is looked for.
  struct ShownPage {
    QString chart_code;
    double zoom = 1;
    QPointF twips_per_pixel{1, 1};
    double width = 0;  // Twips.
    double height = 0;
    int slot = 0;     // Of the hover tables.
    Readout readout;  // Shown last on the page.
    // Of each point that the page drew, as its label gives them.
    std::vector<QDate> reading_dates;
    std::vector<QTime> reading_times;
  };
  ShownPage shown_page;
  QString trend_summary;  // As the last page header listed the trends raised.
  // Draws again what the chart or the histogram showed, for a canvas of a new size.
  void Redraw();
  void RedrawHistogram();

  OcxControlChart& control;
  ControlScreen screen;
  MailPanel mail;
  ReadingsSheet grid;
  clsGeneralWeb engine{ControlsOwnEngine{}};
  HostValues host;
  Selection selection;
  // The loaded jobs, the chart of the first parameter, its statistics and the page position.
  ChartPreparation preparation;
  ComponentCount components;
  TrendAnalysers trend_analysers;  // Each job load starts them afresh.
  ParameterEntryTable parameter_table;
  ChartCode chart = ChartCode::kNone;
  // The attribute chart's limits; its scale is also the specification that the engine is handed.
  AttributeChartLimits attribute_chart;
  int grid_sample_size = 0;
  int sample_size = 0;
  int reading_count = 0;
  WindowCounts counts;     // Of the parameter on show, without any window.
  int pending_column = 0;  // Of the open sample; where the next reading is typed.
  struct OpenedConnection {
    std::shared_ptr<Connection> connection;
    QString connection_string;
  } opened;
  WindowHandle window = 0;  // 0 while no record can reach the control.

  class ResizeFilter : public QObject {
   public:
    explicit ResizeFilter(Private& owner) : owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    Private& owner;
  };
  ResizeFilter redraw_on_resize;

  // Clicks on the chart: a left click shows the readout of the point, a right click opens the menu.
  class ClickFilter : public QObject {
   public:
    explicit ClickFilter(Private& owner) : owner(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
    Private& owner;
  };
  ClickFilter chart_clicks;
  QLabel* readout_label;  // lblReadingToolTip.
  Readout last_readout;   // What the label showed last, for the Alt key.
  QMenu* chart_menu;      // mnuSampleRemark.
  QAction* add_remark;
  QAction* view_remark;
  QAction* delete_reading;
  QAction* corrective_action;
  std::optional<int> clicked_point;  // Among the plotted points of the upper chart.
  int clicked_sample = 0;

  // The grid as the chart preparation lays it out when a saved reading redraws the chart.
  class GridRebuild : public ReadingsGrid {
   public:
    explicit GridRebuild(Private& owner) : owner(owner) {}
    void Rebuild(GridKind kind, const WindowCounts& counts) override;
    Private& owner;
  };
  GridRebuild grid_rebuild;

  // Readings typed into the grid, and what the save road shows of them.
  class GridRules : public GridEntryRules {
   public:
    explicit GridRules(Private& owner) : owner(owner) {}
    bool MayEdit(int row, int column) override;
    void KeyWithoutPlace() override;
    void KeyLeavesReading() override;
    void EditorOpened() override;
    KeyOutcome KeyTyped(char16_t key, const QString& text) override;
    void Entered(const QString& text) override;
    void Committed(int row, int column, const QString& text) override;
    Private& owner;
  };
  class EntryView : public EntryScreen {
   public:
    explicit EntryView(Private& owner) : owner(owner) {}
    void ShowReadingText(int job_index, int parameter_index, const QString& text) override;
    void ReadingStored(const SavedReading& reading) override;
    void ParameterReloaded(int job_index, int parameter_index) override;
    void ReadingStoredAndReloaded(const SavedReading& reading) override;
    Private& owner;

   private:
    // The parameter's row of the entry table, if it has one.
    ParameterEntryRow* RowOf(int job_index, int parameter_index);
    // The reading number of the open sample over the sample size, as "3/5".
    void CountReading(const SavedReading& reading);
  };
  ParameterInWork work;  // Of the parameter on show, as the load and the last sample left it.
  GridRules grid_rules;
  EntryView entry_view;
  ReadingSaver saver;
  InstrumentRoad road;  // Of automatic mode.
  // Enter on a usable number arms the commit; a refused key or a new editor disarms it.
  bool enter_pressed = false;
  bool typed = false;  // A key other than Enter was typed since.
  bool paged = false;  // A page button turned the grid since it was last built.

  // The steps, shared by the members above.
  bool Load(const JobSelection* host_rows = nullptr);
  void ClearScreen();
  // The readings of the first parameter as they are stored now, counted for the histogram, drawn
  // once there are any, and its normal curve, drawn once they fill a sample: after a load and after
  // every save, whichever way the save shows the parameter.
  void CountReadings();
  void ShowSquareRootSwitch();  // Under the customer option of the square-root method.
  void ShowMachineCaptions();
  void ShowJobCaptions();  // The machine's, and the period capability.
  void ShowCustomerScreen();
  void UpdateHistNGridNLabel();
  void UpdateStatisticsGridAndLabels();
  void ShowCapability();
  // With the values of Pp and Ppk, or of Cp and Cpk, under the names of the parameter's kind.
  void ShowCapability(bool performance_values);
  void ShowFormula();
  void FollowWithFormula();
  void SwitchCapabilityMethod();
  void ShowLimits();
  // The figures of the panel that every reading moves: extremes, counts beyond the limits, mean,
  // defects per million, skewness, kurtosis and the histogram.
  void ShowReadingFigures();
  void SetStatisticsCaption();
  // The count of readings that the last count of the statistics gave.
  void ShowReadingTotal();
  void RebuildGrid(GridKind kind, const WindowCounts& counts);
  void FillGridPage(GridKind kind);
  void FillPendingColumn();
  void EnablePageButtons(std::optional<bool> previous, std::optional<bool> next);
  void DrawChart();
  void DrawHistogram();
  void ClearHistogram();
  bool histogram_drawn = false;  // Since the canvas was last cleared.
  ChartCanvases Canvases();
  void ShowStatisticsCaptions();
  void SubClass();
  void UnSubClass();
  bool TakesTypedReadings() const;
  // The monitor's grid or, in automatic mode, the instruments give readings of a live job.
  bool SavesReadings() const;
  void CommitReading(const QString& text);
  // The grid's cursor goes to the place of the next reading, and the grid takes the focus.
  void MoveToNextReading();
  void PointAtNextReading();
  // On a chart of samples, whether the place of the next reading shows a reading: the grid shows
  // what the database holds, which can be another station's reading stored since the record was
  // read.
  bool NextPlaceTaken() const;
  // On a chart of readings, the grid column of the next reading: after every reading's place.
  int NextReadingRow() const;
  int NextReadingColumn() const;
  // A control that takes typed readings takes the first key after a load; any other leaves the
  // focus where the host has it, and one in automatic mode shows where the gauge's next reading
  // goes.
  void AwaitFirstReading();
  // The cell of the last reading saved takes its colour wherever the grid shows that reading.
  struct MarkedReading {
    int serial = 0;  // In the grid's serial row: the sample, or the reading's position.
    int row = 0;
    QColor colour;
  };
  std::optional<MarkedReading> marked_reading;
  void MarkReading(const SavedReading& reading);
  void ColourMarkedReading();
  void ControlChartUpdation();
  void BuildChartMenu();
  void CanvasMouseDown(const QMouseEvent& event);
  void ShowReadout(QPointF at, Qt::KeyboardModifiers keys);
  void PlaceReadout(QPointF at, const struct Readout& readout);
  void SelectInGrid(int sample_no);
  void OpenChartMenu(QPoint global);
  // Remembers the chart on show as the user's default for parameters of its kind.
  void StoreDefaultChart();
  void AddRemarkClicked();
  void DeleteReadingClicked();
  void ShowDeletion(const struct DeletionResult& result);

  // The loaded jobs stay as they are while the operator is in the middle of something on them: a
  // reading half typed, a box or the chart's menu open, a save, a deletion or an instrument's
  // records under way. What would load other jobs meanwhile waits, and runs in its order once
  // they are free.
  bool JobsInUse() const;
  void WhenJobsFree(std::function<void()> change);
  void FirstWhenJobsFree(std::function<void()> change);
  // The instrument road's `step` once the jobs are free, holding them while it runs.
  void WorkRecordsWhenJobsFree(void (InstrumentRoad::*step)());
  class ActionInHand {
   public:
    explicit ActionInHand(Private& owner) : owner_(owner) { ++owner_.actions_in_hand; }
    ActionInHand(const ActionInHand&) = delete;
    ActionInHand& operator=(const ActionInHand&) = delete;
    ~ActionInHand() { --owner_.actions_in_hand; }

   private:
    Private& owner_;
  };
  int actions_in_hand = 0;
  // The changes wait for every control of the thread, in the one order the host made them: the
  // settings they write are the thread's, and a reading half typed on one control is stored under
  // the user and options it was typed with.
  static bool AnyJobsInUse();
  static bool ChangesWait();
  QTimer* TmrJobChange = nullptr;  // Looks for free jobs while changes wait.
  void ConnectJobChanges();
  // The control leaves the thread: its changes that wait go with it.
  void LeaveThread();
  void RunWaitingChanges();
  // Works through the instruments' records that wait.
  void DrainRecords();

  // The job carousel.
  JobCarousel carousel;
  QTimer* TmrAutoScroll = nullptr;
  struct Slide {
    QTimer* frames = nullptr;
    QDateTime started;
    QPoint home;
    bool leftward = true;
    int target = 0;
  } slide;
  void ConnectCarousel();
  void ShowCarousel();
  void ShowCarouselBars();
  bool CarouselBusy() const;
  void PageCarousel(std::optional<int> target, const char* procedure);
  void ShowCarouselEntry(int position);
  void SetAutomaticPaging(bool on);
  void SetPagingFrequency(const QString& text);
  void CarouselTick();
  void SlideFrame();

  // Red Lining.
  Markup markup{control, screen};

  void SetFennickFlag(bool on);

  const JobRecord* CurrentJob() const;
  const ParameterRecord* CurrentParameter() const;
  ParameterKey CurrentKey() const;
  bool ChartOfReadings() const;
  // The grid that the chart on show takes.
  GridKind GridOfChart() const;
  AngleDisplay Angle() const;
};

}  // namespace spc
