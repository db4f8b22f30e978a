#include "control/screen_capture.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QScreen>

#include "platform/error.h"

namespace spc {
namespace {

constexpr int kJpegQuality = 75;

void WriteNew(const QString& path, const QImage& picture, const char* format) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
    throw Error(ErrorNumber::kFileAccess, "Cannot create the file " + path);
  }
  QImageWriter writer(&file, format);
  writer.setQuality(kJpegQuality);
  if (!writer.write(picture)) {
    throw Error(ErrorNumber::kFileAccess, "Cannot write the file " + path);
  }
}

}  // namespace

QImage CaptureScreen(QWidget& control) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QPixmap desktop = screen->grabWindow(0);
    if (!desktop.isNull()) return desktop.toImage();
  }
  return control.window()->grab().toImage();
}

CaptureFiles SaveCapture(const QImage& picture, const QString& folder, const QDateTime& taken) {
  const QString stem = folder + taken.toString("ddMMyyyyHHmmss");
  CaptureFiles files{.bitmap = stem + ".bmp", .jpeg = stem + ".jpg"};
  WriteNew(files.bitmap, picture, "bmp");
  // Qt's writer samples the colour planes at half the resolution in both directions.
  WriteNew(files.jpeg, picture.convertToFormat(QImage::Format_RGB32), "jpeg");
  return files;
}

}  // namespace spc
