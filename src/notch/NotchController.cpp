/*
 * Turns clicks, banner taps, tour requests and file drags into changes of the notch's view state,
 * which go as closures to the host's animate and pageSwap hooks. start() installs the watches that
 * feed observed values into the handlers; before it, the toggle, clipboard, tray and settings
 * requests are ignored. Several handlers first cancel the view state's one pending hover task, so
 * that a delayed hover action cannot undo what was just asked for. The lock layer, the guided tour
 * and a colour pick can turn requests away. Where a request names a page, the page is set before
 * the notch opens.
 */
#include "notch/NotchController.h"

#include "notch/FullScreenMonitor.h"
#include "notch/FullScreenTuck.h"
#include "notch/GuidedTourNotchRequest.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchSizes.h"
#include "notch/NotchViewModel.h"
#include "notch/NotchViewState.h"
#include "notch/ScreenAddress.h"
#include "notch/TrayAddRequest.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The spring of the banner's own changes (it leaves, the next one arrives).
NotchAnimation bannerSpring()
{
    return NotchAnimation::spring(0.32, 1.0);
}

// Follows one value read from observed models: changed(old, new) runs after each change, and once at the
// start (with old equal to new) when asked. Reads made by changed are not followed.
template <class T> struct ValueWatch {
    std::function<T()> read;
    std::function<void(const T&, const T&)> changed;
    std::optional<T> last;
    ObservationHandle handle;

    // Reads the value under tracking and compares it with the last one. The change callback arms
    // the watch again, so each notification leads to a fresh read and a fresh registration. With
    // last at false and a read of true, changed(false, true) runs; another read of true runs
    // nothing.
    static void arm(const std::shared_ptr<ValueWatch>& watch)
    {
        std::optional<T> value;
        // The callback holds the watch weakly: m_watches alone keeps it alive, and a notification
        // that comes after the controller is gone finds nothing to arm.
        std::weak_ptr<ValueWatch> weak = watch;
        watch->handle = withObservationTracking([&] { value = watch->read(); },
                                                [weak] {
                                                    if (auto alive = weak.lock())
                                                        arm(alive);
                                                });
        // The new value is stored before changed runs, so if changed causes another notification,
        // the nested comparison starts from the new value and does not report the same change
        // twice. On the first arm old is empty and nothing is reported.
        const std::optional<T> old = std::exchange(watch->last, value);
        if (old && !(*old == *value))
            watch->changed(*old, *value);
    }
};

} // namespace

// The hover controller's callbacks look up m_host and m_services when they are called, not when
// they are built, so they see the defaults that the body fills in afterwards. They capture this,
// and the slots point into the view state, which therefore has to outlive the controller.
NotchController::NotchController(NotchViewState& state, const Services& services, Host host)
    : m_state(state), m_services(services), m_host(std::move(host)),
      m_hover(state.interaction(), services.clock, services.scheduler,
              NotchHoverController::View{
                  [this] { return isExpanded(); },
                  [this] { open(); },
                  [this] {
                      m_host.animate(m_state.closeAnimation(), [this] { m_state.viewModel().collapse(); });
                  },
                  [this] { return m_state.settings().hoverOpenDelay(); },
                  [this] { return !isLockLayerShown(); },
                  [this] { return m_services.isColorPicking(); },
                  [this] { return m_host.isFileDragInProgress(); },
                  [this] { return m_host.isTrayDragOutActive(); },
                  [this] { return m_state.isFullScreenHidden(); },
                  [this] { return m_state.shouldTuck(); },
                  [this] { m_state.hapticTick(); },
                  [this] { return m_host.edgePeekRect(); },
                  [this] { return m_host.pointerLocation(); },
              },
              NotchHoverSlots{&state.pendingHoverWork, &state.isHoveringCompactMusicArtwork,
                              &state.isHoveringCompactMusicPlaybackControl})
{
    if (!m_services.isColorPicking)
        m_services.isColorPicking = [this] { return m_state.links().isColorPicking(); };
    if (!m_services.lockScreenClick)
        m_services.lockScreenClick = [this] { m_state.links().lockScreenClick(); };

    if (!m_host.animate)
        m_host.animate = [](const NotchAnimation&, std::function<void()> change) { change(); };
    if (!m_host.pageSwap)
        m_host.pageSwap = [this](const NotchAnimation& animation, std::function<void()> change) {
            // Goes through the member at the time of the call, so a page swap uses whatever
            // animate hook is in place, the default included.
            m_host.animate(animation, std::move(change));
        };
    if (!m_host.pointerLocation)
        m_host.pointerLocation = [] { return QPointF(-1, -1); };
    if (!m_host.edgePeekRect)
        m_host.edgePeekRect = [] { return std::optional<QRectF>(); };
    if (!m_host.isFileDragInProgress)
        m_host.isFileDragInProgress = [] { return false; };
    if (!m_host.isTrayDragOutActive)
        m_host.isTrayDragOutActive = [] { return false; };
    if (!m_host.dragFileCount)
        m_host.dragFileCount = [] { return 0; };
    if (!m_host.addTrayFiles)
        m_host.addTrayFiles = [](const QList<QUrl>&) { return false; };
}

