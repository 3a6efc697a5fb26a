/*
 * Gets a still by handing a request to a decoder module opened with dlopen. The first call to
 * still() finds, checks and opens the module under a mutex, and the result, good or bad, is kept
 * in one shared state for later calls. The decoding itself runs outside that mutex, so calls from
 * several threads can overlap. The module's pixels go straight into a QImage made through a
 * callback, and still() then turns or drops that image.
 */
#include "platform/VideoStills.h"

#include "platform/Log.h"
#include "platform/ProgramModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTransform>

#include <dlfcn.h>

#include <ctime>
#include <mutex>

namespace lumrik::VideoStills {

namespace {

// The mutex guards the other fields. tried with a null entry means that opening failed; it is not
// attempted again until a path is set.
struct State {
    std::mutex mutex;
    QString pathForTesting;
    bool tried = false;
    const VideoStillEntry* entry = nullptr;
};

State& state()
{
    static State shared;
    return shared;
}

// The caller holds the mutex. Without a module folder the path is empty, which entry() turns down
// as not absolute.
QString pathLocked(const State& s)
{
    if (!s.pathForTesting.isEmpty())
        return s.pathForTesting;
    const QString folder = ProgramModules::folder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + QLatin1String(kModuleFileName);
}

// Opened once; a module that is missing or damaged is reported once and then gives no stills.
const VideoStillEntry* entry()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.tried)
        return s.entry;
    s.tried = true;
    const QString path = pathLocked(s);
    QString why;
    if (!QDir::isAbsolutePath(path) || !QFileInfo(path).isFile()) {
        why = QStringLiteral("no such file");
    } else if (ProgramModules::isWhole(path, &why)) {
        // Local, so that nothing of libav is seen by libraries loaded later.
        if (void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
            const auto function =
                reinterpret_cast<VideoStillEntryFunction>(dlsym(handle, kVideoStillEntrySymbol));
            const VideoStillEntry* found = function ? function(kVideoStillInterfaceVersion) : nullptr;
            if (found && found->interfaceVersion == kVideoStillInterfaceVersion && found->still) {
                // The still function is the module's own code, so the handle stays open; closing
                // it would leave the pointer dangling.
                s.entry = found;
                return s.entry;
            }
            dlclose(handle);
            why = QStringLiteral("not a video still module of this version");
        } else {
            why = QString::fromLocal8Bit(dlerror());
        }
    }
    qCWarning(log::app).noquote() << "Video stills unavailable:" << log::escaped(path) << log::escaped(why);
    return nullptr;
}

std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

unsigned char* allocate(void* context, int width, int height, int* bytesPerLine)
{
    auto* image = static_cast<QImage*>(context);
    *image = QImage(width, height, QImage::Format_RGB32);
    if (image->isNull())
        return nullptr;
    *bytesPerLine = static_cast<int>(image->bytesPerLine());
    return image->bits();
}

} // namespace

QImage still(const QString& path, int side, Limits limits, VideoStillOutcome* outcome)
{
    VideoStillOutcome got = VideoStillOutcome::Unavailable;
    QImage image;
    if (const VideoStillEntry* module = entry()) {
        // The request only points at these bytes, so they must live until the module returns.
        const QByteArray file = QFile::encodeName(QFileInfo(path).absoluteFilePath());
        VideoStillRequest request;
        request.path = file.constData();
        request.side = side;
        // Counted from after entry(), so opening the module does not use up the time limit.
        request.deadlineNs =
            monotonicNs() + std::chrono::duration_cast<std::chrono::nanoseconds>(limits.time).count();
        request.maxBytes = limits.bytes;
        request.allocate = &allocate;
        request.context = &image;
        VideoStillResult result;
        got = module->still(&request, &result);
        // A quarter turn swaps the sides, 320 × 180 to 180 × 320, so the still keeps within side.
        if (got == VideoStillOutcome::Made && result.rotation != 0)
            image = image.transformed(QTransform().rotate(result.rotation));
    }
    // Pixels may have been allocated before the module gave up; a half-filled image must not get
    // out.
    if (got != VideoStillOutcome::Made)
        image = {};
    if (outcome)
        *outcome = got;
    return image;
}

QString modulePath()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    return pathLocked(s);
}

void setModulePathForTesting(const QString& file)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.pathForTesting = file;
    s.tried = false; // the module opened before stays mapped; the next still opens the new file
    s.entry = nullptr;
}

} // namespace lumrik::VideoStills
