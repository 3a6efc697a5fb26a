/*
 * Measures text character by character and draws the change from one string to another by pairing
 * characters at the same index. RollingText holds the two strings, the progress and the direction
 * that paintRollingText needs; setText starts a tween that advances the progress and calls the
 * owner's frame callback. An empty previous string means nothing is rolling.
 */
#include "common/ui/RollingText.h"

#include "common/ui/TabularDigits.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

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

// Where each character of text starts from the text's start, and (last) where the text ends.
std::vector<double> placesOf(const QFontMetricsF& metrics, const QString& text, DigitWidths digits)
{
    std::vector<double> places{0};
    places.reserve(text.size() + 1);
    double x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Tabular cells simply add up. Proportional places are measured on the whole prefix, so
        // that kerning between neighbours counts and the last place equals the width of the
        // undivided text.
        if (digits == DigitWidths::tabular)
            x += c.isDigit() ? TabularDigits::cellWidth(metrics, c) : metrics.horizontalAdvance(c);
        else
            x = metrics.horizontalAdvance(text.left(i + 1));
        places.push_back(x);
    }
    return places;
}

} // namespace

double rollingTextWidth(const QFontMetricsF& metrics, const QString& text, DigitWidths digits)
{
    return digits == DigitWidths::tabular ? placesOf(metrics, text, digits).back()
                                          : metrics.horizontalAdvance(text);
}

void paintRollingText(QPainter& painter, const QRectF& line, Qt::Alignment horizontal, const QString& text,
                      const QString& previous, double progress, DigitWidths digits, RollDirection direction)
{
    const Qt::Alignment alignment = (horizontal & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    // A curve that passes 1 draws as at rest for those frames.
    const bool atRest = progress >= 1 || previous.isEmpty();
    // Tabular text goes on even at rest, since its digits must stay centred in their cells.
    if (atRest && digits == DigitWidths::proportional) {
        painter.drawText(line, alignment, text);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    // Up: the old character leaves upwards (a negative offset) and the new one rises from below.
    const double travel = metrics.height() * 0.6 *
                          (direction == RollDirection::up     ? 1
                           : direction == RollDirection::down ? -1
                                                              : 0);
    // setOpacity replaces the painter's opacity, so the caller's value is kept here and multiplied
    // into each fade.
    const double baseOpacity = painter.opacity();
    const std::vector<double> nowPlaces = placesOf(metrics, text, digits);
    const std::vector<double> beforePlaces =
        atRest ? std::vector<double>{0} : placesOf(metrics, previous, digits);
    const double nowStart = startOf(line, horizontal, nowPlaces.back());
    const double beforeStart = startOf(line, horizontal, beforePlaces.back());
    // A character at x; a tabular digit centred in its cell.
    const auto glyph = [&](const QString& character, double x, double room, double offset) {
        const double width = metrics.horizontalAdvance(character);
        // A digit 6 wide in a cell of 8 moves in by 1; other characters have room equal to their
        // width and do not move.
        const double inset = digits == DigitWidths::tabular ? (room - width) / 2 : 0;
        painter.drawText(QRectF(x + inset, line.top() + offset, width + 2, line.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, character);
    };
    painter.save();
    painter.setClipRect(line.adjusted(-2, -4, 2, 4), Qt::IntersectClip);
    const qsizetype count = atRest ? text.size() : std::max(text.size(), previous.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString now = i < text.size() ? QString(text.at(i)) : QString();
        const QString before = !atRest && i < previous.size() ? QString(previous.at(i)) : QString();
        // When the new text is the shorter one, the index stops at the last entry, the text's end.
        const double nowX = nowStart + nowPlaces[std::min(i, text.size())];
        const double nowRoom = i < text.size() ? nowPlaces[i + 1] - nowPlaces[i] : 0;
        // The place must match too: right-aligned, "15" becoming "115" keeps a "1" at index 0, but
        // further left, so it rolls. The order of the tests also guards beforePlaces, which holds
        // a single entry at rest and is read only where both strings have the same character.
        if (atRest || (now == before && nowX == beforeStart + beforePlaces[i])) {
            painter.setOpacity(baseOpacity);
            glyph(now, nowX, nowRoom, 0);
            continue;
        }
        // With a travel of 12 upwards and progress 0.25, the old character is 3 above the line at
        // 75% opacity and the new one 9 below it at 25%.
        if (!before.isEmpty()) {
            painter.setOpacity(baseOpacity * (1 - progress));
            glyph(before, beforeStart + beforePlaces[i], beforePlaces[i + 1] - beforePlaces[i],
                  -travel * progress);
        }
        if (!now.isEmpty()) {
            painter.setOpacity(baseOpacity * progress);
            glyph(now, nowX, nowRoom, travel * (1 - progress));
        }
    }
    painter.restore();
}
void RollingText::setText(const QString& text, std::optional<TweenMotion> motion, std::function<void()> frame,
                          RollDirection direction)
{
    // Setting the same text again leaves a running roll, its direction and its frame callback
    // alone.
    if (text == m_text)
        return;
    m_direction = direction;
    QString before = std::exchange(m_text, text);
    // A model that changes twice in one turn (a swap sets one side, then the other) rolls from what was
    // on screen, not from the step between.
    if (m_tween.isRunning() && m_progress == 0)
        before = m_previous;
    // The last test catches a change undone before the first frame: from "4" to "5" and back to
    // "4", before is "4" again and nothing rolls.
    if (!motion || before.isEmpty() || before == text) {
        m_tween.stop();
        m_previous.clear();
        m_progress = 1;
        return;
    }
    m_previous = before;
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
