#include "onboarding/ui/GuidedTourOverlay.h"

#include "onboarding/GuidedTourModel.h"
#include "onboarding/ui/GuidedTourCard.h"
#include "onboarding/ui/GuidedTourSpotlightView.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace lumrik {

GuidedTourOverlay::GuidedTourOverlay(QScreen* screen, GuidedTourModel* model, const Services& services)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::NoDropShadowWindowHint |
                           (model ? Qt::WindowFlags() : Qt::WindowFlags(Qt::WindowDoesNotAcceptFocus))),
      m_screen(screen), m_model(model), m_services(services)
{
    setWindowTitle(QStringLiteral("Lumrik Tour"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Keys only once the user has clicked into the tour's overlay.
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
        if (QWindow* window = windowHandle())
            window->setScreen(m_screen);
        setGeometry(m_screen->geometry());
    }
    show();
    if (m_card && !m_entered) {
        m_entered = true;
        m_card->enter();
    }
}

void GuidedTourOverlay::hideOverlay()
{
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
    m_spotlight->setGeometry(rect());
    updateRegions();
}

void GuidedTourOverlay::apply(const std::optional<GuidedTourPlacement>& placement,
                              const GuidedTourTransition& transition)
{
    const bool first = !m_spotlight->placement().has_value();
    refreshCard();
    m_spotlight->apply(placement, transition);
    if (m_card && placement)
        m_card->moveCard(placement->card.topLeft(), first ? GuidedTourTransition::none() : transition);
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

void GuidedTourOverlay::setSpring(const GuidedTourMotion::Spring& spring)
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
    updateRegions();
}

void GuidedTourOverlay::updateRegions()
{
    // The card takes clicks wherever it is, even over a hole.
    const QRegion card = m_card && !m_card->isHidden()
                             ? QRegion(m_card->cardRect().translated(m_card->pos()).toAlignedRect())
                             : QRegion();
    const QRegion input = m_ignoresClicks ? QRegion() : (QRegion(rect()) - m_spotlight->holes()) | card;
    const std::optional<QRegion> visible =
        m_showsTransparency ? std::nullopt : std::optional<QRegion>(m_spotlight->outlineRegion() | card);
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

void GuidedTourOverlay::mousePressEvent(QMouseEvent* event)
{
    // A click on the dim does nothing (and must not reach what lies beneath).
    event->accept();
}

} // namespace lumrik
