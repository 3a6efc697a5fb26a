#pragma once

#include "notch/ClosedActivity.h"
#include "notch/ClosedModeSelection.h"
#include "notch/ClosedNotchContent.h"
#include "notch/NotchPageMotion.h"
#include "notch/OpenNotchPage.h"
#include "notch/ui/NotchLockLayer.h"
#include "notch/ui/NotchOverlay.h"
#include "settings/NotchMode.h"

#include <QString>
#include <QUuid>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace lumrik {

class NotchPageStack;
class NotchViewState;

// What changed in the notch that a view it shows may follow.
enum class NotchContentChange {
    HousingWidth,  // the camera housing's width
    ClosedLayout,  // the closed notch's layout
    Island,        // the island style
    Tucked,        // the tuck under the top panel
    ReduceMotion,  // the reduced-motion setting
    ViewLinks,     // the feature models, nudge and share samples the notch view shares
    ClosedRefresh, // the closed content was refreshed and kept its label
    LabelKept,     // the notch opened: the label waits hidden for its closing (keptWhileOpen)
    LabelReturned, // the notch closed again on the label that waited
    Tray,          // the tray's files or whether the keyboard reaches them (read under observation)
};

// How the notch makes one kind of content and keeps it up to date. The notch owns what make() returns;
// update() is told what changed (an empty update follows nothing).
struct NotchContentFactory {
    using Make = std::function<QWidget*(NotchPageStack& stack)>;
    using Update = std::function<void(QWidget* view, NotchPageStack& stack, NotchContentChange change)>;
    using Identity = std::function<std::optional<QUuid>(NotchPageStack& stack)>;
    using WorkID = std::function<std::optional<QString>(NotchPageStack& stack, const QString& subject)>;
    using StartWork = std::function<std::function<void()>(NotchPageStack& stack, const QString& subject)>;

    NotchContentFactory() = default;
    NotchContentFactory(Make makeView, Update updateView = {}, Identity identityOfView = {},
                        WorkID idOfWork = {}, StartWork startsWork = {})
        : make(std::move(makeView)), update(std::move(updateView)), identity(std::move(identityOfView)),
          workID(std::move(idOfWork)), startWork(std::move(startsWork))
    {}

    std::function<QWidget*(NotchPageStack& stack)> make;
    std::function<void(QWidget* view, NotchPageStack& stack, NotchContentChange change)> update;
    // Closed activities: what the shown event is; a new one builds a new view (nothing: none to tell).
    std::function<std::optional<QUuid>(NotchPageStack& stack)> identity;
    // Closed activities: how the view comes and goes while the closed notch stays, given whether motion is
    // reduced (nothing: it changes at once).
    std::function<PageTransition(bool reduceMotion)> transition;
    // Open pages: the work the page wants while it shows, by identity (read under observation; nothing:
    // none), and what starts it on the next turn and returns what cancels it.
    std::function<std::optional<QString>(NotchPageStack& stack, const QString& subject)> workID;
    std::function<std::function<void()>(NotchPageStack& stack, const QString& subject)> startWork;
    // Open pages: what the page was built from, when it may wait hidden for the next open rather than be
    // built again (nothing: built at every open). The page pauses its own work while hidden and shows the
    // current values when shown again; a different key at the next open builds it afresh.
    std::function<QString(NotchPageStack& stack)> keepKey;
    // Closed labels: the view waits hidden while the notch is open rather than be built again at each
    // closing. It is told LabelKept (it pauses its own work) and LabelReturned (it shows the current values
    // as a new view would); the other changes reach it meanwhile.
    bool keptWhileOpen = false;
};

// What follows one display's notch on a feature's side (the markets' price and stock feeds and the measure of
// their closed label): made with the notch view, told after each render what the notch shows, and when it
// leaves the screen.
class NotchFollower {
public:
    virtual ~NotchFollower() = default;
    // After each render: whether the notch shows live prices / stock quotes now, and whether it is an island.
    virtual void update(bool pricesOnScreen, bool stocksOnScreen, bool isIsland) = 0;
    virtual void disappear() {}
};
using NotchFollowerFactory = std::function<std::unique_ptr<NotchFollower>(NotchViewState& state)>;

// The layer laid behind the open notch's page and navigation bar while a page of its mode shows (the music
// page's glow): made on each open container, sized to it, and shown what the page publishes
// (NotchPageStack::setBackdropSource; an empty source: nothing).
struct NotchBackdropFactory {
    NotchMode mode = NotchMode::Crypto;
    std::function<QWidget*(NotchPageStack& stack, QWidget* parent)> make;
    std::function<void(QWidget* layer, const std::any& source)> show;
};

// The notch's registry of what the feature areas show in it: the open page of each page kind, the label
// of each closed-notch content and the view of each live activity, and the feature state the closed-mode
// rule reads. The notch includes no feature: it asks the registry. The program's composition root
// registers every feature at start (registerFeatures); a later registration of the same kind replaces
// the earlier one. GUI thread only.
namespace NotchContentRegistry {

void addPage(OpenPageKind kind, NotchContentFactory factory);
void addLabel(ClosedLabelContent label, NotchContentFactory factory);
void addActivity(ClosedActivity activity, NotchContentFactory factory);
// What a mode's page is about (the coin the crypto page shows), read under observation; nothing when
// the page shows no subject now.
void addSubject(NotchMode mode, std::function<std::optional<QString>(const NotchPageStack& stack)> subject);
// What the closed-mode rule reads of the player, and whether the closed notch shows the now-playing
// expansion (both read under observation).
void setMusicState(std::function<NotchMusicState(const NotchPageStack& stack)> state,
                   std::function<bool(const NotchPageStack& stack)> showsNowPlayingExpansion);

// The context menu of the navigation bar's eyedropper, made afresh for each opening (the caller owns it);
// without one a right click on it does nothing.
void setColorPickerMenu(std::function<QMenu*(QWidget* parent)> make);
QMenu* makeColorPickerMenu(QWidget* parent);

// The layer over each display's notch view (one for all features; a later registration replaces it), and
// a new view's overlay (nothing when none is registered).
void setOverlay(NotchOverlayFactory factory);
NotchOverlay* makeOverlay(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent);

// The backdrop of the open pages (one for all features; a later registration replaces it), and the one
// registered (nothing when none is).
void setBackdrop(NotchBackdropFactory factory);
const NotchBackdropFactory* backdrop();

// The lock-screen layer of each display's notch (a later registration replaces it), and a new view's layer
// (nothing when none is registered: the notch then shows its pages while locked).
void setLockLayer(NotchLockLayerFactory factory);
NotchLockLayer* makeLockLayer(NotchViewState& state, Clock& clock, Scheduler& frames, QWidget* parent);

// What follows each display's notch for a feature area (a later registration for the area replaces it).
void addFollower(const QString& area, NotchFollowerFactory factory);
// The followers of a new notch view, in the order of their areas' names.
std::vector<std::unique_ptr<NotchFollower>> makeFollowers(NotchViewState& state);

const NotchContentFactory* page(OpenPageKind kind);
const NotchContentFactory* label(ClosedLabelContent label);
const NotchContentFactory* activity(ClosedActivity activity);
std::optional<QString> subject(NotchMode mode, const NotchPageStack& stack);
NotchMusicState musicState(const NotchPageStack& stack);
bool showsNowPlayingExpansion(const NotchPageStack& stack);

} // namespace NotchContentRegistry

} // namespace lumrik
