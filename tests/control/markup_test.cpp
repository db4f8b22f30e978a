// Red Lining on the control: the toolbar, circles over the statistics panel and the grid, and
// comment boxes.
#include "control/markup.h"

#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <algorithm>

#include "controlchart/ocx_control_chart.h"
#include "control/control_screen.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::IsEmpty;

// Each test of this fixture starts with job 1 loaded, the toolbar open and no marking under way.
// The control has to be shown, since isVisible is false for a child of a hidden window.
class MarkupTest : public DatabaseTest {
 protected:
  MarkupTest() {
    for (int i = 0; i < 3; ++i) job.Sample({10, 10.1, 9.9});
    SetUsualHostSettings(chart, ConnectionString(), 1, "P");
    chart.show();
    chart.SetDatabase("SQLITE");
    QTest::mouseClick(&Child<QPushButton>("cmdRedLining"), Qt::LeftButton);
  }

  // Looks the child up by its object name and throws when there is none, which fails the test with
  // that name instead of a null dereference.
  template <typename Widget = QWidget>
  Widget& Child(const char* name) {
    auto* child = chart.findChild<Widget*>(name);
    if (child == nullptr) throw std::runtime_error(std::string("no child ") + name);
    return *child;
  }

  void Tool(const char* key) { Child<QAction>(key).trigger(); }
  // The cast is unchecked: the name has to be that of a mark layer.
  int Circles(const char* layer) { return static_cast<MarkLayer&>(Child(layer)).Count(); }
  // In the order they were added.
  std::vector<QPlainTextEdit*> Comments() {
    const QList<QPlainTextEdit*> found =
        chart.findChildren<QPlainTextEdit*>(QRegularExpression("^txtComment"));
    std::vector<QPlainTextEdit*> boxes(found.begin(), found.end());
    // Sorted by the number behind txtComment, since the order of the children need not be that of
    // adding. As numbers 10 comes after 9; as texts it would come before 2.
    std::ranges::sort(boxes, {}, [](const QPlainTextEdit* box) {
      return box->objectName().mid(QString("txtComment").size()).toInt();
    });
    return boxes;
  }

