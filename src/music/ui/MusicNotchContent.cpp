#include "music/ui/MusicNotchContent.h"

#include "music/MusicPlayerManager.h"
#include "music/ui/CompactMusicView.h"
#include "music/ui/ExpandedMusicContent.h"
#include "music/ui/MusicCoverFlightLayer.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchViewState.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::MusicNotchContent {

namespace {

QWidget* makeLabel(NotchPageStack& stack)
{
    const auto& services = stack.services();
    const auto& callbacks = stack.callbacks();
    auto* music = new CompactMusicView(
        services.musicPlayer, services.settings, callbacks.onCompactMusicArtworkHoverChanged,
        callbacks.onCompactMusicPlaybackControlHoverChanged, callbacks.onCompactMusicPlaybackToggle,
        {services.clock, services.scheduler});
    music->setClosedLayout(stack.closedLayout());
    music->setWingFit(stack.closedLabelFrame().fit);
    music->setTucked(stack.isTucked());
    music->setReduceMotion(stack.reduceMotion());
    music->setCoverFlight(stack.musicLinks().coverFlight);
    return music;
}

void updateLabel(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    auto* music = qobject_cast<CompactMusicView*>(view);
    if (!music)
        return;
    switch (change) {
    case NotchContentChange::ClosedLayout:
        music->setClosedLayout(stack.closedLayout());
        break;
    case NotchContentChange::Tucked:
        music->setTucked(stack.isTucked());
        break;
    case NotchContentChange::ReduceMotion:
        music->setReduceMotion(stack.reduceMotion());
        break;
    case NotchContentChange::MusicLinks:
        music->setCoverFlight(stack.musicLinks().coverFlight);
        break;
    case NotchContentChange::HousingWidth:
    case NotchContentChange::Island:
    case NotchContentChange::ClosedRefresh:
    case NotchContentChange::Tray:
        break;
    }
}

QWidget* makePage(NotchPageStack& stack)
{
    const auto& services = stack.services();
    const auto& links = stack.musicLinks();
    ExpandedMusicContent::Hooks hooks;
    hooks.glow = [stack = &stack](std::optional<MusicGlowSource> source) {
        stack->setMusicGlow(std::move(source));
    };
    hooks.hoveringList = [interaction = &stack.interaction()](bool hovering) {
        interaction->isHoveringList = hovering;
    };
    hooks.volume = services.volume;
    hooks.outputs = services.outputs;
    hooks.choosingOutput = [interaction = &stack.interaction()](bool choosing) {
        interaction->isChoosingAudioOutput.set(choosing);
    };
    hooks.coverFlight = stack.shareSamplesActive() ? nullptr : links.coverFlight;
    hooks.nudge = links.nudge;
    hooks.shareSamples = links.shareSamples;
    hooks.clock = &services.clock;
    auto* page = new ExpandedMusicContent(services.musicPlayer, services.settings, services.scheduler,
                                          std::move(hooks));
    page->setIsland(stack.isIsland());
    page->setReduceMotion(stack.reduceMotion());
    return page;
}

void updatePage(QWidget* view, NotchPageStack& stack, NotchContentChange change)
{
    auto* music = qobject_cast<ExpandedMusicContent*>(view);
    if (!music)
        return;
    if (change == NotchContentChange::Island)
        music->setIsland(stack.isIsland());
    else if (change == NotchContentChange::ReduceMotion)
        music->setReduceMotion(stack.reduceMotion());
}

} // namespace

void registerContent()
{
    NotchContentRegistry::addPage(OpenPageKind::Music, {&makePage, &updatePage});
    NotchContentRegistry::addLabel(ClosedLabelContent::Music, {&makeLabel, &updateLabel});
    NotchContentRegistry::setMusicState(
        [](const NotchPageStack& stack) {
            const MusicPlayerManager& player = stack.services().musicPlayer;
            return NotchMusicState{player.isPlaying(), player.nowPlaying().has_value(),
                                   player.modeRetentionUntil()};
        },
        [](const NotchPageStack& stack) { return stack.services().musicPlayer.showNowPlayingExpansion(); });
    // The album cover flies between the closed row and the open page over the whole notch view.
    NotchContentRegistry::setOverlay(
        [](NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent) {
            return new MusicCoverFlightLayer(state.coverFlight(), state.music(), clock, frames, parent);
        });
}

} // namespace lumrik::MusicNotchContent
