#pragma once

#include "notch/ui/NotchPlaceholderView.h"

#include <QCoreApplication>

namespace lumrik {

// The music page, as the notch shows it until its own views are built: it names itself.
class ExpandedMusicContent final : public NotchPlaceholderView {
public:
    explicit ExpandedMusicContent(QWidget* parent = nullptr)
        : NotchPlaceholderView(QCoreApplication::translate("ExpandedMusicContent", "Music"), {}, Style::Page,
                               parent)
    {}
};

} // namespace lumrik
