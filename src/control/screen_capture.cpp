/*
 * Grabs a picture of the screen and writes it to two new files, a bitmap and a JPEG, which share
 * one name stem. CaptureScreen supplies the picture; SaveCapture picks a stem that is free in both
 * formats and then writes the files one after the other.
 */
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
  // NewOnly makes the open fail when the file exists. It covers the gap between the exists test in
  // FreeFiles and this call.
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

CaptureFiles FilesOf(const QString& stem) {
  return {.bitmap = stem + ".bmp", .jpeg = stem + ".jpg"};
}

// A second capture within the same second, or later ones, are numbered after the time:
// "05032026140509_2".
CaptureFiles FreeFiles(const QString& stem) {
  constexpr int kMostPerSecond = 100;
  CaptureFiles files = FilesOf(stem);
  // A stem is passed over when either of its files exists, so the pair keeps one name. The last
  // stem tried ends in "_100" and is returned untested; if it is taken as well, WriteNew throws.
  for (int copy = 2;
       copy <= kMostPerSecond && (QFile::exists(files.bitmap) || QFile::exists(files.jpeg));
       ++copy) {
    files = FilesOf(stem + "_" + QString::number(copy));
  }
  return files;
}

}  // namespace

QImage CaptureScreen(QWidget& control) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Window 0 stands for the whole screen in Qt. A null pixmap means the grab gave nothing, and
    // the control's own window is drawn instead.
    const QPixmap desktop = screen->grabWindow(0);
    if (!desktop.isNull()) return desktop.toImage();
  }
  return control.window()->grab().toImage();
}

CaptureFiles SaveCapture(const QImage& picture, const QString& folder, const QDateTime& taken) {
  CaptureFiles files = FreeFiles(folder + taken.toString("ddMMyyyyHHmmss"));
  WriteNew(files.bitmap, picture, "bmp");
  // Qt's writer samples the colour planes at half the resolution in both directions.
  WriteNew(files.jpeg, picture.convertToFormat(QImage::Format_RGB32), "jpeg");
  return files;
}

}  // namespace spc