NotchController::~NotchController()
{
    // The view state may outlive the controller: nothing of it may call back into the controller.
    m_state.pendingHoverWork.cancel();
    // The pending tuck task captures the controller, while its handle lives in the view state and
    // would not be dropped along with the controller.
    m_state.tuckTask.cancel();
    // Only start() installs the strip handler, so an unstarted controller leaves the sink alone.
    // The replacement is a function that does nothing, because calling an empty std::function
    // throws.
    if (m_started)
        m_state.stripSink().handler = [](StripInteraction) {};
}

// State.

bool NotchController::isLockLayerShown() const
{
    return m_state.isLockScreenShown();
}

bool NotchController::isExpanded() const
{
    return m_state.viewModel().presentation() == NotchPresentation::Expanded;
}

void NotchController::cancelPendingHoverWork()
{
    m_state.pendingHoverWork.cancel();
}

// Opening and closing.

void NotchController::expandNotch()
{
    m_state.viewModel().expand();
}

void NotchController::collapseNotch()
{
    // Hovering is cleared along with the collapse, unlike in the hover controller's own close
    // callback, which only collapses.
    m_state.interaction().isHovering.set(false);
    m_state.viewModel().collapse();
}

void NotchController::open()
{
    m_host.animate(m_state.openAnimation(), [this] { expandNotch(); });
}

void NotchController::toggleNotch(bool withKeyboard)
{
    if (isLockLayerShown() || m_state.interaction().isGuidedTourActive() || m_services.isColorPicking())
        return;
    cancelPendingHoverWork();
    // The same call closes an open notch and returns here, so the haptic tick and the keyboard
    // request belong to opening alone.
    if (isExpanded()) {
        m_host.animate(m_state.closeAnimation(), [this] { collapseNotch(); });
        return;
    }
    m_state.hapticTick();
    if (!isLockLayerShown())
        open();
    // This hook gets no default in the constructor, so it has to be tested before the call.
    if (withKeyboard && m_host.requestKeyboard)
        m_host.requestKeyboard();
}

void NotchController::handleClosedTap()
{
    // The scheduled call is not kept in a task handle and so cannot be cancelled. The weak token
    // expires with the controller, and a tap still queued at that point does nothing.
    std::weak_ptr<int> alive = m_lifetime;
    m_services.scheduler.schedule(0, [this, alive] {
        if (alive.lock())
            performClosedTap();
    });
}

