/*
 * Turns the plain fields of a banner into a notch notification with fixed behaviour, where only
 * the button and the tap depend on whether an action is set.
 */
#include "remote/RemoteBanner.h"

namespace lumrik {

NotchNotification RemoteBanner::make() const
{
    NotchNotification banner(key);
    banner.icon = NotchNotification::SymbolIcon{symbol, tint};
    banner.title = title;
    banner.subtitle = subtitle;
    banner.subtitleLineLimit = subtitleLines;
    // An empty function tests false; actionTitle is then ignored.
    if (action) {
        banner.action = NotchNotification::Action{actionTitle, std::nullopt, false, action};
        banner.onTap = NotchNotification::Perform{action};
    } else {
        banner.onTap = NotchNotification::Dismiss{};
    }
    banner.duration = std::chrono::seconds(seconds);
    banner.pausesOnHover = true;
    banner.showsCloseButton = true;
    banner.priority = NotchNotification::Priority::Normal;
    banner.sound = NotchNotification::Sound::None;
    return banner;
}

} // namespace lumrik
