/*
 * Decides which displays carry the notch, in which style and with what island offsets, and
 * converts these choices to and from a settings dictionary. A style comes from three sources in
 * order: the built-in-only rule, the style stored under the display's id, then a default worked
 * out from the list of displays. Both the rule and the default compare displays, so callers must
 * pass the full list. Results are mapped from NotchDisplay back to NotchScreen and QScreen by
 * screenID, while styles and offsets are keyed by id.
 */
#include "settings/NotchDisplayPreferences.h"

#include "platform/UserDefaults.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

QVariantMap offsetsToStored(const QMap<QString, double>& offsets)
{
    QVariantMap map;
    for (auto it = offsets.begin(); it != offsets.end(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The numeric entries of a stored dictionary, rounded half away from zero and clamped to low ... high;
// entries that are no finite number, or that come out as 0, are dropped.
QMap<QString, double> offsetsFromStored(const QVariant& stored, double low, double high)
{
    QMap<QString, double> offsets;
    if (stored.typeId() != QMetaType::QVariantMap)
        return offsets;
    const QVariantMap map = stored.toMap();
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (!UserDefaults::isNumber(it.value()))
            continue;
        const double value = it.value().toDouble();
        if (!std::isfinite(value))
            continue;
        // With limits -12 and 12, 7.5 becomes 8, 300 becomes 12, and 0.4 rounds to 0 and is
        // dropped, which reads back as no offset.
        const double offset = std::clamp(roundHalfAway(value), low, high);
        if (offset != 0)
            offsets.insert(it.key(), offset);
    }
    return offsets;
}

// The rule applies only while some display in the list is built in; with external displays alone
// it would otherwise hide them all.
bool hiddenByBuiltInOnly(bool builtInOnly, const NotchDisplay& display, const QList<NotchDisplay>& displays)
{
    return builtInOnly && !display.isBuiltIn &&
           std::any_of(displays.begin(), displays.end(), [](const NotchDisplay& d) { return d.isBuiltIn; });
}

} // namespace

QVariantMap NotchDisplayPreferences::storedDictionary() const
{
    QVariantMap styleMap;
    for (auto it = styles.begin(); it != styles.end(); ++it)
        styleMap.insert(it.key(), rawValue(it.value()));
    QVariantMap stored{{QStringLiteral("styles"), styleMap},
                       {QStringLiteral("builtInOnly"), builtInOnly},
                       {QStringLiteral("islandLayout"), kIslandLayout}};
    if (!islandOffsets.isEmpty())
        stored.insert(QStringLiteral("islandOffsets"), offsetsToStored(islandOffsets));
    if (!islandHeightOffsets.isEmpty())
        stored.insert(QStringLiteral("islandHeightOffsets"), offsetsToStored(islandHeightOffsets));
    return stored;
}

std::optional<NotchDisplayPreferences> NotchDisplayPreferences::fromStored(const QVariant& stored)
{
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = stored.toMap();
    NotchDisplayPreferences preferences;
    const QVariant styles = map.value(QStringLiteral("styles"));
    if (styles.typeId() == QMetaType::QVariantMap) {
        const QVariantMap styleMap = styles.toMap();
        for (auto it = styleMap.begin(); it != styleMap.end(); ++it) {
            if (it.value().typeId() != QMetaType::QString)
                continue;
            // An unknown style name is skipped on its own: that display falls back to its default
            // and the other entries are kept.
            if (auto style = enumFromRaw<NotchDisplayStyle>(it.value().toString()))
                preferences.styles.insert(it.key(), *style);
        }
    }
    const QVariant builtInOnly = map.value(QStringLiteral("builtInOnly"));
    preferences.builtInOnly = UserDefaults::isBool(builtInOnly) && builtInOnly.toBool();
    const QVariant layout = map.value(QStringLiteral("islandLayout"));
    // Offsets saved with a lower layout number, or none, are ignored; styles and builtInOnly above
    // are still read.
    if (UserDefaults::isInteger(layout) && layout.toLongLong() >= kIslandLayout) {
        preferences.islandOffsets = offsetsFromStored(map.value(QStringLiteral("islandOffsets")), -64, 4000);
        preferences.islandHeightOffsets =
            offsetsFromStored(map.value(QStringLiteral("islandHeightOffsets")), -12, 12);
    }
    return preferences;
}

NotchDisplayStyle NotchDisplayPreferences::defaultStyle(const NotchDisplay& display,
                                                        const QList<NotchDisplay>& displays)
{
    const bool anyNotch =
        std::any_of(displays.begin(), displays.end(), [](const NotchDisplay& d) { return d.hasNotch; });
    // Once any display has a notch, only displays with one are shown by default, even if another
    // is the main display.
    if (anyNotch)
        return display.hasNotch ? NotchDisplayStyle::Notch : NotchDisplayStyle::Hidden;
    if (displays.isEmpty())
        return NotchDisplayStyle::Hidden;
    auto leader =
        std::find_if(displays.begin(), displays.end(), [](const NotchDisplay& d) { return d.isMain; });
    // Without a main display the first one leads; the empty-list return above makes sure there is
    // a first one.
    if (leader == displays.end())
        leader = displays.begin();
    return display.id == leader->id ? NotchDisplayStyle::Notch : NotchDisplayStyle::Hidden;
}

NotchDisplayStyle NotchDisplayPreferences::effectiveStyle(const NotchDisplay& display,
                                                          const QList<NotchDisplay>& displays) const
{
    if (hiddenByBuiltInOnly(builtInOnly, display, displays))
        return NotchDisplayStyle::Hidden;
    // A stored Hidden counts as a choice too and is returned here, so the default cannot bring the
    // display back.
    if (auto stored = styles.find(display.id); stored != styles.end())
        return stored.value();
    return defaultStyle(display, displays);
}

NotchDisplayStyle NotchDisplayPreferences::style(const NotchScreen* screen,
                                                 const QList<NotchScreen>& screens) const
{
    if (!screen)
        return NotchDisplayStyle::Notch;
    QList<NotchDisplay> displays;
    for (const NotchScreen& each : screens)
        displays.push_back(NotchDisplay::from(each));
    const NotchDisplayStyle effective = effectiveStyle(NotchDisplay::from(*screen), displays);
    // Hidden becomes Notch, so a caller asking about a screen gets a visible style; whether the
    // screen is shown at all is answered by shownDisplayStyles.
    return effective == NotchDisplayStyle::Hidden ? NotchDisplayStyle::Notch : effective;
}

QList<QPair<NotchDisplay, NotchDisplayStyle>>
NotchDisplayPreferences::shownDisplayStyles(const QList<NotchDisplay>& displays) const
{
    QList<QPair<NotchDisplay, NotchDisplayStyle>> shown;
    for (const NotchDisplay& display : displays) {
        if (hiddenByBuiltInOnly(builtInOnly, display, displays))
            continue;
        const auto stored = styles.find(display.id);
        // Same precedence as effectiveStyle; keep both in step, or a display could be listed in a
        // style that effectiveStyle does not report.
        const NotchDisplayStyle chosen =
            stored != styles.end() ? stored.value() : defaultStyle(display, displays);
        if (chosen != NotchDisplayStyle::Hidden)
            shown.push_back({display, chosen});
    }
    return shown;
}

std::optional<NotchDisplay> NotchDisplayPreferences::shownDisplays(const QList<NotchDisplay>& displays) const
{
    QList<NotchDisplay> kept;
    const auto shown = shownDisplayStyles(displays);
    for (const auto& pair : shown)
        kept.push_back(pair.first);
    // With every display hidden, the choice falls back to all of them, so the result is empty only
    // when displays is.
    return NotchDisplay::preferred(kept.isEmpty() ? displays : kept);
}

QList<QPair<NotchScreen, NotchDisplayStyle>>
NotchDisplayPreferences::shownScreens(const QList<NotchScreen>& screens) const
{
    QList<NotchDisplay> displays;
    for (const NotchScreen& screen : screens)
        displays.push_back(NotchDisplay::from(screen));
    QList<QPair<NotchScreen, NotchDisplayStyle>> result;
    const auto shown = shownDisplayStyles(displays);
    for (const auto& [display, chosen] : shown) {
        // Matched by screenID, not id, because id may hold the uuid instead.
        const QString& id = display.screenID;
        const auto screen = std::find_if(screens.begin(), screens.end(),
                                         [&id](const NotchScreen& s) { return s.screenID == id; });
        if (screen != screens.end())
            result.push_back({*screen, chosen});
    }
    return result;
}

QList<QPair<QScreen*, NotchDisplayStyle>> NotchDisplayPreferences::screensToShow() const
{
    QList<QPair<QScreen*, NotchDisplayStyle>> result;
    const auto shown = shownScreens(NotchScreen::current());
    for (const auto& [screen, chosen] : shown) {
        // A screen for which no QScreen is found is left out, so the result may be shorter than
        // that of shownScreens.
        if (QScreen* qscreen = notchScreen(screen.screenID))
            result.push_back({qscreen, chosen});
    }
    return result;
}

double NotchDisplayPreferences::islandOffset(const NotchScreen& screen) const
{
    const double stored = islandOffsets.value(NotchDisplay::from(screen).id, 0.0);
    const double room = (screen.visibleFrame.top() + screen.visibleFrame.height()) - screen.frame.top() - 340;
    // The cap is the room left below, rounded down and kept within 0 to 120. With a frame top of 0
    // and a visible frame ending at 400, room is 60: a stored 200 gives 60, while a stored -20
    // stays -20, since only the upper side is capped. Ending at 1080, room is 740 and the cap 120.
    const double cap = room > 120 ? 120 : std::max(std::floor(room), 0.0);
    return std::min(cap, stored);
}

double NotchDisplayPreferences::islandHeightOffset(const NotchScreen& screen) const
{
    // Not capped by the screen, unlike islandOffset: a value read by fromStored is already within
    // -12 to 12.
    return islandHeightOffsets.value(NotchDisplay::from(screen).id, 0.0);
}

} // namespace lumrik
