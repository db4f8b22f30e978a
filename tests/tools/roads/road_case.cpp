/*
 * Parses a JSON case into a RoadCase. ReadRoadCase walks the document once and hands its parts to
 * small converters: settings to SettableColumn and ValueOf, samples to NumbersOf, steps to StepOf,
 * which looks up the action. Parts that are left out take a default or stay empty, while an
 * unknown column or action, or a setting of the wrong type, throws through Refuse, so no half-read
 * case is returned.
 */
#include "tools/roads/road_case.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <stdexcept>

#include "support/sandbox.h"

namespace spc {
namespace {

// The columns of the parameter's row that a case may set.
constexpr SqlName kSettable[] = {"SampleSize",
                                 "SubGroupSize",
                                 "CentPercentInspInd",
                                 "CLCalculateSpecifyInd",
                                 "RepetativeReCalc",
                                 "RecalcLimitAfterSamples",
                                 "PrecisionInd",
                                 "CpkCalcFlag",
                                 "MonthCpk",
                                 "MonthCtrlLimits",
                                 "CpkPpkLastSamples",
                                 "OneSidedInd",
                                 "CheckSpecLmtInd",
                                 "LSLValue",
                                 "NominalValue",
                                 "USLValue",
                                 "AbsNominalValue",
                                 "LCLXBar",
                                 "UCLXBar",
                                 "LCLr",
                                 "UCLr",
                                 "LCLs",
                                 "UCLs",
                                 "LastCp",
                                 "LastCpk",
                                 "LastPp",
                                 "LastPpk",
                                 "LCLInitXbar",
                                 "UCLInitXbar",
                                 "LCLRInitValue",
                                 "UCLRInitValue"};

// Being [[noreturn]], it can end a function that must return a value, as in SettableColumn and
// ActionOf, without a dummy return.
[[noreturn]] void Refuse(const QString& what) {
  throw std::invalid_argument(("road case: " + what).toStdString());
}

// Returns the table's own SqlName, so text from the case never becomes a column name itself. The
// match is exact, case included: "LCLr" is found, "LCLR" is refused.
SqlName SettableColumn(const QString& name) {
  for (const SqlName column : kSettable) {
    if (name == QLatin1StringView(column.text())) return column;
  }
  Refuse("a case may not set " + name);
}

SqlValue ValueOf(const QJsonValue& value) {
  if (value.isNull()) return std::nullopt;
  if (value.isString()) return value.toString();
  if (!value.isDouble()) Refuse("a setting is neither text, number nor null");
  const double number = value.toDouble();
  // JSON has a single number type, so whole numbers are told apart here: 3 and 3.0 both become the
  // integer 3, while 10.05 stays a double.
  if (number == std::floor(number)) return static_cast<std::int64_t>(number);
  return number;
}

// A missing key reads as an empty array, so a case without "open" yields an empty list.
std::vector<double> NumbersOf(const QJsonValue& value) {
  std::vector<double> numbers;
  for (const QJsonValue number : value.toArray()) numbers.push_back(number.toDouble());
  return numbers;
}

Action ActionOf(const QString& name) {
  static const std::pair<const char*, Action> kActions[] = {
      {"type", Action::kType},
      {"delete_reading", Action::kDeleteReading},
      {"delete_sample", Action::kDeleteSample},
      {"homogenise", Action::kHomogenise},
      {"update_job", Action::kUpdateJob}};
  for (const auto& [text, action] : kActions) {
    if (name == QLatin1StringView(text)) return action;
  }
  Refuse("no step does " + name);
}

RoadStep StepOf(const QJsonObject& step) {
  // A step without "do" gives an empty name, which ActionOf refuses; a missing "sample" becomes 0.
  return {.action = ActionOf(step["do"].toString()),
          .text = step["text"].toString(),
          .sample = step["sample"].toInt(),
          .via = step["via"].toString("XCHT"),
          .by = step["by"].toString("click")};
}

}  // namespace

RoadCase ReadRoadCase(const QString& path) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(ReadFile(path), &error);
  // Broken JSON leaves the document null, so this test catches it along with a top level that is
  // not an object.
  if (!document.isObject()) Refuse(path + ": " + error.errorString());
  const QJsonObject root = document.object();
  RoadCase road_case{.chart = root["chart"].toString("XBARR"),
                     .cal_ctrl_limit = root["host"].toObject()["CalCtrlLimit"].toBool(),
                     .open = NumbersOf(root["open"])};
  const QJsonObject parameter = root["parameter"].toObject();
  // QJsonObject iterates in the order of its sorted keys, so the columns do not keep the order of
  // the file.
  for (auto column = parameter.begin(); column != parameter.end(); ++column) {
    road_case.parameter.push_back({SettableColumn(column.key()), ValueOf(column.value())});
  }
  for (const QJsonValue sample : root["stored"].toArray()) {
    road_case.stored.push_back(NumbersOf(sample));
  }
  for (const QJsonValue step : root["steps"].toArray()) {
    road_case.steps.push_back(StepOf(step.toObject()));
  }
  return road_case;
}

}  // namespace spc
