/*
 * Decides which stops the guided tour has and what each one says, points at and does to the notch.
 * stops() asks steps() for the steps that fit the context and passes each to make(), which fills
 * in a stop with default values. No state is kept, so the same context and language give the same
 * tour. A new step needs a case in rawValue() and make() and a place in steps().
 */
#include "onboarding/GuidedTourStop.h"

#include <QCoreApplication>

namespace lumrik {

QString GuidedTourStop::rawValue(GuidedTourStep step)
{
    switch (step) {
    case GuidedTourStep::OpenNotch:
        return QStringLiteral("openNotch");
    case GuidedTourStep::Pages:
        return QStringLiteral("pages");
    case GuidedTourStep::WindowSwitcher:
        return QStringLiteral("windowSwitcher");
    case GuidedTourStep::FaceUnlock:
        return QStringLiteral("faceUnlock");
    case GuidedTourStep::Finish:
        return QStringLiteral("finish");
    }
    // Reached only by a value that is none of the enumerators, which yields a null string.
    return {};
}

std::vector<GuidedTourStep> GuidedTourStop::steps(const GuidedTourContext& context)
{
    std::vector<GuidedTourStep> steps{GuidedTourStep::OpenNotch, GuidedTourStep::Pages};
    if (context.windowSwitcher)
        steps.push_back(GuidedTourStep::WindowSwitcher);
    // Either flag is enough to add the step; make() then picks the text by faceUnlockEnabled
    // alone.
    if (context.faceUnlockEnabled || context.faceUnlockAvailable)
        steps.push_back(GuidedTourStep::FaceUnlock);
    steps.push_back(GuidedTourStep::Finish);
    return steps;
}

NotchMode GuidedTourStop::firstPage(const NotchModules& modules)
{
    if (modules.crypto)
        return NotchMode::Crypto;
    // The order of this list is the order of preference. With stocks off and both music and
    // calendar on, music is chosen.
    for (NotchMode mode : {NotchMode::Stocks, NotchMode::Music, NotchMode::Converter, NotchMode::Clipboard,
                           NotchMode::Calendar}) {
        if (modules.isAvailable(mode))
            return mode;
    }
    // With none of these pages on, crypto is still returned, so the pages stop has a page in every
    // case.
    return NotchMode::Crypto;
}

GuidedTourStop GuidedTourStop::make(GuidedTourStep step, const GuidedTourContext& context)
{
    // Starts with no anchor, fallback None, a closed notch and no page; each case sets just what
    // differs.
    GuidedTourStop stop;
    stop.step = step;
    switch (step) {
    case GuidedTourStep::OpenNotch:
        stop.title = QCoreApplication::translate("GuidedTourStop", "Meet Lumrik");
        // The sentence naming the shortcut is used only if there is one, so the card never shows
        // an empty gap or a bare %1.
        stop.message =
            context.openShortcut
                ? QCoreApplication::translate("GuidedTourStop",
                                              "Point at the notch or click it to open it, or press %1 from "
                                              "anywhere.")
                      .arg(*context.openShortcut)
                : QCoreApplication::translate("GuidedTourStop", "Point at the notch or click it to open it.");
        stop.anchor = GuidedTourAnchor::Notch;
        stop.fallback = Target::ClosedNotch;
        break;
    case GuidedTourStep::Pages:
        stop.title = QCoreApplication::translate("GuidedTourStop", "Switch pages");
        stop.message = QCoreApplication::translate(
            "GuidedTourStop", "Click an icon to switch between markets, music, your calendar and more.");
        stop.anchor = GuidedTourAnchor::NavigationRow;
        stop.fallback = Target::IconRow;
        stop.opensNotch = true;
        stop.page = firstPage(context.modules);
        break;
    case GuidedTourStep::WindowSwitcher: {
        // steps() adds this step only when the switcher is present, but make() can be called
        // directly. The default then leaves the shortcut texts at their initial values instead of
        // reading an empty optional.
        const auto switcher = context.windowSwitcher.value_or(GuidedTourContext::WindowSwitcher{});
        stop.title = QCoreApplication::translate("GuidedTourStop", "Window switcher");
        // Both texts go into one arg() call, which fills %1 and %2 in a single pass, so a percent
        // sign and digit inside the shortcut are not taken for a marker.
        stop.message = QCoreApplication::translate(
                           "GuidedTourStop", "Press %1 to see every window, then let go of %2 to switch.")
                           .arg(switcher.shortcut, switcher.hold);
        // Anchor and fallback keep their defaults, so this stop gives the spotlight nothing to
        // surround.
        break;
    }
    case GuidedTourStep::FaceUnlock:
        stop.title = QCoreApplication::translate("GuidedTourStop", "Face Unlock");
        stop.message =
            context.faceUnlockEnabled
                ? QCoreApplication::translate("GuidedTourStop",
                                              "Look at your camera to unlock, or double-tap Ctrl.")
                : QCoreApplication::translate("GuidedTourStop", "Turn on Face Unlock in Settings to "
                                                                "unlock your computer with a glance.");
        stop.anchor = GuidedTourAnchor::Notch;
        stop.fallback = Target::ClosedNotch;
        break;
    case GuidedTourStep::Finish:
        stop.title = QCoreApplication::translate("GuidedTourStop", "You’re all set");
        stop.message = QCoreApplication::translate("GuidedTourStop", "Everything else is in Settings.");
        stop.anchor = GuidedTourAnchor::SettingsButton;
        stop.fallback = Target::SettingsButton;
        // Opens the notch as the pages stop does but sets no page, so the one already showing
        // stays.
        stop.opensNotch = true;
        break;
    }
    return stop;
}

std::vector<GuidedTourStop> GuidedTourStop::stops(const GuidedTourContext& context)
{
    std::vector<GuidedTourStop> stops;
    for (GuidedTourStep step : steps(context))
        stops.push_back(make(step, context));
    return stops;
}

} // namespace lumrik
