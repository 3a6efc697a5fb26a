#pragma once

#include "platform/Expected.h"
#include "tray/ConversionTarget.h"

#include <QImage>
#include <QList>
#include <QString>

#include <atomic>

namespace lumrik {

class Clock;
class TrayStagedOutput;

// Converts tray files beside their source, never replacing a file: images through Qt's readers and writers
// (JPEG, PNG, TIFF, a one-page PDF; HEIC has no writer and is never offered), PDF pages to PNG through
// pdfinfo and pdftoppm, video and audio through ffprobe and ffmpeg. Helper programs get the file only as an
// argument ("file:" addresses for ffmpeg, which may read nothing but local files and only the container
// formats listed here), run with time limits and are killed on cancel. Runs on a worker thread.
namespace MediaExporter {

// Each helper run has its own time limit; the conversion as a whole also has a budget, so that no file can
// keep the machine busy or fill the disk: a PDF of more than maxPages pages is refused before its first page
// (TooManyPages; 500 page images are as far as a tray conversion goes, about four minutes of rendering), all
// helper runs together stop after totalMs (TookTooLong; an hour, the time a long video may take to
// re-encode), and the result stops growing at maxResultBytes or when the destination's volume would keep
// less than minFreeBytes (TooLarge; by default 2 GiB plus twice the source's size, which a re-encoded movie
// stays under, and 1 GiB left free, as the result lands beside the user's own files).
struct Limits {
    int probeMs = 20'000;
    int pageMs = 60'000;
    int exportMs = 60 * 60'000;
    int maxPages = 500;
    qint64 totalMs = 60 * 60'000;
    qint64 maxResultBytes = 0; // 0: 2 GiB plus twice the source's size
    qint64 minFreeBytes = qint64(1) << 30;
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
// Converts the file, spending the budget's time on clock (read on the calling thread); the path of the
// result (a folder of pages for a PDF of several pages).
Expected<QString, TrayConversionError> convert(const QString& source, ConversionTarget target,
                                               const Clock& clock, const Limits& limits = {});

// The folder results go to: the source's folder when writable, else the downloads folder, else a private
// folder in the user's cache folder (never the shared temporary folder).
QString outputFolder(const QString& source, const QString& downloadsFolder);
// The image over opaque white.
QImage opaqueCopy(const QImage& image);
// A PDF page's rendering size in pixels: twice its point size, the longer side at most 8000 pixels.
QSize pageRenderSize(QSizeF points, int rotation);

} // namespace MediaExporter
} // namespace lumrik
