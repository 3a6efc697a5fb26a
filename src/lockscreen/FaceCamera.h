#pragma once

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceFrame.h"
#include "platform/FrameSource.h"

#include <QFuture>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// One camera for one look at a time: it opens its FrameSource on a device, lets the first 0.3 s of frames
// pass (the camera settles), thins the rest to its mode's spacing, has each kept frame analysed off the GUI
// thread (one at a time: a frame that finds the analyser busy is dropped) and hands the FaceFrame, with its
// time, to the frame handler on the GUI thread. The analyser's models are loaded when a look starts and
// released when it stops (FaceAnalyzer::release: kept while face unlock is on). Results that come back after
// a stop, a new start or a change of mode are dropped.
class FaceCamera : public QObject {
    Q_OBJECT
public:
    enum class Mode { probe, match };
    enum class StartError { denied, noCamera };
    using FrameHandler = std::function<void(const FaceFrame&)>;
    using Done = std::function<void(std::optional<StartError>)>;
    // Where an analysis runs: a worker (the program) or at once, inside the frame's delivery (tests).
    enum class Analysis { onWorker, inline_ };

    explicit FaceCamera(Mode mode, std::unique_ptr<FrameSource> source = FrameSource::make(),
                        std::shared_ptr<FaceAnalyzer> analyzer = std::make_shared<FaceAnalyzer>(),
                        Analysis analysis = Analysis::onWorker);
    ~FaceCamera() override;

    // Opens the device; done is called once, on the GUI thread, with nothing on success.
    void start(const QString& device, FrameHandler handler, Done done);
    // Changes what a running camera delivers, without a pause or a new settle time.
    void setMode(Mode mode, FrameHandler handler);
    // Drops the handler and closes the device; the analyser's models are released.
    void stop();

    Mode mode() const { return m_mode; }
    bool isRunning() const { return m_source && m_source->isRunning(); }
    FrameSource* source() const { return m_source.get(); }
    int analysedFrames() const { return m_analysed; }

    // Whether face unlock may use a camera at all: this build has it. Asks nothing.
    static bool requestAccess();

    static constexpr double kSettleSeconds = 0.3;
    static double spacing(Mode mode) { return mode == Mode::probe ? 0.15 : 0.06; }

Q_SIGNALS:
    // Every frame the source delivers while someone listens (the preview), in colour.
    void previewFrame(const QImage& image);

private:
    void takeFrame(const CameraFrame& frame);
    void finishAnalysis(quint64 generation, double time, std::optional<FaceFrame> frame);

    Mode m_mode;
    std::unique_ptr<FrameSource> m_source;
    std::shared_ptr<FaceAnalyzer> m_analyzer;
    Analysis m_analysis;
    FrameHandler m_handler;
    std::optional<double> m_firstFrameTime;
    std::optional<double> m_lastFrameTime;
    quint64 m_generation = 0;
    bool m_busy = false;
    int m_analysed = 0;
    QFuture<void> m_inFlight;
};

} // namespace lumrik
