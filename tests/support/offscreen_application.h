// The application of a test program that shows controls with no display.
#pragma once

#include <QApplication>

#include <memory>

namespace spc {

std::unique_ptr<QApplication> OffscreenApplication(int& argc, char** argv);

}  // namespace spc
