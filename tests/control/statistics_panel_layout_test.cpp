// The statistics panel's small histogram on the screens that shop floors have.
#include <gmock/gmock.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>

#include "controlchart/ocx_control_chart.h"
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

INSTANTIATE_TEST_SUITE_P(
    Screens, StatisticsPanelLayoutTest,
    testing::Values(QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080)),
    [](const testing::TestParamInfo<QSize>& size) {
      return QString("%1x%2").arg(size.param.width()).arg(size.param.height()).toStdString();
    });

}  // namespace
}  // namespace spc
