/*
 * Turns a snapshot of inputs into a plan for the closed notch, without keeping state or touching a
 * view. closedContentPlan() is the entry point: it takes the label from closedLabelContent() and
 * its visibility from hidesLabelWithoutActivity().
 */
#include "notch/ClosedNotchContent.h"

namespace lumrik {

NotchMode closedLabelPage(const ClosedContentInputs& inputs)
{
    return inputs.closedPage.value_or(inputs.currentMode);
}

bool hidesLabelWithoutActivity(const ClosedContentInputs& inputs)
{
    // Uses the current mode when there is no closed page, whereas closedLabelContent() yields no
    // label in that case.
    return hidesWithoutActivity(inputs.widthPreference, closedLabelPage(inputs),
                                inputs.showNowPlayingExpansion);
}

ClosedLabelContent closedLabelContent(const ClosedContentInputs& inputs)
{
    // The label follows the closed page itself; without one it shows nothing.
    if (!inputs.closedPage)
        return ClosedLabelContent::None;
    switch (*inputs.closedPage) {
    case NotchMode::Music:
        // The track shows whatever the width setting says (the layer's opacity hides it).
        return ClosedLabelContent::Music;
    case NotchMode::Crypto:
        if (inputs.widthPreference == ClosedNotchWidthPreference::ActivitiesOnly)
            return ClosedLabelContent::None;
        // Either ticker is enough: with coins switched off and stocks shown, the result is still
        // Crypto.
        if ((inputs.cryptoEnabled && inputs.cryptoShowInClosedNotch) ||
            inputs.effectiveStocksShowInClosedNotch)
            return ClosedLabelContent::Crypto;
        return ClosedLabelContent::None;
    case NotchMode::Converter:
        if (inputs.widthPreference == ClosedNotchWidthPreference::ActivitiesOnly)
            return ClosedLabelContent::None;
        return ClosedLabelContent::Converter;
    case NotchMode::Tray:
    case NotchMode::Clipboard:
    case NotchMode::Calendar:
    case NotchMode::Stocks:
        break;
    }
    return ClosedLabelContent::None;
}

ClosedContentPlan closedContentPlan(const ClosedContentInputs& inputs)
{
    ClosedContentPlan plan;
    // The default plan means nothing is built, so label and activity stay empty.
    if (inputs.isExpanded || inputs.wingFit == ClosedWingFit::Housing)
        return plan;
    plan.isBuilt = true;
    plan.label = closedLabelContent(inputs);
    plan.activity = inputs.activity;
    const bool hides = hidesLabelWithoutActivity(inputs);
    // The label shows only when no activity runs and the setting allows it. With a timer running
    // and hides false, opacity is 0 and covered is true, yet labelTakesClicks stays true because
    // it depends on hides alone.
    plan.labelOpacity = !inputs.activity && !hides ? 1 : 0;
    plan.isLabelCovered = inputs.activity ? true : hides;
    plan.labelTakesClicks = !hides;
    return plan;
}

} // namespace lumrik
