/*
 * Keeps one long-lived settings window whose content comes and goes. present() builds the content
 * when needed, places the window the first time, then shows and activates it. closeEvent() lets
 * the window hide and drops the content from the event loop afterwards. The placed flag and the
 * window's geometry outlive the content, so a later opening returns to the same spot.
 */
#include "app/ui/SettingsWindow.h"

#include "app/ui/MainMenu.h"
#include "common/DockPresence.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/DesktopWindows.h"
#include "platform/SharedInstance.h"
#include "settings/SettingsRouter.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace lumrik {

namespace {
// Null again once the window is destroyed, as the program ends.
QPointer<SettingsWindow> sharedWindow;
} // namespace

SettingsWindow::SettingsWindow(SettingsRouter& router, Options options, QWidget* parent)
    : QWidget(parent, Qt::Window), m_router(router), m_options(std::move(options))
{
    setWindowTitle(tr("Lumrik Settings"));
    announceAsWindow(this);
    // Closing this window does not count towards Qt's quitting when the last window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(kMinimumSize);
    resize(kContentSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_menuBar = makeMainMenuBar(this);
    layout->setMenuBar(m_menuBar);
    // Forces the native window into being; before that windowHandle() would be null in the next
    // line.
    winId();
    DockPresence::setIdentifier(windowHandle(), LumrikWindowKind::Settings);
}

SettingsWindow& SettingsWindow::shared()
{
    return sharedInstance<SettingsWindow>(
        [] {
            // The empty first option leaves the choice of pages to SettingsWindowView's default.
            // The pointer is kept so that hasShared() can answer without creating the window.
            sharedWindow = new SettingsWindow(
                SettingsRouter::shared(),
                {{}, [] { DockPresence::shared().willShowWindow(); }, &DesktopWindows::shared()});
            return sharedWindow.data();
        },
        InstanceOwner::Tier::View);
}

bool SettingsWindow::hasShared()
{
    return sharedWindow != nullptr;
}

std::optional<QRect> SettingsWindow::mainVisibleFrame()
{
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        return screen->availableGeometry();
    return std::nullopt;
}

// For 920x660 in a 1366x600 area at 0,0 the fitted size is 920x600, the centre 683,300 and the
// origin 223,0. QRectF is used because QRect's own centre is rounded to whole pixels.
QRect SettingsWindow::centredFrame(QSize size, const QRect& visibleFrame)
{
    const QSize fitted = size.boundedTo(visibleFrame.size());
    const QPointF centre = QRectF(visibleFrame).center();
    const QPointF origin(centre.x() - fitted.width() / 2.0, centre.y() - fitted.height() / 2.0);
    return QRect(QPoint(qRound(origin.x()), qRound(origin.y())), fitted);
}

void SettingsWindow::buildContent()
{
    // The old view goes first; m_view is a QPointer, so deleting when there is none is harmless.
    delete m_view;
    m_view = new SettingsWindowView(m_router.takeSection(), m_router, m_options.pages, this);
    layout()->addWidget(m_view);
}

void SettingsWindow::present(std::optional<QRect> visibleFrame, std::optional<quint32> requestTime)
{
    // A window closed a moment ago may still hold its old view, but it is hidden, so it gets fresh
    // content.
    const bool keepsContent = m_view && (isVisible() || isMinimized());
    if (!keepsContent)
        buildContent();
    if (!visibleFrame)
        return;

    if (!m_placed) {
        const QRect frame = centredFrame(size(), *visibleFrame);
        // The minimum must shrink before the geometry is set, or it would hold the window larger
        // than the area. In a 1366x600 area the minimum 820x640 becomes 820x600.
        if (frame.width() < minimumWidth() || frame.height() < minimumHeight())
            setMinimumSize(minimumSize().boundedTo(frame.size()));
        setGeometry(frame);
        m_placed = true;
    }
    if (m_options.willShow)
        m_options.willShow();
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    if (requestTime && m_options.windows)
        m_options.windows->activateOwn(windowHandle(), *requestTime);
    else
        activateWindow();
    // Content that was kept also keeps its focused field.
    if (!keepsContent) {
        // No field is focused when the window opens.
        if (QWidget* focused = focusWidget())
            focused->clearFocus();
    }
}

void SettingsWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Once the window is gone, its content goes too, unless it was opened again meanwhile.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() && !isMinimized() && m_view) {
            delete m_view;
            m_view = nullptr;
        }
    });
}

} // namespace lumrik
