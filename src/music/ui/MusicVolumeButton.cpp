/*
 * Shows the system volume as a speaker and turns clicks, scrolls and screen reader steps into
 * changes of it. Input writes to SystemVolume, and the observer set up in follow() reads the state
 * back to refresh the texts, the cursor and the symbol. showEvent registers a client and starts
 * the observer; hideEvent undoes both, with m_listening keeping the two in balance.
 */
#include "music/ui/MusicVolumeButton.h"

#include "music/SystemVolume.h"
#include "music/ui/MusicButtonFace.h"
#include "music/ui/VolumeScrollCatcher.h"

#include <QAccessible>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik {

// The volume is held by reference and used again in the destructor, so it must outlive the button.
MusicVolumeButton::MusicVolumeButton(SystemVolume& volume, QWidget* parent)
    : QWidget(parent), m_volume(volume), m_face(new MusicButtonFace(*this, [this] { toggleMute(); }))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    // A screen reader reads the level as the value and the hint as the description.
    m_face->setAccessibleLevel({[this] { return std::clamp(m_volume.level(), 0.0, 1.0); },
                                [this] { return accessibilityValue(m_volume.level(), m_volume.isMuted()); },
                                [this](int direction) {
                                    if (m_volume.isSettable())
                                        stepVolume(m_volume, direction * kAccessibleStep);
                                }});
    setAccessibleName(tr("Volume"));
    new VolumeScrollCatcher(this, [this](double change) {
        if (m_volume.isSettable())
            stepVolume(m_volume, change);
    });
}

MusicVolumeButton::~MusicVolumeButton()
{
    // Once QWidget's destructor runs, this class's hideEvent can no longer be reached, so a button
    // destroyed while shown gives its client back here.
    if (m_listening)
        m_volume.removeClient();
}

MusicVolumeButton::Symbol MusicVolumeButton::symbol(double level, bool muted)
{
    // Mute wins over the level: 0.8 and muted still gives the slash.
    if (muted)
        return Symbol::slash;
    if (level < 0.005)
        return Symbol::speaker;
    // A level on a bound belongs to the step above it: 0.3 gives one wave, 0.5 two, and exactly
    // two thirds gives three.
    if (level < 1.0 / 3.0)
        return Symbol::wave1;
    if (level < 2.0 / 3.0)
        return Symbol::wave2;
    return Symbol::wave3;
}

QString MusicVolumeButton::accessibilityValue(double level, bool muted)
{
    const QString percent = SystemVolume::volumePercentText(level);
    return muted ? tr("%1, muted").arg(percent) : percent;
}

// Does not ask whether the output is settable; the button's own callers check that first.
void MusicVolumeButton::stepVolume(SystemVolume& volume, double change)
{
    if (change == 0)
        return;
    // Steps start from the level the volume reports now. With a change of 0.0625, 0.97 stops at
    // 1.0, and with -0.0625, 0.03 stops at 0.0.
    volume.setLevel(std::clamp(volume.level() + change, 0.0, 1.0), change > 0);
}

void MusicVolumeButton::setRevealShown(bool shown)
{
    if (m_revealShown == shown)
        return;
    m_revealShown = shown;
    update();
}

void MusicVolumeButton::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_face->setTiming(clock, scheduler);
}

void MusicVolumeButton::setReduceMotion(bool reduce)
{
    m_face->setReduceMotion(reduce);
}

void MusicVolumeButton::follow()
{
    m_observer = Observer([this] {
        const bool settable = m_volume.isSettable();
        const bool muted = m_volume.isMuted();
        const double level = m_volume.level();
        // The first run has no earlier state and sends nothing. m_settable is kept across hiding,
        // so an output that became unsettable meanwhile is reported at the next show.
        if (m_settable && *m_settable && !settable)
            Q_EMIT becameUnsettable();
        m_settable = settable;
        m_face->setInteractive(settable);
        setToolTip(!settable ? tr("This output’s volume can’t be changed from this computer")
                   : muted   ? tr("Unmute")
                             : tr("Mute"));
        setAccessibleDescription(!settable ? tr("Unavailable for this output")
                                 : muted   ? tr("Unmutes the sound")
                                           : tr("Mutes the sound"));
        // m_level is empty on the first run after a show, so appearing is not announced as a
        // change. A mute change is announced too, because the spoken value includes it.
        if (m_level && (m_level->first != level || m_level->second != muted) && QAccessible::isActive()) {
            QAccessibleValueChangeEvent told(this, level);
            QAccessible::updateAccessibility(&told);
        }
        m_level = std::pair{level, muted};
        setCursor(settable ? Qt::PointingHandCursor : Qt::ArrowCursor);
        const Symbol shown = settable ? symbol(level, muted) : Symbol::speaker;
        // Swaps only when the symbol differs: 0.4 to 0.5 stays on two waves, while 0.6 to 0.7
        // leaves two for three. m_leaving is set before the face starts, so the outgoing speaker
        // is ready to paint.
        if (m_symbolKnown && shown != m_shown) {
            m_leaving = m_shown;
            m_face->replaceSymbol();
        }
        m_shown = shown;
        m_symbolKnown = true;
        update();
    });
}

