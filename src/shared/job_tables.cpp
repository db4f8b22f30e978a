/*
 * Builds the conditions that find a job's rows, and picks between the live tables and their
 * history twins. Code either names its table through TableName, or writes a statement on the live
 * tables and has ConvertToHistoryTables rewrite it. The conditions allow for what other systems
 * store: NULL or blank texts, missing figures and marks in either letter case.
 */
#include "shared/job_tables.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

#include "platform/date_text.h"
#include "shared/code_matching.h"
#include "shared/dialect.h"

namespace spc {
namespace {

struct Twins {
  SqlName live;
  SqlName history;
};

// In the order of JobTable.
constexpr std::array<Twins, 7> kTwins = {{
    {"Job", "HistoryJob"},
    {"JobParameter", "HistoryJobParameter"},
    {"WoQapParameter", "HistoryWoQapParameter"},
    {"JobSample", "HistoryJobSample"},
    {"JobReading", "HistoryJobReading"},
    {"OutOfSpecJobReading", "HistOutOfSpecJobReading"},
    {"CorrectiveAction", "HistCorrectiveAction"},
}};

Sql Prefix(SqlName alias) { return alias.text().empty() ? Sql() : Sql("{}.", alias); }

std::string WithHistoryTables(const std::string& statement) {
  // The lookbehind spares OUTOFSPECJOBREADING, whose twin starts with HIST and not HISTORY. The
  // names also match inside a twin's name, so a statement must be converted only once.
  static const QRegularExpression kHistoryNames(
      "((?<!OUTOFSPEC)JOBREADING|JOBSAMPLE|JOBPARAMETER|WOQAPPARAMETER)");
  QStringList pieces = QString::fromStdString(statement).split(u'\'');
  // Only the first CORRECTIVEACTION is the table: one of its columns has the same name.
  bool corrective_action_seen = false;
  // Splitting at the quotes puts literals at the odd places, which are skipped. A doubled quote
  // inside a literal adds an empty piece outside, so the count stays right.
  for (qsizetype outside = 0; outside < pieces.size(); outside += 2) {
    QString& piece = pieces[outside];
    piece = piece.toUpper().replace(kHistoryNames, "HISTORY\\1");
    piece.replace("OUTOFSPECJOBREADING", "HISTOUTOFSPECJOBREADING");
    if (const qsizetype at = piece.indexOf(u"CORRECTIVEACTION");
        at >= 0 && !corrective_action_seen) {
      piece.insert(at, u"HIST");
      corrective_action_seen = true;
    }
  }
  return pieces.join(u'\'').toStdString();
}

}  // namespace

// The first call on a connection sends statements to learn the matching, so it must not come while
// rows are being read. When case and padding do not count, "p1 " and "P1" are the same; leading
// blanks always count.
bool SameParameterCode(QStringView one, QStringView other) {
  const CodeMatching matching = CurrentCodeMatching();
  const auto as_matched = [&](QStringView code) {
    while (matching.unpadded && code.endsWith(u' ')) code.chop(1);
    return code;
  };
  const Qt::CaseSensitivity letters = matching.any_case ? Qt::CaseInsensitive : Qt::CaseSensitive;
  return as_matched(one).compare(as_matched(other), letters) == 0;
}

Sql TableName(JobTable table, bool history) {
  // The enum value is the index, so a new JobTable needs its row at the same place in kTwins.
  const Twins& twins = kTwins[static_cast<size_t>(table)];
  return Sql("{}", history ? twins.history : twins.live);
}

Sql ParameterKey::Condition(SqlName alias) const {
  return Sql("{}JobSerialNo = {} and {}PartParaCode = {}", Prefix(alias), job, Prefix(alias), code);
}

Sql NotHomogenised(SqlName alias) {
  // For a NULL mark, "not" would yield NULL and drop the row, hence the separate test.
  return Sql("({}HomogenizationInd is null or not {})", Prefix(alias), Homogenised(alias));
}

// The marked sample numbers are read once, not once for every reading.
Sql ReadingNotLeftOut(const ParameterKey& key, SqlName alias) {
  // "not in" is true for no row once its list holds a NULL, so this relies on every marked sample
  // having a number.
  return Sql("({} and {}SampleNo not in (select SampleNo from {} where {} and {}))",
             NotHomogenised(alias), Prefix(alias), key.Table(JobTable::kSample), key.Condition(),
             Homogenised());
}

// The stored "N" of nearly every row is settled before the functions run on it.
Sql Homogenised(SqlName alias) {
  // A stored "n" passes the first test and fails the second; " y" passes both. NULL passes
  // neither.
  return Sql("({}HomogenizationInd <> 'N' and upper(trim({}HomogenizationInd)) = 'Y')",
             Prefix(alias), Prefix(alias));
}

Sql SampleFigureTotals() {
  const Sql mean = NumberOrNull("XBar");
  const Sql range = NumberOrNull("SampleRange");
  const Sql deviation = NumberOrNull("StdDeviation");
  // Each figure has its own count, the divisor for its mean: ranges 2, NULL and 4 give 6 / 2 = 3.
  // Callers read the six by position.
  return Sql("sum({}), sum({}), sum({}), count({}), count({}), count({})", mean, range, deviation,
             mean, range, deviation);
}

Sql SameKeyTexts(const std::vector<KeyText>& texts) {
  std::vector<Sql> conditions;
  conditions.reserve(texts.size());
  for (const KeyText& key : texts) {
    const QString text = key.text.trimmed();
    // Only the wanted text is trimmed, not the column. On Oracle, the null test alone finds the
    // empty text.
    conditions.push_back(text.isEmpty() ? Sql("({} is null or {} = '')", key.column, key.column)
                                        : Sql("{} = {}", key.column, text));
  }
  return Join(conditions, " and ");
}

Sql SameJobStart(QDate date, const QString& time) {
  const QString trimmed = time.trimmed();
  // An unset time matches no row in SameTimeOfDay, so a missing one is looked for as an empty key
  // text.
  const Sql same_time = trimmed.isEmpty() ? SameKeyTexts({{"JobStartTime", trimmed}})
                                          : SameTimeOfDay(Sql("JobStartTime"),
                                                          ParseStoredTime(trimmed.toStdString()));
  return Sql("{} and {}", SameStoredDate(Sql("JobStartDate"), date), same_time);
}

Sql ConvertToHistoryTables(const Sql& statement) {
  Sql rewritten = statement;
  // Both forms of the statement are rewritten, so that it reaches the same tables with literals or
  // with markers.
  rewritten.text_ = WithHistoryTables(statement.text_);
  rewritten.marked_ = WithHistoryTables(statement.marked_);
  return rewritten;
}

}  // namespace spc
