#include "colorpicker/ui/ScreenshotColorSampler.h"

#include "colorpicker/ui/ColorSamplerWindow.h"
#include "platform/Log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace lumrik {

ScreenshotColorSampler::ScreenshotColorSampler(Grab grab, QObject* parent)
    : QObject(parent), m_grab(std::move(grab))
{
    if (!m_grab)
        m_grab = [](QScreen* screen) { return screen->grabWindow(0).toImage(); };
}

ScreenshotColorSampler::~ScreenshotColorSampler()
{
    closeWindows();
}

void ScreenshotColorSampler::start(Answer answer)
{
    cancel();
    m_answer = std::move(answer);
    m_previousFocus = QGuiApplication::focusWindow();
    QScreen* pointerScreen = QGuiApplication::screenAt(QCursor::pos());
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        QImage shot = m_grab(screen);
        if (shot.isNull() || geometry.isEmpty()) {
            qCWarning(log::colorPicker).noquote()
                << QStringLiteral("No picture of the screen %1").arg(screen->name());
            continue;
        }
        // The picture is in device pixels; clicks arrive in the window's own coordinates.
        shot.setDevicePixelRatio(static_cast<double>(shot.width()) / geometry.width());
        auto* window = new ColorSamplerWindow(std::move(shot));
        window->setScreen(screen);
        window->setGeometry(geometry);
        connect(window, &ColorSamplerWindow::picked, this, [this](const QColor& color) { finish(color); });
        connect(window, &ColorSamplerWindow::cancelled, this, [this] { finish(std::nullopt); });
        m_windows.emplace_back(window);
        window->showFullScreen();
        if (screen == pointerScreen || !m_keyboardWindow)
            m_keyboardWindow = window;
    }
    if (m_windows.empty()) {
        // Nothing to show (a desktop that refuses screen pictures): the pick ends as if cancelled.
        QTimer::singleShot(0, this, [this] { finish(std::nullopt); });
        return;
    }
    if (m_keyboardWindow) {
        m_keyboardWindow->raise();
        m_keyboardWindow->activateWindow();
        m_keyboardWindow->setFocus(Qt::ActiveWindowFocusReason);
        m_keyboardWindow->grabKeyboard();
    }
}

void ScreenshotColorSampler::cancel()
{
    closeWindows();
    m_answer = nullptr;
}

void ScreenshotColorSampler::finish(std::optional<QColor> color)
{
    if (!m_answer)
        return;
    closeWindows();
    Answer answer = std::move(m_answer);
    m_answer = nullptr;
    answer(std::move(color));
}

void ScreenshotColorSampler::closeWindows()
{
    if (m_keyboardWindow)
        m_keyboardWindow->releaseKeyboard();
    m_keyboardWindow = nullptr;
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

} // namespace lumrik
