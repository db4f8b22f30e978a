/*
 * Walks the "name=value" pairs in order and returns the first value whose trimmed name matches.
 */
#include "platform/database/connection_string.h"

#include <QRegularExpression>

namespace spc {

QString ConnectionAttribute(const QString& connection_string, const QString& name) {
  // The branch reset "(?|" puts each form of value in group 2.
  static const QRegularExpression kAttribute(
      R"re(([^=;]+)=\s*(?|\{([^}]*)\}|"([^"]*)"|'([^']*)'|([^;]*)))re");
  for (const QRegularExpressionMatch& match : kAttribute.globalMatch(connection_string)) {
    if (match.captured(1).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
      return match.captured(2).trimmed();
    }
  }
  return {};
}

}  // namespace spc
