#include "support/sandbox.h"
#include "trend_station.h"

namespace spc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TrendMessagesTest = DatabaseTest;

class RecordedForm : public HostForm {
 public:
  void SetEnabled(bool on) override { enabled = on; }
  bool enabled = true;
};

TEST_F(TrendMessagesTest, EachRaisedTrendHasItsMessageAndAMandatoryLevelTwoDisablesTheForm) {
  WriteTrendSettings({{"LevelTwoMandatory", "Y"}, {"LevelOneMandatory", "Y"}});
  WriteTrendMaster(2, "Mean drifts", "");
  WriteTrendMaster(14, "Mean sits high", "");
  WriteTrendMaster(27, "Check the gauge", "");
  ClsTrendAnalysis analyser;
  analyser.RaisingTrendSetting();
  analyser.SetPartParameterCode("P1");
  analyser.SetManned("1");
  RecordedForm form;

  analyser.RaisingOfTrendMessage({{1, 2}, {1, 14}, {0, 27}}, &form);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("P1: Level - 1 - Mean drifts", "P1: Mean sits high"));
  EXPECT_TRUE(form.enabled);

  // A run at level 2, and a trend without a message of its own.
  analyser.RaisingOfTrendMessage({{2, 4}}, &form);
  EXPECT_EQ(dialogs.Texts().back(), "P1: Level - 2 -");
  EXPECT_FALSE(form.enabled);

  // Trend 27 speaks only when asked for, and only at a manned station.
  analyser.CustomisedMessage(27, " now");
  EXPECT_EQ(dialogs.Texts().back(), "Check the gauge now");
  EXPECT_EQ(analyser.MessageText(), "Check the gauge");
  EXPECT_THAT(dialogs.Errors(), IsEmpty());
}

TEST_F(TrendMessagesTest, WithoutAFormEveryMessageIsShown) {
  WriteTrendSettings({{"LevelTwoMandatory", "Y"}});
  ClsTrendAnalysis analyser;
  analyser.RaisingTrendSetting();
  analyser.SetPartParameterCode("P1");
  analyser.RaisingOfTrendMessage({{2, 1}, {1, 3}}, nullptr);
  EXPECT_THAT(dialogs.Texts(), ElementsAre("P1: Level - 2 -", "P1: Level - 1 -"));
}

}  // namespace
}  // namespace spc
