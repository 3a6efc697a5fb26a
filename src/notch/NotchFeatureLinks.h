#pragma once

#include "notch/ClosedActivity.h"
#include "notch/ClosedNotchSignals.h"
#include "notch/ClosedPillSides.h"
#include "notch/LockScreenPhase.h"
#include "settings/NotchMode.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class NotchViewModel;
struct NotchViewServices;

// The wings of the converter's closed content: its symbols with the amount, and the amount's label.
struct ConverterClosedWidths {
    ClosedPillSides text;
    ClosedPillSides label;
};

// What one notch reads of the feature areas and asks of them, bound to its display's models. The notch holds
// the features' models only in the type-keyed slots of NotchViewServices; the program registers at start
// (registerFeatureHooks) the maker that binds these links to them, so that the notch names no feature.
// Every read is of observed models, so a reader that calls a link follows what it read.
struct NotchFeatureLinks {
    // The signals from which the closed notch chooses its live activity (the page included).
    std::function<ClosedNotchSignals()> closedSignals;
    // The wings of a live activity in the closed notch (island: on an island; height: the content height).
    std::function<std::optional<ClosedPillSides>(ClosedActivity, bool island, double height)> activityWings;
    // The wings of the converter's closed content (the converter model is built on the first call).
    std::function<ConverterClosedWidths()> converterWidths;
    // The lock screen as the notch shows it, and a click on the notch while its notch is up.
    std::function<LockScreenPhase()> lockPhase;
    std::function<bool()> lockShowsBlinkHint;
    std::function<bool()> lockExpandsNotch;
    std::function<LockScreenPresentation()> lockPresentation;
    std::function<void()> lockScreenClick;
    // Whether a screen colour pick runs, and starting one (the navigation bar's eyedropper).
    std::function<bool()> isColorPicking;
    std::function<void()> pickColor;
    // Whether the closed notch grows for the track that plays.
    std::function<bool()> showsNowPlayingExpansion;
    // Plays or pauses the track (the closed notch's compact control).
    std::function<void()> togglePlayPause;
    // Forgets the flying cover's closed slots (the closed notch's measures changed).
    std::function<void()> clearClosedCoverSlots;
    // The settings were imported: the converter reads its recent pairs again.
    std::function<void()> reloadConverterPairs;
    // Shows a coin or a stock ("stock:" + symbol) on its page: selects it in the markets' selection and
    // calls showPage with the page first; nothing when its page is off or the coin is unknown.
    std::function<void(const QString& id, const std::function<void(NotchMode)>& showPage)> revealCoin;
    // A coin's logo for a banner: done runs at once with the logo that ships with the program or a remote
    // one already held, else later (GUI thread) once the coin's remote image has loaded; a null image, or
    // no call at all, leaves the monogram.
    using CoinLogoDone = std::function<void(QImage)>;
    std::function<void(const QString& id, const std::optional<QString>& imageURL, CoinLogoDone done)>
        coinLogo;

    // Binds the links to a display's view model and services, filling the services' empty feature slots
    // with the program's shared models and makers. The links read the services they were made on: these
    // live as long as the links.
    using Maker = std::function<NotchFeatureLinks(NotchViewModel&, NotchViewServices&)>;
    static void setMaker(Maker maker);
    // The links of a display; the program must have registered a maker.
    static NotchFeatureLinks make(NotchViewModel& viewModel, NotchViewServices& services);
};

} // namespace lumrik