void NotchController::performClosedTap()
{
    // The conditions are judged here, when the deferred call runs, and not when the click arrived.
    // The lock screen comes first: while it is up it gets the click, whatever the other states
    // are.
    if (isLockLayerShown()) {
        m_services.lockScreenClick();
        return;
    }
    NotchInteractionController& interaction = m_state.interaction();
    if (isExpanded() || m_state.showsCompactFileDrop() || interaction.isGuidedTourActive())
        return;
    // The flag swallows a single tap and is used up by it. A tap already turned away by the checks
    // above leaves it set for the next one.
    if (m_state.suppressNextClosedTapOpen.peek()) {
        m_state.suppressNextClosedTapOpen.set(false);
        return;
    }
    if (m_hover.isHoveringCompactMusicArtwork() || m_hover.isHoveringCompactMusicPlaybackControl())
        return;
    if (m_state.shouldTuck()) {
        // A tucked notch only comes down into view.
        cancelPendingHoverWork();
        // Setting the hover state brings the notch into view without expanding it; a later tap,
        // once it no longer tucks, can open it.
        m_host.animate(m_state.pointerSpring(), [&interaction] { interaction.isHovering.set(true); });
        return;
    }
    open();
}

void NotchController::closeIfPointerLeft()
{
    m_hover.collapseAfterOutputPicker();
}

void NotchController::recordStripInteraction(StripInteraction kind)
{
    m_hover.handleStripInteraction(kind);
}

// Full-screen tuck.

void NotchController::tuckChanged(bool wasTucked, bool tucks)
{
    // Drops the task of the opposite change. If the notch tucks and is released before the delay
    // ends, the hold is never set, and the release below finds nothing to undo.
    m_state.tuckTask.cancel();
    // The delay comes in milliseconds and the scheduler takes seconds, so 250 would be passed on
    // as 0.25.
    const int delayMs =
        FullScreenTuck::settleDelayMilliseconds(m_state.reduceMotion(), m_state.settings().animationSpeed());
    Scheduler& scheduler = m_services.scheduler;
    if (tucks) {
        m_state.isTuckLifted.set(true);
        // Both arguments are true only on the first call, for a notch that is tucked when first
        // shown: it is held at once, with no settling to wait for.
        if (wasTucked) {
            m_state.isHeldAtHousing.set(true);
        } else if (!m_state.isHeldAtHousing.peek()) {
            // Kept in the view state's tuckTask, so the next tuck change or the destructor cancels
            // it. A notch still held from an earlier tuck, whose release was just cancelled above,
            // needs no new task.
            m_state.tuckTask = ScheduledTask(scheduler, scheduler.schedule(delayMs / 1000.0, [this] {
                m_state.isHeldAtHousing.set(true);
            }));
        }
        return;
    }
    m_state.isTuckLifted.set(false);
    if (!m_state.isHeldAtHousing.peek())
        return;
    // The hold outlasts the lift by the settle delay and is then released with an animation.
    // Tucking again within the delay cancels this task and the notch simply stays held.
    m_state.tuckTask = ScheduledTask(scheduler, scheduler.schedule(delayMs / 1000.0, [this] {
        m_host.animate(m_state.pointerSpring(), [this] { m_state.isHeldAtHousing.set(false); });
    }));
}

// Price and stock clients.

bool NotchController::pricesOnScreen() const
{
    if (isLockLayerShown())
        return false;
    const SettingsManager& settings = m_state.settings();
    const NotchViewModel& viewModel = m_state.viewModel();
    // An open notch is judged by its page alone. The settings for crypto in the closed notch
    // matter only further down, where the Crypto page needs both of them and the Converter page
    // neither.
    if (isExpanded()) {
        const NotchMode mode = viewModel.currentMode();
        return mode == NotchMode::Crypto || mode == NotchMode::Converter;
    }
    if (settings.closedNotchWidth() == ClosedNotchWidthPreference::ActivitiesOnly || m_state.shouldTuck())
        return false;
    const auto page = viewModel.closedNotchPage();
    if (page == NotchMode::Converter)
        return true;
    return page == NotchMode::Crypto && settings.cryptoEnabled() && settings.cryptoShowInClosedNotch();
}

