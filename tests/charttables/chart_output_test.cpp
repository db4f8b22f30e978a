/*
 * Checks which output each chart code leads to and what the user is told when an output fails.
 * Targets stands in for the real outputs: it notes each action by name and can throw from the wear
 * trend. The first test compares those notes code by code; the second throws two kinds of error
 * and reads the dialogs that the sandbox caught. In both, the canvas must end up with a white
 * fill.
 */
#include "charttables/chart_output.h"

#include <optional>

#include "platform/error.h"
#include "shared/global_settings.h"
#include "support/recording_canvas.h"
#include "support/sandbox.h"

namespace spc {
namespace {

// NoReadingTaken leaves no note, so a test sees only what followed from its answer, not that it
// was asked.
struct Targets : ChartOutputTargets {
  void HideReadingToolTip() override { calls.push_back("hide"); }
  bool NoReadingTaken() const override { return no_reading; }
  void ShowCombDetail(ChartCanvas&) override { calls.push_back("comb"); }
  void PrintWearTrend() override {
    // Noted before the throw, so a failing print still counts as a call.
    calls.push_back("wear");
    if (failure) throw *failure;
  }
  void RestoreMousePointer() override { calls.push_back("pointer"); }

  bool no_reading = false;
  std::optional<Error> failure;
  std::vector<std::string> calls;
};

TEST(ChartOutputTest, EachChartCodeGetsItsOutputOnAWhiteSurface) {
  Sandbox sandbox;
  struct Case {
    const char* code;
    bool no_reading;
    std::vector<std::string> calls;
  };
  // The codes match in any letter case. For the comb chart the tool tip is hidden before the
  // readings are considered, so "hide" remains even when no reading was taken and the detail is
  // left out. An empty code and XBARR both end in restoring the pointer.
  const Case cases[] = {
      {"PCHT", false, {}},       {"comb", false, {"hide", "comb"}}, {"COMB", true, {"hide"}},
      {"WEAR", false, {"wear"}}, {"", false, {"pointer"}},          {"XBARR", false, {"pointer"}},
  };
  for (const Case& c : cases) {
    RecordingCanvas canvas(1000, 1000);
    // Starts from another colour, so that white afterwards can only come from the call.
    canvas.SetFillColour(colours::kRed);
    Targets targets;
    targets.no_reading = c.no_reading;
    DrawChartOnDevice(canvas, c.code, targets);
    EXPECT_EQ(canvas.FillColour(), colours::kWhite) << c.code;
    EXPECT_EQ(targets.calls, c.calls) << c.code;
    EXPECT_TRUE(canvas.Of<BoxCall>().empty()) << c.code;
  }
  Targets targets;
  RecordingCanvas canvas(1000, 1000);
  DrawChartOnDevice(canvas, "ErrorChart", targets);
  EXPECT_EQ(Globals().ChartFormName, "frmGRRDataAnalysisErrChart");
}

TEST(ChartOutputTest, APrinterThatIsNotReadyIsSaidSoAndOtherFailuresGetTheErrorBox) {
  Sandbox sandbox;
  RecordingCanvas canvas(1000, 1000);
  Targets targets;
  targets.failure = Error(ErrorNumber::kPrinter);
  DrawChartOnDevice(canvas, "WEAR", targets);
  EXPECT_THAT(sandbox.dialogs.Texts(),
              testing::ElementsAre("The printer is not ready. Check that it is switched on and "
                                   "connected, then print again."));
  EXPECT_TRUE(sandbox.dialogs.Errors().isEmpty());

  // Dialogs pile up in the sandbox; emptying the list leaves only those of the second failure. A
  // database error is shown as its number, two blanks and its message.
  sandbox.dialogs.shown.clear();
  targets.failure = Error(ErrorNumber::kDatabase, "disk I/O error");
  DrawChartOnDevice(canvas, "wear", targets);
  EXPECT_THAT(sandbox.dialogs.Errors(), testing::ElementsAre("-2147467259  disk I/O error"));
  EXPECT_EQ(canvas.FillColour(), colours::kWhite);
}

}  // namespace
}  // namespace spc
