/*
 * Draws a line of text whose changed characters roll upwards, the old ones fading out as the new
 * ones fade in. setText() keeps the old text and runs a tween that moves the progress from 0 to 1,
 * calling back on each frame so the owner can repaint. paintRollingText() keeps nothing itself: it
 * derives every character's place and opacity from the two texts and the progress.
 */
#include "notch/ui/RollingText.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace lumrik {

namespace {

// Where a text of this width starts in line.
double startOf(const QRectF& line, Qt::Alignment horizontal, double width)
{
    if (horizontal & Qt::AlignRight)
        return line.right() - width;
    if (horizontal & Qt::AlignHCenter)
        return line.center().x() - width / 2;
    return line.left();
}

} // namespace

void paintRollingText(QPainter& painter, const QRectF& line, Qt::Alignment horizontal, const QString& text,
                      const QString& previous, double progress)
{
    const Qt::Alignment alignment = (horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    if (progress >= 1 || previous.isEmpty()) {
        painter.drawText(line, alignment, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    // With a font height of 15 the travel is 9: at progress 0.25 the old character is 2.25 above
    // its place at 75% opacity, and the new one 6.75 below at 25%.
    const double travel = metrics.height() * 0.6;
    const double baseOpacity = painter.opacity();
    const double nowStart = startOf(line, horizontal, metrics.horizontalAdvance(text));
    const double beforeStart = startOf(line, horizontal, metrics.horizontalAdvance(previous));
    const auto glyph = [&](const QString& character, double x, double offset) {
        painter.drawText(
            QRectF(x, line.top() + offset, metrics.horizontalAdvance(character) + 2, line.height()),
            Qt::AlignLeft | Qt::AlignVCenter, character);
    };
    painter.save();
    // The margins leave room for glyphs that reach slightly past the line, while the rolling
    // characters are cut off before they run into what lies above or below.
    painter.setClipRect(line.adjusted(-2, -4, 2, 4), Qt::IntersectClip);
    const qsizetype count = std::max(text.size(), previous.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString now = i < text.size() ? QString(text.at(i)) : QString();
        const QString before = i < previous.size() ? QString(previous.at(i)) : QString();
        // Each text is laid out from its own start. With digits 8 wide, right-aligned to 100, "9"
        // becoming "10" puts the old 9 at 92, the new 1 at 84 and the new 0 at 92.
        const double nowX = nowStart + metrics.horizontalAdvance(text.left(i));
        const double beforeX = beforeStart + metrics.horizontalAdvance(previous.left(i));
        // An equal character stands still only if its place is equal too; in a right-aligned text
        // that grows, the shared leading characters shift and so roll as well.
        if (now == before && nowX == beforeX) {
            painter.setOpacity(baseOpacity);
            glyph(now, nowX, 0);
            continue;
        }
        if (!before.isEmpty()) {
            painter.setOpacity(baseOpacity * (1 - progress));
            glyph(before, beforeX, -travel * progress);
        }
        if (!now.isEmpty()) {
            painter.setOpacity(baseOpacity * progress);
            glyph(now, nowX, travel * (1 - progress));
        }
    }
    painter.restore();
}

void RollingText::setText(const QString& text, std::optional<TweenMotion> motion, std::function<void()> frame)
{
    if (text == m_text)
        return;
    QString before = std::exchange(m_text, text);
    // A model that changes twice in one turn (a swap sets one side, then the other) rolls from what was
    // on screen, not from the step between.
    if (m_tween.isRunning() && m_progress == 0)
        before = m_previous;
    // The text changes at once without a motion, from an empty text, or when a quick A to B to A
    // ends where the screen already is. The frame callback is not called here.
    if (!motion || before.isEmpty() || before == text) {
        m_tween.stop();
        m_previous.clear();
        m_progress = 1;
        return;
    }
    m_previous = before;
    // Set before the tween starts: a progress still at 0 tells the next setText() that nothing of
    // this roll has been shown yet.
    m_progress = 0;
    m_tween.start(
        motion->duration, motion->curve,
        [this, frame = std::move(frame)](double value) {
            m_progress = value;
            if (frame)
                frame();
        },
        [this] { m_previous.clear(); });
}

} // namespace lumrik
