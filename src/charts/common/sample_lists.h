// The samples that a chart draws red, because they belong to a raised trend, and those it draws
// blue, because that trend's corrective action has been entered. Built once per drawing from the
// corrective-action rows of one trend group.
#pragma once

#include <QDate>
#include <QString>

#include <vector>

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
  bool history = false;  // Read HistCorrectiveAction.
};

class SampleLists {
 public:
  // Two statements. A failure shows the error box and leaves that list empty.
  void Build(const CorrectiveActionKey& key, TrendGroup group);

  bool InTrend(int sample_no) const;      // ColourSampleRed
  bool IsCorrected(int sample_no) const;  // ColourSampleBlue

 private:
  std::vector<int> trend_samples_;
  std::vector<int> corrected_samples_;
};

// The numbers of a run as the trend analyser stores them, "12,13,14,". Throws a type mismatch
// for a piece that is not a whole number.
std::vector<int> ParseTrendSampleNos(const QString& text);

}  // namespace spc
