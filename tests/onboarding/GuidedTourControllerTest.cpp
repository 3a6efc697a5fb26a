/*
 * Runs the tour controller against a fake environment and checks what reaches the overlays, the
 * notch, the announcer and the stored defaults. The environment's lambdas read the fixture's
 * fields when called, so a test steers the controller by changing a field. Time is manual: delays
 * pass when a test advances the scheduler. Overlays write into records that the fixture keeps, so
 * their fate can be checked after the controller has destroyed them. The choice of spring is also
 * tested by itself, from a table of request pairs.
 */
#include "onboarding/GuidedTourController.h"

#include "notch/GuidedTourAnchors.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <list>

using namespace lumrik;

namespace {

using Motion = GuidedTourController::Motion;

// What happened to one overlay, kept after the overlay is gone.
struct OverlayRecord {
    QString screenID;
    // Tells the overlay that carries the tour's card from the ones on other displays, which are
    // created with a null model.
    bool hasModel = false;
    bool shown = false;
    bool closed = false;
    bool destroyed = false;
    std::vector<GuidedTourPlacement> placements;
    // Grows in step with placements: the entry at an index says how the placement at that index
    // was applied.
    std::vector<GuidedTourTransition> transitions;
    // The test's way to act as the user, by calling onNext, onBack or onOpenSettings. It is null
    // once the overlay is destroyed, so check that the tour is still running before using it.
    GuidedTourOverlayHost* host = nullptr;
};

class FakeOverlay final : public GuidedTourOverlayHost {
public:
    explicit FakeOverlay(OverlayRecord& record) : m_record(record) { m_record.host = this; }
    ~FakeOverlay() override
    {
        m_record.destroyed = true;
        m_record.host = nullptr;
    }
    void show() override { m_record.shown = true; }
    void apply(const GuidedTourPlacement& placement, const GuidedTourTransition& transition) override
    {
        m_record.placements.push_back(placement);
        m_record.transitions.push_back(transition);
    }
    void close() override { m_record.closed = true; }

private:
    // The record must outlive the overlay, because the destructor still writes to it.
    OverlayRecord& m_record;
};

class RecordingAnnouncer final : public AccessibilityAnnouncer {
public:
    QStringList texts;
    void announce(const QString& text) override { texts << text; }
};

NotchScreen display(const QString& id, const QRectF& frame)
{
    NotchScreen screen;
    screen.screenID = id;
    screen.frame = frame;
    // Only the top edge moves, by 24 points for a top panel; the other three stay on the display's
    // edges.
    screen.visibleFrame = frame.adjusted(0, 24, 0, 0);
    return screen;
}

class GuidedTourControllerTest : public ::testing::Test {
protected:
    GuidedTourController::Environment environment()
    {
        // The values are matched to Environment's fields by position, so a new or moved field
        // there needs the same change here.
        return {
            scheduler,
            displays,
            *defaults,
            settings,
            anchors,
            announcer,
            [this] { return screens; },
            [this] { return pointer; },
            [](const NotchScreen&) {
                NotchScreenMetrics metrics;
                metrics.notchHeight = 24;
                return metrics;
            },
            [this] {
                (void)otherActivity();
                // otherActivity is read just so that the controller follows it as well. The answer
                // depends on suspended alone, which lets a test send an activity change that must
                // not end the tour.
                return suspended();
            },
            [this] { return reduceMotion; },
            [this] { return switcher; },
            [this](std::function<void(bool)> done) {
                // Holding the callback plays a slow keyring, and the test answers later through
                // faceAnswer. Otherwise the answer comes inside the call, so start() can be
                // followed by checks without advancing time.
                if (holdFaceAnswer)
                    faceAnswer = std::move(done);
                else
                    done(savedFace);
            },
            [this](bool shown) { samplesShown = shown; },
            [this] { return onboardingShown; },
            [this](const NotchScreen& screen,
                   GuidedTourModel* model) -> std::unique_ptr<GuidedTourOverlayHost> {
                // FakeOverlay keeps this reference, so the container must not move its elements: a
                // std::list leaves earlier records in place when one is added, where a vector
                // could leave the reference dangling.
                OverlayRecord& record = overlays.emplace_back();
                record.screenID = screen.screenID;
                record.hasModel = model != nullptr;
                return std::make_unique<FakeOverlay>(record);
            },
            [this] { ++settingsRequests; },
            [this](const GuidedTourNotchRequest& request) { notchRequests.push_back(request); },
        };
    }

