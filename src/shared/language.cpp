/*
 * Loads translated texts into a map kept per thread, looks texts up by number and shows messages
 * built from them. CreateLanguageComponent has to run on a thread before look-ups there can find
 * translations; until then they give the built-in English. A message is composed first and
 * searched for a button token afterwards, so the token may come from any of its parts.
 */
#include "shared/language.h"

#include <QFile>

#include <map>
#include <utility>

#include "platform/dialogs.h"
#include "platform/environment.h"
#include "platform/error.h"
#include "shared/english_texts.h"
#include "shared/reporting.h"

namespace spc {
namespace {

constexpr int kLastMessageNumber = 5000;

// "Yes/No/Cancel" comes first because it contains "Yes/No".
constexpr std::pair<QStringView, Buttons> kButtonTokens[] = {
    {u"Yes/No/Cancel", Buttons::kYesNoCancel},
    {u"Yes/No", Buttons::kYesNo},
    {u"OKOnly", Buttons::kOk},
    {u"OK/Cancel", Buttons::kOkCancel},
};

thread_local std::map<int, QString> translations;

// "0407" is filed as 407, but "040C" as 040C. A language without a file of its own takes 409's.
QString CataloguePath() {
  const QString id = GetKeyboardLangId();
  bool numeric = false;
  id.toInt(&numeric);
  const QString own = GetProgramFolderPath() + "Lang" + (numeric ? id.mid(1, 3) : id) + ".txt";
  // Without the check for an empty id, a file named "Lang.txt" would be accepted.
  return !id.isEmpty() && QFile::exists(own) ? own : GetProgramFolderPath() + "Lang409.txt";
}

std::map<int, QString> ReadCatalogue(QFile& file) {
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    throw Error(ErrorNumber::kFileAccess, file.fileName() + ": " + file.errorString());
  }
  std::map<int, QString> texts;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    // A line without a number before its first "=" gives 0 and is skipped. "12=a=b" stores "a=b"
    // under 12, and of two lines with the same number the later wins.
    if (const int number = line.section(u'=', 0, 0).toInt()) texts[number] = line.section(u'=', 1);
  }
  return texts;
}

QString Compose(const LangMessage& message) {
  if (message.number < 1 || message.number > kLastMessageNumber) return {};
  QString text = message.prefix + GetResString(message.number) + message.suffix;
  // Either extra number also leaves out the place of the error, which needs both form and
  // procedure.
  if (message.leading_number != 0) return GetResString(message.leading_number) + text;
  if (message.trailing_number != 0) return text + GetResString(message.trailing_number);
  if (message.form.isEmpty() || message.procedure.isEmpty()) return text;
  return text + "\r\nError occur on : " + message.form + " form of \r\n" + QString(26, u' ') +
         message.procedure + " procedure";
}

}  // namespace

void CreateLanguageComponent() {
  Reporting("CreateLanguageComponent()", [] {
    QFile file(CataloguePath());
    // The map is replaced only once the file has been read, so a file that cannot be opened leaves
    // the earlier texts in place.
    translations = file.exists() ? ReadCatalogue(file) : std::map<int, QString>();
  });
}

QString GetResString(int number) {
  const auto found = translations.find(number);
  return found == translations.end() ? EnglishText(number) : found->second;
}

QString ShowLangMessage(const LangMessage& message) {
  const QString text = Compose(message);
  const QString trimmed = text.trimmed();
  for (const auto& [token, buttons] : kButtonTokens) {
    // The search is case-sensitive, so a translation must keep the token as spelled above. "Delete
    // it? Yes/No" has it at 11 and shows "Delete it? "; whatever follows the token is dropped too.
    if (const qsizetype at = trimmed.indexOf(token); at >= 0) {
      const Answer answer =
          ShowMessage({.text = trimmed.first(at), .buttons = buttons, .icon = Icon::kQuestion});
      return QString::number(static_cast<int>(answer));
    }
  }
  ShowMessage({text});
  return {};
}

}  // namespace spc
