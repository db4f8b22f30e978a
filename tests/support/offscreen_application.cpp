/*
 * Selects Qt's offscreen platform before constructing QApplication, which reads the variable then.
 */
#include "support/offscreen_application.h"

namespace spc {

std::unique_ptr<QApplication> OffscreenApplication(int& argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace spc
