#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// A Bluetooth accessory event in the closed wings, as the notch shows it until its own views are built: it
// names itself.
class CompactAccessoryView final : public NotchPlaceholderView {
public:
    explicit CompactAccessoryView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactAccessoryView", "Accessory"), {},
                               Style::Wings, parent)
    {}
};

} // namespace lumrik
