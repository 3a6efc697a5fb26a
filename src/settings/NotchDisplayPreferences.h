#pragma once

#include "settings/NotchDisplay.h"
#include "settings/NotchDisplayStyle.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class QScreen;

namespace lumrik {

// The user's per-display notch choices, keyed by display identifier.
struct NotchDisplayPreferences {
    QMap<QString, NotchDisplayStyle> styles;
    bool builtInOnly = false;
    QMap<QString, double> islandOffsets;
    QMap<QString, double> islandHeightOffsets;

    bool operator==(const NotchDisplayPreferences&) const = default;

    // The layout of the island offsets that the stored form carries.
    static constexpr int kIslandLayout = 2;

    // "styles", "builtInOnly", "islandLayout" always; "islandOffsets" and "islandHeightOffsets" only when
    // not empty.
    QVariantMap storedDictionary() const;
    // Nothing unless stored is a dictionary. Styles naming no style are dropped; "builtInOnly" is false
    // unless a Boolean; the offsets are read only when "islandLayout" is an integer of 2 or more.
    static std::optional<NotchDisplayPreferences> fromStored(const QVariant& stored);

    // The style a display gets when the user chose none: with any notched display, notch for notched
    // displays and hidden for the rest; otherwise notch for the main display (or the first) only.
    static NotchDisplayStyle defaultStyle(const NotchDisplay& display, const QList<NotchDisplay>& displays);
    // The style the display is shown with: hidden when builtInOnly hides it, else the stored style, else
    // the default style.
    NotchDisplayStyle effectiveStyle(const NotchDisplay& display, const QList<NotchDisplay>& displays) const;
    // The drawing style of a screen among all screens: never hidden (a hidden display has no notch window,
    // so whoever asks draws it as a notch); no screen gives notch.
    NotchDisplayStyle style(const NotchScreen* screen, const QList<NotchScreen>& screens) const;
    // The (display, style) pairs that get a notch window, in display order.
    QList<QPair<NotchDisplay, NotchDisplayStyle>>
    shownDisplayStyles(const QList<NotchDisplay>& displays) const;
    // The leading display among those shown (or among all, when none is shown); nothing for no displays.
    std::optional<NotchDisplay> shownDisplays(const QList<NotchDisplay>& displays) const;
    // The screens among the given ones that get a notch window, each with its style.
    QList<QPair<NotchScreen, NotchDisplayStyle>> shownScreens(const QList<NotchScreen>& screens) const;
    // The application's current screens that get a notch window, each with its style: what the
    // application delegate builds its notch panels from (on the GUI thread), as
    // SettingsManager::shared().notchDisplayPreferences().screensToShow(). Screens that disappeared are
    // skipped.
    QList<QPair<QScreen*, NotchDisplayStyle>> screensToShow() const;

    // The screen's vertical island offset: the stored offset, capped so that the open notch below the
    // island still fits above the bottom of the visible frame (at most 120). Negative offsets pass.
    double islandOffset(const NotchScreen& screen) const;
    // The screen's stored island height offset, or 0.
    double islandHeightOffset(const NotchScreen& screen) const;
};

} // namespace lumrik