void MusicVolumeButton::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A show event can come without a hide before it; the flag keeps addClient and removeClient
    // paired.
    if (!m_listening) {
        m_listening = true;
        m_volume.addClient();
        follow();
    }
}

void MusicVolumeButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_listening) {
        m_listening = false;
        m_symbolKnown = false; // shown anew, it starts on its symbol without a swap
        m_level.reset();
        // The observer is dropped before the client is given back, the reverse of the order in
        // showEvent.
        m_observer = Observer();
        m_volume.removeClient();
    }
}

void MusicVolumeButton::toggleMute()
{
    // Returning before tapped() also keeps the page from reacting to a click on an output that
    // cannot be set.
    if (!m_volume.isSettable())
        return;
    m_volume.setMuted(!m_volume.isMuted());
    Q_EMIT tapped();
}

void MusicVolumeButton::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (m_volume.isSettable())
        Q_EMIT pointerOverChanged(true);
}

void MusicVolumeButton::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // Sent without the check made on entering: the output may have become unsettable under the
    // pointer, and the page must still hear that it left.
    Q_EMIT pointerOverChanged(false);
}

void MusicVolumeButton::paintSpeaker(QPainter& painter, const QRectF& rect, Symbol symbol,
                                     const QColor& color)
{
    // Our own speaker: a body and cone at the left, up to three sound waves or a slash at the right.
    const qreal s = std::min(rect.width(), rect.height());
    // The origin is the middle of the body's left edge. Body and waves reach about 0.84 of the
    // side to the right, so starting 0.45 left of the centre roughly centres the whole.
    const QPointF o(rect.center().x() - s * 0.45, rect.center().y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.moveTo(o + QPointF(0, -s * 0.12));
    body.lineTo(o + QPointF(s * 0.16, -s * 0.12));
    body.lineTo(o + QPointF(s * 0.36, -s * 0.3));
    body.lineTo(o + QPointF(s * 0.36, s * 0.3));
    body.lineTo(o + QPointF(s * 0.16, s * 0.12));
    body.lineTo(o + QPointF(0, s * 0.12));
    body.closeSubpath();
    painter.fillPath(body, color);
    // The stroke is 8% of the side but never under 1.2: a side of 18 gives 1.44, and below 15 the
    // minimum holds.
    QPen pen(color, std::max<qreal>(1.2, s * 0.08), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    // Mute is drawn as a small cross of two strokes beside the cone, in place of the waves.
    if (symbol == Symbol::slash) {
        painter.drawLine(o + QPointF(s * 0.52, -s * 0.16), o + QPointF(s * 0.84, s * 0.16));
        painter.drawLine(o + QPointF(s * 0.52, s * 0.16), o + QPointF(s * 0.84, -s * 0.16));
    } else {
        const int waves = symbol == Symbol::wave1   ? 1
                          : symbol == Symbol::wave2 ? 2
                          : symbol == Symbol::wave3 ? 3
                                                    : 0;
        for (int i = 0; i < waves; ++i) {
            // The arcs share a centre at the cone's mouth. With a side of 20 their radii are 3.2,
            // 6.2 and 9.2.
            const qreal r = s * (0.16 + 0.15 * i);
            const QRectF arc(o.x() + s * 0.36 - r, o.y() - r, 2 * r, 2 * r);
            // Qt counts arcs in sixteenths of a degree from three o'clock: starting at -50 and
            // spanning 100 opens evenly to the right.
            painter.drawArc(arc, -50 * 16, 100 * 16);
        }
    }
    painter.restore();
}

void MusicVolumeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room around the speaker: a backdrop 33 wide gives a box of 18.
    const QRectF box = m_face->paintBackdrop(painter).adjusted(7.5, 7.5, -7.5, -7.5);
    const bool settable = m_volume.isSettable();
    QColor color(Qt::white);
    color.setAlphaF(!settable ? 0.22 : m_revealShown ? 0.95 : 0.5);
    // Taken from the volume itself, so the arriving speaker matches the level at paint time; the
    // leaving one comes from the observer.
    const Symbol shown = settable ? symbol(m_volume.level(), m_volume.isMuted()) : Symbol::speaker;
    m_face->paintSymbols(painter, box, [&](QPainter& p, bool outgoing) {
        paintSpeaker(p, box, outgoing ? m_leaving : shown, color);
    });
}

} // namespace lumrik
