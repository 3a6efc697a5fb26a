#pragma once

#include "platform/FrameSource.h"

#include <QPointer>
#include <QTimer>

#include <memory>

class QCamera;
class QMediaCaptureSession;
class QVideoSink;
class QVideoFrame;

namespace lumrik {

class Clock;

// The camera through Qt Multimedia (V4L2 by GStreamer): at most 640 × 480 and 15 frames a second where the
// device offers it. A device whose nodes all refuse this user is denied; a missing device, or one that does
// not start within kStartSeconds, is no camera. The session stays configured for its device across stops.
class QtCameraFrameSource final : public FrameSource {
    Q_OBJECT
public:
    explicit QtCameraFrameSource(Clock& clock, QObject* parent = nullptr);
    ~QtCameraFrameSource() override;

    void start(const QString& device, Done done) override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    static constexpr int kStartSeconds = 5;
    // A video frame's pixels, copied: NV12, YUYV and grey as they come, the rest through Qt's conversion.
    // Nothing for a frame that cannot be read.
    static std::optional<CameraFrame> cameraFrameOf(const QVideoFrame& frame, double time);

private:
    void open(const QString& device, Done done);
    void finishStart(std::optional<StartError> error);
    void takeFrame(const QVideoFrame& frame);

    Clock& m_clock;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QCamera> m_camera;
    std::unique_ptr<QVideoSink> m_sink;
    QString m_configuredDevice;
    Done m_pending;
    QTimer m_startLimit;
    bool m_running = false;
    quint64 m_generation = 0;
};

} // namespace lumrik
