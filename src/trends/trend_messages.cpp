/*
 * Tells the operator about raised trends. MessageOf turns a trend and its level into the level to
 * name and the response, CustomisedMessage loads the trend's text into message_text_, and
 * RaisingOfTrendMessage joins the two, one message box per trend.
 */
#include "platform/dialogs.h"
#include "platform/error.h"
#include "shared/query.h"
#include "shared/reporting.h"
#include "trends/cls_trend_analysis.h"

namespace spc {
namespace {

enum class Response { kNone, kLevelOne, kLevelTwo };

// How the operator hears of a raised trend: the level the message names (0 for none) and what
// follows it.
struct TrendMessage {
  int level = 0;
  Response response = Response::kNone;
};

// The limit trends have a fixed level whatever `raised.level` says; only the runs read it. A trend
// that fits no case, such as 0 or 27, gets no response and the caller skips it.
TrendMessage MessageOf(const RaisedTrend& raised) {
  const int trend = raised.trend;
  if (trend == kMeanBeyondSpecificationTrend) return {2, Response::kLevelTwo};
  if (trend == kMeanBeyondControlTrend || trend == kRangeBeyondControlTrend) {
    return {1, Response::kLevelOne};
  }
  if (IsRunTrend(trend)) {
    return raised.level == 1 ? TrendMessage{1, Response::kLevelOne}
                             : TrendMessage{2, Response::kLevelTwo};
  }
  if ((trend >= kMeanMiddleThirdTrend && trend <= kPpkBelowLimitTrend) ||
      trend == kCpkBelowLimitTrend) {
    return {0, Response::kLevelOne};
  }
  return {};
}

}  // namespace

void ClsTrendAnalysis::RaisingOfTrendMessage(const std::vector<RaisedTrend>& list, HostForm* form) {
  for (const RaisedTrend& raised : list) {
    const TrendMessage message = MessageOf(raised);
    if (message.response == Response::kNone) continue;
    // This has to come before the message is built, because it replaces the previous trend's text
    // in message_text_.
    CustomisedMessage(raised.trend, "");
    const QString level =
        message.level == 0 ? QString() : "Level - " + QString::number(message.level) + " - ";
    ShowMessage({.text = job_.PartParaCode + ": " + level + message_text_});
    // A level-1 response, mandatory or not, asks nothing of the host.
    if (message.response == Response::kLevelTwo && settings_.LevelTwoMandatory == u"Y" && form) {
      form->SetEnabled(false);
    }
  }
}

void ClsTrendAnalysis::CustomisedMessage(int trend, const QString& extra) {
  message_text_.clear();
  Reporting("", [&] {
    const std::optional<Record> row =
        FirstRow(Sql("select CustomisedMessage from Trends where Trend = {}", trend));
    if (!row) throw Error(ErrorNumber::kNoCurrentRow);
    // A NULL message is accepted and leaves the text empty, while a trend without a row is an
    // error.
    if ((*row)[0].IsNull()) return;
    message_text_ = (*row)[0].Text();
    // Only trend 27 is shown from here. The other texts are left for the caller to show.
    if (sample_.Manned == u"Y" && trend == kMessageOnlyTrend) {
      ShowMessage({.text = message_text_ + extra});
    }
  });
}

}  // namespace spc
