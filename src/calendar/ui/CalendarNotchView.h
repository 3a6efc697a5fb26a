#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The calendar page, as the notch shows it until the calendar views are built: it names itself and
// takes the size the page offers it.
class CalendarNotchView final : public NotchPlaceholderView {
public:
    CalendarNotchView(double width, double height, QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CalendarNotchView", "Calendar"), {}, Style::Page,
                               parent)
    {
        resize(static_cast<int>(width), static_cast<int>(height));
    }
};

} // namespace lumrik
