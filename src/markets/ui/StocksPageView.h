#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The stocks page, as the notch shows it until its own views are built: it names itself.
class StocksPageView final : public NotchPlaceholderView {
public:
    explicit StocksPageView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("StocksPageView", "Stocks"), {}, Style::Page,
                               parent)
    {}
};

} // namespace lumrik
