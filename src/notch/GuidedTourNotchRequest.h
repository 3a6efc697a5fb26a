#pragma once

#include "settings/NotchMode.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace lumrik {

// What the guided tour asks of the notch panels: asked while the tour runs (isTourActive true) and once when
// it ends (false).
struct GuidedTourNotchRequest {
    std::optional<QString> screenID; // nothing: every notch
    std::optional<NotchMode> page;   // the page the tour wants open
    bool isOpen = false;
    bool isTourActive = false;
    // The closed notch shows its full closed width instead of shrinking to the camera housing.
    bool showsClosedWidth = false;

    bool operator==(const GuidedTourNotchRequest&) const = default;
};

} // namespace lumrik

Q_DECLARE_METATYPE(lumrik::GuidedTourNotchRequest)
