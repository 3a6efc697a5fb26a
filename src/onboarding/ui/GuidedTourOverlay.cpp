#include "onboarding/ui/GuidedTourOverlay.h"

#include "common/ui/PaintedButton.h"
#include "common/ui/PaintedElementAccessible.h"
#include "onboarding/GuidedTourModel.h"
#include "onboarding/ui/GuidedTourCard.h"
#include "onboarding/ui/GuidedTourSpotlightView.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>

namespace lumrik {

GuidedTourOverlay::GuidedTourOverlay(QScreen* screen, GuidedTourModel* model, const Services& services)
    // No overlay accepts the keyboard until the tour's overlay asks for it (takeKeyboard, once it shows or
    // a click comes into it): who has it is noted first, so that the end gives it back.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_screen(screen), m_model(model), m_services(services)
{
    setWindowTitle(QStringLiteral("Lumrik Tour"));
    // A window of its own to a screen reader (a frame), as the program's other windows are.
    announceAsWindow(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Keys only on the tour's overlay.
    setFocusPolicy(model ? Qt::ClickFocus : Qt::NoFocus);
    if (screen)
        setGeometry(screen->geometry());

    m_spotlight = new GuidedTourSpotlightView(services.clock, services.scheduler, this);
    m_spotlight->setGeometry(rect());
    m_spotlight->onShownChange = [this] { updateRegions(); };
    if (model) {
        m_card = new GuidedTourCard(services.clock, services.scheduler, this);
        m_card->raise();
        connect(m_card, &GuidedTourCard::nextRequested, this, &GuidedTourOverlay::nextRequested);
        connect(m_card, &GuidedTourCard::backRequested, this, &GuidedTourOverlay::backRequested);
        connect(m_card, &GuidedTourCard::closeRequested, this, &GuidedTourOverlay::closeRequested);
        connect(m_card, &GuidedTourCard::settingsRequested, this, &GuidedTourOverlay::settingsRequested);
        m_card->onMoved = [this] { updateRegions(); };
        refreshCard();
        // Until the first placement: centred under the top edge.
        m_card->moveCard(QPointF((width() - GuidedTourCard::kWidth) / 2, 80), GuidedTourTransition::none());
    }
    if (services.compositor) {
        m_showsTransparency = services.compositor->isComposited();
        connect(services.compositor, &CompositorWatch::compositedChanged, this,
                [this](bool composited) { setShowsTransparency(composited); });
    } else {
        m_showsTransparency = services.shape.showsTransparency();
    }
    m_spotlight->setDrawsDim(m_showsTransparency);
    if (m_card)
        m_card->setShowsTransparency(m_showsTransparency);
    updateRegions();
}

GuidedTourOverlay::~GuidedTourOverlay()
{
    m_spotlight->onShownChange = nullptr;
    if (m_card)
        m_card->onMoved = nullptr;
}

void GuidedTourOverlay::showOverlay()
{
    if (m_screen) {
        // The window is made on its display before it is mapped, so the hints reach the window manager
        // with the first map.
        winId();
        if (QWindow* window = windowHandle()) {
            window->setScreen(m_screen);
            if (m_model)
                window->installEventFilter(this);
        }
        setGeometry(m_screen->geometry());
    }
    show();
    if (m_card && !m_entered) {
        m_entered = true;
        m_card->enter();
        // The tour the user asked for takes the keyboard while it shows, its main button focused, and
        // gives it back to the window that had it when it ends.
        // The request waits for the window to be on screen: a window manager that has not taken the window
        // in yet drops it.
        m_card->focusMainButton();
        m_keyboardWanted = !m_ignoresClicks;
        if (m_keyboardWanted && windowHandle() && windowHandle()->isExposed())
            takeKeyboardAsked();
    }
}

void GuidedTourOverlay::hideOverlay()
{
    returnKeyboard();
    m_spotlight->stopMove();
    if (m_card)
        m_card->settle();
    hide();
}

void GuidedTourOverlay::showEvent(QShowEvent* event)
{
    if (QWindow* window = windowHandle()) {
        m_services.windows.keepOffTaskbars(window);
        m_services.shape.setInputRegion(window, m_inputRegion);
        m_services.shape.setVisibleRegion(window, m_visibleRegion);
    }
    QWidget::showEvent(event);
}

void GuidedTourOverlay::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followPlace();
}

void GuidedTourOverlay::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    followPlace();
}

void GuidedTourOverlay::followPlace()
{
    const QRect display = m_screen ? m_screen->geometry() : geometry();
    const QPoint origin = display.topLeft() - geometry().topLeft();
    const bool moved = origin != m_origin;
    m_origin = origin;
    m_spotlight->setGeometry(QRect(origin, display.size()));
    if (moved && m_card && m_cardPlace)
        m_card->moveCard(*m_cardPlace + origin, GuidedTourTransition::none());
    updateRegions();
}

void GuidedTourOverlay::apply(const std::optional<GuidedTourPlacement>& placement,
                              const GuidedTourTransition& transition)
{
    const bool first = !m_spotlight->placement().has_value();
    refreshCard();
    m_spotlight->apply(placement, transition);
    if (m_card && placement) {
        m_cardPlace = placement->card.topLeft();
        m_card->moveCard(*m_cardPlace + m_origin, first ? GuidedTourTransition::none() : transition);
    }
    updateRegions();
}

void GuidedTourOverlay::refreshCard()
{
    if (!m_card || !m_model)
        return;
    m_card->setStop(m_model->currentStop(), m_model->index(), static_cast<int>(m_model->stops().size()));
}

void GuidedTourOverlay::setReduceMotion(bool reduceMotion)
{
    if (m_card)
        m_card->setReduceMotion(reduceMotion);
}

