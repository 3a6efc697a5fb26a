#pragma once

#include "common/FrameTween.h"
#include "common/ui/LayerLookEffect.h"

#include <functional>

class QRectF;
class QWidget;

namespace lumrik {

class Clock;
class Scheduler;

// A layer that comes over a page and goes again (a sheet, a picker, a composer) together with the page
// behind it. Its presence runs from 0 (gone) to 1 (shown) on the pages' spring (response 0.32 s, damping
// 0.85; a 0.12 s ease-out under reduced motion), one frame at a time on the notch's clock and scheduler,
// and only while it moves. Each frame hands the presence to the page, which gives its layers the looks
// below. GUI thread only.
class OverlayPresentation {
public:
    static constexpr double kBehindScale = 0.96;
    static constexpr double kBehindOpacity = 0.35;
    static constexpr double kEntryScale = 0.98;
    static constexpr double kResponse = 0.32;
    static constexpr double kDampingFraction = 0.85;
    static constexpr double kReducedDuration = 0.12;

    // The coming layer: it fades in while growing from 0.98 about its bottom centre and rising in from
    // below the page (height: how far below it starts); under reduced motion it only fades.
    static LayerLook overlayLook(double presence, double height, bool reduceMotion);
    // The page behind: from itself to 0.35 opacity and 0.96 scale (about its top centre) as the layer comes.
    static LayerLook behindLook(double presence);

    OverlayPresentation(Clock& clock, Scheduler& scheduler, std::function<void(double presence)> frame);

    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    bool reduceMotion() const { return m_reduceMotion; }
    // Moves towards shown or gone from wherever it is now; arrived runs once it got there (not when a later
    // call replaces the move). Without a change it runs at once.
    void animateTo(bool shown, std::function<void()> arrived = {});
    // Jumps to shown or gone at once; the arrived of a move under way does not run.
    void jumpTo(bool shown);
    // Brings a layer in or takes one away as its page stands: on the spring while the page shows, at once
    // while it is hidden. The layer taken away (leaving) is hidden and deleted once it has gone.
    void presentLayer(bool shown, QWidget* leaving, bool pageShows);
    // Gives a coming or leaving layer its look at a presence: it rises from below its page (pageHeight
    // high) to its place and grows about that place's bottom centre.
    void applyOverlayLook(QWidget* layer, double presence, const QRectF& place, double pageHeight) const;
    void finish() { m_tween.finish(); }
    double presence() const { return m_presence; }
    bool isShown() const { return m_shown; }
    bool isMoving() const { return m_tween.isRunning(); }

private:
    void setPresence(double presence);

    FrameTween m_tween;
    std::function<void(double)> m_frame;
    double m_presence = 0;
    bool m_shown = false;
    bool m_reduceMotion = false;
};

} // namespace lumrik
