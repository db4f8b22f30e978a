// The samples that a chart draws red, because they belong to a raised trend, and those it draws
// blue, because that trend's corrective action has been entered. Built once per drawing from the
// corrective-action rows of one trend group.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

#include "engine/chart_engine_state.h"

namespace spc {

enum class TrendGroup { kAverage, kRange };  // "Avg" and "Range".

// Which corrective-action rows belong to the chart's job parameter.
struct CorrectiveActionKey {
  QDate WorkOrderDate;
  int JobSerialNo = 0;
  QString PartParaCode;
  QString PartNo;
  QString WorkOrderNo;
  QString ProcessCode;
  QString MachineNo;
  QString BatchNo;
};

CorrectiveActionKey CorrectiveActionKeyOf(const ChartJob& job);

// One statement each, on the history twin when `lists.HistoryChart`: the samples of the group's
// raised runs, and those whose corrective action has been entered. A failure shows the error box
// and leaves that list empty.
void ColouringTrends(AuxiliaryEngine& lists, const CorrectiveActionKey& key, TrendGroup group);
void ColouringTrendsBlue(AuxiliaryEngine& lists, const CorrectiveActionKey& key, TrendGroup group);

bool ColourSampleRed(const AuxiliaryEngine& lists, int sample_no);
bool ColourSampleBlue(const AuxiliaryEngine& lists, int sample_no);

// The numbers of a run as the trend analyser stores them, "12,13,14,". Throws a type mismatch
// for a piece that is not a whole number.
std::vector<int> ParseTrendSampleNos(const QString& text);

}  // namespace spc