void GuidedTourOverlay::setSpring(const Spring& spring)
{
    if (m_card)
        m_card->setSpring(spring);
}

void GuidedTourOverlay::setIgnoresClicks(bool ignores)
{
    if (m_ignoresClicks == ignores)
        return;
    m_ignoresClicks = ignores;
    updateRegions();
}

void GuidedTourOverlay::setShowsTransparency(bool shows)
{
    if (m_showsTransparency == shows)
        return;
    m_showsTransparency = shows;
    m_spotlight->setDrawsDim(shows);
    if (m_card) {
        m_card->setShowsTransparency(shows);
        if (!shows)
            m_card->settle();
    }
    updateRegions();
}

void GuidedTourOverlay::updateRegions()
{
    // The card takes clicks wherever it is, even over a hole; where nothing is see-through its rounded
    // outline is what the window shows of it.
    const QRegion card =
        m_card && !m_card->isHidden() ? m_card->cardRegion().translated(m_card->pos()) : QRegion();
    const QPoint spotlight = m_spotlight->pos();
    const QRegion input =
        m_ignoresClicks ? QRegion() : (QRegion(rect()) - m_spotlight->holes().translated(spotlight)) | card;
    const std::optional<QRegion> visible =
        m_showsTransparency
            ? std::nullopt
            : std::optional<QRegion>(m_spotlight->outlineRegion().translated(spotlight) | card);
    QWindow* window = windowHandle();
    if (input != m_inputRegion) {
        m_inputRegion = input;
        if (window && isVisible())
            m_services.shape.setInputRegion(window, input);
    }
    if (visible != m_visibleRegion) {
        m_visibleRegion = visible;
        if (window && isVisible())
            m_services.shape.setVisibleRegion(window, visible);
    }
}

void GuidedTourOverlay::keyPressEvent(QKeyEvent* event)
{
    if (!m_model) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool last = m_model->index() + 1 >= static_cast<int>(m_model->stops().size());
    const bool presses =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // Return, Enter and Space press the card's button that Tab reached, as a click does.
    if (presses && m_card && !event->isAutoRepeat()) {
        if (PaintedButton* button = m_card->focusedButton()) {
            button->click();
            event->accept();
            return;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        if (last)
            Q_EMIT closeRequested();
        else
            Q_EMIT nextRequested();
        break;
    case Qt::Key_Escape:
        Q_EMIT closeRequested();
        break;
    case Qt::Key_Left:
        // Swallowed on the first stop.
        if (m_model->index() > 0)
            Q_EMIT backRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool GuidedTourOverlay::eventFilter(QObject* watched, QEvent* event)
{
    // Every press on the window, the card's buttons included, passes here before it reaches a widget.
    if (event->type() == QEvent::MouseButtonPress && watched == windowHandle() && m_model && !m_ignoresClicks)
        takeKeyboard();
    // The window on screen: the keyboard the tour was shown with is asked for now.
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_keyboardWanted &&
        windowHandle()->isExposed())
        takeKeyboardAsked();
    return QWidget::eventFilter(watched, event);
}

void GuidedTourOverlay::changeEvent(QEvent* event)
{
    // Another window took the keyboard (a click through a hole): the next click into the overlay notes
    // that one and takes it again. Until the overlay has had the keyboard, a change of who has it is none of
    // the user's doing (the window that had it going away) and the request stands.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_hadKeyboard = m_holdsKeyboard;
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_holdsKeyboard && m_hadKeyboard) {
        m_holdsKeyboard = false;
        m_hadKeyboard = false;
        m_previousActiveWindow.reset();
        setAcceptsFocus(false);
    }
    QWidget::changeEvent(event);
}

void GuidedTourOverlay::setAcceptsFocus(bool accepts)
{
    if (QWindow* window = windowHandle();
        window && window->flags().testFlag(Qt::WindowDoesNotAcceptFocus) == accepts)
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
}

void GuidedTourOverlay::takeKeyboardAsked()
{
    m_keyboardWanted = false;
    QWindow* window = windowHandle();
    if (!window || m_ignoresClicks)
        return;
    noteKeyboard();
    // The user asked for the tour, perhaps through a screen reader (no press the program saw) and perhaps
    // before the window that had the keyboard went away: the request carries the time of now, later than
    // any focus change made since, which the X server would otherwise hold for newer and keep.
    if (const quint32 now = m_services.windows.serverTime(); now != 0)
        m_services.windows.activateOwn(window, now);
    else
        activateWindow();
}

void GuidedTourOverlay::takeKeyboard()
{
    if (!windowHandle())
        return;
    noteKeyboard();
    activateWindow();
}

void GuidedTourOverlay::noteKeyboard()
{
    const QWindow* window = windowHandle();
    if (!m_holdsKeyboard) {
        const std::optional<quint64> active = m_services.windows.activeWindow();
        m_previousActiveWindow = active && *active != window->winId() ? active : std::nullopt;
        m_holdsKeyboard = true;
        m_hadKeyboard = false;
        setAcceptsFocus(true);
    }
}

void GuidedTourOverlay::returnKeyboard()
{
    m_keyboardWanted = false;
    if (!m_holdsKeyboard)
        return;
    const std::optional<quint64> previous = m_previousActiveWindow;
    m_holdsKeyboard = false;
    m_hadKeyboard = false;
    m_previousActiveWindow.reset();
    setAcceptsFocus(false);
    if (previous)
        m_services.windows.activate(*previous, windowHandle());
}

void GuidedTourOverlay::mousePressEvent(QMouseEvent* event)
{
    // A click on the dim does nothing (and must not reach what lies beneath).
    event->accept();
}

} // namespace lumrik
