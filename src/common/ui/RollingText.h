#pragma once

#include "common/FrameTween.h"

#include <QString>

#include <functional>
#include <optional>

class QFontMetricsF;
class QPainter;
class QRectF;

namespace lumrik {

class Clock;

// How a rolling text sets its digits: at the font's own widths, or each in a cell as wide as the widest
// digit of its script (tabular figures), so that a number changing in place neither jitters nor moves what
// follows it, whatever the font.
enum class DigitWidths { proportional, tabular };

// Which way a rolling text's changed characters move: up (a number counting up: the old character leaves
// upwards, the new one rises from below), down (counting down: the old one sinks away, the new one drops
// in from above), or neither (a cross-fade in place, as with reduced motion).
enum class RollDirection { up, down, inPlace };

// The width text takes when drawn with these metrics' font and digits.
double rollingTextWidth(const QFontMetricsF& metrics, const QString& text, DigitWidths digits);

// Draws a text rolling from previous to text, progress 0 … 1: each character that changed slides out in
// the direction while its successor comes in behind it (counting up by default); the characters that
// stayed stand still. The painter's font and pen are used; horizontal places the text in line (left,
// right or centre).
void paintRollingText(QPainter& painter, const QRectF& line, Qt::Alignment horizontal, const QString& text,
                      const QString& previous, double progress,
                      DigitWidths digits = DigitWidths::proportional,
                      RollDirection direction = RollDirection::up);

// A text that rolls its digits to each new value on the notch's frames, only while it moves.
class RollingText {
public:
    RollingText(Clock& clock, Scheduler& scheduler) : m_tween(clock, scheduler) {}

    // Shows text: rolled over motion from the text shown before, or at once without a motion (or when
    // nothing was shown). frame runs on every frame of the roll; direction is the roll's (counting up by
    // default).
    void setText(const QString& text, std::optional<TweenMotion> motion, std::function<void()> frame,
                 RollDirection direction = RollDirection::up);
    // Jumps to the end of a roll.
    void finish() { m_tween.finish(); }
    const QString& text() const { return m_text; }
    const QString& previous() const { return m_previous; }
    // 1 at rest.
    double progress() const { return m_progress; }
    RollDirection direction() const { return m_direction; }
    bool isRolling() const { return m_tween.isRunning(); }
    void paint(QPainter& painter, const QRectF& line, Qt::Alignment horizontal,
               DigitWidths digits = DigitWidths::proportional) const
    {
        paintRollingText(painter, line, horizontal, m_text, m_previous, m_progress, digits, m_direction);
    }

private:
    FrameTween m_tween;
    QString m_text;
    QString m_previous;
    double m_progress = 1;
    RollDirection m_direction = RollDirection::up;
};

} // namespace lumrik
