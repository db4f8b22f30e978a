// The corrective-action rows of one sample: whether the chart's menu offers its corrective
// action, and the trend of its row.
#pragma once

#include <QDate>
#include <QString>

#include "engine/chart_engine_state.h"
#include "trends/trend_job.h"

namespace spc {

enum class TrendGroupName { kNone, kAverage, kRange, kOther };

// "Avg", "Range" or empty.
TrendGroupName ParseTrendGroup(const QString& group);

// Whether the sample carries a row of the group; of the limit trends 1 and 2 alone when
// `limit_trends_only` asks for them in the group "Avg". No group has no rows; an unknown one
// fails.
bool ChkToDispCorrActMenu(const ParameterKey& key, int sample_no, TrendGroupName group,
                          bool limit_trends_only);

// The sample's row under the job's full key. For the forms "Chart" and "Measurement" it takes the
// row's trend and levels into `kept`, when it is the only row, and whether its corrective action
// was entered. False only when those forms find no row; `kept` then stays as it was.
bool DisplayTrendForm(const TrendJob& job, int sample_no, const QString& form_name,
                      SampleTrend& kept);

}  // namespace spc
