#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The combined coins and stocks page, as the notch shows it until its own views are built: it names itself.
class MarketsPageView final : public NotchPlaceholderView {
public:
    explicit MarketsPageView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("MarketsPageView", "Markets"), {}, Style::Page,
                               parent)
    {}
};

} // namespace lumrik
