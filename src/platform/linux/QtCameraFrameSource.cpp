/*
 * Starts a camera, reports whether it came up, and then passes on its frames as CameraFrame
 * copies. start() probes the device's folder on a worker thread; open() then builds or reuses the
 * session and keeps the callback in m_pending. The camera becoming active, an error or the time
 * limit ends the wait through finishStart(). m_generation ties a probe to its start, so a stop()
 * or a newer start() voids its result. Frames come in through takeFrame() and are delivered while
 * m_running is set.
 */
#include "platform/linux/QtCameraFrameSource.h"

#include "platform/CameraProbe.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#if LUMRIK_HAVE_FACE_UNLOCK
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#endif

#include <tuple>

namespace lumrik {

QtCameraFrameSource::QtCameraFrameSource(Clock& clock, QObject* parent) : FrameSource(parent), m_clock(clock)
{
    m_startLimit.setSingleShot(true);
    m_startLimit.setInterval(kStartSeconds * 1000);
    // The limit covers the time from open() to an active camera, not the probe. The camera is
    // stopped before the callback runs: the callback may call start() again, and a stop() after it
    // would end that new start.
    connect(&m_startLimit, &QTimer::timeout, this, [this] {
        if (m_pending) {
            stop();
            finishStart(StartError::noCamera);
        }
    });
}

QtCameraFrameSource::~QtCameraFrameSource()
{
    stop();
}

void QtCameraFrameSource::start(const QString& device, Done done)
{
    stop();
    if (m_pending)
        finishStart(StartError::noCamera); // replaced by this start
    const quint64 generation = ++m_generation;
    // Whether this user may open the device's node at all: blocking file work, off the GUI thread.
    const QString folder = QFileInfo(device).path();
    auto* watcher = new QFutureWatcher<CameraProbe::Result>(this);
    // Connected before setFuture(), so that the end of a quick probe is not missed.
    connect(watcher, &QFutureWatcher<CameraProbe::Result>::finished, this,
            [this, watcher, device, generation, done] {
                watcher->deleteLater();
                // The callback is called directly, because m_pending may by now belong to a newer
                // start.
                if (generation != m_generation) {
                    done(StartError::noCamera);
                    return;
                }
                // A refusal alone ends here; a device that is missing is noticed in open().
                if (watcher->result() == CameraProbe::Result::Refused) {
                    done(StartError::denied);
                    return;
                }
                open(device, done);
            });
    watcher->setFuture(QtConcurrent::run(
        [folder] { return CameraProbe::probe(folder.isEmpty() ? QStringLiteral("/dev") : folder); }));
}

void QtCameraFrameSource::open(const QString& device, Done done)
{
#if LUMRIK_HAVE_FACE_UNLOCK
    if (!m_camera || m_configuredDevice != device) {
        QCameraDevice chosen;
        for (const QCameraDevice& candidate : QMediaDevices::videoInputs()) {
            if (QString::fromUtf8(candidate.id()) == device)
                chosen = candidate;
        }
        if (chosen.isNull()) {
            done(StartError::noCamera);
            return;
        }
        m_camera = std::make_unique<QCamera>(chosen);
        // 640 × 480 or the largest size below it, else the smallest; at most 15 frames a second where
        // offered.
        QCameraFormat best;
        // Tuples compare from the left: sizes that fit win, then the larger area among them, or
        // the smaller one when nothing fits. So 640 × 480 (true, 307200) beats 320 × 240 (true,
        // 76800), and 1280 × 720 (false, -921600) beats 1920 × 1080 (false, -2073600). The frame
        // rate decides between equal areas.
        auto rank = [](const QCameraFormat& format) {
            const QSize size = format.resolution();
            const long long area = static_cast<long long>(size.width()) * size.height();
            const bool fits = size.width() <= 640 && size.height() <= 480;
            return std::tuple(fits, fits ? area : -area, format.minFrameRate() <= 15.0f);
        };
        for (const QCameraFormat& format : chosen.videoFormats()) {
            if (best.isNull() || rank(format) > rank(best))
                best = format;
        }
        if (!best.isNull())
            m_camera->setCameraFormat(best);
        m_sink = std::make_unique<QVideoSink>();
        m_session = std::make_unique<QMediaCaptureSession>();
        m_session->setCamera(m_camera.get());
        m_session->setVideoSink(m_sink.get());
        connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &QtCameraFrameSource::takeFrame);
        connect(m_camera.get(), &QCamera::errorOccurred, this,
                [this](QCamera::Error error, const QString& text) {
                    if (error == QCamera::NoError)
                        return;
                    qCWarning(log::faceUnlock).noquote() << "Camera failed:" << log::escaped(text);
                    // A failure while starting answers the callback; a later one just ends the
                    // frames.
                    const bool starting = static_cast<bool>(m_pending);
                    stop();
                    if (starting)
                        finishStart(StartError::noCamera);
                });
        connect(m_camera.get(), &QCamera::activeChanged, this, [this](bool active) {
            if (active && m_pending)
                finishStart(std::nullopt);
        });
        m_configuredDevice = device;
    }
    // Set before the camera starts, as its signals may arrive from within that call.
    m_pending = std::move(done);
    m_running = true;
    m_startLimit.start();
    m_camera->start();
    // The active signal may already have answered; m_pending is then empty and the callback is not
    // called twice.
    if (m_camera->isActive() && m_pending)
        finishStart(std::nullopt);
#else
    Q_UNUSED(device)
    done(StartError::noCamera);
#endif
}

