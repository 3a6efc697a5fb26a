#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// A running Clock timer in the closed wings, as the notch shows it until its own views are built: it names
// itself.
class CompactClockTimerView final : public NotchPlaceholderView {
public:
    explicit CompactClockTimerView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactClockTimerView", "Timer"), {},
                               Style::Wings, parent)
    {}
};

} // namespace lumrik
