/*
 * Lets the user pick a colour from still pictures of the screens, each shown in a full-screen
 * window over its screen. start() opens the windows, takes hold of pointer and keyboard through
 * one of them and only then stores the answer callback. The windows' signals lead to finish(),
 * which closes everything and calls the answer at most once; cancel() closes without calling it.
 * closeWindows() is the shared way out and gives the focus back to the window that had it.
 */
#include "colorpicker/ui/ScreenshotColorSampler.h"

#include "colorpicker/ui/ColorSamplerWindow.h"
#include "platform/InputGrab.h"
#include "platform/Log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace lumrik {

ScreenshotColorSampler::ScreenshotColorSampler(InputGrab& input, Clock& clock, Scheduler& scheduler,
                                               Grab grab, QObject* parent)
    : QObject(parent), m_grab(std::move(grab)), m_input(input), m_clock(clock), m_scheduler(scheduler)
{
    // Window id 0 makes Qt grab the whole screen.
    if (!m_grab)
        m_grab = [](QScreen* screen) { return screen->grabWindow(0).toImage(); };
}

ScreenshotColorSampler::~ScreenshotColorSampler()
{
    closeWindows();
}

bool ScreenshotColorSampler::start(Answer answer)
{
    // Ends a pick still running, dropping its answer uncalled. It comes before the focus is
    // recorded, because closing clears m_previousFocus.
    cancel();
    m_previousFocus = QGuiApplication::focusWindow();
    const QPoint pointer = QCursor::pos();
    QScreen* pointerScreen = QGuiApplication::screenAt(pointer);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        QImage shot = m_grab(screen);
        // A screen without a picture is skipped; the pick goes on with the others. An empty
        // geometry would also make the ratio below a division by zero.
        if (shot.isNull() || geometry.isEmpty()) {
            qCWarning(log::colorPicker).noquote()
                << QStringLiteral("No picture of the screen %1").arg(screen->name());
            continue;
        }
        // The picture is in device pixels; clicks arrive in the window's own coordinates.
        shot.setDevicePixelRatio(static_cast<double>(shot.width()) / geometry.width());
        // For a picture 3840 pixels wide on a screen 1920 wide the ratio is 2. The window has no
        // parent, so closeWindows() has to delete it.
        auto* window = new ColorSamplerWindow(std::move(shot), m_clock, m_scheduler);
        window->setScreen(screen);
        window->setGeometry(geometry);
        connect(window, &ColorSamplerWindow::picked, this, [this](const QColor& color) { finish(color); });
        connect(window, &ColorSamplerWindow::cancelled, this, [this] { finish(std::nullopt); });
        // The window that holds the pointer hears of it over the other screens too.
        connect(window, &ColorSamplerWindow::pointerMoved, this, [this, window](const QPointF& global) {
            // A window the pointer is not over is told so with an empty value, so that no loupe is
            // left behind there.
            for (const QPointer<ColorSamplerWindow>& other : m_windows) {
                if (!other || other == window)
                    continue;
                const QPoint local = other->mapFromGlobal(global).toPoint();
                other->showPointer(other->rect().contains(local) ? std::optional(local) : std::nullopt);
            }
        });
        connect(window, &ColorSamplerWindow::clickedElsewhere, this, [this](const QPointF& global) {
            // If there is no window or no colour at that point, the click is ignored and the pick
            // continues.
            if (ColorSamplerWindow* other = windowAt(global))
                if (const std::optional<QColor> color = other->colorAt(other->mapFromGlobal(global)))
                    finish(color);
        });
        m_windows.emplace_back(window);
        // The loupe shows at once where the pointer rests, not only once it moves.
        if (geometry.contains(pointer))
            window->showPointer(pointer - geometry.topLeft());
        window->showFullScreen();
        // The first window opened serves as a stand-by until the one on the pointer's screen
        // replaces it, so there is a keyboard window whenever any window opened.
        if (screen == pointerScreen || !m_keyboardWindow)
            m_keyboardWindow = window;
    }
    if (m_windows.empty()) {
        // Nothing to show (a desktop that refuses screen pictures): the pick ends as if cancelled.
        m_answer = std::move(answer);
        // Put off to the event loop so that the answer does not arrive before start() has
        // returned.
        QTimer::singleShot(0, this, [this] { finish(std::nullopt); });
        return true;
    }
    m_keyboardWindow->raise();
    m_keyboardWindow->activateWindow();
    m_keyboardWindow->setFocus(Qt::ActiveWindowFocusReason);
    // On failure the caller gets false and the answer is not called, since it has not been stored
    // yet.
    if (!m_input.hold(m_keyboardWindow->windowHandle())) {
        qCDebug(log::colorPicker) << "Pointer or keyboard held by another program: the sampler shows nothing";
        // The pictures go now rather than at the next turn of the event loop.
        for (const QPointer<ColorSamplerWindow>& window : m_windows)
            delete window.data();
        closeWindows();
        return false;
    }
    m_holding = true;
    // Keys reach this window whichever of the program's windows has the focus.
    m_keyboardWindow->grabKeyboard();
    m_answer = std::move(answer);
    return true;
}

// The screen is chosen by the area's centre, and the area is moved into that screen's coordinates:
// x = 2000 on a screen starting at 1920 becomes 80. A centre outside the screens gives a null
// image.
QImage ScreenshotColorSampler::pictureOf(const QRect& area)
{
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        return {};
    const QRect local = area.translated(-screen->geometry().topLeft());
    return screen->grabWindow(0, local.x(), local.y(), local.width(), local.height()).toImage();
}

void ScreenshotColorSampler::cancel()
{
    closeWindows();
    m_answer = nullptr;
}

void ScreenshotColorSampler::finish(std::optional<QColor> color)
{
    // Signals that arrive before the answer is stored, or after the pick has ended, do nothing.
    if (!m_answer)
        return;
    closeWindows();
    // Taken out of the member before the call, so the callback can start a new pick without its
    // answer being overwritten.
    Answer answer = std::move(m_answer);
    m_answer = nullptr;
    answer(std::move(color));
}

// Does nothing harmful when no pick is open. The keyboard and the hold are released while their
// window still exists, and the hold only if it was obtained.
void ScreenshotColorSampler::closeWindows()
{
    if (m_keyboardWindow) {
        m_keyboardWindow->releaseKeyboard();
        if (m_holding)
            m_input.release(m_keyboardWindow->windowHandle());
    }
    m_holding = false;
    m_keyboardWindow = nullptr;
    // Counts entries, not living windows, so the focus also goes back after a failed hold, where
    // the windows are already deleted.
    const bool hadWindows = !m_windows.empty();
    for (const QPointer<ColorSamplerWindow>& window : m_windows) {
        if (!window)
            continue;
        window->hide();
        // Often called from the window's own mouse or key handler.
        window->deleteLater();
    }
    m_windows.clear();
    if (hadWindows && m_previousFocus)
        m_previousFocus->requestActivate();
    m_previousFocus = nullptr;
}

ColorSamplerWindow* ScreenshotColorSampler::windowAt(const QPointF& global) const
{
    for (const QPointer<ColorSamplerWindow>& window : m_windows)
        if (window && window->geometry().contains(global.toPoint()))
            return window;
    return nullptr;
}

} // namespace lumrik
