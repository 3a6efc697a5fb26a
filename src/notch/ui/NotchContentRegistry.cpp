/*
 * Holds one process-wide table of factories and callbacks, filled by the add and set functions and
 * read by the rest. Lookups by kind return a pointer to the stored factory, while the make
 * functions call the factory and hand over what it built. Anything not registered, or registered
 * empty, comes back as null, nothing or a default value, so callers must expect that. There is no
 * locking.
 */
#include "notch/ui/NotchContentRegistry.h"

#include <map>

namespace lumrik::NotchContentRegistry {

namespace {

struct Registry {
    std::map<OpenPageKind, NotchContentFactory> pages;
    std::map<ClosedLabelContent, NotchContentFactory> labels;
    std::map<ClosedActivity, NotchContentFactory> activities;
    std::map<NotchMode, std::function<std::optional<QString>(const NotchPageStack&)>> subjects;
    std::function<NotchMusicState(const NotchPageStack&)> musicState;
    std::function<bool(const NotchPageStack&)> showsNowPlayingExpansion;
    // Sorted by area name, which sets the order in which makeFollowers() builds them.
    std::map<QString, NotchFollowerFactory> followers;
    std::function<QMenu*(QWidget*)> colorPickerMenu;
    NotchOverlayFactory overlay;
    std::optional<NotchBackdropFactory> backdrop;
    NotchLockLayerFactory lockLayer;
};

Registry& registry()
{
    // Created on the first call, so registration does not depend on the order in which other
    // static objects are set up.
    static Registry registry;
    return registry;
}

// An entry without a make function counts as absent, so callers may call make on what they get.
// The pointer leads into the map: adding other kinds leaves it valid, and registering the same
// kind again changes the factory behind it.
template <class Key> const NotchContentFactory* find(const std::map<Key, NotchContentFactory>& map, Key key)
{
    const auto found = map.find(key);
    return found != map.end() && found->second.make ? &found->second : nullptr;
}

} // namespace

void addPage(OpenPageKind kind, NotchContentFactory factory)
{
    registry().pages[kind] = std::move(factory);
}

void addLabel(ClosedLabelContent label, NotchContentFactory factory)
{
    registry().labels[label] = std::move(factory);
}

void addActivity(ClosedActivity activity, NotchContentFactory factory)
{
    registry().activities[activity] = std::move(factory);
}

void setColorPickerMenu(std::function<QMenu*(QWidget* parent)> make)
{
    registry().colorPickerMenu = std::move(make);
}

QMenu* makeColorPickerMenu(QWidget* parent)
{
    return registry().colorPickerMenu ? registry().colorPickerMenu(parent) : nullptr;
}

void setOverlay(NotchOverlayFactory factory)
{
    registry().overlay = std::move(factory);
}

NotchOverlay* makeOverlay(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent)
{
    return registry().overlay ? registry().overlay(state, clock, frames, parent) : nullptr;
}

// A backdrop needs both functions. Passing one without make or show removes the registered
// backdrop, after which a pointer obtained earlier from backdrop() must not be used.
void setBackdrop(NotchBackdropFactory factory)
{
    if (factory.make && factory.show)
        registry().backdrop = std::move(factory);
    else
        registry().backdrop.reset();
}

const NotchBackdropFactory* backdrop()
{
    return registry().backdrop ? &*registry().backdrop : nullptr;
}

void setLockLayer(NotchLockLayerFactory factory)
{
    registry().lockLayer = std::move(factory);
}

NotchLockLayer* makeLockLayer(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent)
{
    return registry().lockLayer ? registry().lockLayer(state, clock, frames, parent) : nullptr;
}

void addFollower(const QString& area, NotchFollowerFactory factory)
{
    registry().followers[area] = std::move(factory);
}

std::vector<std::unique_ptr<NotchFollower>> makeFollowers(NotchViewState& state)
{
    std::vector<std::unique_ptr<NotchFollower>> made;
    for (const auto& [area, factory] : registry().followers) {
        // An empty factory, or one that returns null for this view, is skipped, so the result
        // holds no null pointers and may be shorter than the list of areas.
        if (auto follower = factory ? factory(state) : nullptr)
            made.push_back(std::move(follower));
    }
    return made;
}

void addSubject(NotchMode mode, std::function<std::optional<QString>(const NotchPageStack& stack)> subject)
{
    registry().subjects[mode] = std::move(subject);
}

// Both callbacks are replaced together; leaving one empty brings back its default, an initial
// NotchMusicState or false.
void setMusicState(std::function<NotchMusicState(const NotchPageStack& stack)> state,
                   std::function<bool(const NotchPageStack& stack)> showsNowPlayingExpansion)
{
    registry().musicState = std::move(state);
    registry().showsNowPlayingExpansion = std::move(showsNowPlayingExpansion);
}

const NotchContentFactory* page(OpenPageKind kind)
{
    return find(registry().pages, kind);
}

const NotchContentFactory* label(ClosedLabelContent label)
{
    return find(registry().labels, label);
}

const NotchContentFactory* activity(ClosedActivity activity)
{
    return find(registry().activities, activity);
}

// Nothing can mean that no callback is registered for the mode or that the callback itself found
// no subject; the caller cannot tell these apart.
std::optional<QString> subject(NotchMode mode, const NotchPageStack& stack)
{
    const auto found = registry().subjects.find(mode);
    if (found == registry().subjects.end() || !found->second)
        return std::nullopt;
    return found->second(stack);
}

NotchMusicState musicState(const NotchPageStack& stack)
{
    return registry().musicState ? registry().musicState(stack) : NotchMusicState{};
}

bool showsNowPlayingExpansion(const NotchPageStack& stack)
{
    return registry().showsNowPlayingExpansion && registry().showsNowPlayingExpansion(stack);
}

} // namespace lumrik::NotchContentRegistry
