/*
 * Drives OnboardingModel with its permission services, face setup and settings held in memory. A
 * test builds a ModelFixture, lets make() wire a model to it, moves the model, and reads what the
 * fixture recorded: steps reached, finishes, permissions asked and features turned off. Camera and
 * password answers arrive when the test calls the callbacks kept by the fake face setup, so late
 * answers can be played too. Two orders matter throughout: permission rows exist only after
 * refresh(), and the face page is at index 3 of a tour made with faceOffered.
 */
#include "onboarding/OnboardingModel.h"
#include "onboarding/FakeOnboardingFaceSetup.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace lumrik {
namespace {

using Step = OnboardingStep;
using Phase = OnboardingModel::FaceUnlockPhase;
using P = OnboardingPermission;
using State = PermissionState;

// The permission services in memory: states per row, what was asked and switched off.
struct FakePermissionWorld {
    // With all three on, refresh() builds both the Bluetooth and the downloads row.
    OnboardingPermissionContext context{true, true, true};
    std::map<P, State> states{{P::bluetooth, State::notAsked}, {P::downloads, State::notAsked}};
    // Both maps start empty: operator[] in the callbacks inserts false for a row not touched yet.
    std::map<P, bool> pending;
    std::map<P, bool> notNow;
    QList<P> asked, turnedOff;
    int refreshes = 0;

    // The lambdas capture this, so the world must stay in place and outlive the model that got
    // them. Asking only records the row and marks its answer as pending; a test plays the answer
    // by clearing pending and, where wanted, changing states.
    OnboardingPermissions::Callbacks callbacks()
    {
        OnboardingPermissions::Callbacks c;
        c.context = [this] { return context; };
        c.readState = [this](P p) { return states[p]; };
        c.isAnswerPending = [this](P p) { return pending[p]; };
        c.refreshStates = [this] { ++refreshes; };
        c.ask = [this](P p) {
            asked.push_back(p);
            pending[p] = true;
        };
        c.turnOff = [this](P p) { turnedOff.push_back(p); };
        c.saidNotNow = [this](P p) { return notNow[p]; };
        c.rememberNotNow = [this](P p) { notNow[p] = true; };
        return c;
    }
};

// The members' order matters: settings is built from defaults. The model gets references to
// settings, world and face, so a test declares the fixture first and the model after it, which
// destroys the model first.
struct ModelFixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    FakePermissionWorld world;
    test::FakeOnboardingFaceSetup face;
    QList<Step> reached;
    int finishes = 0;

    // The same flag picks the step list and whether a face setup is passed, so a tour without the
    // face step gets a null one. With required false the tour can be closed from its first page.
    std::unique_ptr<OnboardingModel> make(bool faceOffered, bool required = true)
    {
        auto model =
            std::make_unique<OnboardingModel>(OnboardingSteps::make(faceOffered), required,
                                              std::make_unique<OnboardingPermissions>(world.callbacks()),
                                              settings, faceOffered ? &face : nullptr);
        model->setOnStepReached([this](Step step) { reached.push_back(step); });
        model->setOnFinish([this] { ++finishes; });
        return model;
    }
};

