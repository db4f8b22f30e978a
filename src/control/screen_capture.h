// The picture of the screen that the mail panel attaches, and its files.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QWidget>

namespace spc {

// The whole desktop; the window that holds `control` where the desktop cannot be captured.
QImage CaptureScreen(QWidget& control);

struct CaptureFiles {
  QString bitmap;
  QString jpeg;
};

// Writes `picture` as a bitmap and as a JPEG of quality 75 into `folder` (which ends with a
// slash), named after `taken` as "ddmmyyyyhhmmss", with "_2", "_3" ... after it for further
// captures in that second. Each file is new, and only its owner may read it: a file that comes
// into being under that name meanwhile fails the capture rather than be overwritten.
CaptureFiles SaveCapture(const QImage& picture, const QString& folder, const QDateTime& taken);

}  // namespace spc
