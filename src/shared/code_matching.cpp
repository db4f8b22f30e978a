#include "shared/code_matching.h"

#include <memory>

#include "shared/dialect.h"
#include "shared/global_settings.h"
#include "shared/query.h"

namespace spc {
namespace {

// A row of the text 'p' taken through the parameter code column, so that it is compared as the
// column's own values are, and whether the database finds it equal to `other`.
bool MatchesInTheColumn(SqlName other) {
  return QueryInt(Sql("select count(*) from (select PartParaCode as code from JobParameter where "
                      "1 = 0 union all {}) codes where code = {}",
                      SelectValues(Sql("'p'")), other)) > 0;
}

struct LearntMatching {
  std::weak_ptr<Connection> connection;
  CodeMatching matching;
};

}  // namespace

CodeMatching CurrentCodeMatching() {
  const std::shared_ptr<Connection>& connection = Globals().Connection;
  if (!connection) return {};
  thread_local LearntMatching learnt;
  if (learnt.connection.lock() != connection) {
    learnt = {connection, {MatchesInTheColumn("'P'"), MatchesInTheColumn("'p '")}};
  }
  return learnt.matching;
}

}  // namespace spc