TEST(OnboardingModelTest, StepsAndFaceOfferTable)
{
    EXPECT_EQ(OnboardingSteps::make(true),
              (QList<Step>{Step::welcome, Step::personalize, Step::privacy, Step::faceUnlock, Step::finish}));
    EXPECT_EQ(OnboardingSteps::make(false),
              (QList<Step>{Step::welcome, Step::personalize, Step::privacy, Step::finish}));
    // A built-in camera that is present is a must. Beyond that, the offer is dropped only when
    // Face Unlock is both enabled and has a saved face; one of the two alone still leaves
    // something to set up.
    const struct {
        bool builtIn, camera, enabled, saved, offered;
    } cases[] = {
        {true, true, false, false, true},   {true, true, false, true, true},
        {true, true, true, false, true},    {true, true, true, true, false},
        {false, true, false, false, false}, {true, false, false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OnboardingModel::offersFaceUnlock({c.builtIn, c.camera, c.enabled, c.saved}), c.offered)
            << c.builtIn << c.camera << c.enabled << c.saved;
    EXPECT_EQ(OnboardingSteps::counterName(Step::faceUnlock), QStringLiteral("face-unlock"));
}

// The limit is a position, not a step: index 3 is the first one past privacy (index 2). In a tour
// of four steps that is finish, in one of five it is faceUnlock.
TEST(OnboardingModelTest, CanCloseByPositionForFourAndFiveSteps)
{
    for (bool face : {false, true}) {
        ModelFixture f;
        auto model = f.make(face);
        const int count = static_cast<int>(model->steps().size());
        for (int index = 0; index < count; ++index) {
            model->setIndex(index);
            EXPECT_EQ(model->canClose(), index >= 3) << "steps " << count << " index " << index;
        }
        ModelFixture replay;
        auto again = replay.make(face, false);
        for (int index = 0; index < count; ++index) {
            again->setIndex(index);
            EXPECT_TRUE(again->canClose());
        }
    }
}

TEST(OnboardingModelTest, AdvanceAndBackReportEachMoveAndStopAtTheEnds)
{
    ModelFixture f;
    auto model = f.make(false);
    model->goBack(); // first page: nothing
    EXPECT_EQ(model->index(), 0);
    EXPECT_TRUE(f.reached.isEmpty());
    model->setIndex(0); // same value: no report
    EXPECT_TRUE(f.reached.isEmpty());

    model->advance();
    model->advance();
    model->goBack();
    EXPECT_FALSE(model->isMovingForward());
    model->advance();
    EXPECT_TRUE(model->isMovingForward());
    model->advance();
    // The index went 0, 1, 2, 1, 2, 3. Going back is reported like going forward, and the starting
    // page is not in the list.
    EXPECT_EQ(f.reached, (QList<Step>{Step::personalize, Step::privacy, Step::personalize, Step::privacy,
                                      Step::finish}));
    EXPECT_EQ(f.finishes, 0);
    EXPECT_FALSE(model->isLeaving());

    model->advance(); // the last page ends the tour
    EXPECT_TRUE(model->isLeaving());
    // The index stays on the last page, so ending the tour reports no further step.
    EXPECT_EQ(model->index(), 3);
    EXPECT_EQ(f.finishes, 1);
    EXPECT_TRUE(f.settings.onboardingCompleted.get());
    // Read from the store as well, to show that the setting was written under its key and not just
    // held in memory.
    EXPECT_EQ(f.defaults->boolValue(QStringLiteral("onboardingCompleted")), std::optional<bool>(true));
}

// The setting is already true here, as when the tour is opened again. Calling finishTour()
// directly leaves isLeaving() false; in these tests it turns true through advance() on the last
// page.
TEST(OnboardingModelTest, FinishTourStoresCompletionEveryTimeAndCallsOnFinishOncePerCall)
{
    ModelFixture f;
    f.settings.onboardingCompleted.set(true);
    auto model = f.make(false, false);
    model->finishTour();
    model->finishTour();
    EXPECT_EQ(f.finishes, 2);
    EXPECT_FALSE(model->isLeaving()); // closed early: no departure
    EXPECT_TRUE(f.settings.onboardingCompleted.get());
}

// One log line and one switch-off per row that was not allowed.
TEST(OnboardingModelTest, FinishSwitchesOffWhatWasNotAllowedWithOneLineEach)
{
    // A row is kept if it is granted, or if it was asked and not denied. In the third case both
    // rows were asked and neither is denied, so neither goes off, though one reads unknown and the
    // other notAsked. In the fourth, Bluetooth was asked but denied, so it goes off.
    const struct {
        State bluetooth;
        bool bluetoothAsked;
        State downloads;
        bool downloadsAsked;
        QList<P> off;
    } cases[] = {
        {State::notAsked, false, State::notAsked, false, {P::bluetooth, P::downloads}},
        {State::granted, false, State::denied, true, {P::downloads}},
        {State::unknown, true, State::notAsked, true, {}}, // asked, answer still out: kept
        {State::denied, true, State::granted, false, {P::bluetooth}},
    };
    for (const auto& c : cases) {
        ModelFixture f;
        auto model = f.make(false);
        // Builds the rows. Without them finishTour() would have nothing to go through and would
        // turn nothing off.
        model->permissions().refresh();
        f.world.states = {{P::bluetooth, c.bluetooth}, {P::downloads, c.downloads}};
        std::set<P> requested;
        if (c.bluetoothAsked)
            requested.insert(P::bluetooth);
        if (c.downloadsAsked)
            requested.insert(P::downloads);
        // Checks the rule by itself first, from rows, a state reader and the requested set;
        // finishTour() below must come to the same rows.
        EXPECT_EQ(OnboardingPermissions::notAllowedRows(
                      model->permissions().rows(), [&](P p) { return f.world.states[p]; }, requested),
                  c.off);

        QStringList lines;
        // A message handler is a plain function pointer, so its lambda can't capture. The static
        // pointer gives it a way to this case's list and is set again for each case.
        static QStringList* sink;
        sink = &lines;
        const auto previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                if (text.startsWith(QStringLiteral("Onboarding:")))
                    sink->push_back(text);
            });
        // Asking goes through request (the pending flags of the fake answer at once).
        for (P p : requested) {
            // request() passes over rows already decided, so the state is set to notAsked for the
            // call and put back afterwards. A denied row can thus count as asked. Pending is
            // cleared because an open question would block the request for the next row.
            const State before = f.world.states[p];
            f.world.states[p] = State::notAsked;
            model->permissions().request(p);
            f.world.pending[p] = false;
            f.world.states[p] = before;
        }
        model->finishTour();
        // Put back before lines goes out of scope, or a later message could be written through a
        // dangling sink.
        qInstallMessageHandler(previous);
        EXPECT_EQ(f.world.turnedOff, c.off);
        QStringList expected;
        for (P p : c.off)
            expected << QStringLiteral("Onboarding: %1 not allowed, turned off")
                            .arg(OnboardingPermissionNames::rawValue(p));
        EXPECT_EQ(lines, expected);
    }
}

