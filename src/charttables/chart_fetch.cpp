/*
 * Tests one option character, checking bounds first, so a short or empty code chooses nothing.
 */
#include "charttables/chart_fetch.h"

namespace spc {

bool FetchedParameter::ChartChosen(int position) const {
  return position >= 1 && position <= ChartOptionCode.size() &&
         ChartOptionCode[position - 1] == u'2';
}

}  // namespace spc
