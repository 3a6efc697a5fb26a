/*
 * Turns one number, the presence, into the looks of a layer and of the page behind it, and moves
 * that number over time. animateTo() maps a tween's progress onto the way from the current
 * presence to the target, jumpTo() stops the tween and sets the end value, and presentLayer()
 * picks one of the two and disposes of a leaving layer. Each change passes through setPresence(),
 * which stores the value before calling the frame callback.
 */
#include "common/ui/OverlayPresentation.h"

#include "common/NotchAnimation.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <algorithm>

namespace lumrik {

LayerLook OverlayPresentation::overlayLook(double presence, double height, bool reduceMotion)
{
    LayerLook look;
    look.opacity = std::clamp(presence, 0.0, 1.0);
    if (reduceMotion)
        return look;
    // Unlike opacity, scale and offset take presence unclamped, so a spring's overshoot shows:
    // 1.02 with a height of 500 lifts the layer 10 above its place.
    look.scale = kEntryScale + (1 - kEntryScale) * presence;
    look.offset = QPointF(0, (1 - presence) * height);
    return look;
}

LayerLook OverlayPresentation::behindLook(double presence)
{
    LayerLook look;
    look.opacity = 1 - (1 - kBehindOpacity) * std::clamp(presence, 0.0, 1.0);
    look.scale = 1 - (1 - kBehindScale) * presence;
    return look;
}

OverlayPresentation::OverlayPresentation(Clock& clock, Scheduler& scheduler,
                                         std::function<void(double presence)> frame)
    : m_tween(clock, scheduler), m_frame(std::move(frame))
{}

void OverlayPresentation::setPresence(double presence)
{
    m_presence = presence;
    if (m_frame)
        m_frame(presence);
}

void OverlayPresentation::animateTo(bool shown, std::function<void()> arrived)
{
    m_shown = shown;
    const double from = m_presence;
    const double to = shown ? 1 : 0;
    // Equal ends are not enough: a move that has not left its start yet still has to be replaced.
    if (from == to && !m_tween.isRunning()) {
        if (arrived)
            arrived();
        return;
    }
    const auto frame = [this, from, to](double value) { setPresence(from + (to - from) * value); };
    if (m_reduceMotion) {
        m_tween.start(
            kReducedDuration,
            [](double t) {
                const double x = std::clamp(t / kReducedDuration, 0.0, 1.0);
                // Ease-out: half the time covers 0.75 of the way.
                return 1 - (1 - x) * (1 - x);
            },
            frame, std::move(arrived));
        return;
    }
    const NotchAnimation spring = NotchAnimation::spring(kResponse, kDampingFraction);
    m_tween.start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); }, frame, std::move(arrived));
}

void OverlayPresentation::presentLayer(bool shown, QWidget* leaving, bool pageShows)
{
    // The guarded pointer covers a layer deleted before the move ends.
    const auto gone = [layer = QPointer<QWidget>(leaving)] {
        if (layer) {
            layer->hide();
            layer->deleteLater();
        }
    };
    if (pageShows) {
        animateTo(shown, shown ? std::function<void()>() : std::function<void()>(gone));
        return;
    }
    jumpTo(shown);
    if (!shown)
        gone();
}

void OverlayPresentation::applyOverlayLook(QWidget* layer, double presence, const QRectF& place,
                                           double pageHeight) const
{
    LayerLookEffect::apply(layer, overlayLook(presence, pageHeight - place.top(), m_reduceMotion),
                           QPointF(place.center().x(), place.bottom()));
}

void OverlayPresentation::jumpTo(bool shown)
{
    m_tween.stop();
    m_shown = shown;
    setPresence(shown ? 1 : 0);
}

} // namespace lumrik
