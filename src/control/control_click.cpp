// Clicks on the chart: the readout of a point, and the menu with the chart types, the remark and
// the deletion of the point.
#include <QFontDatabase>
#include <QTableWidget>

#include <algorithm>

#include "platform/date_text.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"
#include "platform/user_settings.h"
#include "shared/global_settings.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "engine/chart_engine_state.h"
#include "engine/engine_lookups.h"
#include "charts/common/point_remarks.h"
#include "control/chart_menu.h"
#include "control/control_private.h"
#include "control/counters.h"
#include "control/point_deletion.h"
#include "control/point_readout.h"
#include "control/point_remarks.h"

namespace spc {
namespace {

// The host's role as its users type it: "oper" and " Oper " are the operator too.
bool OperatorLoggedIn() {
  return Globals().RoleID.trimmed().compare(u"OPER", Qt::CaseInsensitive) == 0;
}

// The place of the chart type among the characters of the plan's chart option.
int OptionPosition(ChartCode chart) {
  // Positions count from 1, and 0 means that the chart has no place in the option. OpenChartMenu
  // subtracts 1 to index the text, so kXmr, at 6, reads the character at index 5.
  switch (chart) {
    case ChartCode::kXBarR: return 1;
    case ChartCode::kXBarS: return 2;
    case ChartCode::kHistogram: return 3;
    case ChartCode::kIndividuals: return 5;
    case ChartCode::kXmr: return 6;
    case ChartCode::kMedian: return 8;
    default: return 0;
  }
}

void Show(QAction& action, bool visible, bool enabled) {
  action.setVisible(visible);
  action.setEnabled(enabled);
}

}  // namespace

// Has to run before the first click is handled, since CanvasMouseDown uses both the label and the
// menu without a test. Both are children of the control, which deletes them with itself.
void OcxControlChart::Private::BuildChartMenu() {
  readout_label = new QLabel(&control);
  readout_label->setObjectName("lblReadingToolTip");
  // Plain text keeps Qt from reading characters such as "<" in a readout as markup.
  readout_label->setTextFormat(Qt::PlainText);
  readout_label->setAutoFillBackground(true);
  readout_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = readout_label->palette();
  palette.setColor(QPalette::Window, QColor(255, 235, 255));
  palette.setColor(QPalette::WindowText, Qt::black);
  readout_label->setPalette(palette);
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSizeF(9.75);
  readout_label->setFont(font);
  readout_label->hide();

  chart_menu = new QMenu("Sample Remark", &control);
  chart_menu->setObjectName("mnuSampleRemark");
  // The object names are more than labels: OpenChartMenu finds the separator and the chart types
  // by them, so a name changed here must be changed there too.
  const auto item = [this](const char* name, const QString& text) {
    QAction* action = chart_menu->addAction(text);
    action->setObjectName(name);
    return action;
  };
  add_remark = item("mnuAddRemark", "Add Remark");
  view_remark = item("mnuView", "View Remark");
  delete_reading = item("mnuDeleteReading", "Delete Reading/Sample");
  corrective_action = item("mnuCorrectiveAction", "Corrective Action");
  chart_menu->addSeparator()->setObjectName("mnuSeprator");
  QObject::connect(add_remark, &QAction::triggered, &control, [this] { AddRemarkClicked(); });
  QObject::connect(delete_reading, &QAction::triggered, &control,
                   [this] { DeleteReadingClicked(); });
  for (const MenuEntry& entry : kChartMenu) {
    QAction* action = item(entry.name, entry.text);
    // The capture refers to the element of kChartMenu itself, not to the loop's variable, so it
    // stays valid after the loop for as long as the table exists.
    QObject::connect(action, &QAction::triggered, &control, [this, &entry] { ChooseChart(entry); });
  }
  for (const AttributeMenuEntry& entry : kAttributeMenu) {
    QObject::connect(item(entry.name, entry.text), &QAction::triggered, &control,
                     [this, &entry] { AttributeChartChosen(entry); });
  }
}

bool OcxControlChart::Private::ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // The event type has just been tested, which is what makes the cast to a mouse event valid.
    // The press is only observed: the base class returns false, so the canvas still receives it.
    owner.CanvasMouseDown(static_cast<const QMouseEvent&>(*event));
  }
  return QObject::eventFilter(watched, event);
}

