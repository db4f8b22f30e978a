// Readings typed with real key presses on a shown control: what the operator meant is stored, and
// nothing else.
#include <gmock/gmock.h>

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "controlchart/ocx_control_chart.h"
#include "platform/environment.h"
#include "operator.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"
#include "support/station_settings.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The diameter of job 1 on a manned station: size 3, specification 24.95 to 25.05, mean limits
// 24.97 to 25.03, six samples and an open one of 25.00 and 25.01, five samples to a page.
class TypedKeysTest : public DatabaseTest {
 protected:
  TypedKeysTest() {
    CurrentEnvironment().dialogs = MakeScreenDialogs();
    Execute(InsertInto(Sql("LocalMachine"), {{"StationNo", "STATION1"}, {"Manned", "Y"}}));
    JobFixture job = Diameter(1);
    for (int k = 0; k < 6; ++k) job.Sample({25.0, 25.01, 24.99});
    job.OpenSample({25.0, 25.01});
  }

  static JobFixture Diameter(int job_serial_no) {
    JobFixture job({job_serial_no, "P"});
    job.Parameter({{"SampleSize", 3},
                   {"PrecisionInd", 3},
                   {"LSLValue", 24.95},
                   {"USLValue", 25.05},
                   {"LCLXBar", 24.97},
                   {"UCLXBar", 25.03},
                   {"UCLr", 0.05},
                   {"Formulae", std::nullopt},
                   {"RepetativeReCalc", "N"},
                   {"RecalcLimitAfterSamples", 25}});
    Execute(Sql("update WoQapParameter set Chart = '21112'"));
    return job;
  }

  // Job 1 on the monitor form; a carousel pages through `carousel` as the host hands it in.
  void Show(const QString& carousel = {}) {
    chart.setWindowTitle("Station");
    chart.resize(1200, 800);
    SetUpStation(chart, ConnectionString(), {.page = 5, .form = "frmMonitor"});
    if (!carousel.isEmpty()) {
      chart.SetForAutoScroll(true);
      chart.SetForAutoScrollJobs(carousel);
    }
    chart.SetDatabase("SQLITE");
    chart.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
  }

  // The readings typed here, as sample|reading|value.
  static QStringList Typed() {
    return RowsOf(
        Sql("select SampleNo, ReadingSerialNo, Reading from JobReading where ReadingMode "
            "= 'M' order by SampleNo, ReadingSerialNo"));
  }
  static QStringList Actions() {
    return RowsOf(Sql("select SampleNo, Trend from CorrectiveAction"));
  }

  template <typename Widget = QWidget>
  Widget& Named(const char* name) {
    return *chart.findChild<Widget*>(name);
  }

  // Where a left click on the chart shows the readout of a point.
  QPoint APoint() {
    auto& canvas = Named("pctCanvas4");
    auto& readout = Named<QLabel>("lblReadingToolTip");
    for (int y = 2; y < canvas.height(); y += 6) {
      for (int x = 2; x < canvas.width(); x += 6) {
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, {x, y});
        if (!readout.isHidden()) return {x, y};
      }
    }
    ADD_FAILURE() << "no point on the chart";
    return {};
  }

  // One box opened, saying `text` and listing the keys it did not take.
  void ExpectOneBox(const char* text, const char* not_taken) const {
    EXPECT_THAT(boxes.texts, ElementsAre(text));
    EXPECT_THAT(boxes.notes,
                ElementsAre(QString("Typed while this box was open, and not taken: ") + not_taken));
  }

  // Runs `keys`, answers the box still open after them with Enter, then types 25.003: the readings
  // stored meanwhile, once that one is.
  QStringList StoredAroundABox(const QString& keys) {
    boxes.clear();
    const qsizetype before = Typed().size();
    Operate(QString("%1\nanswer Return\ntype 25.003; enter").arg(keys));
    EXPECT_TRUE(Eventually([&] {
      const QStringList typed = Typed();
      return typed.size() > before && typed.last().endsWith("|25.003");
    })) << qPrintable(Typed().join(' '));
    return Typed().mid(before);
  }

  BoxTexts boxes;
  OcxControlChart chart;
};

