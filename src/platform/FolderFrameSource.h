#pragma once

#include "platform/Clock.h"
#include "platform/FrameSource.h"
#include "platform/Scheduler.h"

#include <QImage>

#include <vector>

namespace lumrik {

// A camera that plays pictures: the images of a folder (PNG and JPEG, in name order) or pictures handed
// in, over and over, at a fixed rate on the injected clock and scheduler. For tests and the test build's
// LUMRIK_TEST_FRAMES; a folder without a readable picture is a missing camera. Paced, a picture is played
// until the consumer has taken a frame of it, so every picture is looked at once, in order, however slowly
// the consumer works (a timed playback skips whatever comes while the consumer is busy); the pictures then
// have a time of their own, one interval for each picture taken, on which a limit of what looks at them can
// run (a scan that must finish within so many seconds of camera takes as many pictures on a slow machine as
// on a fast one).
class FolderFrameSource final : public FrameSource {
    Q_OBJECT
public:
    FolderFrameSource(QString folder, Clock& clock, Scheduler& scheduler, double framesPerSecond = 15);
    FolderFrameSource(std::vector<QImage> pictures, Clock& clock, Scheduler& scheduler,
                      double framesPerSecond = 15);

    void start(const QString& device, Done done) override;
    void stop() override;
    bool isRunning() const override { return m_running; }
    void frameTaken() override;

    void setPaced(bool paced) { m_paced = paced; }
    bool isPaced() const { return m_paced; }
    // The paced pictures' time: it moves one interval each time the consumer takes a picture.
    Scheduler& pictureTime() { return m_pictureScheduler; }

    int opened() const { return m_opened; }
    // Pictures are scaled to fit this (the camera's ≤ 640 × 480).
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr int kMaxPictures = 64;

private:
    void load();
    void next();

    QString m_folder;
    std::vector<QImage> m_pictures;
    bool m_loaded = false;
    Clock& m_clock;
    Scheduler& m_scheduler;
    double m_interval;
    bool m_running = false;
    bool m_paced = false;
    size_t m_index = 0;
    int m_opened = 0;
    ScheduledTask m_tick;
    ManualClock m_pictureClock;
    ManualScheduler m_pictureScheduler{m_pictureClock};
};

} // namespace lumrik
