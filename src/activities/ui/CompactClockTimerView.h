#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// A running Clock timer in the closed wings, as the notch shows it until the live-activity views are
// built: it names itself; a click is the timer control, and entering or leaving it is reported.
class CompactClockTimerView final : public NotchPlaceholderView {
public:
    CompactClockTimerView(std::function<void(bool)> onControlHoverChanged, std::function<void()> onControlTap,
                          QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactClockTimerView", "Timer"), {},
                               Style::Wings, parent)
    {
        setHoverHandler(std::move(onControlHoverChanged));
        setTapHandler(std::move(onControlTap));
    }
};

} // namespace lumrik