// A question opens for the second reading while the next two are typed, as a gauge types them, or
// the next comes from the gauge a second later: none answers it, the box shows that they were not
// taken, and Enter alone declines it. The first case closes a sample.
TEST_F(TypedKeysTest, KeysTypedAsAQuestionOpensNeverAnswerIt) {
  Show();
  const struct {
    const char* beyond;
    const char* after;
    const char* question;
    std::vector<const char*> stored;
    const char* not_taken;
  } cases[] = {{"25.2",
                "type 25.001; enter; type 25.002; enter",
                "Beyond Specification Limits! Accept?",
                {"7|3|25.02", "8|1|25.003"},
                "25.001; 25.002"},
               {"25.04",
                "type 25.001; enter; type 25.002; enter",
                "Beyond Control Limits! Accept?",
                {"8|2|25.02", "8|3|25.003"},
                "25.001; 25.002"},
               {"25.2",
                "sleep 1; type 25.001; enter",
                "Beyond Specification Limits! Accept?",
                {"9|1|25.02", "9|2|25.003"},
                "25.001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    const QString keys("type 25.02; enter; type %1; enter; %2");
    EXPECT_THAT(StoredAroundABox(keys.arg(c.beyond, c.after)), ElementsAreArray(c.stored));
    ExpectOneBox(c.question, c.not_taken);
  }
  EXPECT_THAT(Actions(), IsEmpty());
}

// A refused key empties the reading; the box that says why stays until it is answered on purpose,
// whatever is typed after, and shows what was typed after.
TEST_F(TypedKeysTest, ARefusalStaysOpenWhileTheOperatorTypesOn) {
  Show();
  const struct {
    const char* typed;
    const char* refusal;
    const char* stored;
    const char* not_taken;
  } cases[] = {{"25.0a1", "Only numeric values allowed", "7|3|25.003", "1; 25.002"},
               {"25.-01", "Invalid value in  Readings", "8|1|25.003", "01; 25.002"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    EXPECT_THAT(StoredAroundABox(QString("type %1; enter; type 25.002; enter").arg(c.typed)),
                ElementsAre(c.stored));
    ExpectOneBox(c.refusal, c.not_taken);
  }
}

// After each of these, from where a Refresh leaves the grid, the next reading typed goes where the
// cursor stands.
TEST_F(TypedKeysTest, AfterAPanelOrAClickTheGridTakesTheNextReading) {
  Show();
  auto& toolbar = Named<QToolBar>("TlbComment");
  const auto tool = [&](const char* key) {
    return At(*toolbar.widgetForAction(toolbar.findChild<QAction*>(key)));
  };
  const QString point = At(Named("pctCanvas4"), APoint());
  auto& grid = Named<QTableWidget>("grdReading");
  const auto menu_entry = [&](const char* name) {
    auto& menu = Named<QMenu>("mnuSampleRemark");
    return At(menu, menu.actionGeometry(menu.findChild<QAction*>(name)).center());
  };
  const struct {
    const char* what;
    std::function<QString()> script;
  } steps[] = {
      {"fx", [&] { return "click " + At(Named("CmdFormula")); }},
      {"the formula's Exit", [&] { return "click " + At(Named("CmdFormulaExit")); }},
      {"the e-mail panel's Exit",
       [&] {
         Operate("click " + At(Named("cmdEmail")));
         return "click " + At(*Named("FraEmail").findChild<QPushButton*>("cmdExit"));
       }},
      {"a page back", [&] { return "click " + At(Named("cmdPrev")); }},
      {"a point", [&] { return "click " + point; }},
      {"a heading",
       [&] {
         QHeaderView& headings = *grid.horizontalHeader();
         return "click " + At(headings, QPoint(headings.sectionViewportPosition(1) + 5, 5));
       }},
      {"a chart from the menu",
       [&] {
         Operate("xdotool mousemove " + point + " click 3");
         return "click " + menu_entry("mnuXBarR");
       }},
      {"a comment",
       [&] {
         // The toolbar's buttons are where they show once it is open.
         Operate("click " + At(Named("cmdRedLining")));
         Operate("click " + tool("Comment") + "; type check");
         return "click " + tool("Exit");
       }},
      {"marking over a reading",
       [&] {
         const QString reading =
             At(*grid.viewport(), grid.visualRect(grid.model()->index(1, 1)).center());
         Operate("click " + At(Named("cmdRedLining")));
         Operate("click " + tool("Mark") + "; xdotool mousemove " + reading +
                 " mousedown 1 mousemove_relative 4 4 mouseup 1");
         return "click " + tool("Exit");
       }},
      {"a paste",
       [&] {
         QGuiApplication::clipboard()->setText("010");
         return QString("type 25.; xdotool key ctrl+v");
       }},
      {"a page back and on",
       [&] { return "click " + At(Named("cmdPrev")) + "; click " + At(Named("cmdNext")); }},
      {"a menu closed",
       [&] { return "xdotool mousemove " + point + " click 3; xdotool key Escape"; }},
      {"Escape in a reading", [&] { return QString("type 25.9; xdotool key Escape"); }},
      {"the red lining toolbar", [&] { return "click " + At(Named("cmdRedLining")); }},
      // Last: the chart chosen stays the default of the later loads.
      {"a chart of readings from the menu",
       [&] {
         Operate("xdotool mousemove " + point + " click 3");
         return "click " + menu_entry("mnuXChart");
       }},
  };
  QStringList expected;
  int count = 2;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    count += 1;
    const QString reading = QString("25.%1").arg(count - 2, 3, 10, QChar('0'));
    const bool pasted = QString(step.what) == "a paste";
    Operate("click " + At(Named("cmdRefresh")));
    Operate(step.script() + (pasted ? "; enter" : "; type " + reading + "; enter"));
    expected << QString("%1|%2|%3")
                    .arg(7 + (count - 1) / 3)
                    .arg((count - 1) % 3 + 1)
                    .arg(QString::number(reading.toDouble()));
    EXPECT_TRUE(Eventually([&] { return Typed() == expected; })) << qPrintable(Typed().join(' '));
    expected = Typed();
  }
  EXPECT_THAT(boxes.texts, IsEmpty());
}

// Ticking the carousel's check box leaves the keyboard with the grid.
TEST_F(TypedKeysTest, AfterTheCarouselsCheckBoxTheGridTakesTheNextReading) {
  Show("1;P");
  Operate("click " + At(Named("cmdRefresh")) + "; click " + At(Named("ChkAutomaticRefresh")) +
          "; type 25.003; enter");
  EXPECT_TRUE(Eventually([&] { return !Typed().isEmpty(); }));
  EXPECT_THAT(Typed(), ElementsAre("7|3|25.003"));
  EXPECT_THAT(boxes.texts, IsEmpty());
}

// A key that would leave the cell in the middle of a reading keeps the reading there and says so;
// the keys typed while the box is open are not taken, and Enter afterwards stores the reading.
TEST_F(TypedKeysTest, TabOrAnArrowInTheMiddleOfAReadingKeepsIt) {
  Show();
  const struct {
    const char* key;
    const char* stored;
  } cases[] = {{"Tab", "7|3|25.004"},
               {"Down", "8|1|25.004"},
               {"Up", "8|2|25.004"},
               {"shift+Tab", "8|3|25.004"},
               {"Next", "9|1|25.004"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    boxes.clear();
    const qsizetype before = Typed().size();
    Operate(QString("type 25.004; xdotool key %1; type 7; enter; answer Return; enter").arg(c.key));
    EXPECT_TRUE(Eventually([&] { return Typed().size() > before; }));
    EXPECT_THAT(Typed().mid(before), ElementsAre(c.stored));
    ExpectOneBox("The reading is not stored yet: press Enter to store it, or Backspace to clear it",
                 "7");
  }
  // Left and right move within the reading.
  Operate("type 25.04; xdotool key Left Left; type 0; xdotool key Right Right; enter");
  EXPECT_TRUE(Eventually([&] { return Typed().size() == 6; }));
  EXPECT_EQ(Typed().last(), "9|2|25.004");
  EXPECT_THAT(Actions(), IsEmpty());
}

// A paste goes where a typed key would, whether the cell's editor is open or not, and is typed
// key by key: the same checks, and the same refusals, as keys. A copied cell's line break is not
// part of the reading, and a carriage return within the text is no Enter: leaving the cell
// afterwards saves nothing. Undo brings back no reading that a refused key emptied.
TEST_F(TypedKeysTest, APasteOrAnUndoTakesTheRoadOfTypedKeys) {
  Show();
  const struct {
    const char* clipboard;
    const char* keys;
    std::vector<const char*> refusals;
    const char* stored;
  } cases[] = {
      {"25.004", "paste; enter", {}, "7|3|25.004"},
      {"25.005\n", "paste; enter", {}, "8|1|25.005"},
      {"5.0a5",
       "type 2; paste; answer Return; type 25.003; enter",
       {"Only numeric values allowed"},
       "8|2|25.003"},
      {"25.006",
       "xdotool key Up; paste; answer Return; xdotool key Down; type 25.003; enter",
       {"A reading can only be typed into the next empty reading cell"},
       "8|3|25.003"},
      {"",
       "type 25.0a; answer Return; xdotool key ctrl+z; enter; type 25.003; enter",
       {"Only numeric values allowed"},
       "9|1|25.003"},
      {"5\r\n6",
       "type 2; paste; answer Return; type 25.007; click $elsewhere; type 25.003; enter",
       {"Only numeric values allowed"},
       "9|2|25.003"},
  };
  auto& grid = Named<QTableWidget>("grdReading");
  const QString elsewhere =
      At(*grid.viewport(), grid.visualRect(grid.model()->index(1, 1)).center());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    Operate("click " + At(Named("cmdRefresh")));
    boxes.clear();
    QGuiApplication::clipboard()->setText(c.clipboard);
    const qsizetype before = Typed().size();
    Operate(QString("paste() { xdotool key ctrl+v; }\nelsewhere='%1'\n").arg(elsewhere) + c.keys);
    EXPECT_TRUE(Eventually([&] { return Typed().size() > before; }));
    EXPECT_THAT(Typed().mid(before), ElementsAre(c.stored));
    EXPECT_THAT(boxes.texts, ElementsAreArray(c.refusals));
  }
}

// Every road by which text is pasted into an open editor takes the key rules, and so does Enter:
// a reading that keys could not type is refused with the message of its first wrong key, and
// nothing of it is stored. On the editor's own menu, which it does not have, "p" is a key.
TEST_F(TypedKeysTest, EveryRoadOfAPasteTakesTheKeyRules) {
  Show();
  auto& grid = Named<QTableWidget>("grdReading");
  const struct {
    const char* road;
    const char* text;
    const char* refusal;
  } cases[] = {
      {"xdotool key ctrl+v", "1e30", "Only numeric values allowed"},
      {"xdotool key shift+Insert", "1e30", "Only numeric values allowed"},
      {"xdotool mousemove $editor click 2", "1e30", "Only numeric values allowed"},
      {"xdotool mousemove $editor click 3; type p", "1e30", "Only numeric values allowed"},
      {"xdotool key ctrl+v", "5.0031234567890123", "Length should not be greater than 16"},
      {"xdotool key ctrl+v", "5.0x1", "Only numeric values allowed"},
      {"xdotool key dead_acute e", "", "Only numeric values allowed"},
  };
  int stored = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.road) + " " + c.text);
    Operate("click " + At(Named("cmdRefresh")));
    boxes.clear();
    QGuiApplication::clipboard()->setText(c.text);
    QGuiApplication::clipboard()->setText(c.text, QClipboard::Selection);
    const QString editor = At(*grid.viewport(), grid.visualRect(grid.currentIndex()).center());
    const qsizetype before = Typed().size();
    Operate(QString("editor='%1'\ntype 2; %2; enter; answer Return; type 25.003; enter")
                .arg(editor, c.road));
    stored += 1;
    const std::string reading =
        QString("%1|%2|25.003").arg(7 + (stored - 1) / 3).arg((stored - 1) % 3 + 1).toStdString();
    EXPECT_TRUE(Eventually([&] { return Typed().size() > before; }));
    EXPECT_THAT(Typed().mid(before), ElementsAre(reading.c_str()));
    EXPECT_THAT(boxes.texts, ElementsAre(c.refusal));
  }
}

