/*
 * Reduces the current screens to the few facts the display rules need and picks one display as the
 * preferred one.
 */
#include "settings/NotchDisplay.h"

namespace lumrik {

NotchDisplay NotchDisplay::from(const NotchScreen& screen)
{
    NotchDisplay display;
    // Stored styles and offsets are keyed by this id, so changing the fallback would orphan
    // entries saved under the screen ID.
    display.id = screen.uuid.isEmpty() ? screen.screenID : screen.uuid;
    display.screenID = screen.screenID;
    display.name = screen.name;
    display.isBuiltIn = screen.isBuiltIn;
    display.hasNotch = screen.topSafeAreaInset > 0;
    display.isMain = screen.isMain;
    return display;
}

QList<NotchDisplay> NotchDisplay::current()
{
    QList<NotchDisplay> displays;
    const auto screens = NotchScreen::current();
    for (const NotchScreen& screen : screens)
        displays.push_back(from(screen));
    return displays;
}

std::optional<NotchDisplay> NotchDisplay::preferred(const QList<NotchDisplay>& displays)
{
    // Separate passes make a notch outrank the main flag whatever the order: a main display listed
    // before one with a notch loses.
    for (const NotchDisplay& display : displays) {
        if (display.hasNotch)
            return display;
    }
    for (const NotchDisplay& display : displays) {
        if (display.isMain)
            return display;
    }
    if (displays.isEmpty())
        return std::nullopt;
    return displays.front();
}

} // namespace lumrik
