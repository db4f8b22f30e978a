// The chart form's pages of a job whose control limits are not stored yet, as on a new job before
// its first recalculation: the header keeps them missing, the page prints and draws nothing for
// them and judges no point against them, and the scale takes that side from the points.
#include <gmock/gmock.h>

#include <QImage>

#include <algorithm>
#include <iterator>
#include <vector>

#include "controlchart/cls_general_web.h"
#include "platform/canvas/painter_canvas.h"
#include "shared/job_tables.h"
#include "shared/query.h"
#include "model/job_load.h"
#include "engine/chart_engine_state.h"
#include "control/chart_form_page.h"
#include "control/state_in_hand.h"
#include "support/decimal_comma.h"
#include "support/job_fixture.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A page, the header its transfer writes, that header's control-limit columns, the captions of
// those limits on the page, whether it draws a value of 0 of its own, whether the points scale
// its upper chart, and whether a chart of it keeps both its limits and so its zones.
struct Page {
  const char* code;
  SqlName header;
  SqlName limits;
  std::vector<QString> captions;
  bool draws_zero = false;
  bool scaled_by_points = true;
  bool zoned = false;
};

const std::vector<QString> kPairCaptions = {"UCLx", "LCLx", "UCLr", "LCLr"};

// The S chart's limits, worked out from S-bar where none is stored, are drawn: B3 of a sample of
// three makes the lower one 0. The first reading's moving range is 0. The X chart stands on the
// specification.
const Page kPages[] = {
    {"XBARR", "XBarRHeader", "UCLXBar, LCLXBar, UCLr, LCLr", kPairCaptions},
    {"COMB", "XBarRHeader", "UCLXBar, LCLXBar, UCLr, LCLr", kPairCaptions},
    {"XBARS", "XBarSHeader", "UCLXBar, LCLXBar", {"UCLx", "LCLx"}, true, true, true},
    {"MEDN",
     "MedianHeader",
     "UCLMedian, LCLMedian, UCLr, LCLr",
     {"UCLx", "LCLx", "UCLr", "LCLr", "UCLmr", "LCLmr"}},
    {"XMRCT",
     "XMRHeader",
     "UCLXBar, LCLXBar, UCLmr, LCLmr",
     {"UCLx", "LCLx", "UCLmr", "LCLmr"},
     true},
    {"XCHT", "XHeader", "UCLXBar, LCLXBar", {"UCLx", "LCLx", "UCL", "LCL"}, false, false, true},
};

// Samples of three around 10, within the specification 6 to 16, drawn with three decimals.
class MissingControlLimitPagesTest : public DatabaseTest {
 protected:
  // A live or archived job of those samples whose control limits are `missing`.
  void Take(const SqlValue& missing, const char* inspection, bool archived = false) {
    history = archived;
    for (const bool tables : {false, true}) {
      Execute(Sql("delete from {}", TableName(JobTable::kSample, tables)));
      Execute(Sql("delete from {}", TableName(JobTable::kReading, tables)));
    }
    JobFixture job({1, "P", history});
    job.Parameter({{"UCLXBar", missing},
                   {"LCLXBar", missing},
                   {"UCLr", missing},
                   {"LCLr", missing},
                   {"UCLs", missing},
                   {"LCLs", missing},
                   {"CentPercentInspInd", inspection}});
    job.Sample({10.0, 10.1, 9.9}).Sample({10.2, 10.4, 10.0}).Sample({9.8, 10.0, 10.1});
  }

  void Draw(const char* code, const QString& picture = {}) {
    const LoadedJob loaded = LoadJobData(1, "P", history);
    ASSERT_EQ(loaded.Jobs.size(), 1u);
    const JobRecord& record = loaded.Jobs.front();
    const PageSubject subject{record, record.Parameters.front(), history};
    StateInHand(engine).layout.CanvasZoom = 1;
    canvas.Forget();
    QString trend_summary;
    DrawChartFormPage(engine, code, subject, canvas, false, trend_summary);
    texts = canvas.Texts();
    for (QString& text : texts) text = text.simplified();
    const QByteArray folder = qgetenv("CONTROLCHART_PICTURES");
    if (folder.isEmpty() || picture.isEmpty()) return;
    QImage image(800, 600, QImage::Format_RGB32);
    clsGeneralWeb painted;
    StateInHand(painted).layout.CanvasZoom = 1;
    PainterCanvas painter(image);
    painter.Clear();
    DrawChartFormPage(painted, code, subject, painter, false, trend_summary);
    painter.Finish();
    image.save(QString("%1/%2_%3.png").arg(folder, picture, code));
  }

  // Boxes filled in the zones' colours, which lie between a chart's two limits.
  long ZoneBoxes() const {
    const Colour zones[] = {RgbColour(255, 204, 204), RgbColour(255, 255, 153),
                            RgbColour(102, 255, 51)};
    return std::ranges::count_if(canvas.Of<BoxCall>(), [&](const BoxCall& box) {
      return box.filled && std::ranges::find(zones, box.colour) != std::end(zones);
    });
  }

  std::vector<Colour> MarkerColours() const {
    std::vector<Colour> found;
    for (const CircleCall& circle : canvas.Of<CircleCall>()) found.push_back(circle.colour);
    return found;
  }

