#pragma once

#include "platform/VideoStillInterface.h"

#include <QImage>
#include <QString>

#include <chrono>

namespace lumrik {

// Still frames of videos, decoded in this process by the video still module (libavformat and libavcodec,
// opened on the first still and kept for the run): the frame near a second in (the keyframe before it, or
// the frame at the second when that is only a few frames on), else the first frame, scaled to fit. Bounded
// in time and in the bytes read; the file is opened as a plain file, whatever its name.
namespace VideoStills {

struct Limits {
    std::chrono::milliseconds time{5000};
    qint64 bytes = 64LL * 1024 * 1024;
};

// The still, no larger than side × side and turned upright; null when the file is no video, is damaged,
// passes a limit, or the module is missing. Blocking; any thread but the GUI thread.
QImage still(const QString& path, int side, Limits limits = {}, VideoStillOutcome* outcome = nullptr);

// Where the module is looked for.
QString modulePath();
// A module file of one's own (tests); an empty path goes back to modulePath().
void setModulePathForTesting(const QString& file);

constexpr const char* kModuleFileName = "liblumrik-video.so";

} // namespace VideoStills
} // namespace lumrik
