#pragma once

#include "platform/Expected.h"
#include "tray/ConversionTarget.h"

#include <QImage>
#include <QList>
#include <QString>

#include <atomic>

namespace lumrik {

class TrayStagedOutput;

// Converts tray files beside their source, never replacing a file: images through Qt's readers and writers
// (JPEG, PNG, TIFF, a one-page PDF; HEIC has no writer and is never offered), PDF pages to PNG through
// pdfinfo and pdftoppm, video and audio through ffprobe and ffmpeg. Helper programs get the file only as an
// argument ("file:" addresses for ffmpeg, which may read nothing but local files and only the container
// formats listed here), run with time limits and are killed on cancel. Runs on a worker thread.
namespace MediaExporter {

struct Limits {
    int probeMs = 20'000;
    int pageMs = 60'000;
    int exportMs = 60 * 60'000;
    const std::atomic<bool>* cancel = nullptr;
    // Where results go when the source's folder is not writable; empty: the desktop's downloads folder.
    QString downloadsFolder;
};

// Raised as the program quits (from the first call on, which must come after the application exists):
// conversions given it as their cancel end then, their helper programs killed, so quitting never waits for
// one on the worker pool.
const std::atomic<bool>* cancelledAtQuit();

// The targets offered for a file, in the menu's order (none for a folder or an unknown type).
QList<ConversionTarget> targets(const QString& path);
// Converts the file; the path of the result (a folder of pages for a PDF of several pages).
Expected<QString, TrayConversionError> convert(const QString& source, ConversionTarget target,
                                               const Limits& limits = {});

// The folder results go to: the source's folder when writable, else the downloads folder, else a private
// folder in the user's cache folder (never the shared temporary folder).
QString outputFolder(const QString& source, const QString& downloadsFolder);
// The image over opaque white.
QImage opaqueCopy(const QImage& image);
// A PDF page's rendering size in pixels: twice its point size, the longer side at most 8000 pixels.
QSize pageRenderSize(QSizeF points, int rotation);

} // namespace MediaExporter
} // namespace lumrik
