#pragma once

#include <QString>

#include <functional>

namespace lumrik {

// Whether this user may use a camera: the video capture nodes ("video*") of a device folder are opened
// read-only and non-blocking and closed again. Only character devices are opened (a FIFO or a plain file
// of that name is passed over, so nothing can block). Blocking file work: call it off the GUI thread.
namespace CameraProbe {

enum class Result {
    Opens,    // one node opened
    Refused,  // there are nodes and every one refused this user (EACCES or EPERM)
    NoCamera, // no node, or none could be told apart (busy, gone, other errors)
};

// Opens path with the given flags; returns a descriptor or -1 with errno set (tests inject refusals).
using OpenNode = std::function<int(const QString& path, int flags)>;

Result probe(const QString& deviceFolder = QStringLiteral("/dev"), const OpenNode& open = {});

} // namespace CameraProbe

} // namespace lumrik