TEST(OnboardingModelTest, NoRowsBeforeThePrivacyPageShowedSwitchOffNothing)
{
    // The states are notAsked, which would turn both features off had refresh() built the rows.
    ModelFixture f;
    auto model = f.make(false);
    model->finishTour();
    EXPECT_TRUE(f.world.turnedOff.isEmpty());
}

TEST(OnboardingModelTest, PermissionRowsAskOneAtATimeOnceEachAndBuildOnce)
{
    ModelFixture f;
    auto model = f.make(false);
    auto& permissions = model->permissions();
    // Off before the first refresh(), so the downloads row is left out. Turning it on again later
    // doesn't add the row, because the list is built once.
    f.world.context.downloadBannersOn = false;
    EXPECT_EQ(OnboardingPermissions::makeRows({true, false, true}), (QList<P>{P::downloads}));
    EXPECT_EQ(OnboardingPermissions::makeRows({false, true, false}), QList<P>{});

    permissions.refresh();
    f.world.context.downloadBannersOn = true;
    permissions.refresh(); // rows stay as first built; states are read again
    EXPECT_EQ(permissions.rows(), (QList<P>{P::bluetooth}));
    EXPECT_EQ(f.world.refreshes, 2);

    // A new fixture, because the rows of the first one are fixed without downloads.
    ModelFixture g;
    auto both = g.make(false);
    auto& rows = both->permissions();
    rows.refresh();
    rows.request(P::bluetooth);
    EXPECT_TRUE(rows.hasPendingPrompt());
    rows.request(P::downloads); // one question at a time
    rows.request(P::bluetooth); // asked once per tour
    EXPECT_EQ(g.world.asked, (QList<P>{P::bluetooth}));
    g.world.pending[P::bluetooth] = false; // the answer came: still not readable
    EXPECT_FALSE(rows.hasPendingPrompt());
    // Ignored although nothing is pending and the state still reads notAsked: the model remembers
    // that it has asked. The downloads request after it goes through, since the question before it
    // is closed.
    rows.request(P::bluetooth);
    rows.request(P::downloads);
    EXPECT_EQ(g.world.asked, (QList<P>{P::bluetooth, P::downloads}));

    ModelFixture h;
    auto decided = h.make(false);
    decided->permissions().refresh();
    // Changed after refresh(), with no second one: request() goes by the state at the moment of
    // the call, and a decided row isn't asked.
    h.world.states[P::bluetooth] = State::denied;
    h.world.states[P::downloads] = State::granted;
    decided->permissions().request(P::bluetooth);
    decided->permissions().request(P::downloads);
    EXPECT_TRUE(h.world.asked.isEmpty());
}

