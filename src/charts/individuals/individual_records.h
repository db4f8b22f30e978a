// The rows an individuals chart is drawn from, in the order they are plotted: the readings of a
// parameter on the measurement form, the rows of the chart table on the chart form.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace spc {

struct IndividualRecord {
  int ReadingNo = 0;
  // The reading (Value1 on the measurement form, XValue on the chart form). Empty for NULL: the
  // row keeps its slot but gets no point.
  std::optional<double> value;
  // ReadingDate and ReadingTime, or the chart form's SampleDateTime. Invalid for NULL.
  QDate date;
  QTime time;
  // The keys of the reading's remarks: SampleNo1 with ReadingSerialNo on the measurement form,
  // SampleNo with ReadingNo on the chart form.
  int SampleNo = 0;
  int ReadingSerialNo = 0;
  std::optional<QString> BatchNo;
  // Chart form only: the capability indices of the row, its roll and its out-of-specification
  // notes, blank for none.
  std::optional<double> CpkValue;
  std::optional<double> PpValue;
  std::optional<double> PpkValue;
  std::optional<QString> rollno;
  QString OutSpecLabel;
  QString BelowOutSpecLabel;
};

// A row's index here is its position in the recordset, which the hover records use.
using IndividualRecords = std::vector<IndividualRecord>;

// What a chart plots for the row: the reading, or on the chart form the capability index that
// `chart_code` names. Nothing for a value that is missing or not finite, and nothing on the
// chart form for a code without a value column.
std::optional<double> PlottedValueOf(const IndividualRecord& record, bool chart_form,
                                     const QString& chart_code);

}  // namespace spc
