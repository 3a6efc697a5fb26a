#pragma once

#include "notch/ClosedActivity.h"
#include "notch/ClosedWingFit.h"
#include "settings/ClosedNotchWidthPreference.h"
#include "settings/NotchMode.h"

#include <optional>

namespace lumrik {

// What the label layer of the closed notch shows: the track, the coin and stock ticker, the
// converter's result, or nothing.
enum class ClosedLabelContent { None, Music, Crypto, Converter };

// The values the closed content is chosen from.
struct ClosedContentInputs {
    bool isExpanded = false;
    ClosedWingFit wingFit = ClosedWingFit::Full; // of the whole closed content
    std::optional<NotchMode> closedPage;         // the view model's closed-notch page
    NotchMode currentMode = NotchMode::Crypto;   // used when there is no closed page
    ClosedNotchWidthPreference widthPreference = ClosedNotchWidthPreference::Full;
    bool showNowPlayingExpansion = false;
    bool cryptoEnabled = false;
    bool cryptoShowInClosedNotch = false;
    bool effectiveStocksShowInClosedNotch = false;
    std::optional<ClosedActivity> activity; // the winning live activity
    bool operator==(const ClosedContentInputs&) const = default;
};

// The closed content as it is to be built: nothing at all while open or when no wing fits; else the
// label (kept in place under an activity, at opacity 0) and the activity over it.
struct ClosedContentPlan {
    bool isBuilt = false;
    ClosedLabelContent label = ClosedLabelContent::None;
    double labelOpacity = 0;
    bool isLabelCovered = false;   // what the label's views learn: hidden under an activity or by the setting
    bool labelTakesClicks = false; // hit testing on the label
    std::optional<ClosedActivity> activity;
    bool operator==(const ClosedContentPlan&) const = default;
};

// The closed page the label follows: the view model's closed page, or the current mode without one.
NotchMode closedLabelPage(const ClosedContentInputs& inputs);
bool hidesLabelWithoutActivity(const ClosedContentInputs& inputs);
ClosedLabelContent closedLabelContent(const ClosedContentInputs& inputs);
ClosedContentPlan closedContentPlan(const ClosedContentInputs& inputs);

} // namespace lumrik