bool NotchController::stocksOnScreen() const
{
    if (isLockLayerShown())
        return false;
    const SettingsManager& settings = m_state.settings();
    if (!settings.effectiveStocksEnabled())
        return false;
    const NotchViewModel& viewModel = m_state.viewModel();
    if (isExpanded()) {
        const NotchMode mode = viewModel.currentMode();
        if (mode == NotchMode::Stocks)
            return true;
        // When the two are not separate pages, the Crypto page carries the stocks as well and
        // counts as showing them.
        return !settings.separateCryptoAndStocks() && mode == NotchMode::Crypto;
    }
    if (settings.closedNotchWidth() == ClosedNotchWidthPreference::ActivitiesOnly ||
        !settings.effectiveStocksShowInClosedNotch() || m_state.shouldTuck())
        return false;
    // In the closed notch the quotes go with the Crypto page, whether or not stocks have a page of
    // their own when open.
    return viewModel.closedNotchPage() == NotchMode::Crypto;
}

// Pages and coins.

NotchMode NotchController::fallbackPage() const
{
    const NotchModules modules = notchModules(m_state.settings());
    for (NotchMode mode : NotchModes::fallbackOrder) {
        if (modules.isAvailable(mode))
            return mode;
    }
    // Returned even if the crypto module is off, so callers get a page in every case but not
    // necessarily an available one.
    return NotchMode::Crypto;
}

bool NotchController::canShowPage(NotchMode mode) const
{
    return notchModules(m_state.settings()).isAvailable(mode);
}

NotchAnimation NotchController::pageSwapAnimation() const
{
    return m_state.reduceMotion() ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.4, 0.9);
}

void NotchController::setPage(NotchMode mode)
{
    NotchViewModel& viewModel = m_state.viewModel();
    // Without this check, asking for the page already shown would run a swap with nothing to swap.
    if (viewModel.currentMode() == mode)
        return;
    // The page and the footprint change inside one swap, so the notch's size follows the new page
    // within the same animation.
    m_host.pageSwap(pageSwapAnimation(), [&viewModel, mode] {
        viewModel.setCurrentMode(mode);
        viewModel.updateExpandedFootprint();
    });
}

void NotchController::revealPage(NotchMode mode)
{
    // A request that is turned away here has no effect at all: the pending hover work stays queued
    // and the page is not changed.
    if (isLockLayerShown() || m_state.interaction().isGuidedTourActive() || !canShowPage(mode))
        return;
    cancelPendingHoverWork();
    setPage(mode);
    if (!isExpanded() && !isLockLayerShown())
        open();
}

void NotchController::handleCoinReveal(const std::optional<QString>& screenID, const QString& coinID)
{
    const std::optional<QString>& own = m_state.screenID();
    // A request for display A is ignored by a notch on display B and by one without a display; a
    // request that names none passes in both.
    if ((screenID && (!own || *own != *screenID)) || m_state.interaction().isGuidedTourActive())
        return;
    revealCoin(coinID);
}

void NotchController::revealCoin(const QString& id)
{
    if (isLockLayerShown())
        return;
    // The links decide which page shows the coin and hand it back through the callback, so the
    // page is not checked against the enabled modules here.
    m_state.links().revealCoin(id, [this](NotchMode page) { setPage(page); });
    if (!isExpanded() && !isLockLayerShown())
        open();
}

// Banners.

void NotchController::openBanner()
{
    NotchNotificationCenter& banners = m_state.notifications();
    const auto& current = banners.queue().current;
    if (!current)
        return;
    // Copied before the dismissal, because current refers into the queue, and dismissing the
    // banner may change or empty what it refers to.
    const NotchNotification::TapAction onTap = current->onTap;
    m_host.animate(bannerSpring(), [&banners] { banners.dismiss(); });
    if (const auto* page = std::get_if<NotchNotification::OpenPage>(&onTap)) {
        if (isLockLayerShown())
            return;
        // If the page cannot be shown, the tap still opens the notch, on the page it already had.
        if (canShowPage(page->mode))
            setPage(page->mode);
        if (!isExpanded() && !isLockLayerShown())
            open();
    } else if (const auto* coin = std::get_if<NotchNotification::OpenCoin>(&onTap)) {
        revealCoin(coin->id);
    } else if (const auto* perform = std::get_if<NotchNotification::Perform>(&onTap)) {
        if (perform->perform)
            perform->perform();
    }
}

