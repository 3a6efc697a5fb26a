/*
 * Runs the permission rows over a real PrivacyStatusModel and a temporary defaults store.
 * StatusFixture gives that status model a Bluetooth source that just keeps the answer callbacks,
 * and replaces the shared download hooks with lambdas over its own flags. make() joins the two
 * into an OnboardingPermissions; a test then refreshes, plays answers through answerBluetooth()
 * and checks the row states, the flags and the stored keys. Deadlines pass when the test advances
 * the manual scheduler.
 */
#include "onboarding/OnboardingPermissions.h"
#include "activities/BluetoothAccessoryMonitor.h"
#include "onboarding/PrivacyStatusModel.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// The connection banners' switch in a store of user defaults, as the program hands it over.
OnboardingPermissions::BluetoothBanners bannersIn(UserDefaults& defaults, std::function<void()> apply = {})
{
    // Reads the switch, turns it off, then the caller's apply. The first two hold the store by
    // reference, so it must outlive the rows; apply may be left empty.
    return {[&defaults] { return BluetoothAccessorySetting::connectBanners.isOn(defaults); },
            [&defaults] {
                defaults.set(QString::fromLatin1(BluetoothAccessorySetting::connectBanners.key), false);
            },
            std::move(apply)};
}

using P = OnboardingPermission;
using State = PermissionState;

// The rows over the program's status table, whose Bluetooth source answers when the test says.
struct StatusFixture {
    test::TempDefaults defaults;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<PrivacyStatusModel::Answer> bluetoothAsks;
    std::unique_ptr<PrivacyStatusModel> status;
    int applied = 0;
    // A copy, taken before the constructor body replaces the hooks. downloadHooks() returns a
    // reference to shared state, so the destructor must put the old ones back, or later tests
    // would call lambdas of a destroyed fixture.
    OnboardingPermissions::DownloadHooks savedHooks = OnboardingPermissions::downloadHooks();
    State downloads = State::notAsked;
    bool downloadsOn = true, consent = false, downloadsOff = false;
    int downloadRetries = 0;

    StatusFixture()
    {
        PrivacyStatusModel::Sources sources;
        sources.bluetooth = [this](PrivacyStatusModel::Answer answer) {
            bluetoothAsks.push_back(std::move(answer));
        };
        status = std::make_unique<PrivacyStatusModel>(sources, scheduler);
        // Filled by position: is the feature on, its state, ask, turn off, retry. Once consent is
        // set, the state reads granted whatever downloads holds.
        OnboardingPermissions::downloadHooks() = {
            [this] { return downloadsOn; }, [this] { return consent ? State::granted : downloads; },
            [this] { consent = true; }, [this] { downloadsOff = true; }, [this] { ++downloadRetries; }};
    }
    ~StatusFixture() { OnboardingPermissions::downloadHooks() = savedHooks; }
    OnboardingPermissions make()
    {
        return OnboardingPermissions(OnboardingPermissions::callbacksOver(
            *status, *defaults, bannersIn(*defaults, [this] { ++applied; })));
    }
    // Answers the newest question and drops older ones. The callback is moved out and the list
    // cleared before the call, so a question asked during the answer stays in the list.
    void answerBluetooth(State state)
    {
        ASSERT_FALSE(bluetoothAsks.empty());
        auto answer = std::move(bluetoothAsks.back());
        bluetoothAsks.clear();
        answer(state);
    }
};

