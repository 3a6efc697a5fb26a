#pragma once

#include "colorpicker/ScreenColorSampler.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <functional>
#include <vector>

class QScreen;

namespace lumrik {

class ColorSamplerWindow;

// The desktop's screen colour sampler: a picture of every screen, taken when the sampler starts, shown
// full screen under a loupe until the user clicks a pixel or cancels. The sampler takes the keyboard
// while it shows (for Escape) and gives it back when it goes.
class ScreenshotColorSampler final : public QObject, public ScreenColorSampler {
    Q_OBJECT
public:
    // Takes a screen's picture, in device pixels; null when the desktop refuses it.
    using Grab = std::function<QImage(QScreen*)>;

    // grab: the screen's own picture when empty.
    explicit ScreenshotColorSampler(Grab grab = {}, QObject* parent = nullptr);
    ~ScreenshotColorSampler() override;

    void start(Answer answer) override;
    void cancel() override;

private:
    void finish(std::optional<QColor> color);
    void closeWindows();

    Grab m_grab;
    std::vector<QPointer<ColorSamplerWindow>> m_windows;
    QPointer<ColorSamplerWindow> m_keyboardWindow;
    QPointer<QWindow> m_previousFocus;
    Answer m_answer;
};

} // namespace lumrik
