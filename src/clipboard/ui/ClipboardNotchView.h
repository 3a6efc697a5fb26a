#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The clipboard page, as the notch shows it until its own views are built: it names itself.
class ClipboardNotchView final : public NotchPlaceholderView {
public:
    explicit ClipboardNotchView(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("ClipboardNotchView", "Clipboard"), {},
                               Style::Page, parent)
    {}
};

} // namespace lumrik
