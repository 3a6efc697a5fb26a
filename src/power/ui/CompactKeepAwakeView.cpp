#include "power/ui/CompactKeepAwakeView.h"

#include "common/ui/NotchSymbol.h"
#include "common/ui/RollingText.h"
#include "common/ui/TabularDigits.h"
#include "notch/ClosedWingText.h"
#include "notch/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "power/KeepAwakeController.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

// A right-aligned text counting down from previous, progress 0 … 1, its digits monospaced (each in a cell
// as wide as the font's widest digit): characters are paired from the right edge; each one that changed
// slides down and out while its successor comes down from above, fading as they go; the others stand
// still.
void paintCountdownRoll(QPainter& painter, const QRectF& line, const QString& text, const QString& previous,
                        double progress)
{
    const QFontMetricsF metrics(painter.font());
    const double travel = metrics.height();
    // Where the character fromRight places from the right edge starts, and how wide its place is.
    auto left = [&](const QString& s, qsizetype fromRight) {
        const qsizetype at = s.size() - 1 - fromRight;
        return line.right() - rollingTextWidth(metrics, s.mid(at), DigitWidths::tabular);
    };
    auto room = [&](QChar c) { return rollingTextWidth(metrics, QString(c), DigitWidths::tabular); };
    // A character in its place, a digit centred in its cell, offset down by drop.
    auto glyph = [&](QChar c, double x, double drop) {
        const double inset = (room(c) - metrics.horizontalAdvance(c)) / 2;
        painter.drawText(
            QRectF(x + inset, line.top() + drop, metrics.horizontalAdvance(c) + 2, line.height()),
            Qt::AlignLeft | Qt::AlignVCenter, QString(c));
    };
    painter.save();
    painter.setClipRect(line);
    const double opacity = painter.opacity();
    for (qsizetype k = 0; k < std::max(text.size(), previous.size()); ++k) {
        const bool hasNew = k < text.size(), hasOld = k < previous.size();
        const QChar now = hasNew ? text.at(text.size() - 1 - k) : QChar();
        const QChar before = hasOld ? previous.at(previous.size() - 1 - k) : QChar();
        if (hasNew && hasOld && now == before && std::abs(left(text, k) - left(previous, k)) < 0.01) {
            painter.setOpacity(opacity);
            glyph(now, left(text, k), 0);
            continue;
        }
        if (hasOld) {
            painter.setOpacity(opacity * (1 - progress));
            glyph(before, left(previous, k), progress * travel);
        }
        if (hasNew) {
            painter.setOpacity(opacity * progress);
            glyph(now, left(text, k), -(1 - progress) * travel);
        }
    }
    painter.restore();
}

} // namespace

CompactKeepAwakeView::CompactKeepAwakeView(KeepAwakeController& controller, Clock& clock,
                                           Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_clock(clock), m_scheduler(scheduler),
      m_roll(clock, scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(tr("Keep Awake"));
    m_ring = new ClosedLevelRing(1, keepAwakeTint(), m_layout, this);
    m_observer.follow([this] {
        m_session = m_controller.session();
        refresh(true);
    });
    place();
}

CompactKeepAwakeView::~CompactKeepAwakeView() = default;

PageTransition CompactKeepAwakeView::transition(bool reduceMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    // The spring the closed notch gives a keep-awake session coming or going; nothing moves under reduced
    // motion (a transition without duration shows its end at once).
    const PageMotionCurve curve =
        reduceMotion ? PageMotionCurve::easeOut(0) : PageMotionCurve::spring(0.4, 0.8);
    return {{{0, reduceMotion ? 1 : 0.94, 0}, {1, 1, 0}, curve, Anchor::Centre},
            {{1, 1, 0}, {0, reduceMotion ? 1 : 0.96, 0}, curve, Anchor::Centre}};
}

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

void CompactKeepAwakeView::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    if (reduceMotion)
        m_roll.finish();
}

void CompactKeepAwakeView::place()
{
    const bool ring = ActivityWings::isNarrow(m_fit) && m_session && m_session->endsAt;
    m_ring->setVisible(ring);
    if (ring)
        m_ring->setGeometry(ActivityWings::trailingBox(rect(), m_layout).toAlignedRect());
    update();
}

void CompactKeepAwakeView::refresh(bool animated)
{
    m_ring->setFraction(remainingFraction());
    showText(countdownText(), animated);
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
                                                             [this] { refresh(true); }));
}

void CompactKeepAwakeView::showText(const QString& text, bool animated)
{
    if (text == m_shownText)
        return;
    // The digits roll only from one count of minutes to the next while the text is in sight.
    const bool rolls = animated && !m_reduceMotion && isVisible() && !ActivityWings::isNarrow(m_fit) &&
                       !m_shownText.isEmpty() && !text.isEmpty();
    m_previousText = std::exchange(m_shownText, text);
    if (!rolls) {
        m_roll.stop();
        m_rollProgress = 1;
        return;
    }
    const PageMotionCurve curve = PageMotionCurve::easeInOut(kRollSeconds);
    m_roll.start(
        kRollSeconds, [curve](double t) { return curve.progress(t); },
        [this](double progress) {
            m_rollProgress = progress;
            update();
        });
}

void CompactKeepAwakeView::resizeEvent(QResizeEvent*)
{
    place();
}

void CompactKeepAwakeView::showEvent(QShowEvent*)
{
    // What changed while hidden is simply there.
    refresh(false);
}

void CompactKeepAwakeView::hideEvent(QHideEvent*)
{
    m_tick.cancel();
    m_roll.finish();
}

void CompactKeepAwakeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The cup: an 18-pixel frame at the leading edge (4 pixels in on the wide fits), its symbol 14 pixels.
    const QRectF cup(ActivityWings::isNarrow(m_fit) ? 0 : 4, (height() - 18) / 2.0, 18, 18);
    NotchSymbol::paint(painter, cup, QStringLiteral("cup.and.saucer.fill"), keepAwakeTint(), 14);
    const double inset = ActivityWings::isNarrow(m_fit) ? 0 : (m_layout.isIsland ? 12 : 4);
    const QString& text = m_shownText;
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
    const QRectF line(0, 0, width() - inset, height());
    if (m_roll.isRunning())
        paintCountdownRoll(painter, line, text, m_previousText, m_rollProgress);
    else
        TabularDigits::draw(painter, line, Qt::AlignRight | Qt::AlignVCenter, text);
}

} // namespace lumrik
