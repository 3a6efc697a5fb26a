#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The coin page while no coin can be shown, as the notch shows it until its own views are built: it names
// itself.
class CryptoEmptyListView final : public NotchPlaceholderView {
public:
    explicit CryptoEmptyListView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CryptoEmptyListView", "Crypto"),
                               QCoreApplication::translate("CryptoEmptyListView", "No coins to show"),
                               Style::Page, parent)
    {}
};

} // namespace lumrik
