// The statistics panel's small histogram on the screens that shop floors have.
#include <gmock/gmock.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLocale>

#include "controlchart/ocx_control_chart.h"
#include "platform/number_text.h"
#include "control/figure_label.h"
#include "support/host_settings.h"
#include "support/job_fixture.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// Anything drawn on the white canvas, in colour or black.
bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 192; }

// The lowest row with a line across more than half the picture: the axis of the values.
std::optional<int> AxisRow(const QImage& image) {
  for (int y = image.height() - 1; y >= 0; --y) {
    int run = 0;
    for (int x = 0; x < image.width() && run <= image.width() / 2; ++x) {
      run = Ink(image, x, y) ? run + 1 : 0;
    }
    if (run > image.width() / 2) return y;
  }
  return std::nullopt;
}

// Ink on the picture's edge is a drawing cut off there.
std::vector<std::pair<int, int>> InkOnTheEdge(const QImage& image) {
  std::vector<std::pair<int, int>> cut;
  const int right = image.width() - 1;
  const int bottom = image.height() - 1;
  for (int x = 0; x <= right; ++x) {
    for (int y : {0, bottom}) {
      if (Ink(image, x, y)) cut.emplace_back(x, y);
    }
  }
  for (int y = 0; y <= bottom; ++y) {
    for (int x : {0, right}) {
      if (Ink(image, x, y)) cut.emplace_back(x, y);
    }
  }
  return cut;
}

class StatisticsPanelLayoutTest : public DatabaseTest, public testing::WithParamInterface<QSize> {};

TEST_P(StatisticsPanelLayoutTest, TheHistogramWithItsAxisAndScaleLiesInsideThePanel) {
  JobFixture job;
  for (int i = 0; i < 30; ++i) job.Sample({10 + (i % 7) * 0.1, 10.2 - (i % 5) * 0.1, 10.1});
  OcxControlChart chart;
  SetUsualHostSettings(chart, ConnectionString(), 1, "P");
  chart.SetDatabase("SQLITE");
  chart.resize(GetParam());
  chart.show();
  QApplication::processEvents();

  const auto& panel = *chart.findChild<QGroupBox*>("fraStatistics");
  auto& histogram = *chart.findChild<QWidget*>("pctCanvas5");
  const QRect place(histogram.mapTo(&panel, QPoint(0, 0)), histogram.size());
  EXPECT_TRUE(panel.contentsRect().contains(place));
  const QImage image = histogram.grab().toImage();
  EXPECT_TRUE(AxisRow(image).has_value());
  EXPECT_THAT(InkOnTheEdge(image), testing::IsEmpty());
}

// Dark glyphs on the first column of a label: its text runs past its left edge.
bool CutOnTheLeft(QWidget& label) {
  const QImage image = label.grab().toImage();
  for (int y = 0; y < image.height(); ++y) {
    if (qGray(image.pixel(0, y)) < 128) return true;
  }
  return false;
}

// On either arrangement: the customer's has no histogram to widen the panel.
TEST_P(StatisticsPanelLayoutTest, AFigureTooLongForItsLabelShowsInItsShortestFormWhole) {
  JobFixture job;
  // A gauge sends up to 3.4e38; with four decimals, these two have 37 and 44 characters.
  job.Sample({2.1e31, 10, 10.1}).Sample({10, -3.4e38, 10.2});
  struct Case {
    bool customer;
    const char* locale;
    QString largest;
    QString smallest;
  };
  for (const Case& c :
       {Case{false, "en_US", "2.1E+31", "-3.4E+38"}, Case{true, "de_DE", "2,1E+31", "-3,4E+38"}}) {
    SCOPED_TRACE(c.locale);
    QLocale::setDefault(QLocale(c.locale));
    OcxControlChart chart;
    SetUsualHostSettings(chart, ConnectionString(), 1, "P");
    chart.SetControlLoad(true);
    chart.SetFennickFlag(c.customer);
    chart.SetDatabase("SQLITE");
    chart.resize(GetParam());
    chart.show();
    QApplication::processEvents();

    const auto shown = [&](const char* name) {
      return dynamic_cast<FigureLabel&>(*chart.findChild<QLabel*>(name)).ShownFigure();
    };
    for (const char* name : {"lblMaxValue", "lblMinValue", "lblMeanValue"}) {
      SCOPED_TRACE(name);
      auto& label = *chart.findChild<QLabel*>(name);
      EXPECT_FALSE(CutOnTheLeft(label));
      const FigureLabel::Shown figure = shown(name);
      EXPECT_LE(QFontMetrics(figure.font).horizontalAdvance(figure.text),
                label.contentsRect().width());
      EXPECT_EQ(ParseNumber(figure.text), ParseNumber(label.text()));
    }
    EXPECT_EQ(shown("lblMaxValue").text, c.largest);
    EXPECT_EQ(shown("lblMinValue").text, c.smallest);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StatisticsPanelLayoutTest,
    testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)),
    [](const testing::TestParamInfo<QSize>& size) {
      return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

}  // namespace
}  // namespace spc
