#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The colour just picked, in the closed wings, as the notch shows it until its own views are built: it names
// itself.
class CompactColorPeekView final : public NotchPlaceholderView {
public:
    explicit CompactColorPeekView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactColorPeekView", "Color"), {}, Style::Wings,
                               parent)
    {}
};

} // namespace lumrik
