#pragma once

#include "platform/NowPlayingBus.h"

#include <QList>
#include <QString>

#include <variant>

namespace lumrik {

// One browser tab as a browser reports it.
struct BrowserTab {
    QString url;
    QString title;
    bool operator==(const BrowserTab&) const = default;
};

// What a browser tells about its tabs. A browser's media player speaks for the tab that plays: its
// page address (xesam:url) and title. Nothing is asked of the user, so there is no consent to wait for.
namespace BrowserTabProbe {

struct Unavailable {
    bool operator==(const Unavailable&) const = default;
};
using Outcome = std::variant<QList<BrowserTab>, Unavailable>;

// The playing tab of a browser's player, or unavailable when it sends no page address (Chromium).
Outcome probe(const MediaPlayerState& player);

} // namespace BrowserTabProbe

} // namespace lumrik
