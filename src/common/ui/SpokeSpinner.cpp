/*
 * A one-second tween is mapped to twelve steps and restarts itself from its own end callback until
 * it is stopped or the owner's goesOn says no. Painting is static and depends only on the step it
 * is given, so it needs no running spinner.
 */
#include "common/ui/SpokeSpinner.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lumrik {

SpokeSpinner::SpokeSpinner(Clock& clock, Scheduler& scheduler, std::function<void()> stepped,
                           std::function<bool()> goesOn)
    : m_tween(clock, scheduler), m_stepped(std::move(stepped)), m_goesOn(std::move(goesOn))
{}

void SpokeSpinner::setTurning(bool turning)
{
    if (!turning) {
        m_tween.stop();
        return;
    }
    // A turn under way is not restarted, so repeated calls do not throw it back to its beginning.
    if (!m_tween.isRunning())
        turn();
}

void SpokeSpinner::turn()
{
    // One turn a second, started anew at the end of each while the spinner goes on.
    m_tween.start(
        1.0, [](double seconds) { return seconds; },
        [this](double value) {
            // Halfway gives step 6; the end value 1 would give 12, so it is held at 11.
            const int step = std::min(kSteps - 1, static_cast<int>(value * kSteps));
            if (step == m_step)
                return;
            m_step = step;
            if (m_stepped)
                m_stepped();
        },
        [this] {
            if (!m_goesOn || m_goesOn())
                turn();
        });
}

void SpokeSpinner::paint(QPainter& painter, const QRectF& rect, int step, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = rect.center();
    const double outer = std::min(rect.width(), rect.height()) / 2;
    const double inner = outer * 0.5;
    const double width = std::max(1.2, outer * 0.22);
    // At step 3, spoke 3 has the full alpha, spoke 2 about 93% of it, and spoke 4, eleven behind,
    // 25%.
    for (int spoke = 0; spoke < kSteps; ++spoke) {
        // The spoke at the step is the strongest; those behind it fade out.
        const int behind = (step - spoke + kSteps) % kSteps;
        QColor shade = color;
        shade.setAlphaF(static_cast<float>(color.alphaF() * (1.0 - 0.75 * behind / (kSteps - 1.0))));
        // The quarter turn taken off puts spoke 0 at the top; y grows downwards, so rising angles
        // run clockwise.
        const double angle = spoke * 2 * std::numbers::pi / kSteps - std::numbers::pi / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.setPen(QPen(shade, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
    painter.restore();
}

} // namespace lumrik
