#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The charging indicator in the closed wings, as the notch shows it until its own views are built: it names
// itself.
class ChargingNotificationView final : public NotchPlaceholderView {
public:
    explicit ChargingNotificationView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("ChargingNotificationView", "Charging"), {},
                               Style::Wings, parent)
    {}
};

} // namespace lumrik