namespace {
void runBannerAction(NotchNotificationCenter& banners, const NotchNotification::Action& action,
                     const std::function<void(const NotchAnimation&, std::function<void()>)>& animate)
{
    // The action may outlive the banner it came from.
    const NotchNotification::Action kept = action;
    // The dismissal is requested before the action runs. With the default animate hook it is
    // complete by then, so a banner that the action itself posts is not the one dismissed.
    if (!kept.keepsBanner)
        animate(bannerSpring(), [&banners] { banners.dismiss(); });
    if (kept.perform)
        kept.perform();
}
} // namespace

void NotchController::performBannerAction()
{
    NotchNotificationCenter& banners = m_state.notifications();
    const auto& current = banners.queue().current;
    if (current && current->action)
        runBannerAction(banners, *current->action, m_host.animate);
}

void NotchController::performSecondaryBannerAction(int index)
{
    NotchNotificationCenter& banners = m_state.notifications();
    const auto& current = banners.queue().current;
    // The index comes from the caller and the banner may have changed since it was drawn. With two
    // secondary actions, 0 and 1 run, while -1 and 2 do nothing.
    if (!current || index < 0 || index >= static_cast<int>(current->secondaryActions.size()))
        return;
    runBannerAction(banners, current->secondaryActions[static_cast<size_t>(index)], m_host.animate);
}

void NotchController::dismissBanner()
{
    NotchNotificationCenter& banners = m_state.notifications();
    m_host.animate(bannerSpring(), [&banners] { banners.dismiss(); });
}

double NotchController::bannerTopInset(bool expanded, double openHeight, double closedHeight, bool island,
                                       double islandTopInset)
{
    // An open island 200 high with a top inset of 6 gives 6 + (200 + 8 + 12) + 8 = 234. A closed
    // notch 32 high without an inset gives 0 + 32 + 8 = 40; the island's extra 8 and the 12 apply
    // only when open.
    const double notch = expanded ? openHeight + (island ? 8 : 0) + 12 : closedHeight;
    return islandTopInset + notch + 8;
}

double NotchController::bannerTopInset() const
{
    const NotchScreenMetrics& screen = m_state.geometry().screen();
    return bannerTopInset(isExpanded(), m_state.viewModel().currentFootprint().height(),
                          m_state.closedHeight(), screen.isIsland(), screen.islandTopInset());
}

void NotchController::bannerHoverChanged(bool hovering)
{
    m_state.notifications().setHovering(hovering);
}

// The guided tour.

void NotchController::handleTourRequest(const GuidedTourNotchRequest& request)
{
    NotchInteractionController& interaction = m_state.interaction();
    // The tour flag is taken over before the display is compared, so notches on other displays
    // also turn away toggles and reveals while the tour runs.
    if (request.isTourActive != interaction.isGuidedTourActive.peek()) {
        cancelPendingHoverWork();
        interaction.isGuidedTourActive.set(request.isTourActive);
    }
    const auto& screenID = m_state.screenID();
    if (request.screenID && (!screenID || *screenID != *request.screenID)) {
        // A notch the request does not name still has to drop its hover state when the tour ends,
        // though it neither opens nor closes for the request.
        if (!request.isTourActive)
            endTourHover();
        return;
    }
    applyTourRequest(request.page, request.isOpen, request.isTourActive, request.showsClosedWidth);
}

