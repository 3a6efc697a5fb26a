#pragma once

#include "common/NotchAnimation.h"
#include "notch/NotchHoverController.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchMode.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class NotchViewState;
struct GuidedTourNotchRequest;
struct TrayAddRequest;

// What one notch does, as opposed to what it draws: opening and closing on clicks, the open-notch
// shortcut, reveal requests, banners and the guided tour; the hover logic; the tuck hold around a
// full-screen application; and the handlers that follow the notch's own state and the app-wide
// requests. Works on the notch's view state and reaches the window only through its Host hooks, so
// every rule runs without a window. GUI thread only.
class NotchController {
public:
    // The collaborators outside the view state: the clock and the scheduler the hover logic and the
    // deferred work run on; empty members take the view state's colour picker and lock screen.
    struct Services {
        Clock& clock;
        Scheduler& scheduler;
        // Whether a screen colour pick runs.
        std::function<bool()> isColorPicking;
        // Hands a click on the notch to the lock screen while its notch is up.
        std::function<void()> lockScreenClick;
    };

    // What the notch's window says of the pointer over it. Each is an observed value the controller follows
    // from its start; empty: never.
    struct WindowPointer {
        // A press is held inside the notch.
        std::function<bool()> isPressHeld;
        // A file drag is over the closed notch, or coming near it.
        std::function<bool()> isFileDragTargeting;
        std::function<bool()> isFileDragApproaching;
    };

    // What the window supplies. Every hook has a harmless default, so a controller without a window
    // (tests, the share card) works: changes run without animation, and the rest does nothing.
    struct Host {
        // Runs a change of the notch's state inside an animation.
        std::function<void(const NotchAnimation&, std::function<void()>)> animate;
        // Runs a page change inside a page-swap transaction with its animation (default: animate).
        std::function<void(const NotchAnimation&, std::function<void()>)> pageSwap;
        // The pointer and the strip where a tucked notch peeks out, both in the view's top-left
        // coordinates; nothing when the display is gone.
        std::function<QPointF()> pointerLocation;
        std::function<std::optional<QRectF>()> edgePeekRect;
        // A file drag runs anywhere / a drag out of the tray runs.
        std::function<bool()> isFileDragInProgress;
        std::function<bool()> isTrayDragOutActive;
        // The number of file URLs on the drag in progress (0 when it cannot be read).
        std::function<int()> dragFileCount;
        // Adds file URLs to the notch's tray; true when files were taken.
        std::function<bool(const QList<QUrl>&)> addTrayFiles;
        // Asks the notch's window for the keyboard (the shortcut opened the notch).
        std::function<void()> requestKeyboard;
        WindowPointer window;
    };

    NotchController(NotchViewState& state, const Services& services, Host host);
    ~NotchController();
    NotchController(const NotchController&) = delete;
    NotchController& operator=(const NotchController&) = delete;

    // Attaches the notification observers and state handlers (once); the handlers that also run when
    // the notch is first shown run now.
    void start();
    bool isStarted() const { return m_started; }
    // The notch leaves the screen: ends the file-drop interaction.
    void viewDisappeared();
    // Observed: the drop chooser's interaction runs on this notch (the window may take the keyboard).
    bool isFileDropInteractionShown() const { return m_fileDropInteraction.get(); }

    NotchHoverController& hover() { return m_hover; }

    // Opening and closing.
    void expandNotch();
    void collapseNotch();
    // withKeyboard: opened from the keyboard (the shortcut), the open notch takes the keyboard.
    void toggleNotch(bool withKeyboard = false);
    // A click on the closed notch: handled one turn of the event loop later.
    void handleClosedTap();
    void closeIfPointerLeft();
    void recordStripInteraction(StripInteraction kind);

    // Requests to the notches of every display, from the start on: a named display must be this notch's own
    // (a notch without a display answers none that name one), none names every notch.
    void toggleRequested(const std::optional<QString>& display, bool withKeyboard = false);
    void clipboardRevealRequested(const std::optional<QString>& display);
    // Adds the request's files to the tray, and shows it when files were taken.
    void trayAddRequested(const TrayAddRequest& request);
    // Settings were imported: the converter's recent pairs are read again.
    void settingsImported();

    // Pages and coins.
    bool canShowPage(NotchMode mode) const;
    void setPage(NotchMode mode);
    void revealPage(NotchMode mode);
    void revealCoin(const QString& id);
    // A request to open a coin in the notch of screenID (every notch when there is none); none during the
    // guided tour.
    void handleCoinReveal(const std::optional<QString>& screenID, const QString& coinID);

    // Banner callbacks of the current notification.
    void openBanner();
    void performBannerAction();
    void performSecondaryBannerAction(int index);
    void dismissBanner();
    void bannerHoverChanged(bool hovering);
    // How far below the top of the notch window the banner starts: 8 below the drawn notch, and below an
    // open notch 12 more (20 on an island).
    double bannerTopInset() const;
    static double bannerTopInset(bool expanded, double openHeight, double closedHeight, bool island,
                                 double islandTopInset);

    // The guided tour.
    void handleTourRequest(const GuidedTourNotchRequest& request);
    void applyTourRequest(std::optional<NotchMode> page, bool isOpen, bool isTourActive,
                          bool showsClosedWidth);
    void endTourHover();

    // Whether this notch shows live prices / stock quotes now (the feed links follow these).
    bool pricesOnScreen() const;
    bool stocksOnScreen() const;

    // The tuck condition changed (wasTucked equals tucks on the first call, when the notch is first
    // shown): lifts the notch at once and holds it at the housing, or releases it, after a delay.
    void tuckChanged(bool wasTucked, bool tucks);
    // The first page of the fallback order whose module is on (crypto when none is).
    NotchMode fallbackPage() const;

private:
    bool isLockLayerShown() const;
    bool isExpanded() const;
    void open();
    void cancelPendingHoverWork();
    void performClosedTap();
    void trayEmptinessChanged(bool isEmpty);
    void lockLayerChanged(bool shown);
    void compactFileDropChanged(bool shown);
    void fileDragTargeting(bool targeting);
    void fileDragApproach(bool approaching);
    bool isFileDropCoolingDown() const;
    NotchAnimation pageSwapAnimation() const;
    template <class T, class Read, class Changed>
    void watch(Read read, Changed changed, bool initial = false);

    NotchViewState& m_state;
    Services m_services;
    Host m_host;
    NotchHoverController m_hover;
    ObservationRegistrar m_registrar;
    Observed<bool> m_fileDropInteraction{m_registrar, false};
    std::vector<std::shared_ptr<void>> m_watches;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
    bool m_started = false;
};

} // namespace lumrik