  static QStringList Limits(const Page& page) {
    return RowsOf(Sql("select {} from {}", page.limits, page.header));
  }

  // Neither a line's caption nor a value after a figure's caption; for a page whose limits are all
  // missing, no limit's value at the chart's side either.
  void ExpectNothingOf(const std::vector<QString>& captions, bool values_at_side) const {
    for (const QString& text : texts) {
      if (values_at_side) {
        EXPECT_NE(text, "0.000");
      }
      for (const QString& caption : captions) {
        EXPECT_NE(text, caption);
        if (text.startsWith(caption + " :")) {
          EXPECT_EQ(text, caption + " :");
        }
      }
    }
  }

  bool history = false;
  clsGeneralWeb engine;
  RecordingCanvas canvas{12000, 9000};
  std::vector<QString> texts;
};

TEST_F(MissingControlLimitPagesTest, EveryPageLeavesTheMissingLimitsOutAndScalesToThePoints) {
  const struct {
    SqlValue value;
    const char* name;
  } kMissing[] = {{std::nullopt, "NULL"}, {"", "blank"}};
  for (const auto& missing : kMissing) {
    for (const char* inspection : {"N", "Y"}) {
      for (const bool archived : {false, true}) {
        Take(missing.value, inspection, archived);
        const QString name =
            QString("missing_%1_%2%3").arg(missing.name, inspection, archived ? "_archived" : "");
        for (const Page& page : kPages) {
          SCOPED_TRACE(testing::Message() << page.code << " " << name.toStdString());
          Draw(page.code, name);
          const auto columns = std::ranges::count(page.limits.text(), ',') + 1;
          const QString none = QStringList(static_cast<int>(columns), "NULL").join('|');
          EXPECT_THAT(Limits(page), ElementsAre(none));
          EXPECT_THAT(MarkerColours(), testing::Not(IsEmpty()));
          EXPECT_THAT(MarkerColours(), testing::Each(colours::kBlack));
          ExpectNothingOf(page.captions, !page.draws_zero);
          if (!page.zoned) {
            EXPECT_EQ(ZoneBoxes(), 0);
          }
          if (!page.scaled_by_points) continue;
          // The readings lie between 9.8 and 10.4: no side of the scale stands at 0.
          const clsChart& upper = engine.State().upper_scale;
          EXPECT_GT(upper.lcl(), 9) << upper.lcl();
          EXPECT_LT(upper.ucl(), 11) << upper.ucl();
        }
      }
    }
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

// The histogram page's figures and its reference lines leave the missing limits out as well.
TEST_F(MissingControlLimitPagesTest, TheHistogramPageLeavesTheMissingLimitsOut) {
  for (const char* inspection : {"N", "Y"}) {
    Take(std::nullopt, inspection);
    SCOPED_TRACE(inspection);
    Draw("HIST", QString("missing_%1").arg(inspection));
    EXPECT_THAT(texts, testing::IsSupersetOf({"LSL : 6.000", "USL : 16.000"}));
    ExpectNothingOf({"UCLx", "LCLx", "UCL", "LCL"}, false);
  }
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

class OneStoredLimitPageTest : public MissingControlLimitPagesTest, public AtEitherStation {};

// The upper limits alone are stored: the sample of mean 10.2 lies above UCLx 10.15 and is red, the
// lower side of the scale comes from the means, and only the stored limits are written and printed.
TEST_P(OneStoredLimitPageTest, TheLimitThatIsThereStillJudges) {
  Take(std::nullopt, "N");
  JobFixture().Parameter({{"UCLXBar", 10.15}, {"UCLr", 0.5}});
  Draw("XBARR", GetParam() == Numbers::kPoint ? "upper_only_point" : "upper_only_comma");
  EXPECT_THAT(RowsOf(Sql("select UCLXBar, LCLXBar, UCLr, LCLr from XBarRHeader")),
              ElementsAre("10.15|NULL|0.5|NULL"));
  // The means, then the ranges.
  EXPECT_THAT(MarkerColours(), ElementsAre(colours::kBlack, colours::kRed, colours::kBlack,
                                           colours::kBlack, colours::kBlack, colours::kBlack));
  const QString ucl = WrittenAt(GetParam(), "10.150");
  const QString ucl_r = WrittenAt(GetParam(), "0.500");
  EXPECT_THAT(texts, testing::IsSupersetOf({QString("UCLx"), ucl, "UCLx : " + ucl, QString("UCLr"),
                                            ucl_r, "UCLr : " + ucl_r}));
  ExpectNothingOf({"LCLx", "LCLr"}, true);
  // Without the lower limits there are no zones between the two.
  EXPECT_EQ(ZoneBoxes(), 0);
  const clsChart& upper = engine.State().upper_scale;
  EXPECT_DOUBLE_EQ(upper.ucl(), 10.15);
  EXPECT_NEAR(upper.lcl(), 9.9667, 1e-3);  // The lowest mean, 29.9 / 3.
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

AT_POINT_AND_COMMA_STATIONS(OneStoredLimitPageTest);

}  // namespace
}  // namespace spc
