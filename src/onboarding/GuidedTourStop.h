#pragma once

#include "notch/GuidedTourAnchors.h"
#include "onboarding/GuidedTourContext.h"
#include "settings/NotchMode.h"

#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The tour's steps, in the tour's order. (No step sizes the closed notch: no display here has a camera
// housing to fit it to.)
enum class GuidedTourStep { OpenNotch, Pages, WindowSwitcher, FaceUnlock, Finish };

// One stop of the tour: its card's texts, what the spotlight surrounds and what the notch does meanwhile.
struct GuidedTourStop {
    // What the spotlight falls back to when the anchor has no usable measurement.
    enum class Target { ClosedNotch, IconRow, SettingsButton, None };

    GuidedTourStep step = GuidedTourStep::OpenNotch;
    QString title;
    QString message;
    std::optional<GuidedTourAnchor> anchor;
    Target fallback = Target::None;
    bool opensNotch = false;
    std::optional<NotchMode> page; // none: the page the notch shows stays
    bool operator==(const GuidedTourStop&) const = default;

    // "openNotch", "pages", ...
    static QString rawValue(GuidedTourStep step);
    // The steps that apply to context, in order: the open notch, the pages and the finish always; the
    // window switcher when it is on; Face Unlock when it is on or can be set up.
    static std::vector<GuidedTourStep> steps(const GuidedTourContext& context);
    static GuidedTourStop make(GuidedTourStep step, const GuidedTourContext& context);
    static std::vector<GuidedTourStop> stops(const GuidedTourContext& context);
    // The page the pages stop opens: crypto when on, else the first of stocks, music, converter, clipboard
    // and calendar that is on, else crypto.
    static NotchMode firstPage(const NotchModules& modules);
};

} // namespace lumrik
