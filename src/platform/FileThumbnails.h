#pragma once

#include <QImage>
#include <QString>

namespace lumrik {

// Small pictures of files: the desktop's thumbnail cache (read only, a thumbnail counts only when it was
// made from this file as it is now), else a video's still frame or the file decoded and scaled by Qt with a
// memory limit, else the icon of the file's type.
namespace FileThumbnails {

// The cached or decoded picture, no larger than side × side pixels; null when there is none. Any thread;
// decoding can take a while, so never on the GUI thread.
QImage load(const QString& path, int side);
// The freedesktop cache's thumbnail of the file, when it matches the file's URI and modification time.
QImage cached(const QString& path, int side);
// The file decoded by Qt's image readers; images over the allocation limit are refused.
QImage decoded(const QString& path, int side);
// A still frame of a video (VideoStills: near a second in, else the first frame); null when the file is no
// video or no frame comes. Any thread but the GUI thread.
QImage videoFrame(const QString& path, int side);
// The icon of the file's type from the icon theme. GUI thread only.
QImage typeIcon(const QString& path, int side);

} // namespace FileThumbnails
} // namespace lumrik