TEST(OnboardingModelTest, NotNowIsRememberedAndSwitchesTheFeatureOffAtTheEnd)
{
    ModelFixture f;
    auto model = f.make(false);
    model->permissions().sayNotNow(P::bluetooth); // before the rows exist: ignored
    EXPECT_FALSE(f.world.notNow[P::bluetooth]);
    model->permissions().refresh();
    model->permissions().sayNotNow(P::bluetooth);
    EXPECT_TRUE(model->permissions().saidNotNow(P::bluetooth));
    // Asked and still open, so downloads is kept at the end. Without this request it would be
    // turned off too, and the list below would hold both rows.
    model->permissions().request(P::downloads);
    model->finishTour();
    EXPECT_EQ(f.world.turnedOff, (QList<P>{P::bluetooth}));
}

namespace {

// Return in the password field with text typed.
void checkPassword(OnboardingModel& model, const char* text)
{
    // The check empties the string it is given, so it needs a named, writable one and can't take a
    // temporary.
    QString typed = QString::fromUtf8(text);
    model.checkFaceUnlockPassword(typed);
}

} // namespace

// Walks the phases in order: intro, password, scanning, allow, done. The setting is written at the
// last change only, so leaving earlier doesn't switch Face Unlock on.
TEST(OnboardingModelTest, FacePhasesThroughOwnerCheckScanAndAllow)
{
    ModelFixture f;
    auto model = f.make(true);
    model->setIndex(3);
    ASSERT_EQ(model->currentStep(), Step::faceUnlock);

    model->startFaceSetup();
    // The fake keeps the callback that startFaceSetup() handed it; calling it plays the answer to
    // the camera question.
    f.face.cameraAnswer(false);
    EXPECT_TRUE(model->isCameraDenied());
    EXPECT_EQ(model->faceUnlockPhase(), Phase::intro);

    // A refusal isn't final: setup can be started again from intro, and a granted camera clears
    // the denied flag.
    model->startFaceSetup();
    f.face.cameraAnswer(true);
    EXPECT_FALSE(model->isCameraDenied());
    EXPECT_EQ(model->faceUnlockPhase(), Phase::password);

    QString none;
    model->checkFaceUnlockPassword(none); // empty field: nothing
    EXPECT_FALSE(model->isCheckingFaceUnlockPassword());
    EXPECT_EQ(f.face.ownerChecks, 0);

    {
        QString typed = QStringLiteral("wrong");
        model->checkFaceUnlockPassword(typed);
        EXPECT_TRUE(typed.isEmpty()); // taken over and wiped
    }
    // Still checking, because ownerAnswer hasn't been called. The second password is wiped but not
    // passed on: ownerChecks stays at 1 and checkedPassword at the first text.
    EXPECT_TRUE(model->isCheckingFaceUnlockPassword());
    {
        QString typed = QStringLiteral("again");
        model->checkFaceUnlockPassword(typed); // one check at a time
        EXPECT_TRUE(typed.isEmpty());          // taken over and wiped
    }
    EXPECT_EQ(f.face.ownerChecks, 1);
    EXPECT_EQ(f.face.checkedPassword, QStringLiteral("wrong"));
    // A text means the check failed and is shown as the error; std::nullopt means the password was
    // right. After a failure the phase stays at password, so another try is possible.
    f.face.ownerAnswer(QStringLiteral("That is not the login password of this account."));
    EXPECT_FALSE(model->isCheckingFaceUnlockPassword());
    EXPECT_EQ(model->faceUnlockPasswordError(),
              std::optional<QString>(QStringLiteral("That is not the login password of this account.")));
    EXPECT_EQ(model->faceUnlockPhase(), Phase::password);
    EXPECT_EQ(f.face.starts, 0);

    checkPassword(*model, "secret");
    f.face.ownerAnswer(std::nullopt);
    EXPECT_EQ(model->faceUnlockPasswordError(), std::nullopt);
    EXPECT_EQ(model->faceUnlockPhase(), Phase::scanning);
    EXPECT_EQ(f.face.starts, 1);

    model->restartFaceScan();
    EXPECT_EQ(f.face.starts, 2);
    // Says that something is still missing for unlocking, which sends a completed scan to allow.
    // With waiting false it goes straight to done.
    f.face.waiting = true;
    model->faceScanCompleted();
    EXPECT_EQ(model->faceUnlockPhase(), Phase::allow);
    // The scan is complete, but the setting stays off until the allow step is completed.
    EXPECT_FALSE(f.settings.faceUnlockEnabled.get());
    model->cancelFaceScan(); // outside scanning the phase stays
    EXPECT_EQ(model->faceUnlockPhase(), Phase::allow);
    model->completeAllowStep();
    EXPECT_EQ(model->faceUnlockPhase(), Phase::done);
    EXPECT_TRUE(f.settings.faceUnlockEnabled.get());
    model->completeAllowStep(); // outside allow: nothing
    EXPECT_EQ(model->faceUnlockPhase(), Phase::done);
}