void OcxControlChart::Private::CanvasMouseDown(const QMouseEvent& event) {
  Reporting("pctCanvas_MouseDown()", [&] {
    // The markup is asked first. A click it owns changes nothing here, and even an open readout
    // stays.
    if (markup.OwnsClick(event.button(), Globals().VisibleButton)) return;
    readout_label->hide();
    chart_menu->hide();
    const ParameterRecord* parameter = CurrentParameter();
    if (selection.JobSerialNo == 0 || parameter == nullptr) return;
    const ChartCanvas& canvas = screen.chart->Canvas();
    // Qt reports the click in pixels while the engine works in twips. At 15 twips per pixel, a
    // click at x = 200 becomes 3000.
    const QPointF at(event.position().x() * canvas.TwipsPerPixelX(),
                     event.position().y() * canvas.TwipsPerPixelY());
    if (event.button() != Qt::RightButton) {
      // With the control key held the click belongs to the markup.
      if (!(event.modifiers() & Qt::ControlModifier) && !markup.Active()) {
        ShowReadout(at, event.modifiers());
      }
      // Any button but the right one stores the chart as the default, whether or not a readout was
      // shown.
      StoreDefaultChart();
      AwaitFirstReading();
      return;
    }
    // The engine looks up the point and leaves it in its state, so State().clicked may only be
    // read after this call.
    engine.CanvasMouseDown(kChartCanvas, at.x(), at.y(), TextOf(chart), "frmMeasurement");
    const ClickedPoint& clicked = engine.State().clicked;
    // Copied into members because the menu's actions run later, after this method has returned. A
    // sample below 1 means that no point was hit, and clicked_point is then empty.
    clicked_sample = clicked.SampleNoMouseDn;
    clicked_point = clicked_sample >= 1 ? std::optional(clicked.IndexP) : std::nullopt;
    // On a pre-control chart samples up to 5 open no menu: a click on sample 5 ends here, one on
    // sample 6 goes on. A click that hit no sample ends here as well.
    if (chart == ChartCode::kPreControl && clicked_sample <= 5) return;
    // Once the entry chosen from the menu has run, so that a chart type picked there is kept.
    QObject::connect(
        chart_menu, &QMenu::aboutToHide, &control,
        [this] {
          QMetaObject::invokeMethod(
              &control, [this] { StoreDefaultChart(); }, Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
    // The connection above is made only once the menu is sure to open, and it serves a single
    // closing, so repeated right clicks do not pile up stores.
    OpenChartMenu(event.globalPosition().toPoint());
  });
}

void OcxControlChart::Private::StoreDefaultChart() {
  Reporting("pctCanvas_MouseDown()", [&] {
    const ParameterRecord* parameter = CurrentParameter();
    // An attribute chart is a look at the job's defect tables, not a way to draw its readings.
    if (parameter == nullptr || chart == ChartCode::kPct || IsAttributeChart(chart)) return;
    // There are two settings, chosen by the parameter's inspection mark, so a chart picked for one
    // kind of parameter does not replace the default of the other.
    SaveSetting(parameter->CentPercentInspInd == u"Y" ? "DefaultChartFor100PerCent"
                                                      : "DefaultChartForSampling",
                TextOf(chart).toUpper());
  });
}

// The engine finds the point and what is known of it, and keeps it as the clicked one.
void OcxControlChart::Private::ShowReadout(QPointF at, Qt::KeyboardModifiers keys) {
  // The caller must have checked that there is a parameter; CanvasMouseDown returns before this
  // call when there is none.
  const ParameterRecord& parameter = *CurrentParameter();
  ChartEngineState& state = engine.State();
  // The engine takes the form, the unit, the sample size and the inspection from its own state.
  state.job.FormType = "ControlChart";
  state.layout.UOM = parameter.UomCode.trimmed();
  state.limits.SampleSize = parameter.SampleSize;
  state.limits.PercentInsp = parameter.CentPercentInspInd;
  // With Alt held the engine is handed the readout shown last, otherwise an empty one.
  const Readout readout = engine.CanvasMouseMoveWeb(
      kChartCanvas, at.x(), at.y(), parameter.PartParaCode, TextOf(chart), "frmMeasurement",
      parameter.ReadingDates, parameter.ReadingTimes, ReadoutShift(keys),
      keys & Qt::AltModifier ? last_readout : Readout{});
  // No text means nothing to show: the label stays hidden, as CanvasMouseDown left it, and
  // last_readout keeps the earlier readout for a later click with Alt.
  if (readout.text.isEmpty()) return;
  last_readout = readout;
  PlaceReadout(at, readout);
  // Where readings are typed, the cursor stays on the next one.
  if (!TakesTypedReadings()) SelectInGrid(state.clicked.HitSampleNo);
}

// The column of the sample, by the serial numbers of the grid's last row.
void OcxControlChart::Private::SelectInGrid(int sample_no) {
  QTableWidget& table = *screen.grdReading;
  // In a grid without rows this is -1, for which the table has no item, so nothing is selected.
  // Column 0 is not searched.
  const int last = table.rowCount() - 1;
  for (int column = 1; column < table.columnCount(); ++column) {
    const QTableWidgetItem* serial = table.item(last, column);
    if (serial != nullptr && ParseNumber(serial->text()) == sample_no) {
      table.setCurrentCell(0, column);
    }
  }
}

// Beside the point, within the chart where it fits, and always within the control.
void OcxControlChart::Private::PlaceReadout(QPointF at, const Readout& readout) {
  const ChartCanvas& canvas = screen.chart->Canvas();
  const double per_pixel = canvas.TwipsPerPixelX();
  const auto pixels = [per_pixel](double twips) { return static_cast<int>(twips / per_pixel); };
  // The replacement works in place, so it is done on a copy and the caller's readout keeps its
  // line ends.
  readout_label->setText(
      QString(readout.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  const QSize needed = readout_label->sizeHint();
  // The larger of the engine's size and the label's own need wins in each direction. If the engine
  // asks for 3000 twips at 15 per pixel, that is 200 pixels; a hint of 240 makes the label 240
  // wide.
  QSize size(std::max(pixels(readout.width), needed.width()),
             std::max(pixels(readout.height), needed.height()));
  // Must come before the clamps below: a label larger than the control would make their upper
  // bound negative, and std::clamp is undefined when the upper bound lies under the lower.
  size = size.boundedTo(control.size());
  // ReadoutBox is given everything in twips, hence the pixel sizes multiplied back; its answer is
  // turned into pixels again.
  const QRectF box =
      ReadoutBox(at, QSizeF(size) * per_pixel, QSizeF(screen.chart->size()) * per_pixel);
  const int left = pixels(box.left());
  const int top = pixels(box.top());
  // The box is relative to the chart, but the label is a child of the control, so the corner is
  // translated first. In a control 800 wide, a label of 240 that would start at 700 is then moved
  // to 560.
  QPoint place = screen.chart->mapTo(&control, QPoint(left, top));
  place.setX(std::clamp(place.x(), 0, control.width() - size.width()));
  place.setY(std::clamp(place.y(), 0, control.height() - size.height()));
  readout_label->setGeometry(QRect(place, size));
  readout_label->raise();
  readout_label->show();
}

void OcxControlChart::Private::OpenChartMenu(QPoint global) {
  const ParameterRecord& parameter = *CurrentParameter();
  // The entries for a point need both a chart of one of these types and a click that hit a sample;
  // otherwise they are hidden and the chart types remain.
  const bool point_menu = (chart == ChartCode::kXBarR || chart == ChartCode::kIndividuals ||
                           chart == ChartCode::kPreControl || chart == ChartCode::kXmr) &&
                          clicked_point && clicked_sample >= 1;
  const bool offered = selection.VisibleAddDeleteMenu;
  Show(*view_remark, false, false);
  Show(*corrective_action, false, false);
  if (!point_menu) {
    Show(*add_remark, false, false);
    Show(*delete_reading, false, false);
  } else if (OperatorLoggedIn()) {
    // The operator gets the remark whatever the host's setting says, and sees the deletion greyed.
    // For other roles that setting decides about both entries.
    Show(*add_remark, true, true);
    Show(*delete_reading, true, false);
  } else {
    Show(*add_remark, offered, offered);
    Show(*delete_reading, offered, offered);
  }
  for (QAction* action : chart_menu->actions()) {
    if (action->objectName() == u"mnuSeprator") action->setVisible(point_menu && offered);
    for (const MenuEntry& entry : kChartMenu) {
      if (action->objectName() != QLatin1StringView(entry.name)) continue;
      const int position = OptionPosition(entry.chart);
      // A "2" at the chart's place allows it. With the option "200020", places 1 and 5 show X-bar
      // R and individuals, while place 6 hides kXmr. Place 8 lies beyond the end and yields an
      // empty text, as does position 0, so those entries are hidden too.
      const bool allowed = parameter.ChartOptionCode.mid(position - 1, 1) == u"2";
      Show(*action, allowed, allowed);
    }
  }
  // popup returns at once, so the chosen action runs from the event loop and relies on the stored
  // clicked_sample and clicked_point.
  chart_menu->popup(global);
}

void OcxControlChart::Private::AddRemarkClicked() {
  Reporting("mnuAddRemark_Click()", [&] {
    const ParameterRecord* parameter = CurrentParameter();
    if (parameter == nullptr) return;
    const std::optional<PointIdentity> point =
        IdentifyPoint(chart, CurrentKey(), *parameter, clicked_point, clicked_sample);
    // The remark is opened only for a point that could be identified, and the chart is drawn again
    // only when EditRemark returns true.
    if (point && EditRemark(CurrentKey(), *point)) DrawChart();
  });
}

void OcxControlChart::Private::DeleteReadingClicked() {
  // Declared first so that it is destroyed last: it spans the deletion, the refresh of the screen
  // and the move to the next reading.
  const ActionInHand action(*this);
  Reporting("mnuDeleteReadingSample_Click()", [&] {
    // The role is tested again here, so the refusal does not rest on the greyed menu entry alone.
    if (CurrentParameter() == nullptr || OperatorLoggedIn()) return;
    if (Globals().ComponentNoo &&
        control.ComponentNoAssigned(QString::number(selection.JobSerialNo))) {
      ShowMessage({.text = "Cannot Delete,Component No. is assigned"});
      return;
    }
    const DeletionRequest request{.chart = chart,
                                  .point = clicked_point,
                                  .clicked_sample = clicked_sample,
                                  .history = selection.HistoryJob};
    const DeletionResult result = Reporting("DeleteChartSampleReading()", [&] {
      return DeleteChartSampleReading(preparation.Jobs, request);
    });
    const CommittedWrite committed(result.done);
    // Kept as a callable because it may run twice. The result is constant and is only copied from,
    // so a second run starts from the same figures.
    const auto show = [&] {
      Reporting("mnuDeleteReadingSample_Click()", [&] {
        ShowDeletion(result);
        UpdateHistNGridNLabel();
      });
    };
    // The screen shows what is stored: once more after a failure since the deletion's commit.
    if (!RanWithoutFailure(show) && result.deleted) show();
  });
  AwaitFirstReading();
}

// The records of the parameters are already read again; the figures follow the recalculation.
void OcxControlChart::Private::ShowDeletion(const DeletionResult& result) {
  // A deletion that did not take place leaves the host's flag, the work figures and the chart
  // untouched.
  if (!result.deleted) return;
  host.DeleteOperation = true;
  ParameterRecord& parameter = preparation.Jobs.front().Parameters.front();
  // A parameter may have no row in the entry table. With four rows, GridRow 0 to 3 is accepted,
  // while -1 or 4 skips the update; std::ssize is signed, so a negative row compares as negative.
  if (parameter.GridRow >= 0 && parameter.GridRow < std::ssize(parameter_table)) {
    ShowLastReading(parameter, Globals().ComponentNumbering, parameter_table[parameter.GridRow]);
  }
  if (result.work) work = *result.work;
  // The context must follow the records before ParameterReloaded, which forgets the readings added
  // since the load, counts again and redraws the chart and its statistics.
  preparation.Context() = ChartContextOf(*CurrentJob(), parameter);
  entry_view.ParameterReloaded(0, 0);
}

}  // namespace spc