void NotchController::applyTourRequest(std::optional<NotchMode> page, bool isOpen, bool isTourActive,
                                       bool showsClosedWidth)
{
    NotchInteractionController& interaction = m_state.interaction();
    NotchViewModel& viewModel = m_state.viewModel();
    // All three conditions are needed, so opening the notch or ending the tour also takes the
    // closed width back.
    const bool wantsClosedWidth = isTourActive && showsClosedWidth && !isOpen;
    if (wantsClosedWidth != interaction.showsClosedWidthForTour.peek()) {
        // An open notch takes the flag without an animation. This comes before the lock check
        // below, so the flag follows the tour under the lock screen too.
        if (isExpanded())
            interaction.showsClosedWidthForTour.set(wantsClosedWidth);
        else
            m_host.animate(m_state.pointerSpring(), [&interaction, wantsClosedWidth] {
                interaction.showsClosedWidthForTour.set(wantsClosedWidth);
            });
    }
    if (isLockLayerShown())
        return;
    cancelPendingHoverWork();
    if (isOpen) {
        if (page && canShowPage(*page) && viewModel.currentMode() != *page) {
            const NotchMode mode = *page;
            if (isExpanded()) {
                // The speed divisor shortens the spring: with a divisor of 1.5 its first figure
                // becomes 0.42 / 1.5 = 0.28.
                const double speed = NotchSizes::speedDivisor(m_state.settings().animationSpeed());
                const NotchAnimation animation = m_state.reduceMotion()
                                                     ? NotchAnimation::easeInOut(0.2)
                                                     : NotchAnimation::spring(0.42 / speed, 0.8);
                m_host.pageSwap(animation, [&viewModel, mode] {
                    viewModel.setCurrentMode(mode);
                    viewModel.updateExpandedFootprint();
                });
            } else {
                // A closed notch has no open page to swap, so the mode is set directly and the
                // opening below starts on it.
                viewModel.setCurrentMode(mode);
            }
        }
        if (!isExpanded() && !isLockLayerShown())
            open();
    } else if (isExpanded()) {
        m_host.animate(m_state.closeAnimation(), [this, &interaction, &viewModel] {
            interaction.isHovering.set(false);
            viewModel.collapse();
            // The Tray page is left only when it holds no files; checking after the collapse makes
            // the page change part of the closing.
            if (viewModel.currentMode() == NotchMode::Tray && m_state.tray.files().isEmpty())
                viewModel.setCurrentMode(fallbackPage());
        });
    }
    if (!isTourActive)
        endTourHover();
}

void NotchController::endTourHover()
{
    cancelPendingHoverWork();
    NotchInteractionController& interaction = m_state.interaction();
    interaction.isHovering.set(false);
    interaction.isHoveringList = false;
    interaction.isHoveringSidebar = false;
}

// File drags over the closed notch.

bool NotchController::isFileDropCoolingDown() const
{
    const auto& until = m_state.interaction().fileDropCooldownUntil.peek();
    // With no end time there is no cooldown. The end itself is already outside it: with an end of
    // 12.0, a drag at 11.9 is refused and one at 12.0 is accepted.
    return until && m_services.clock.now() < *until;
}

void NotchController::fileDragTargeting(bool targeted)
{
    if (isExpanded())
        return;
    NotchInteractionController& interaction = m_state.interaction();
    if (targeted) {
        // Only an arriving drag is refused during the cooldown. A leaving one goes on, so that its
        // flags can be cleared.
        if (isFileDropCoolingDown())
            return;
        // The files are counted once, as the drag enters, and a negative answer from the hook
        // counts as 0.
        if (!interaction.isFileDragTargeted.peek())
            m_state.dragFileCount.set(std::max(0, m_host.dragFileCount()));
    } else if (m_state.dropSettleDestination.peek()) {
        return; // a drop is settling: the chooser stays
    }
    if (targeted != interaction.isFileDragTargeted.peek())
        qCDebug(log::notch) << "File drag over the notch:" << (targeted ? "targeted" : "left");
    m_host.animate(m_state.fileDropSpring(), [&interaction, targeted] {
        interaction.isFileDragTargeted.set(targeted);
        // The Files Tray card is the chooser's one destination: a drag over the notch is over it.
        interaction.isTrayDropTargeted.set(targeted);
        // Arriving does not touch this flag; it is only cleared here, so that no destination stays
        // marked after the drag has left.
        if (!targeted)
            interaction.isAirDropTargeted.set(false);
    });
}

void NotchController::fileDragApproach(bool approaching)
{
    if (isExpanded())
        return;
    // Only the approach is held back by the cooldown; moving away passes, so the flag cannot stay
    // set because of it.
    if (approaching && isFileDropCoolingDown())
        return;
    NotchInteractionController& interaction = m_state.interaction();
    m_host.animate(m_state.fileDropSpring(),
                   [&interaction, approaching] { interaction.isFileDragApproaching.set(approaching); });
}

