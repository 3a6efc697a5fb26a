#pragma once

#include "common/FrameTween.h"
#include "onboarding/GuidedTourMotion.h"
#include "onboarding/GuidedTourPlacement.h"
#include "onboarding/GuidedTourSpotlightGeometry.h"

#include <QRegion>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class Scheduler;

// The tour's dim over one display: black at 0.58 over the whole display but for a lit hole around the
// notch and one around the element the current stop explains (the spotlight), and black at 0.5 over the
// inside of the notch but for the part of the spotlight inside it. A new overlay dims the whole display;
// a placement cuts the holes, springing or fading from what is on screen to its new place. It never takes
// a click. Where the desktop cannot show transparent pixels it draws only an outline around what is lit.
// GUI thread.
class GuidedTourSpotlightView : public QWidget {
    Q_OBJECT
public:
    static constexpr double kDimAlpha = 0.58;
    static constexpr double kNotchDimAlpha = 0.5;

    GuidedTourSpotlightView(Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

    // The first placement, and any after an absent one, is shown at once whatever the transition; an
    // absent placement brings back the full dim.
    void apply(const std::optional<GuidedTourPlacement>& placement, const GuidedTourTransition& transition);
    const std::optional<GuidedTourPlacement>& placement() const { return m_placement; }

    // Whether the dim is drawn (a compositor runs) or only the outlines of the holes.
    void setDrawsDim(bool drawsDim);
    bool drawsDim() const { return m_drawsDim; }

    // The paths on screen now (mid-move too) and where they are heading.
    GuidedTourSpotlightGeometry::Paths shownPaths() const;
    GuidedTourSpotlightGeometry::Paths targetPaths() const;
    // The dim's opacity now (dips to 0.4 in a fade).
    double dimOpacity() const { return m_opacity; }
    bool isMoving() const { return m_tween.isRunning(); }
    // Jumps to the end of a running move.
    void finishMove() { m_tween.finish(); }
    // Stops a running move where it is.
    void stopMove() { m_tween.stop(); }

    // The lit holes of the target paths (the notch and the spotlight), in view coordinates.
    QRegion holes() const;
    // What is drawn when the dim is not: a band along each outline of litOutlines().
    QRegion outlineRegion() const;
    // Where no dim can be drawn, the outlines that mark what is lit now: the spotlight, also where it lies
    // inside the notch (then only its part there), and the notch alone only when there is no spotlight.
    std::vector<GuidedTourSpotlightGeometry::Corners> litOutlines() const;

    // Told after every change of what is shown (each frame of a move included).
    std::function<void()> onShownChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setShown(const GuidedTourSpotlightGeometry::Paths& paths, double opacity);
    GuidedTourSpotlightGeometry::Paths fullDim() const;

    FrameTween m_tween;
    std::optional<GuidedTourPlacement> m_placement;
    GuidedTourSpotlightGeometry::Paths m_shown;
    GuidedTourSpotlightGeometry::Paths m_target;
    double m_opacity = 1;
    bool m_drawsDim = true;
};

} // namespace lumrik
