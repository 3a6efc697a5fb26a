#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The converter page, as the notch shows it until its own views are built: it names itself.
class ExpandedConverterContent final : public NotchPlaceholderView {
public:
    explicit ExpandedConverterContent(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("ExpandedConverterContent", "Converter"), {},
                               Style::Page, parent)
    {}
};

} // namespace lumrik