// With a decimal comma, a reading typed or pasted with a comma is stored, and so is one typed with
// a point, as a gauge that types its readings writes it; a pasted point is refused, for a copied
// text may group its thousands with one.
TEST_F(TypedKeysTest, ReadingsTakeTheDecimalCommaTypedOrPasted) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Show();
  QGuiApplication::clipboard()->setText("25,005");
  Operate("type 25,004; enter; xdotool key ctrl+v; enter");
  EXPECT_TRUE(Eventually([&] { return Typed().size() == 2; }));
  QGuiApplication::clipboard()->setText("25.006");
  Operate("xdotool key ctrl+v; answer Return; type 25,003; enter; type 25.007; enter");
  EXPECT_TRUE(Eventually([&] { return Typed().size() == 4; }));
  EXPECT_THAT(Typed(), ElementsAre("7|3|25.004", "8|1|25.005", "8|2|25.003", "8|3|25.007"));
  EXPECT_THAT(boxes.texts, ElementsAre("Only numeric values allowed"));
}

// The carousel pages between job 1 and job 2 once a second has passed; the reading typed after a
// step is stored for the job that the step showed.
TEST_F(TypedKeysTest, AReadingTypedAfterACarouselStepIsTheShownJobs) {
  Diameter(2).Sample({25.0, 25.01, 24.99});
  // The station's clock runs here, so that the carousel's own timer steps and slides.
  QElapsedTimer running;
  running.start();
  CurrentEnvironment().clock = [from = now, running] { return from.addMSecs(running.elapsed()); };
  Show("1;P,2;P");
  Named<QLineEdit>("txtAutoscrollFreq").setText("1");
  Operate("click " + At(Named("ChkAutomaticRefresh")));
  const Sql stored(
      "select JobSerialNo, SampleNo, ReadingSerialNo, Reading from JobReading where ReadingMode = "
      "'M' order by JobSerialNo, SampleNo, ReadingSerialNo");
  const struct {
    const char* page;
    const char* reading;
  } steps[] = {{"Page 2 Of 2", "25.001"}, {"Page 1 Of 2", "25.002"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page);
    ASSERT_TRUE(Eventually([&] { return Named<QLabel>("lblPageOf").text() == step.page; }));
    Operate(QString("type %1; enter").arg(step.reading));
    EXPECT_TRUE(Eventually([&] { return RowsOf(stored).join(' ').contains(step.reading); }));
  }
  EXPECT_THAT(RowsOf(stored), ElementsAre("1|7|3|25.002", "2|2|1|25.001"));
}

}  // namespace
}  // namespace spc