void NotchController::compactFileDropChanged(bool shown)
{
    qCDebug(log::notch) << "File drop chooser" << (shown ? "shown" : "hidden");
    m_fileDropInteraction.set(shown);
    if (!shown)
        return;
    // While the chooser is up the notch must not open from an earlier hover, so the queued work
    // goes first and the hover state after it.
    cancelPendingHoverWork();
    NotchInteractionController& interaction = m_state.interaction();
    m_host.animate(m_state.pointerSpring(), [&interaction] { interaction.isHovering.set(false); });
}

void NotchController::viewDisappeared()
{
    m_state.statusMessageTask.cancel();
    m_state.fileDropStatusMessage.set(std::nullopt);
    m_fileDropInteraction.set(false);
}

// State handlers.

void NotchController::trayEmptinessChanged(bool isEmpty)
{
    NotchViewModel& viewModel = m_state.viewModel();
    // Only a tray that becomes empty while its page is selected matters. New files do not switch
    // the page here; a tray request does that itself.
    if (!isEmpty || viewModel.currentMode() != NotchMode::Tray)
        return;
    m_host.pageSwap(pageSwapAnimation(), [this, &viewModel] {
        // The fallback is worked out when the change runs, so it reflects the modules enabled at
        // that moment.
        viewModel.setCurrentMode(fallbackPage());
        viewModel.updateExpandedFootprint();
    });
}

void NotchController::lockLayerChanged(bool shown)
{
    // Hiding the lock layer does nothing here: the notch stays closed until something opens it.
    if (!shown)
        return;
    cancelPendingHoverWork();
    NotchInteractionController& interaction = m_state.interaction();
    // The drag state is cleared at once, outside the closing animation.
    interaction.clearFileDrag();
    m_host.animate(m_state.closeAnimation(), [this, &interaction] {
        interaction.isHovering.set(false);
        if (isExpanded())
            m_state.viewModel().collapse();
    });
}

// Builds a watch, arms it and stores it for the controller's lifetime. The vector holds
// shared_ptr<void>, which still destroys the watch by its real type.
template <class T, class Read, class Changed>
void NotchController::watch(Read read, Changed changed, bool initial)
{
    auto watch = std::make_shared<ValueWatch<T>>();
    watch->read = std::move(read);
    watch->changed = std::move(changed);
    // Arming fills last, which the initial call below dereferences, so the order matters.
    ValueWatch<T>::arm(watch);
    if (initial)
        watch->changed(*watch->last, *watch->last);
    m_watches.push_back(std::move(watch));
}

void NotchController::toggleRequested(const std::optional<QString>& display, bool withKeyboard)
{
    if (m_started && addressesScreen(display, m_state.screenID()))
        toggleNotch(withKeyboard);
}

void NotchController::clipboardRevealRequested(const std::optional<QString>& display)
{
    if (m_started && addressesScreen(display, m_state.screenID()))
        revealPage(NotchMode::Clipboard);
}

void NotchController::trayAddRequested(const TrayAddRequest& request)
{
    // The order of the tests matters: files are added only by a notch the request addresses, and
    // the page is revealed only if some were taken. revealPage may still refuse, for instance
    // under the lock screen, and the files then stay in the tray.
    if (m_started && addressesScreen(request.screenID, m_state.screenID()) &&
        m_host.addTrayFiles(request.urls))
        revealPage(NotchMode::Tray);
}

void NotchController::settingsImported()
{
    if (m_started)
        m_state.links().reloadConverterPairs();
}