    // Tests that need the face stop switch this back on before start() and supply the saved-face
    // answer themselves.
    void SetUp() override { settings.faceUnlockEnabled.set(false); }

    // The overlay of the running tour's display.
    OverlayRecord& tourOverlay()
    {
        // Records of ended tours stay in the list, so closed ones are skipped to find the tour
        // that runs now.
        for (OverlayRecord& record : overlays) {
            if (record.hasModel && !record.closed)
                return record;
        }
        ADD_FAILURE() << "no tour overlay";
        // Reached after the failure is reported, just to return something. The list must hold a
        // record, so call this after a start that created overlays.
        return overlays.front();
    }
    // Hands out a copy, so a test can keep a list while the controller goes on posting.
    std::vector<GuidedTourNotchRequest> requests() const { return notchRequests; }
    bool completionStored()
    {
        // Asks a reopened store rather than the live object, so the check covers what was written
        // out and not merely set in memory.
        return defaults.reopen()->boolValue(GuidedTourController::completedKey()) == true;
    }

    ManualClock clock;
    // Refers to clock, which therefore has to be declared before it.
    ManualScheduler scheduler{clock};
    int settingsRequests = 0;
    std::vector<GuidedTourNotchRequest> notchRequests;
    // Says how many follow it.
    struct Displays : ScreenParameterWatcher {
        Displays() : ScreenParameterWatcher(Unwatched{}) {}
        // QObject::receivers is protected, which is why the fixture derives a type to call it.
        // Zero after a tour means the controller has disconnected.
        int followers() const { return receivers(SIGNAL(changed())); }
    } displays;
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    GuidedTourAnchors anchors{scheduler};
    RecordingAnnouncer announcer;
    QList<NotchScreen> screens{display(QStringLiteral("HDMI-1"), QRectF(0, 0, 1920, 1080)),
                               display(QStringLiteral("DP-2"), QRectF(1920, 0, 1280, 800))};
    // Names the second display, whose origin is not zero, so mixing up global and local
    // coordinates changes the numbers.
    std::optional<QString> pointer = QStringLiteral("DP-2");
    test::ObservedValue<bool> suspended;
    // Any other change of the system's activity (audio, an open notch) is followed like sleep or a lock.
    test::ObservedValue<int> otherActivity;
    bool reduceMotion = false;
    bool onboardingShown = false;
    bool samplesShown = false;
    bool holdFaceAnswer = false;
    bool savedFace = false;
    std::optional<ShortcutSpec> switcher;
    std::function<void(bool)> faceAnswer;
    std::list<OverlayRecord> overlays;
    // Declared last on purpose. environment() binds references to the members above, so they must
    // exist first, and they must outlast the controller because its overlays write to their
    // records when destroyed.
    GuidedTourController controller{environment()};
};

} // namespace

TEST_F(GuidedTourControllerTest, StartCoversEveryDisplayAndPutsTheCardOnThePointersOne)
{
    EXPECT_EQ(scheduler.pendingCount(), 0);
    controller.start();
    ASSERT_TRUE(controller.hasModel());
    ASSERT_EQ(overlays.size(), 2u);
    // Overlays are created in the order of screens, so front is HDMI-1 and back is DP-2, the
    // pointer's display.
    const OverlayRecord& first = overlays.front();
    const OverlayRecord& second = overlays.back();
    EXPECT_EQ(first.screenID, QStringLiteral("HDMI-1"));
    EXPECT_FALSE(first.hasModel);
    EXPECT_TRUE(first.placements.empty());
    EXPECT_EQ(second.screenID, QStringLiteral("DP-2"));
    EXPECT_TRUE(second.hasModel);
    EXPECT_TRUE(first.shown && second.shown);
    // The first placement is shown at once, on the display's own coordinates.
    ASSERT_EQ(second.placements.size(), 1u);
    EXPECT_EQ(second.transitions.front(), GuidedTourTransition::none());
    ASSERT_TRUE(second.placements.front().spotlight);
    // 640 is the middle of a display 1280 points wide. In global coordinates the same point would
    // be 1920 + 640 = 2560.
    EXPECT_NEAR(second.placements.front().spotlight->center().x(), 640, 1);
    EXPECT_TRUE(anchors.isActive());
    EXPECT_TRUE(samplesShown);
    // The notch of the tour's display is asked for the first stop: closed, not moving.
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests().front(),
              (GuidedTourNotchRequest{QStringLiteral("DP-2"), std::nullopt, false, true, false}));
    EXPECT_FALSE(controller.model()->isNotchMoving());
    ASSERT_EQ(announcer.texts.size(), 1);
    EXPECT_TRUE(announcer.texts.front().startsWith(QStringLiteral("Meet Lumrik. Point at the notch")));
    EXPECT_TRUE(announcer.texts.front().endsWith(
        QStringLiteral(" Part 1 of %1.").arg(controller.model()->stops().size())));

    // A second start while it runs changes nothing.
    controller.start();
    EXPECT_EQ(overlays.size(), 2u);
}

