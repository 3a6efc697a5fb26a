#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

// One picture from a camera, as delivered: planes back to back in data.
struct CameraFrame {
    enum class Format { grey8, nv12, yuyv, rgb32 };
    Format format = Format::rgb32;
    int width = 0;
    int height = 0;
    int stride = 0; // bytes per row (NV12: of the luma plane and of the chroma plane alike)
    QByteArray data;
    double time = 0; // seconds on the source's clock

    // An RGB32 frame of an image (for test sources).
    static CameraFrame fromImage(const QImage& image, double time);
};

// The brightness of a frame, one byte a pixel, rows packed.
struct LumaImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    unsigned char at(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// The largest frame analysed: larger frames are halved until they fit.
inline constexpr int kLumaMaxWidth = 640;
inline constexpr int kLumaMaxHeight = 480;
// Frames beyond this, empty ones and ones whose data is shorter than their size says are dropped.
inline constexpr int kFrameMaxSide = 4096;

// The frame's luma (BT.601 for RGB), at most kLumaMaxWidth × kLumaMaxHeight; nothing for a frame of a wrong
// size or format. Any thread.
std::optional<LumaImage> lumaOf(const CameraFrame& frame);
// The frame in colour for display; a null image for a frame of a wrong size or format.
QImage imageOf(const CameraFrame& frame);

// A camera, opened for one look at a time. GUI thread; frames arrive on the GUI thread through the frame
// handler, at most about 15 a second.
class FrameSource : public QObject {
    Q_OBJECT
public:
    enum class StartError { denied, noCamera };
    using Done = std::function<void(std::optional<StartError>)>;
    using FrameHandler = std::function<void(const CameraFrame&)>;

    using QObject::QObject;
    // Opens the device (video node) and starts delivering frames; done is called once, later, on the GUI
    // thread. A start while running switches to the device.
    virtual void start(const QString& device, Done done) = 0;
    // Stops delivering; the device is closed. No frame is handed over after it.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The consumer is done with the last frame it kept (its analysis ended). Cameras ignore it; a source
    // that plays pictures at the consumer's pace moves on to its next picture.
    virtual void frameTaken() {}

    void setFrameHandler(FrameHandler handler) { m_handler = std::move(handler); }

    // The program's sources: the camera backend, or what a test installed.
    using Factory = std::function<std::unique_ptr<FrameSource>()>;
    static std::unique_ptr<FrameSource> make();
    static void setFactory(Factory factory);

protected:
    void deliver(const CameraFrame& frame)
    {
        if (m_handler)
            m_handler(frame);
    }

private:
    FrameHandler m_handler;
};

} // namespace lumrik