TEST(OnboardingPermissionsTest, BluetoothRowFollowsTheStatusTableAndItsAnswers)
{
    StatusFixture f;
    auto rows = f.make();
    rows.refresh();
    EXPECT_EQ(rows.rows(), (QList<P>{P::bluetooth, P::downloads})); // connect banners are on by default
    EXPECT_TRUE(rows.isAnswerPending(P::bluetooth));                // the first read is out
    f.answerBluetooth(State::unknown);                              // no Bluetooth service
    EXPECT_EQ(rows.readState(P::bluetooth), State::unknown);
    EXPECT_FALSE(rows.isAnswerPending(P::bluetooth));

    rows.request(P::bluetooth); // read again
    // Asking for Bluetooth runs the banners' apply callback once; no switch was changed.
    EXPECT_EQ(f.applied, 1);
    EXPECT_TRUE(rows.hasPendingPrompt());
    rows.request(P::downloads); // one question at a time
    EXPECT_FALSE(f.consent);
    f.answerBluetooth(State::granted);
    EXPECT_EQ(rows.readState(P::bluetooth), State::granted);
    EXPECT_FALSE(rows.hasPendingPrompt());
    rows.request(P::downloads);
    EXPECT_TRUE(f.consent);
    EXPECT_EQ(rows.readState(P::downloads), State::granted);

    rows.turnOffNotAllowed();
    EXPECT_FALSE(f.downloadsOff);
    // Not compared with true: the switch is on by default, so the key may be missing from the
    // store.
    EXPECT_NE(f.defaults->boolValue(QStringLiteral("bluetooth.connectBanners")), std::optional<bool>(false));
}

TEST(OnboardingPermissionsTest, EachRefreshTriesAnUnreadableDownloadsFolderAgainBeforeReadingIt)
{
    StatusFixture f;
    f.downloads = State::denied;
    auto rows = f.make();
    rows.refresh();
    EXPECT_EQ(f.downloadRetries, 1);
    EXPECT_EQ(rows.readState(P::downloads), State::denied);
    // The folder became readable meanwhile: the next refresh (the page shown again, the program active
    // again) retries, and the row reads the answer.
    OnboardingPermissions::downloadHooks().retry = [&f] {
        // Takes the place of the fixture's own retry, so it has to count as well. The fixture's
        // destructor removes it again.
        ++f.downloadRetries;
        f.downloads = State::granted;
    };
    rows.refresh();
    EXPECT_EQ(f.downloadRetries, 2);
    EXPECT_EQ(rows.readState(P::downloads), State::granted);
}

TEST(OnboardingPermissionsTest, ABluetoothServiceThatNeverAnswersReadsUnknownAfterItsDeadline)
{
    StatusFixture f;
    auto rows = f.make();
    rows.refresh();
    // The question is never answered; reaching the limit on the manual clock is enough to settle
    // the row.
    f.scheduler.advance(PrivacyStatusModel::kSlowSourceSeconds);
    EXPECT_EQ(rows.readState(P::bluetooth), State::unknown);
}

TEST(OnboardingPermissionsTest, RefusedAndSkippedRowsAreSwitchedOffAndNotNowSurvivesARestart)
{
    StatusFixture f;
    {
        auto rows = f.make();
        rows.refresh();
        f.answerBluetooth(State::denied);
        rows.sayNotNow(P::downloads);
        EXPECT_TRUE(rows.saidNotNow(P::downloads));
        // Two ways to the same end: Bluetooth was denied, downloads was put off with "Not now".
        // The first writes the banners' key and runs apply, the second calls the download hook.
        rows.turnOffNotAllowed();
    }
    EXPECT_EQ(f.defaults->boolValue(QStringLiteral("bluetooth.connectBanners")), std::optional<bool>(false));
    EXPECT_EQ(f.applied, 1);
    EXPECT_TRUE(f.downloadsOff);

    // The next start reads the same file: the row still remembers its "Not now", shared with the pre-prompt.
    auto reopened = f.defaults.reopen();
    EXPECT_EQ(reopened->boolValue(PrePromptContexts::notNowKey(PrePromptContext::downloadBanners)),
              std::optional<bool>(true));
    OnboardingPermissions again(
        OnboardingPermissions::callbacksOver(*f.status, *reopened, bannersIn(*reopened)));
    again.refresh();
    EXPECT_TRUE(again.saidNotNow(P::downloads));
    // A refusal isn't stored as "Not now", so Bluetooth, which was denied, doesn't read as put
    // off.
    EXPECT_FALSE(again.saidNotNow(P::bluetooth));
    EXPECT_EQ(again.rows(), QList<P>{P::downloads}); // Bluetooth banners were switched off
}

} // namespace
} // namespace lumrik