TEST_F(GuidedTourControllerTest, NoStartWhileNobodyLooksOrWithoutTheDisplay)
{
    suspended.set(true);
    controller.start();
    EXPECT_FALSE(controller.hasModel());
    suspended.set(false);
    // The pointer's display is not in the list, as when it was just unplugged; the controller must
    // refuse rather than choose another.
    pointer = QStringLiteral("gone");
    controller.start();
    EXPECT_FALSE(controller.hasModel());
    EXPECT_TRUE(overlays.empty());
    EXPECT_FALSE(anchors.isActive());
    // A refused start must leave no timer behind that could open a tour later.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(GuidedTourControllerTest, StartWaitsForTheKeyringAndChecksAgainAfterIt)
{
    settings.faceUnlockEnabled.set(true);
    holdFaceAnswer = true;
    controller.start();
    EXPECT_TRUE(controller.isStarting());
    EXPECT_FALSE(controller.hasModel());
    EXPECT_TRUE(overlays.empty());
    // A lock while the keyring answers: no tour.
    suspended.set(true);
    // The state is checked again when the answer arrives, not just when start() was called, so a
    // positive answer still opens nothing here.
    faceAnswer(true);
    EXPECT_FALSE(controller.isStarting());
    EXPECT_FALSE(controller.hasModel());
    suspended.set(false);
    controller.start();
    // The second start has stored a new callback; the one answered above belonged to the abandoned
    // attempt.
    faceAnswer(true);
    ASSERT_TRUE(controller.hasModel());
    const auto& stops = controller.model()->stops();
    const auto face = std::find_if(stops.begin(), stops.end(), [](const GuidedTourStop& s) {
        return s.step == GuidedTourStep::FaceUnlock;
    });
    ASSERT_NE(face, stops.end());
    EXPECT_TRUE(face->message.contains(QStringLiteral("Look at your camera")));
}

TEST_F(GuidedTourControllerTest, SettleWaitsForTheSpringOfTheMove)
{
    struct Case {
        double animationSpeed;
        double settleDelay;
    };
    // 586 ms at the usual speed; at a quarter speed the factor stops at 0.5 (response 0.84 s): 1153 ms.
    for (const Case c : {Case{1.0, 0.586}, Case{0.25, 1.153}}) {
        SCOPED_TRACE(c.animationSpeed);
        settings.animationSpeed.set(c.animationSpeed);
        controller.start();
        ASSERT_TRUE(controller.hasModel());
        // Lets the first stop settle, so that the times measured below belong to the move that
        // follows.
        scheduler.advance(1);
        ASSERT_TRUE(controller.model()->isSettled());
        // Next: the notch opens on a page.
        tourOverlay().host->onNext();
        EXPECT_EQ(controller.model()->index(), 1);
        EXPECT_TRUE(controller.model()->isNotchMoving());
        // At speed 0.25 the divisor is held at 0.5, giving 0.42 / 0.5 = 0.84; at speed 1 the
        // response stays 0.42.
        EXPECT_EQ(controller.spring(), (Spring{0.42 / std::max(c.animationSpeed, 0.5), 0.8}));
        // Anchors stay paused for as long as the notch is moving and resume when the stop has
        // settled.
        EXPECT_TRUE(anchors.isPaused());
        // Brackets the delay by 2 ms on both sides: not settled just before it, settled just
        // after.
        scheduler.advance(c.settleDelay - 0.002);
        EXPECT_FALSE(controller.model()->isSettled());
        scheduler.advance(0.004);
        EXPECT_TRUE(controller.model()->isSettled());
        EXPECT_FALSE(controller.model()->isNotchMoving());
        EXPECT_FALSE(anchors.isPaused());
        controller.finish();
        // Gives the closing overlays time to go before the next round starts a tour.
        scheduler.advance(1);
    }
    // A stop that leaves the notch where it is settles after 0.15 s, and after 0.25 s with reduced motion.
    reduceMotion = true;
    controller.start();
    scheduler.advance(0.249);
    EXPECT_FALSE(controller.model()->isSettled());
    scheduler.advance(0.002);
    EXPECT_TRUE(controller.model()->isSettled());
}

TEST_F(GuidedTourControllerTest, ButtonsAndKeysStepForwardAndBack)
{
    controller.start();
    scheduler.advance(1);
    GuidedTourModel& model = *controller.model();
    // Taken now because the model goes away with the tour, while the loop that ends it still needs
    // the number.
    const int count = static_cast<int>(model.stops().size());
    OverlayRecord& overlay = tourOverlay();
    overlay.host->onNext();
    EXPECT_EQ(model.index(), 1);
    EXPECT_TRUE(model.handleKey(Qt::Key_Left));
    EXPECT_EQ(model.index(), 0);
    // Back on the first stop stays there.
    overlay.host->onBack();
    EXPECT_EQ(model.index(), 0);
    EXPECT_TRUE(model.handleKey(Qt::Key_Right));
    EXPECT_TRUE(model.handleKey(Qt::Key_Return));
    EXPECT_EQ(model.index(), 2);
    EXPECT_TRUE(announcer.texts.last().endsWith(QStringLiteral("Part 3 of %1.").arg(count)));
    // The placement follows with the tour's spring (not at once, not faded).
    scheduler.advance(1);
    EXPECT_EQ(overlay.transitions.back().kind, GuidedTourTransition::Kind::Spring);
    // Requests: closed, open on the first page, closed again, open on the first page, the third stop's.
    const auto posted = requests();
    // Five moves of the index make five requests; pressing Back on the first stop posted none.
    ASSERT_EQ(posted.size(), 5u);
    EXPECT_EQ(posted[1],
              (GuidedTourNotchRequest{QStringLiteral("DP-2"), NotchMode::Crypto, true, true, false}));
    EXPECT_EQ(posted[2], posted[0]);
    EXPECT_EQ(posted[4], GuidedTourController::request(QStringLiteral("DP-2"), model.stops()[2]));
    // Next on the last stop ends the tour.
    for (int i = 2; i < count; ++i) {
        ASSERT_TRUE(controller.hasModel());
        overlay.host->onNext();
    }
    EXPECT_FALSE(controller.hasModel());
    EXPECT_TRUE(completionStored());
}

TEST_F(GuidedTourControllerTest, EscapeEndsStoresCompletionAndRestoresEveryNotch)
{
    controller.start();
    // Stops short of the 0.15 s settle time, so the tour ends with that step still unfinished.
    scheduler.advance(0.1);
    EXPECT_TRUE(controller.model()->handleKey(Qt::Key_Escape));
    EXPECT_FALSE(controller.hasModel());
    EXPECT_TRUE(completionStored());
    EXPECT_FALSE(anchors.isActive());
    EXPECT_FALSE(samplesShown);
    EXPECT_EQ(requests().back(), GuidedTourController::finalRequest(QStringLiteral("DP-2")));
    for (const OverlayRecord& record : overlays) {
        EXPECT_TRUE(record.closed);
        // Closing and destroying are separate steps: the overlays must live on until the fade is
        // over.
        EXPECT_FALSE(record.destroyed);
    }
    EXPECT_EQ(controller.closingOverlayCount(), 2);
    // The overlays go after their fade; then nothing is left running.
    scheduler.advance(GuidedTourController::kCloseDelay);
    for (const OverlayRecord& record : overlays)
        EXPECT_TRUE(record.destroyed);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(displays.followers(), 0);
    EXPECT_FALSE(controller.isFollowingActivity());
    // A new tour right away has overlays of its own.
    controller.start();
    EXPECT_TRUE(controller.hasModel());
    // Two records from the ended tour plus two new ones, since the list is never cleared.
    EXPECT_EQ(overlays.size(), 4u);
}

TEST_F(GuidedTourControllerTest, DisplayChangesSleepAndLocksEndTheTour)
{
    struct Case {
        const char* name;
        std::function<void()> notice;
        bool ends;
    };
    const Case cases[] = {
        {"display added or removed", [this] { Q_EMIT displays.changed(); }, true},
        {"sleep or lock", [this] { suspended.set(true); }, true},
        {"audio or an open notch", [this] { otherActivity.set(otherActivity() + 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier round may have stored completion. The key is removed and synced so that the
        // reopened store read by completionStored() starts without it.
        defaults->remove(GuidedTourController::completedKey());
        defaults->sync();
        suspended.set(false);
        controller.start();
        ASSERT_TRUE(controller.hasModel());
        c.notice();
        EXPECT_EQ(controller.hasModel(), !c.ends);
        // An activity change that does not end the tour must not mark it completed either.
        EXPECT_EQ(completionStored(), c.ends);
        if (c.ends) {
            EXPECT_EQ(requests().back().isTourActive, false);
        }
        // Ends the tour in the round where it went on; in the others it is already over, and a
        // second finish must do no harm.
        controller.finish();
        scheduler.advance(1);
    }
}

TEST_F(GuidedTourControllerTest, StartAfterOnboardingComesOnceAndOnlyUntilCompleted)
{
    controller.startIfNeeded();
    scheduler.advance(0.5);
    // Asked again while the first start is still waiting. Counted from the first call, there is no
    // tour at 1.3 s and one at 1.5 s, and two overlays show that both calls led to a single tour.
    controller.startIfNeeded();
    scheduler.advance(0.8);
    EXPECT_FALSE(controller.hasModel());
    scheduler.advance(0.2);
    EXPECT_TRUE(controller.hasModel());
    EXPECT_EQ(overlays.size(), 2u);
    controller.finish();
    scheduler.advance(1);
    // Completed: never again by itself.
    controller.startIfNeeded();
    EXPECT_FALSE(controller.isStartPending());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // The settings window starts it whenever asked.
    controller.start();
    EXPECT_TRUE(controller.hasModel());
}

TEST_F(GuidedTourControllerTest, StartAfterOnboardingSkipsWhileTheFirstRunWindowShows)
{
    onboardingShown = true;
    controller.startIfNeeded();
    scheduler.advance(GuidedTourController::kStartDelay + 0.1);
    EXPECT_FALSE(controller.hasModel());
    // The start is dropped, not put off: no timer remains to try again once the window has closed.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(GuidedTourControllerTest, SpotlightGoesWhereTheNotchCameToRest)
{
    controller.start();
    // The notch of the tour's display reports its outline, in global coordinates.
    const int notchProbe = 0;
    // The probe's address identifies the reporter, and its value plays no part. Later reports use
    // the same address, so they update this outline instead of adding another.
    anchors.record(&notchProbe, GuidedTourAnchors::Entry{GuidedTourAnchor::Notch, QRectF(2320, 0, 480, 30)});
    scheduler.advance(1);
    ASSERT_TRUE(controller.model()->isSettled());
    // The outline arrives in global coordinates and is kept in the display's own: 2320 - 1920 =
    // 400.
    EXPECT_EQ(controller.model()->notchFrame(), QRectF(400, 0, 480, 30));
    const auto& placement = tourOverlay().placements.back();
    EXPECT_EQ(placement.notch, QRectF(400, 0, 480, 30));
    // A move below half a point is not applied again.
    const size_t applied = tourOverlay().placements.size();
    anchors.record(&notchProbe,
                   GuidedTourAnchors::Entry{GuidedTourAnchor::Notch, QRectF(2320.3, 0, 480, 30)});
    scheduler.advance(1);
    EXPECT_EQ(tourOverlay().placements.size(), applied);
    // A real move is, after the debounce, with the spring.
    anchors.record(&notchProbe, GuidedTourAnchors::Entry{GuidedTourAnchor::Notch, QRectF(2330, 0, 480, 30)});
    // 0.05 s is still inside the debounce, so nothing is applied yet; the next advance takes the
    // time past it.
    scheduler.advance(0.05);
    EXPECT_EQ(tourOverlay().placements.size(), applied);
    scheduler.advance(GuidedTourController::kPlacementDebounce);
    ASSERT_EQ(tourOverlay().placements.size(), applied + 1);
    EXPECT_EQ(tourOverlay().placements.back().notch, QRectF(410, 0, 480, 30));
    EXPECT_EQ(tourOverlay().transitions.back().kind, GuidedTourTransition::Kind::Spring);
    // Reduced motion fades instead.
    reduceMotion = true;
    anchors.record(&notchProbe, GuidedTourAnchors::Entry{GuidedTourAnchor::Notch, QRectF(2340, 0, 480, 30)});
    scheduler.advance(1);
    EXPECT_EQ(tourOverlay().transitions.back(), GuidedTourTransition::fade());
}

TEST_F(GuidedTourControllerTest, SettingsButtonEndsTheTourThenOpensTheSettings)
{
    controller.start();
    tourOverlay().host->onOpenSettings();
    EXPECT_FALSE(controller.hasModel());
    // The tour is already gone here while the request for the settings still waits for its delay.
    EXPECT_EQ(settingsRequests, 0);
    scheduler.advance(GuidedTourController::kOpenSettingsDelay);
    EXPECT_EQ(settingsRequests, 1);
    EXPECT_TRUE(completionStored());
}

TEST(GuidedTourNotchRequest, SpringAndMovingFollowTheChangeOfRequest)
{
    const auto closed = [](bool closedWidth) {
        return GuidedTourNotchRequest{QStringLiteral("DP-2"), std::nullopt, false, true, closedWidth};
    };
    const auto open = [](std::optional<NotchMode> page) {
        return GuidedTourNotchRequest{QStringLiteral("DP-2"), page, true, true, false};
    };
    struct Case {
        const char* name;
        std::optional<GuidedTourNotchRequest> last;
        GuidedTourNotchRequest next;
        double speed;
        Motion expected;
    };
    // With no earlier request the notch counts as closed, so a plain closed stop does not move it
    // but the closed width does. Going from a page to closed uses 0.45 with damping 1, and changes
    // to or from the closed width otherwise use 0.38 unless a page opens. Speed divides the
    // response: 0.45 / 2 = 0.225.
    const Case cases[] = {
        {"first stop closed", std::nullopt, closed(false), 1, {{0.42, 0.8}, false}},
        {"first stop at the closed width", std::nullopt, closed(true), 1, {{0.38, 0.8}, true}},
        {"closed to closed", closed(false), closed(false), 1, {{0.42, 0.8}, false}},
        {"closed width to closed", closed(true), closed(false), 1, {{0.38, 0.8}, true}},
        {"closed width to a page", closed(true), open(NotchMode::Crypto), 1, {{0.42, 0.8}, true}},
        {"a page back to the closed width", open(NotchMode::Crypto), closed(true), 1, {{0.45, 1.0}, true}},
        {"closed to the finish", closed(false), open(std::nullopt), 1, {{0.42, 0.8}, true}},
        {"a page to the finish", open(NotchMode::Crypto), open(std::nullopt), 1, {{0.42, 0.8}, true}},
        {"same page", open(NotchMode::Music), open(NotchMode::Music), 1, {{0.42, 0.8}, false}},
        {"slowest speed", std::nullopt, closed(false), 0.25, {{0.84, 0.8}, false}},
        {"double speed", open(NotchMode::Crypto), closed(false), 2, {{0.225, 1.0}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Motion motion = GuidedTourController::motion(c.last, c.next, c.speed);
        // The response comes from a division by the speed, so it is compared with a tolerance of a
        // few units in the last place; the damping is passed through and must match exactly.
        EXPECT_DOUBLE_EQ(motion.spring.response, c.expected.spring.response);
        EXPECT_EQ(motion.spring.dampingFraction, c.expected.spring.dampingFraction);
        EXPECT_EQ(motion.isNotchMoving, c.expected.isNotchMoving);
    }
}

TEST_F(GuidedTourControllerTest, TwoClosedStopsInARowPostOneRequest)
{
    // The window switcher and Face Unlock: both keep the notch closed.
    switcher = ShortcutSpec::fromKey(Qt::Key_Tab, Qt::MetaModifier);
    // The switcher, the setting and the saved face have to be in place before start(), which
    // decides the list of stops.
    settings.faceUnlockEnabled.set(true);
    savedFace = true;
    controller.start();
    ASSERT_TRUE(controller.hasModel());
    GuidedTourModel& model = *controller.model();
    ASSERT_EQ(model.stops().size(), 5u);
    ASSERT_EQ(model.stops()[2].step, GuidedTourStep::WindowSwitcher);
    ASSERT_EQ(model.stops()[3].step, GuidedTourStep::FaceUnlock);
    model.advance(1);
    model.advance(1);
    // Lets the window switcher stop come to rest, so that a settled state after the next step can
    // be told from one still under way.
    scheduler.advance(1);
    ASSERT_TRUE(model.isSettled());
    const size_t before = requests().size();
    const Spring spring = controller.spring();
    // The next stop wants the same closed notch, so no request is posted, the spring is kept and
    // the model stays settled without waiting for time to pass.
    model.advance(1);
    EXPECT_EQ(requests().size(), before);
    EXPECT_EQ(controller.spring(), spring);
    EXPECT_TRUE(model.isSettled());
    EXPECT_FALSE(model.isNotchMoving());
    // On to the finish (open): the notch moves again.
    model.advance(1);
    EXPECT_EQ(requests().size(), before + 1);
    EXPECT_TRUE(model.isNotchMoving());
}