void QtCameraFrameSource::finishStart(std::optional<StartError> error)
{
    m_startLimit.stop();
    // Emptied before the call, because the callback may start the camera again and so set a new
    // m_pending. Moving alone need not leave it empty.
    Done done = std::move(m_pending);
    m_pending = nullptr;
    if (done)
        done(error);
}

void QtCameraFrameSource::stop()
{
    ++m_generation;
    m_running = false;
#if LUMRIK_HAVE_FACE_UNLOCK
    if (m_camera)
        m_camera->stop();
#endif
}

void QtCameraFrameSource::takeFrame(const QVideoFrame& incoming)
{
    // A frame may still arrive after stop(); it is dropped.
    if (!m_running)
        return;
    if (const std::optional<CameraFrame> frame = cameraFrameOf(incoming, m_clock.uptime()))
        deliver(*frame);
}

std::optional<CameraFrame> QtCameraFrameSource::cameraFrameOf(const QVideoFrame& incoming, double time)
{
#if LUMRIK_HAVE_FACE_UNLOCK
    // Copies the handle, not the pixels: map() cannot be called on the const frame.
    QVideoFrame frame = incoming;
    CameraFrame copy;
    copy.time = time;
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_NV12:
        copy.format = CameraFrame::Format::nv12;
        break;
    case QVideoFrameFormat::Format_YUYV:
        copy.format = CameraFrame::Format::yuyv;
        break;
    case QVideoFrameFormat::Format_Y8:
        copy.format = CameraFrame::Format::grey8;
        break;
    default: {
        // The 32-bit layouts differ in byte order, and other layouts need converting: Qt's own conversion
        // gives the one we read.
        const QImage image = frame.toImage();
        if (image.isNull())
            return std::nullopt;
        return CameraFrame::fromImage(image, time);
    }
    }
    if (!frame.map(QVideoFrame::ReadOnly))
        return std::nullopt;
    copy.width = frame.width();
    copy.height = frame.height();
    copy.stride = frame.bytesPerLine(0);
    const int planes = frame.planeCount();
    // The copy has a single stride, so both planes must share it; the colour plane goes right
    // behind the brightness plane. With 640 × 480 and a stride of 640 that makes 307200 + 153600 =
    // 460800 bytes. Differing strides leave the data empty, and the frame is given up below.
    if (copy.format == CameraFrame::Format::nv12 && planes >= 2 && frame.bytesPerLine(1) == copy.stride) {
        copy.data = QByteArray(reinterpret_cast<const char*>(frame.bits(0)), frame.mappedBytes(0));
        copy.data.append(reinterpret_cast<const char*>(frame.bits(1)), frame.mappedBytes(1));
    } else if (copy.format != CameraFrame::Format::nv12 && planes >= 1) {
        copy.data = QByteArray(reinterpret_cast<const char*>(frame.bits(0)), frame.mappedBytes(0));
    }
    // The byte arrays hold their own copies by now; the mapped memory may not be read after this.
    frame.unmap();
    if (copy.data.isEmpty())
        return std::nullopt;
    return copy;
#else
    Q_UNUSED(incoming)
    Q_UNUSED(time)
    return std::nullopt;
#endif
}

} // namespace lumrik
