#include "charttables/table_writers.h"

#include <array>

namespace spc {
namespace {

struct WriterRow {
  QStringView chart_code;
  TableWriter writer;
};

// One row per chart code whose tables are written.
constexpr std::array<WriterRow, 0> kWriters = {};

}  // namespace

TableWriter TableWriterOf(QStringView chart_code) {
  for (const WriterRow& row : kWriters) {
    if (row.chart_code == chart_code) return row.writer;
  }
  return nullptr;
}

}  // namespace spc
