/*
 * Appends single lines to the day's log and names the reading details file, both built on the file
 * name that DailyLogFile gives.
 */
#include "instruments/instrument_log.h"

#include <QFileInfo>

#include "platform/environment.h"
#include "shared/global_settings.h"
#include "shared/reporting.h"
#include "entry/reading_log.h"

namespace spc {

void AppendToLogFile(const QString& line) {
  Reporting("", [&] {
    const QString day_file = DailyLogFile(Now().date());
    if (!Globals().CustomerLogFolder) return AppendLines(day_file, {line});
    // The option changes the folder; the file name stays the day's.
    AppendLines(GetProgramFolderPath() + "CorvaleSData/LogFiles/" + QFileInfo(day_file).fileName(),
                {line});
  });
}

QString ReadingDetailsFile(QDate day) {
  const QFileInfo day_file(DailyLogFile(day));
  return day_file.path() + "/Reading Details " + day_file.fileName();
}

}  // namespace spc
