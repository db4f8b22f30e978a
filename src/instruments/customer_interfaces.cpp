// Interfaces with handling of their own: a multi-address instrument, whose value names the
// address it was measured at, and an instrument that keeps its value until the cycle moves on.
#include "platform/environment.h"
#include "shared/reporting.h"
#include "entry/reading_log.h"
#include "instruments/instrument_road.h"
#include "instruments/road_parts.h"

namespace spc {

// The first parameter that has the address becomes current, and later ones with the same address
// are not looked at. If none has it, CurParam stays where it was and the result is false.
bool InstrumentRoad::RuvoInstrument(int address, int job_index) {
  return Reporting("RuvoInstrument()", [&] {
    const std::vector<ParameterRecord>& parameters = jobs_.at(job_index).Parameters;
    for (int p = 0; p < std::ssize(parameters); ++p) {
      if (AddressOf(parameters[p]) != address) continue;
      state_.CurParam = p;
      return true;
    }
    return false;
  });
}

void InstrumentRoad::WriteLogFileForRuvo(int job_index, int address) {
  Reporting("WriteLogFileForRuvo()", [&] {
    AppendToDailyLog(
        Now().date(),
        ReadingLogBlock(jobs_.at(job_index),
                        {.at = Now(),
                         .own_lines = {"Instrument address " + QString::number(address) +
                                       " is not available in a job"}}));
  });
}

void InstrumentRoad::NaboInstrument(const QString& value, int job_index, int value_count) {
  Reporting("NaboInstrument()", [&] {
    const std::vector<ParameterRecord>& parameters = jobs_.at(job_index).Parameters;
    // at() throws when CurParam lies beyond the list, so the iterator built from it below is at
    // most the end.
    const ParameterRecord& current = parameters.at(state_.CurParam);
    if (ShowsAsText(value, value_count)) grid_.at(current.GridRow)[kLastReadingColumn] = value;
    const auto later = parameters.begin() + state_.CurParam + 1;
    // The value goes on when the job has one parameter, when the current one is the last, or when
    // a later one uses the same instrument. With parameters on instruments A, B, A, the first and
    // the third hand on, while the second does not, as no later one is on B.
    const bool hands_on = parameters.size() == 1 || later == parameters.end() ||
                          std::any_of(later, parameters.end(), [&](const ParameterRecord& p) {
                            return p.InstrumentNo == current.InstrumentNo;
                          });
    if (hands_on) ContNext(value_count, value, job_index);
  });
}

bool InstrumentRoad::CheckTwoParameter(int value_count, const QStringList& values, int job_index) {
  return Reporting("CheckTwoParameter()", [&] {
    const JobRecord& job = jobs_.at(job_index);
    // This moves CurParam, and the caller finds it moved whatever the result is.
    state_.CurParam = ChooseStartingParameter(job.Parameters, state_.CurParam);
    struct Tested {
      int parameter = 0;
      double x = 0;
    };
    std::vector<Tested> tested;
    // A value that is no number is not tested: it is logged where it would be saved. So are
    // the values beyond the job's last parameter.
    bool outside = false;
    // With four parameters, CurParam at 2 and three values, min(3, 4 - 2) gives 2: the third value
    // has no parameter left.
    const int values_tested =
        std::min(value_count, static_cast<int>(job.Parameters.size()) - state_.CurParam);
    for (int n = 0; n < values_tested; ++n) {
      const int k = state_.CurParam + n;
      const ParameterRecord& parameter = job.Parameters.at(k);
      // The grid gets the text as it came, even if it is no number. The setting value is added for
      // the band test and the log alone.
      grid_.at(parameter.GridRow)[kLastReadingColumn] = values.at(n);
      const std::optional<double> number = GaugeNumber(values.at(n));
      if (!number) continue;
      const double x = *number + parameter.SettingValue;
      outside = outside || !WithinBand(BothSpecificationLimitsOf(parameter), x);
      tested.push_back({k, x});
    }
    if (!outside) return true;
    // One value outside the band rejects the whole set, so the tested values that lie within it
    // are logged too.
    for (const Tested& value : tested) {
      state_.WithinPercentage = false;
      const ParameterRecord& parameter = job.Parameters.at(value.parameter);
      const bool lines = job.SingleInstrument == u"Y";
      AppendToDailyLog(
          Now().date(),
          ReadingLogBlock(
              job, {.parameter = lines ? &parameter : nullptr, .value = value.x, .at = Now()}));
    }
    return false;
  });
}

}  // namespace spc