// A check that couldn't be carried out counts like a wrong password: no scan starts and the
// setting stays off.
TEST(OnboardingModelTest, OwnerCheckUnableToCheckKeepsThePasswordPhase)
{
    ModelFixture f;
    auto model = f.make(true);
    model->setIndex(3);
    model->startFaceSetup();
    f.face.cameraAnswer(true);
    checkPassword(*model, "pw");
    f.face.ownerAnswer(QStringLiteral("The password could not be checked."));
    EXPECT_EQ(model->faceUnlockPhase(), Phase::password);
    EXPECT_EQ(f.face.starts, 0);
    EXPECT_FALSE(f.settings.faceUnlockEnabled.get());
}

TEST(OnboardingModelTest, LeavingTheFacePageStopsTheScanAndLateAnswersStartNothing)
{
    ModelFixture f;
    auto model = f.make(true);
    model->setIndex(3);
    model->startFaceSetup();
    model->goBack(); // the camera answer comes after the user left
    f.face.cameraAnswer(true);
    EXPECT_EQ(model->faceUnlockPhase(), Phase::intro);

    // goBack() went to index 2, so one step forward shows the face page again, with its phase back
    // at intro.
    model->advance();
    model->startFaceSetup();
    f.face.cameraAnswer(true);
    checkPassword(*model, "pw");
    f.face.ownerAnswer(std::nullopt);
    ASSERT_EQ(model->faceUnlockPhase(), Phase::scanning);
    // Taken just before leaving, so that stops counted earlier don't matter and the test sees
    // exactly one more.
    const int stops = f.face.stops;
    model->advance(); // "Not Now" during the scan
    EXPECT_EQ(f.face.stops, stops + 1);
    EXPECT_EQ(model->faceUnlockPhase(), Phase::intro);

    // Completed scan without a missing permission: switched on at once.
    ModelFixture g;
    auto direct = g.make(true);
    direct->setIndex(3);
    direct->startFaceSetup();
    g.face.cameraAnswer(true);
    checkPassword(*direct, "pw");
    g.face.ownerAnswer(std::nullopt);
    direct->faceScanCompleted();
    EXPECT_EQ(direct->faceUnlockPhase(), Phase::done);
    EXPECT_TRUE(g.settings.faceUnlockEnabled.get());

    // An answer after the model is gone touches nothing.
    ModelFixture h;
    auto gone = h.make(true);
    gone->setIndex(3);
    gone->startFaceSetup();
    // The fake face setup belongs to the fixture and still holds the callback after the model is
    // destroyed. Calling it must not reach the model. No expectation follows, since the test
    // passes by getting through the call.
    gone.reset();
    h.face.cameraAnswer(true);
}

// Starts with the setting on, to show that skipping writes false and doesn't merely leave it
// alone.
TEST(OnboardingModelTest, SkipFaceUnlockSwitchesItOffAndMovesOn)
{
    ModelFixture f;
    f.settings.faceUnlockEnabled.set(true);
    auto model = f.make(true);
    model->setIndex(3);
    model->skipFaceUnlock();
    EXPECT_FALSE(f.settings.faceUnlockEnabled.get());
    EXPECT_EQ(model->currentStep(), Step::finish);
}

} // namespace
} // namespace lumrik