void NotchController::start()
{
    if (m_started)
        return;
    // Makes a second start() return early, which would otherwise install every watch twice, and
    // tells the destructor that a strip handler needs replacing.
    m_started = true;
    NotchViewState& state = m_state;
    SettingsManager& settings = state.settings();
    NotchInteractionController& interaction = state.interaction();
    NotchViewModel& viewModel = state.viewModel();

    // The notch column's handlers.
    watch<bool>([&settings] { return settings.hideInFullScreen(); },
                [&state](bool, bool hides) {
                    if (hides)
                        state.fullScreen().scheduleSettleCheck();
                });
    // Followed from the start, so a notch first shown over a full-screen application is held
    // immediately by the equal-arguments case of tuckChanged.
    watch<bool>([&state] { return state.shouldTuck(); },
                [this](bool wasTucked, bool tucks) { tuckChanged(wasTucked, tucks); }, true);
    watch<NotchScreenMetrics>([&state] { return state.geometry().screen(); },
                              [&state](const NotchScreenMetrics&, const NotchScreenMetrics&) {
                                  state.links().clearClosedCoverSlots();
                              });
    // The value is empty while the notch is closed, so closing leaves lastOpenPage as it was, and
    // a page chosen while closed is recorded only once the notch opens on it.
    watch<std::optional<NotchMode>>(
        [&viewModel] {
            return viewModel.presentation() == NotchPresentation::Expanded
                       ? std::optional(viewModel.currentMode())
                       : std::nullopt;
        },
        [&state](const std::optional<NotchMode>&, const std::optional<NotchMode>& page) {
            if (page)
                state.lastOpenPage.set(page);
        },
        true);
    // The pointer may have left while an output was being chosen, so leaving is judged again when
    // the choice ends.
    watch<bool>([&interaction] { return interaction.isChoosingAudioOutput(); },
                [this](bool, bool choosing) {
                    if (!choosing)
                        closeIfPointerLeft();
                });
    state.stripSink().handler = [this](StripInteraction kind) { recordStripInteraction(kind); };
    const WindowPointer& window = m_host.window;
    // An empty hook reads as false and has nothing to observe, so without a window this watch
    // never fires.
    watch<bool>([&window] { return window.isPressHeld && window.isPressHeld(); },
                [this](bool, bool pressed) {
                    // A press that did not start inside the notch has no end to record.
                    if (!pressed && m_state.interaction().isPressingInside)
                        recordStripInteraction(StripInteraction::PressEnded);
                });
    watch<bool>([&state] { return state.isLockScreenShown(); },
                [this](bool, bool shown) { lockLayerChanged(shown); });

    // The root's handlers.
    watch<bool>([&window] { return window.isFileDragTargeting && window.isFileDragTargeting(); },
                [this](bool, bool targeting) { fileDragTargeting(targeting); });
    watch<bool>([&window] { return window.isFileDragApproaching && window.isFileDragApproaching(); },
                [this](bool, bool approaching) { fileDragApproach(approaching); });
    watch<NotchPresentation>([&viewModel] { return viewModel.presentation(); },
                             [&interaction](NotchPresentation, NotchPresentation now) {
                                 if (now == NotchPresentation::Expanded)
                                     interaction.clearFileDrag();
                             });
    watch<bool>([&interaction] { return interaction.isTrayDropTargeted(); },
                [this](bool, bool targeted) {
                    if (targeted)
                        m_state.hapticTick();
                });
    watch<bool>([&interaction] { return interaction.isAirDropTargeted(); },
                [this](bool, bool targeted) {
                    if (targeted)
                        m_state.hapticTick();
                });
    // Repeats the clearing done in fileDragTargeting, so the two destinations are also reset when
    // the drag flag is cleared by other code. An open notch is left alone.
    watch<bool>([&interaction] { return interaction.isFileDragTargeted(); },
                [this, &interaction](bool, bool targeted) {
                    if (!targeted && !isExpanded()) {
                        interaction.isTrayDropTargeted.set(false);
                        interaction.isAirDropTargeted.set(false);
                    }
                });
    watch<bool>([&state] { return state.showsCompactFileDrop(); },
                [this](bool, bool shown) { compactFileDropChanged(shown); });
    // Not run at the start, so a notch that begins on an empty Tray page stays there until the
    // tray has been filled and emptied.
    watch<bool>([&state] { return state.tray.files().isEmpty(); },
                [this](bool, bool isEmpty) { trayEmptinessChanged(isEmpty); });
}

} // namespace lumrik
