/*
 * Takes frames from the source, thins them out, has them analysed and delivers the results to the
 * current handler. takeFrame() picks a frame and starts the work, and finishAnalysis() receives it
 * back on this object's thread. m_generation ties the two together: start(), setMode() and stop()
 * raise it, and a result with an older number is thrown away. m_busy allows one analysis at a time
 * and outlives a stop, until the running analysis has reported.
 */
#include "lockscreen/FaceCamera.h"

#include "platform/Log.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace lumrik {

FaceCamera::FaceCamera(Mode mode, std::unique_ptr<FrameSource> source, std::shared_ptr<FaceAnalyzer> analyzer,
                       Analysis analysis)
    : m_mode(mode), m_source(std::move(source)), m_analyzer(std::move(analyzer)), m_analysis(analysis)
{
    if (m_source)
        m_source->setFrameHandler([this](const CameraFrame& frame) { takeFrame(frame); });
}

FaceCamera::~FaceCamera()
{
    // Taking the handler off first keeps new frames from starting another analysis during the wait
    // below.
    if (m_source)
        m_source->setFrameHandler({});
    // The analysis in flight posts its result here: it ends before this camera goes.
    m_inFlight.waitForFinished();
    // stop() also releases the analyser, which may be shared, so it is left out when this camera
    // has no look open.
    if (m_handler || isRunning())
        stop();
}

bool FaceCamera::requestAccess()
{
    return LUMRIK_HAVE_FACE_UNLOCK != 0;
}

void FaceCamera::start(const QString& device, FrameHandler handler, Done done)
{
    const quint64 generation = ++m_generation;
    if (!m_source || !requestAccess()) {
        // Answered from the event loop, so the caller's start() has returned before done runs.
        QTimer::singleShot(0, this, [done = std::move(done)] { done(StartError::noCamera); });
        return;
    }
    m_handler = std::move(handler);
    m_firstFrameTime.reset();
    m_lastFrameTime.reset();
    m_analysed = 0;
    m_analyzer->prepare(); // the models load while the camera opens
    m_source->start(
        device, [this, generation, done = std::move(done)](std::optional<FrameSource::StartError> error) {
            // The failure of an outdated start must not clear the handler or the models of the
            // look that replaced it; its own done is still called.
            if (error && generation == m_generation) {
                m_handler = nullptr;
                m_analyzer->release();
            }
            if (!error)
                qCInfo(log::faceUnlock) << "Frame source opened";
            if (error)
                done(*error == FrameSource::StartError::denied ? StartError::denied : StartError::noCamera);
            else
                done(std::nullopt);
        });
}

void FaceCamera::setMode(Mode mode, FrameHandler handler)
{
    // Frame times are left alone, which is why no new settle time begins; an analysis started in
    // the old mode is dropped.
    ++m_generation;
    m_mode = mode;
    m_handler = std::move(handler);
}

void FaceCamera::stop()
{
    ++m_generation;
    // Read before the handler and the source are cleared, or the log line would never appear.
    const bool wasLooking = static_cast<bool>(m_handler) || (m_source && m_source->isRunning());
    m_handler = nullptr;
    if (m_source)
        m_source->stop();
    m_analyzer->release();
    if (wasLooking)
        qCInfo(log::faceUnlock) << "Face camera stopped after" << m_analysed << "analysed frames";
}

void FaceCamera::takeFrame(const CameraFrame& frame)
{
    // The preview comes before all the checks below, so it gets frames without a handler and while
    // the camera settles. The image is made only when someone listens.
    if (isSignalConnected(QMetaMethod::fromSignal(&FaceCamera::previewFrame))) {
        const QImage image = imageOf(frame);
        if (!image.isNull())
            Q_EMIT previewFrame(image);
    }
    if (!m_handler)
        return;
    const double t = frame.time;
    if (!m_firstFrameTime)
        m_firstFrameTime = t;
    if (t - *m_firstFrameTime < kSettleSeconds)
        return;
    // Counted from the last frame taken for analysis. In match mode (0.06 s), with frames at
    // 0.400, 0.433 and 0.467 s, the first and third are taken.
    if (m_lastFrameTime && t - *m_lastFrameTime < spacing(m_mode))
        return;
    // Leaves m_lastFrameTime as it is, so a frame dropped here does not delay the next one.
    if (m_busy)
        return; // one analysis at a time
    m_lastFrameTime = t;
    m_busy = true;
    const quint64 generation = m_generation;
    const bool identity = m_mode == Mode::match;
    // Holds its own analyser pointer and frame and uses no member of the camera, so it can run on
    // a worker while the mode or handler changes.
    auto work = [analyzer = m_analyzer, frame, identity]() -> std::optional<FaceFrame> {
        const std::optional<LumaImage> luma = lumaOf(frame);
        if (!luma)
            return std::nullopt; // a frame of a wrong size or format
        return analyzer->analyze(*luma, identity);
    };
    if (m_analysis == Analysis::inline_) {
        finishAnalysis(generation, t, work());
        return;
    }
    // Only the posted call touches the camera's state, and it runs on the camera's thread, so
    // these members need no lock.
    m_inFlight = QtConcurrent::run([this, work, generation, t] {
        std::optional<FaceFrame> result = work();
        QMetaObject::invokeMethod(
            this,
            [this, generation, t, result = std::move(result)] { finishAnalysis(generation, t, result); },
            Qt::QueuedConnection);
    });
}

void FaceCamera::finishAnalysis(quint64 generation, double time, std::optional<FaceFrame> frame)
{
    // Done for outdated and failed results too: otherwise m_busy would stay set and no further
    // frame would be analysed.
    m_busy = false;
    if (m_source)
        m_source->frameTaken();
    if (generation != m_generation || !m_handler || !frame)
        return;
    // The time the frame was taken, not the time its analysis ended: blink gaps are measured with
    // it.
    frame->time = time;
    ++m_analysed;
    qCDebug(log::faceUnlock) << "Frame analysed:" << frame->faceCount << "faces";
    const FrameHandler handler = m_handler; // the handler may stop this camera
    handler(*frame);
}

} // namespace lumrik
