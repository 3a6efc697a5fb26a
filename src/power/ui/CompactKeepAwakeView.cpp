#include "power/ui/CompactKeepAwakeView.h"

#include "activities/ui/ActivityWings.h"
#include "common/ui/NotchSymbol.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/ClosedCompactWings.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "power/KeepAwakeController.h"

#include <QPainter>

#include <algorithm>

namespace lumrik {

CompactKeepAwakeView::CompactKeepAwakeView(KeepAwakeController& controller, Clock& clock,
                                           Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_clock(clock), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Keep Awake"));
    m_ring = new ClosedLevelRing(1, keepAwakeTint(), m_layout, this);
    m_observer.follow([this] {
        m_session = m_controller.session();
        refresh();
    });
    place();
}

CompactKeepAwakeView::~CompactKeepAwakeView() = default;

QString CompactKeepAwakeView::countdownText() const
{
    const std::optional<qint64> minutes =
        m_session ? m_session->remainingMinutes(m_clock.now()) : std::nullopt;
    return minutes ? keepAwakeMinutesText(*minutes) : QString();
}

QString CompactKeepAwakeView::accessibilityValueText() const
{
    const std::optional<qint64> minutes =
        m_session ? m_session->remainingMinutes(m_clock.now()) : std::nullopt;
    if (!minutes)
        return tr("On until you turn it off");
    //: The time keep-awake has left, e.g. "1 hour, 30 minutes left"
    return tr("%1 left").arg(keepAwakeWideMinutesText(*minutes));
}

double CompactKeepAwakeView::remainingFraction() const
{
    if (!m_session || !m_session->endsAt)
        return 1;
    const double left = std::max<double>(static_cast<double>(m_clock.now().msecsTo(*m_session->endsAt)), 0);
    const double length =
        std::max<double>(static_cast<double>(m_session->startedAt.msecsTo(*m_session->endsAt)), 1000);
    return std::clamp(left / length, 0.0, 1.0);
}

void CompactKeepAwakeView::setFit(ClosedWingFit fit)
{
    if (fit == m_fit)
        return;
    m_fit = fit;
    place();
}

void CompactKeepAwakeView::setLayout(const ClosedNotchLayout& layout)
{
    if (layout == m_layout)
        return;
    m_layout = layout;
    m_ring->setLayout(layout);
    place();
}

void CompactKeepAwakeView::place()
{
    const bool ring = ActivityWings::isNarrow(m_fit) && m_session && m_session->endsAt;
    m_ring->setVisible(ring);
    if (ring)
        m_ring->setGeometry(ActivityWings::trailingBox(rect(), m_layout).toAlignedRect());
    update();
}

void CompactKeepAwakeView::refresh()
{
    m_ring->setFraction(remainingFraction());
    setAccessibleDescription(accessibilityValueText());
    place();
    scheduleTick();
}

void CompactKeepAwakeView::scheduleTick()
{
    m_tick.cancel();
    if (!isVisible() || !m_session)
        return;
    const QDateTime now = m_clock.now();
    const std::optional<QDateTime> next = m_session->nextMinuteTick(now);
    if (!next)
        return;
    m_tick = ScheduledTask(m_scheduler, m_scheduler.schedule(static_cast<double>(now.msecsTo(*next)) / 1000.0,
                                                             [this] { refresh(); }));
}

void CompactKeepAwakeView::resizeEvent(QResizeEvent*)
{
    place();
}

void CompactKeepAwakeView::showEvent(QShowEvent*)
{
    refresh();
}

void CompactKeepAwakeView::hideEvent(QHideEvent*)
{
    m_tick.cancel();
}

void CompactKeepAwakeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cup: an 18-pixel frame at the leading edge (4 pixels in on the wide fits), its symbol 14 pixels.
    const QRectF cup(ActivityWings::isNarrow(m_fit) ? 0 : 4, (height() - 18) / 2.0, 18, 18);
    NotchSymbol::paint(painter, cup, QStringLiteral("cup.and.saucer.fill"), keepAwakeTint(), 14);
    const double inset = ActivityWings::isNarrow(m_fit) ? 0 : (m_layout.isIsland ? 12 : 4);
    const QString text = countdownText();
    if (log::app().isDebugEnabled() && text != m_loggedText) {
        // What the journeys read of the wings.
        m_loggedText = text;
        const QPoint centre = mapToGlobal(rect().center());
        qCDebug(log::app).noquote() << QStringLiteral("Keep Awake wings at %1 %2: %3")
                                           .arg(centre.x())
                                           .arg(centre.y())
                                           .arg(text.isEmpty() ? QStringLiteral("on") : text);
    }
    if (!m_session || !m_session->endsAt) {
        const QRectF box = ActivityWings::trailingBox(rect(), m_layout).translated(-inset, 0);
        NotchSymbol::paint(painter, box, QStringLiteral("infinity"), Qt::white, 0.7 * box.width());
        return;
    }
    if (ActivityWings::isNarrow(m_fit))
        return;
    painter.setPen(Qt::white);
    painter.setFont(closedWingFont(QFont::DemiBold));
    painter.drawText(QRectF(0, 0, width() - inset, height()), Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace lumrik
