#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// A keep-awake countdown in the closed wings, as the notch shows it until its own views are built: it names
// itself.
class CompactKeepAwakeView final : public NotchPlaceholderView {
public:
    explicit CompactKeepAwakeView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactKeepAwakeView", "Keep Awake"), {},
                               Style::Wings, parent)
    {}
};

} // namespace lumrik
