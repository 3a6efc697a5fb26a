#pragma once

#include <QObject>
#include <QStringList>

namespace lumrik {

// Whether some program streams the screen right now (screen sharing or recording through the desktop's
// media server). It follows the server only while active; its answer is a cached flag, so asking never
// blocks.
class ScreenCastWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts or stops following the media server; nothing runs while inactive.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    // Whether a screen cast runs; false while inactive, before the first answer or without a server.
    virtual bool isCasting() const = 0;

    // A media-server node streams the screen when it is a video source that no device provides (cameras
    // and capture cards carry device.* properties; a portal screen cast has none).
    static bool isScreenCastNode(const QString& mediaClass, const QStringList& propertyKeys);

Q_SIGNALS:
    // The answer may have changed; delivered on the watch's own thread.
    void changed();
};

} // namespace lumrik
