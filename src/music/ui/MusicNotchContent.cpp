/*
 * Connects the music feature to the notch by handing NotchContentRegistry builders and updaters
 * for the open page, the closed label and the backdrop, a builder for the overlay, and readers of
 * the player's state. Registering builds no widget: the builders get a stack or view state when
 * they are called and look the models up there. The page's glow travels from its hook as a
 * std::any through the stack's backdrop source to the updater that feeds MusicPageGlow.
 */
#include "music/ui/MusicNotchContent.h"

#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "music/SystemVolume.h"
#include "music/ui/CompactMusicView.h"
#include "music/ui/ExpandedMusicContent.h"
#include "music/ui/MusicCoverFlightLayer.h"
#include "music/ui/MusicPageGlow.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchViewState.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::MusicNotchContent {

namespace {

MusicPlayerManager& player(const NotchPageStack& stack)
{
    return stack.services().features.get<MusicPlayerManager>();
}

// The notch view's flying cover (none while the view goes).
MusicCoverFlight* coverFlight(const NotchPageStack& stack)
{
    const NotchFeatureModels* features = stack.viewLinks().features;
    return features ? features->find<MusicCoverFlight>() : nullptr;
}

// A new label is given the stack's present state here, because updateLabel passes on only what
// changes later. The player comes as a reference, so the stack's features must hold it.
QWidget* makeLabel(NotchPageStack& stack)
{
    const auto& services = stack.services();
    const auto& callbacks = stack.callbacks();
    auto* music =
        new CompactMusicView(player(stack), services.settings, callbacks.onCompactMusicArtworkHoverChanged,
                             callbacks.onCompactMusicPlaybackControlHoverChanged,
                             callbacks.onCompactMusicPlaybackToggle, {services.clock, services.scheduler});
    music->setClosedLayout(stack.closedLayout());
    music->setWingFit(stack.closedLabelFrame().fit);
    music->setTucked(stack.isTucked());
    music->setReduceMotion(stack.reduceMotion());
    music->setCoverFlight(coverFlight(stack));
    return music;
}

// The notice names only the kind of change, so the value is read afresh from the stack. A view of
// another type is left alone.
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
    // New links can bring or take away the feature models, so the flying cover is looked up again
    // and may become null.
    case NotchContentChange::ViewLinks:
        music->setCoverFlight(coverFlight(stack));
        break;
    // Listed one by one without a default, so a compiler that warns about unhandled enum values
    // points here when a kind is added.
    case NotchContentChange::HousingWidth:
    case NotchContentChange::Island:
    case NotchContentChange::ClosedRefresh:
    case NotchContentChange::Tray:
    case NotchContentChange::LabelKept:
    case NotchContentChange::LabelReturned:
        break;
    }
}

// The hooks hold plain pointers to the stack and its interaction controller, so the page must not
// call them after either is gone. The view links are read once, at building; later only the island
// state and reduced motion reach the page through updatePage.
QWidget* makePage(NotchPageStack& stack, ExpandedMusicContent::Services shared)
{
    const auto& services = stack.services();
    const auto& links = stack.viewLinks();
    ExpandedMusicContent::Hooks hooks;
    // No source becomes an empty std::any, which the backdrop updater reads as no glow.
    hooks.glow = [stack = &stack](std::optional<MusicGlowSource> source) {
        stack->setBackdropSource(source ? std::any(*source) : std::any());
    };
    hooks.hoveringList = [interaction = &stack.interaction()](bool hovering) {
        interaction->isHoveringList = hovering;
    };
    hooks.volume = services.features.find<SystemVolume>();
    hooks.outputs = services.features.find<AudioOutputPicker>();
    hooks.compositor = services.features.find<CompositorWatch>();
    hooks.choosingOutput = [interaction = &stack.interaction()](bool choosing) {
        interaction->isChoosingAudioOutput.set(choosing);
    };
    // While share samples are active the page gets no flying cover. This is settled when the page
    // is built.
    hooks.coverFlight = stack.shareSamplesActive() ? nullptr : coverFlight(stack);
    hooks.nudge = links.nudge;
    hooks.shareSamples = links.shareSamples;
    hooks.clock = &services.clock;
    auto* page = new ExpandedMusicContent(player(stack), services.settings, services.scheduler,
                                          std::move(shared), std::move(hooks));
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

// The page builder keeps services and calls it for each page, so it must be callable: an empty
// function throws std::bad_function_call when the first page is built.
void registerContent(std::function<ExpandedMusicContent::Services()> services)
{
    NotchContentRegistry::addPage(
        OpenPageKind::Music,
        {[services = std::move(services)](NotchPageStack& stack) { return makePage(stack, services()); },
         &updatePage});
    NotchContentRegistry::addLabel(ClosedLabelContent::Music, {&makeLabel, &updateLabel});
    NotchContentRegistry::setMusicState(
        [](const NotchPageStack& stack) {
            const MusicPlayerManager& music = player(stack);
            return NotchMusicState{music.isPlaying(), music.nowPlaying().has_value(),
                                   music.modeRetentionUntil()};
        },
        [](const NotchPageStack& stack) { return player(stack).showNowPlayingExpansion(); });
    // The album cover flies between the closed row and the open page over the whole notch view.
    NotchContentRegistry::setOverlay(
        [](NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent) {
            const NotchFeatureModels& features = state.features();
            return new MusicCoverFlightLayer(features.get<MusicCoverFlight>(),
                                             features.get<MusicPlayerManager>(), clock, frames, parent);
        });
    // The artwork's glow lies behind the open music page.
    NotchContentRegistry::setBackdrop(
        {NotchMode::Music,
         [](NotchPageStack& stack, QWidget* parent) -> QWidget* {
             auto* glow = new MusicPageGlow(parent);
             glow->setTiming(stack.services().clock, stack.services().scheduler);
             return glow;
         },
         [](QWidget* layer, const std::any& source) {
             auto* glow = qobject_cast<MusicPageGlow*>(layer);
             if (!glow)
                 return;
             // The pointer form of any_cast gives null for an empty or foreign value and does not
             // throw. The centre is passed on unchanged in page stack coordinates, so the glow
             // layer has to share the stack's origin.
             const auto* shown = std::any_cast<MusicGlowSource>(&source);
             glow->setGlow(shown ? std::optional(shown->artworkBounds.center()) : std::nullopt,
                           shown ? shown->tint : std::nullopt);
         }});
}

} // namespace lumrik::MusicNotchContent
