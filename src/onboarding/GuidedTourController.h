#pragma once

#include "common/ShortcutSpec.h"
#include "notch/GuidedTourNotchRequest.h"
#include "notch/NotchScreenMetrics.h"
#include "onboarding/GuidedTourModel.h"
#include "onboarding/GuidedTourMotion.h"
#include "onboarding/GuidedTourOverlayHost.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "settings/NotchScreen.h"

#include <QMetaObject>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class AccessibilityAnnouncer;
class GuidedTourAnchors;
class ScreenParameterWatcher;
class SettingsManager;
class UserDefaults;

// Runs the guided tour from its start to its end: builds the tour's model for the display under the pointer,
// covers every display with an overlay (the tour's display also gets the spotlight and the card), asks the
// notch to follow each stop, waits for the notch to come to rest before it trusts measured frames, keeps the
// spotlight and card placed, and ends the tour on Escape, on the card's buttons, when a display is added,
// removed or changed, and when the machine sleeps, the screen locks or the session goes inactive. Every end
// stores "guidedTourCompleted" and returns the notches to their own behaviour.
//
// While no tour runs it has no overlay, no timer and no observation (a start asked for after onboarding
// waits 0.9 s first). GUI thread only.
class GuidedTourController {
public:
    struct Environment {
        Scheduler& scheduler;
        // A display added, removed or changed: the tour ends.
        ScreenParameterWatcher& displays;
        UserDefaults& defaults;
        SettingsManager& settings;
        GuidedTourAnchors& anchors;
        AccessibilityAnnouncer& announcer;
        // Every display, in the system's order, and the one under the pointer.
        std::function<QList<NotchScreen>()> screens;
        std::function<std::optional<QString>()> pointerScreenID;
        std::function<NotchScreenMetrics(const NotchScreen&)> metrics;
        // Nobody looks: asleep, displays asleep, screen locked or the session switched away.
        std::function<bool()> isSuspended;
        std::function<bool()> reduceMotion;
        // The window switcher's shortcut in force, while the switcher is on.
        std::function<std::optional<ShortcutSpec>()> windowSwitcherShortcut;
        // Answers (on the GUI thread) whether the keyring holds a saved face; never prompts.
        std::function<void(std::function<void(bool)>)> readSavedFace;
        // The sample content of the pages, shown while the tour runs.
        std::function<void(bool)> showSamples;
        // The first-run window is open.
        std::function<bool()> isOnboardingShown;
        // The overlay of a display; model: the tour's model on the tour's display, none on the others.
        std::function<std::unique_ptr<GuidedTourOverlayHost>(const NotchScreen&, GuidedTourModel*)>
            makeOverlay;
        // Asks for the settings window (the card's Settings button, once the tour has closed).
        std::function<void()> openSettings = {};
        // What the tour asks of the notches: each step while it runs, and once when it ends.
        std::function<void(const GuidedTourNotchRequest&)> askNotches = {};
    };
    // What a change of the notch request asks of the spotlight: the spring it moves with and whether the
    // notch itself moves (the settle then waits for it).
    struct Motion {
        Spring spring = GuidedTourMotion::kSpring;
        bool isNotchMoving = false;
        bool operator==(const Motion&) const = default;
    };

    static constexpr double kStartDelay = 0.9;
    static constexpr double kPlacementDebounce = 0.12;
    static constexpr double kCloseDelay = 0.25 + 0.05;
    static constexpr double kOpenSettingsDelay = 0.3;
    static QString completedKey() { return QStringLiteral("guidedTourCompleted"); }

    explicit GuidedTourController(Environment environment);
    ~GuidedTourController();
    // The program's controller: the views set the overlay, the pointer's display and the notches the
    // requests go to (setViewHooks).
    static GuidedTourController& shared();
    void
    setViewHooks(std::function<std::unique_ptr<GuidedTourOverlayHost>(const NotchScreen&, GuidedTourModel*)>
                     makeOverlay,
                 std::function<std::optional<QString>()> pointerScreenID,
                 std::function<bool()> isOnboardingShown,
                 std::function<void(const GuidedTourNotchRequest&)> askNotches);

    // Starts the tour 0.9 s after the first-run window closed, unless it was completed before.
    void startIfNeeded();
    // Starts the tour now (the About page's tour row): not while one runs or nobody looks at the screen.
    void start();
    // Ends the tour: stores completion and closes every overlay.
    void finish();

    bool hasModel() const { return m_model != nullptr; }
    GuidedTourModel* model() const { return m_model.get(); }
    // A start waits for the keyring's answer about the saved face.
    bool isStarting() const { return m_isStarting; }
    bool isStartPending() const { return m_pendingStart.isPending(); }
    const std::optional<QString>& screenID() const { return m_screenID; }
    const std::optional<GuidedTourNotchRequest>& lastRequest() const { return m_lastRequest; }
    const Spring& spring() const { return m_spring; }
    const std::optional<GuidedTourPlacement>& applied() const { return m_applied; }
    // Overlays shown for the running tour, and those still fading out.
    int overlayCount() const { return static_cast<int>(m_overlays.size()); }
    int closingOverlayCount() const;
    // A running tour follows isSuspended: it ends when nobody looks at the screen.
    bool isFollowingActivity() const { return m_activity.isFollowing(); }

    // The request that shows a stop on the tour's display, and the one that ends the tour.
    static GuidedTourNotchRequest request(const std::optional<QString>& screenID, const GuidedTourStop& stop);
    static GuidedTourNotchRequest finalRequest(const std::optional<QString>& screenID);
    // The spring and moving flag of going from the last request (none at a tour's first stop) to next.
    static Motion motion(const std::optional<GuidedTourNotchRequest>& last,
                         const GuidedTourNotchRequest& next, double animationSpeed);
    // What a screen reader says for a stop: title, message and "Part n of m".
    static QString announcement(const GuidedTourStop& stop, int index, int count);

private:
    void askNotches(const GuidedTourNotchRequest& request);
    struct Closing {
        std::unique_ptr<GuidedTourModel> model;
        std::vector<std::unique_ptr<GuidedTourOverlayHost>> overlays;
        ScheduledTask task;
    };

    void begin(const NotchScreen& screen, bool hasSavedFace);
    void stepChanged(const GuidedTourStop& stop);
    void scheduleSettle();
    void settle();
    void applyPlacement(bool animated);
    void trackPlacement();
    void placementChanged();
    void installObservers();
    void openSettings();
    Spring defaultSpring() const;

    Environment m_env;
    std::unique_ptr<GuidedTourModel> m_model;
    std::vector<std::unique_ptr<GuidedTourOverlayHost>> m_overlays;
    GuidedTourOverlayHost* m_overlay = nullptr; // the tour's display's overlay
    std::optional<GuidedTourPlacement> m_applied;
    Spring m_spring;
    QMetaObject::Connection m_displaysChanged;
    Observer m_activity;
    std::optional<QString> m_screenID;
    QRectF m_screenFrame;
    std::optional<GuidedTourNotchRequest> m_lastRequest;
    ScheduledTask m_settleTask;
    ScheduledTask m_placementTask;
    ScheduledTask m_placementWake;
    ScheduledTask m_pendingStart;
    ScheduledTask m_openSettingsTask;
    ObservationHandle m_placementTracking;
    std::list<Closing> m_closing;
    bool m_isStarting = false;
    quint64 m_startGeneration = 0;
};

} // namespace lumrik
