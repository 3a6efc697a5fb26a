#pragma once

#include "colorpicker/ScreenColorSampler.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <vector>

class QScreen;

namespace lumrik {

class Clock;
class ColorSamplerWindow;
class InputGrab;
class Scheduler;

// The desktop's screen colour sampler: a picture of every screen, taken when the sampler starts, shown
// full screen under a loupe until the user clicks a pixel or cancels. The sampler holds pointer and
// keyboard while it shows (for the click and Escape) and gives them back when it goes; when another
// program holds either, it shows nothing.
class ScreenshotColorSampler final : public QObject, public ScreenColorSampler {
    Q_OBJECT
public:
    // Takes a screen's picture, in device pixels; null when the desktop refuses it.
    using Grab = std::function<QImage(QScreen*)>;

    // input: the desktop's pointer and keyboard grabs; clock and scheduler: what the windows' loupes tell
    // assistive technologies is timed on them; grab: the screen's own picture when empty.
    ScreenshotColorSampler(InputGrab& input, Clock& clock, Scheduler& scheduler, Grab grab = {},
                           QObject* parent = nullptr);
    ~ScreenshotColorSampler() override;

    bool start(Answer answer) override;
    void cancel() override;
    // A picture of one area of the desktop (screen coordinates), as the sampler takes its pictures; null
    // when the desktop refuses it or no screen holds the area.
    static QImage pictureOf(const QRect& area);

private:
    void finish(std::optional<QColor> color);
    void closeWindows();
    ColorSamplerWindow* windowAt(const QPointF& global) const;

    Grab m_grab;
    InputGrab& m_input;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::vector<QPointer<ColorSamplerWindow>> m_windows;
    // The window under the pointer at the start, which holds pointer and keyboard.
    QPointer<ColorSamplerWindow> m_keyboardWindow;
    bool m_holding = false;
    QPointer<QWindow> m_previousFocus;
    Answer m_answer;
};

} // namespace lumrik
