#pragma once

#include "common/NotchAnimation.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/ValueWatch.h"
#include "platform/Observation.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

namespace lumrik {

class NotchViewModel;
class NotchGeometryModel;

// Keeps the panel's geometry model in step with what the notch view draws: the drawn closed size, the
// tuck, the open width, the shown banners and the menu-bar items the notch leaves clickable go into the
// footprint (the panel's hit test reads it), and a change of the display's metrics resizes the view
// model's collapsed footprint. Every write is guarded by an equality test, so a render that yields the
// same values tells the panel nothing. GUI thread only.
class NotchGeometrySync {
public:
    struct Inputs {
        std::optional<QSizeF> drawnClosedNotchSize; // none while open
        bool isClosedNotchTucked = false;
        std::optional<double> drawnOpenNotchWidth; // none while closed
        bool showsNotificationBanner = false;
        QList<QRectF> menuBarItems;
        bool operator==(const Inputs&) const = default;
    };
    // Runs a model change inside an animation (the default runs it plainly).
    using Animate = std::function<void(const NotchAnimation&, const std::function<void()>&)>;

    NotchGeometrySync(NotchGeometryModel& geometry, NotchViewModel& viewModel, Animate animate = {});

    // Hands in the values of one render; the first call is the view's appearance.
    void update(const Inputs& inputs);

    // The collapsed size the metrics give: their closed width, and the closed content height.
    static QSizeF collapsedSize(const NotchScreenMetrics& metrics);
    // The spring a change of notch style resizes the collapsed footprint with.
    static NotchAnimation styleChangeSpring() { return NotchAnimation::spring(0.55, 0.82, 0); }

private:
    void screenChanged(const NotchScreenMetrics& previous, const NotchScreenMetrics& metrics);

    NotchGeometryModel& m_geometry;
    NotchViewModel& m_viewModel;
    Animate m_animate;
    ValueWatch<QList<QRectF>> m_menuBarItems{true};
    ValueWatch<std::optional<QSizeF>> m_closedSize{true};
    ValueWatch<bool> m_tucked{true};
    ValueWatch<std::optional<double>> m_openWidth{true};
    ValueWatch<bool> m_showsBanner{true};
    std::optional<NotchScreenMetrics> m_screen;
    Observer m_screenObserver;
};

} // namespace lumrik