  // A mouse event at `at` in `widget`, with the left button held or not.
  static void Mouse(QWidget& widget, QEvent::Type type, QPoint at, bool held = true) {
    // A move is caused by no button, so a held one is told through the buttons argument alone. The
    // event goes straight to the widget and is handled before sendEvent returns.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                      held ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }

  QPoint OnControl(QWidget& widget, QPoint at) { return widget.mapTo(&chart, at); }

  JobFixture job;
  OcxControlChart chart;
};

TEST_F(MarkupTest, CirclesFollowTheHeldMouseAndCommentsGoWhereTheLastOneIs) {
  EXPECT_EQ(Child<QPushButton>("cmdRedLining").text().remove(u'&'), "Red Lining");
  auto& value = Child("lblCpforStatistics");
  Mouse(value, QEvent::MouseMove, {5, 5});
  EXPECT_EQ(Circles("ShpAnalysis"), 0);  // Not marking yet.
  Tool("Comment");
  ASSERT_EQ(Comments().size(), 1);
  // With no circle drawn yet there is no place to follow, and the box goes to the top left corner.
  EXPECT_EQ(Comments()[0]->pos(), QPoint(0, 0));

  Tool("Mark");
  Mouse(value, QEvent::MouseMove, {4, 6}, false);
  EXPECT_EQ(Circles("ShpAnalysis"), 0);
  Mouse(value, QEvent::MouseMove, {4, 6});
  Mouse(value, QEvent::MouseMove, {8, 9});
  EXPECT_EQ(Circles("ShpAnalysis"), 2);
  Tool("Comment");
  Tool("Comment");
  ASSERT_EQ(Comments().size(), 3);
  EXPECT_EQ(Comments()[1]->pos(), OnControl(value, {8, 9}));
  EXPECT_EQ(Comments()[2]->pos(), Comments()[1]->pos());

  // Over the grid a circle sends the next box a hundred pixels under the grid's top, or as far
  // down as the control shows it whole.
  auto& grid = *Child<QTableWidget>("grdReading").viewport();
  Mouse(grid, QEvent::MouseMove, {30, 12});
  EXPECT_EQ(Circles("ShpGrid"), 1);
  Tool("Comment");
  const QPoint grid_top = Child("grdReading").mapTo(&chart, QPoint());
  // For example, in a control 700 high a box of 100 can start at 600 at most, so a grid with its
  // top at 550 gives 600 and not 650.
  const int lowest = chart.height() - Comments().back()->height();
  EXPECT_EQ(Comments().back()->pos(),
            QPoint(OnControl(grid, {30, 12}).x(), std::min(grid_top.y() + 100, lowest)));

  Tool("Exit");
  EXPECT_FALSE(Child("FraTlb").isVisible());
  Mouse(value, QEvent::MouseMove, {10, 10});
  EXPECT_EQ(Circles("ShpAnalysis"), 2);  // Kept, but no new one.

  QTest::mouseClick(&Child<QPushButton>("cmdRefresh"), Qt::LeftButton);
  // A box handed to deleteLater is still found as a child until its deferred deletion is
  // delivered, so that is forced before the boxes are looked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Circles("ShpAnalysis"), 0);
  EXPECT_EQ(Circles("ShpGrid"), 0);
  EXPECT_THAT(Comments(), IsEmpty());
}

// The texts grow with the control, and the toolbar with them.
TEST_F(MarkupTest, TheToolbarShowsAllItsToolsOnALargeControl) {
  Tool("Exit");
  chart.resize(1536, 1050);
  QCoreApplication::processEvents();
  QTest::mouseClick(&Child<QPushButton>("cmdRedLining"), Qt::LeftButton);
  auto& toolbar = Child<QToolBar>("TlbComment");
  for (const char* key : {"Mark", "Comment", "Exit"}) {
    // A QToolBar hides the buttons it has no room for behind an extension button, so their
    // visibility tells whether the bar grew enough.
    const QWidget* button = toolbar.widgetForAction(&Child<QAction>(key));
    ASSERT_NE(button, nullptr) << key;
    EXPECT_TRUE(button->isVisible()) << key;
  }
}

TEST_F(MarkupTest, TheToolbarStaysWhereItIsDroppedOnAPanel) {
  auto& toolbar = Child("FraTlb");
  ASSERT_TRUE(toolbar.isVisible());
  const QPoint home = toolbar.pos();
  auto& canvas = Child("pctCanvas4");
  const QPoint drop = OnControl(canvas, {40, 30});
  Mouse(toolbar, QEvent::MouseButtonPress, {3, 3});
  // The event's position is relative to the toolbar, so the target is mapped back from the
  // control. For the release it is mapped anew, because the toolbar may have moved by then.
  Mouse(toolbar, QEvent::MouseMove, toolbar.mapFrom(&chart, drop));
  Mouse(toolbar, QEvent::MouseButtonRelease, toolbar.mapFrom(&chart, drop), false);
  EXPECT_EQ(toolbar.pos(), drop);

  // On the heading there is no panel to take it.
  const QPoint heading = OnControl(Child("FraButton"), {5, 5});
  Mouse(toolbar, QEvent::MouseButtonPress, {3, 3});
  Mouse(toolbar, QEvent::MouseMove, toolbar.mapFrom(&chart, heading));
  Mouse(toolbar, QEvent::MouseButtonRelease, toolbar.mapFrom(&chart, heading), false);
  EXPECT_EQ(toolbar.pos(), drop);
  // If the drop were the toolbar's home, a toolbar that cannot move would pass the checks above.
  EXPECT_NE(home, drop);
}

TEST_F(MarkupTest, ANewCommentBoxTakesWhatIsTypedNext) {
  // Without an active window focusWidget gives null.
  QApplication::setActiveWindow(&chart);
  for (const char* note : {"Chuck worn", "Checked"}) {
    Tool("Comment");
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << note;
    QTest::keyClicks(focus, note);
    EXPECT_EQ(Comments().back()->toPlainText(), note);
  }
  EXPECT_EQ(Comments().front()->toPlainText(), "Chuck worn");
}

TEST_F(MarkupTest, TheArrowKeysSizeACommentBoxButNeverBelowNothing) {
  Tool("Comment");
  QPlainTextEdit& box = *Comments().front();
  const QSize designed = box.size();
  QTest::keyClick(&box, Qt::Key_Down);
  QTest::keyClick(&box, Qt::Key_Right);
  EXPECT_EQ(box.size(), designed + QSize(7, 7));
  // An arrow key changes the size by 7. From a width of 3 that would give -4, so the box keeps its
  // size and one error is shown.
  box.resize(3, 40);
  QTest::keyClick(&box, Qt::Key_Left);
  EXPECT_EQ(box.size(), QSize(3, 40));
  EXPECT_EQ(dialogs.Errors().size(), 1);
}

TEST(MarkupButtonTest, TheMarkupTakesTheChartClicksOfItsButtonOnly) {
  QWidget control;
  ControlScreen screen(control);
  Markup markup(control, screen);
  EXPECT_FALSE(markup.OwnsClick(Qt::LeftButton, true));
  markup.TlbComment->actions()[0]->trigger();  // Mark.
  // While marking, the second argument decides which button is the markup's: the left one with
  // true, the right one with false. Before Mark and after Exit a left click is not taken.
  EXPECT_TRUE(markup.OwnsClick(Qt::LeftButton, true));
  EXPECT_FALSE(markup.OwnsClick(Qt::RightButton, true));
  EXPECT_TRUE(markup.OwnsClick(Qt::RightButton, false));
  markup.TlbComment->actions()[2]->trigger();  // Exit.
  EXPECT_FALSE(markup.OwnsClick(Qt::LeftButton, true));
}

}  // namespace
}  // namespace spc
