#pragma once

#include "notch/NotchNotification.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

// The notch banners of the maker's announcements (notices, recommended and available updates): a tinted
// symbol, silent, paused under the pointer, closable. With an action, its button and a click on the banner
// both run it; without one a click closes the banner.
struct RemoteBanner {
    QString key;
    QString symbol;
    QColor tint;
    QString title;
    QString subtitle;
    int subtitleLines = 1;
    int seconds = 12;
    QString actionTitle;
    std::function<void()> action;

    NotchNotification make() const;
};

} // namespace lumrik
