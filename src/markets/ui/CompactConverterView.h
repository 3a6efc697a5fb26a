#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The converter's result in the closed wings, as the notch shows it until its own views are built: it names
// itself.
class CompactConverterView final : public NotchPlaceholderView {
public:
    explicit CompactConverterView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("CompactConverterView", "Converter"), {},
                               Style::Wings, parent)
    {}
};

} // namespace lumrik
