/*
 * Drives the usage counters through a made-up environment and checks which events leave, which
 * wait for consent and which are dropped. A fixture test calls the record methods, the
 * environment's send puts the event in sent and parks its finished callback in pending, and the
 * event stays in flight until that callback runs. What must survive a launch goes through the
 * fixture's store, so a second counters object in the same test behaves like a later launch. The
 * last two tests leave this arrangement: one joins the counters to SettingsManager and a fake
 * transport, the other checks the request by itself.
 */
#include "support/AppCounters.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/FakeSupportTransport.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// The counters over a store of their own, the manual clock and a send that is held until finished.
class AppCountersTest : public ::testing::Test {
protected:
    // Objects made here share the fixture's store, clock and lists. The lambdas read sharing and
    // offered when they are called, so a test can flip either flag after the counters exist.
    AppCounters make(std::optional<QString> version = QStringLiteral("2.1"), bool site = true)
    {
        AppCounters::Environment environment;
        environment.defaults = &*defaults;
        environment.isSharingOn = [this] { return sharing; };
        environment.wasSharingOffered = [this] { return offered; };
        environment.version = std::move(version);
        environment.hasSite = site;
        environment.clock = &clock;
        // The finished callback is only stored, not called. That is what lets a test fill the
        // in-flight slots and free them at a chosen moment with finishAll.
        environment.send = [this](const AppCounterEvent& event, std::function<void()> finished) {
            sent.append(event);
            pending.append(std::move(finished));
        };
        return AppCounters(std::move(environment));
    }
    void finishAll(AppCounters&)
    {
        // The list is emptied before the callbacks run, so a send started by one of them would
        // append to the new list and not to the one being walked.
        const auto all = std::exchange(pending, {});
        for (const auto& finished : all)
            finished();
    }
    // Gives each event as name, colon, detail, where the detail is the step, else the trigger,
    // else nothing. A failed fetch from kraken reads "fetch_failed:kraken", while a first launch
    // keeps the bare colon and reads "first_launch:".
    QStringList names() const
    {
        QStringList out;
        for (const AppCounterEvent& event : sent)
            out << AppCounterEvent::rawName(event.event) + QLatin1Char(':') +
                       event.step.value_or(event.trigger.value_or(QString()));
        return out;
    }

    // The environment takes a plain pointer to this store and to the clock. Both are fixture
    // members, so they outlive the counters a test body creates.
    test::TempDefaults defaults;
    ManualClock clock{QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc())};
    bool sharing = true;
    bool offered = true;
    QList<AppCounterEvent> sent;
    QList<std::function<void()>> pending;
};

TEST_F(AppCountersTest, FirstLaunchIsCountedOncePerInstallation)
{
    {
        AppCounters counters = make();
        counters.start();
        counters.start();
        EXPECT_EQ(names(), QStringList{QStringLiteral("first_launch:")});
        EXPECT_EQ(sent.first().version, QStringLiteral("2.1"));
        EXPECT_EQ(defaults->boolValue(QStringLiteral("counters.firstLaunchNoted")), true);
        // A second start of the same object does nothing, even with the flag gone.
        defaults->remove(QStringLiteral("counters.firstLaunchNoted"));
        counters.start();
        EXPECT_EQ(sent.size(), 1);
    }
    // Sharing off at the first launch: noted, never sent, also not once sharing is on again.
    sent.clear();
    defaults->remove(QStringLiteral("counters.firstLaunchNoted"));
    sharing = false;
    // The temporary is gone at the end of the statement, so the next start can learn about this
    // launch from the store alone.
    make().start();
    sharing = true;
    make().start();
    EXPECT_TRUE(sent.isEmpty());
    // Onboarding already completed before the counters first ran: not a first launch.
    defaults->remove(QStringLiteral("counters.firstLaunchNoted"));
    defaults->set(QStringLiteral("onboardingCompleted"), true);
    make().start();
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(defaults->boolValue(QStringLiteral("counters.firstLaunchNoted")), true);
}

TEST_F(AppCountersTest, OnboardingStepsAreCountedOnceEverWithValidLabels)
{
    AppCounters counters = make();
    counters.recordOnboardingStep(QStringLiteral("welcome")); // before start: nothing
    // With the first launch already noted, start sends nothing. The list then holds only steps and
    // no in-flight slot is taken.
    defaults->set(QStringLiteral("counters.firstLaunchNoted"), true);
    counters.start();
    // Each label breaks one rule: a capital, an underscore, a space, 41 characters where 40 still
    // pass, no characters, and a letter outside ASCII. A hyphen is allowed, as face-unlock shows
    // further down.
    for (const QString& label :
         {QStringLiteral("Welcome"), QStringLiteral("face_unlock"), QStringLiteral("face unlock"),
          QString(41, QLatin1Char('a')), QString(), QStringLiteral("café")})
        counters.recordOnboardingStep(label);
    EXPECT_TRUE(sent.isEmpty());
    counters.recordOnboardingStep(QStringLiteral("welcome"));
    counters.recordOnboardingStep(QStringLiteral("welcome"));
    counters.recordOnboardingStep(QStringLiteral("finish"));
    counters.recordOnboardingStep(QString(40, QLatin1Char('a')));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("onboarding_step:welcome"),
                                    QStringLiteral("onboarding_step:finish"),
                                    QStringLiteral("onboarding_step:") + QString(40, QLatin1Char('a'))}));
    // The stored list is sorted and does not follow the order of sending: the forty a's come
    // first, then finish, then welcome.
    EXPECT_EQ(
        defaults->stringArray(QStringLiteral("counters.onboardingStepsSent")),
        (QStringList{QString(40, QLatin1Char('a')), QStringLiteral("finish"), QStringLiteral("welcome")}));
    // Four in flight: a fifth is refused, not stored, and goes out on a later call.
    counters.recordOnboardingStep(QStringLiteral("face-unlock"));
    // The four are welcome, finish, the forty a's and face-unlock. The second welcome was turned
    // away as a repeat and took no slot.
    EXPECT_EQ(counters.inFlight(), 4);
    counters.recordOnboardingStep(QStringLiteral("privacy"));
    EXPECT_EQ(sent.size(), 4);
    // Storing a refused step would make it look already sent, and the repeat check would then hold
    // it back for good.
    EXPECT_FALSE(defaults->stringArray(QStringLiteral("counters.onboardingStepsSent"))
                     ->contains(QStringLiteral("privacy")));
    finishAll(counters);
    counters.recordOnboardingStep(QStringLiteral("privacy"));
    EXPECT_EQ(names().last(), QStringLiteral("onboarding_step:privacy"));
    // The older entry point forwards.
    counters.record(QStringLiteral("onboarding_step:done"));
    counters.record(QStringLiteral("fetch_failed:coinbase"));
    // Five entries come before these two: welcome, finish, the forty a's, face-unlock and privacy.
    EXPECT_EQ(names().mid(5),
              (QStringList{QStringLiteral("onboarding_step:done"), QStringLiteral("fetch_failed:coinbase")}));
}

TEST_F(AppCountersTest, FetchFailuresGoOutOnceAnHourPerSourceAndOldEntriesArePruned)
{
    defaults->set(QStringLiteral("counters.firstLaunchNoted"), true);
    // A stored dictionary with one value that is not a number is ignored as a whole.
    defaults->set(
        QStringLiteral("counters.fetchFailedSentAt"),
        QVariantMap{{QStringLiteral("kraken"), 1.0}, {QStringLiteral("relay"), QStringLiteral("x")}});
    AppCounters counters = make();
    counters.start();
    // Seconds since the epoch are the unit of the stored dictionary, so t can be compared with its
    // values directly.
    const double t = static_cast<double>(clock.now().toSecsSinceEpoch());
    counters.recordFetchFailed(QStringLiteral("kraken"));
    // One second short of the hour: kraken is held back, while coinbase has an entry of its own
    // and goes out. After one more second exactly 3600 have passed and kraken is free again, so
    // the limit itself no longer blocks.
    clock.advance(3599);
    counters.recordFetchFailed(QStringLiteral("kraken"));
    counters.recordFetchFailed(QStringLiteral("coinbase"));
    clock.advance(1);
    counters.recordFetchFailed(QStringLiteral("kraken"));
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("fetch_failed:kraken"), QStringLiteral("fetch_failed:coinbase"),
                           QStringLiteral("fetch_failed:kraken")}));
    // The stored time moves to the latest send, t + 3600. The next hour is counted from there and
    // not from the first failure.
    EXPECT_EQ(defaults->dictionary(QStringLiteral("counters.fetchFailedSentAt"))
                  ->value(QStringLiteral("kraken"))
                  .toDouble(),
              t + 3600);
    finishAll(counters);

    // A day later the old sources are gone from the stored dictionary; a time in the future holds nothing
    // back.
    AppCounters later = make();
    later.start();
    // Written after start, so the next record call has to read the dictionary from the store.
    // Working from a copy taken at start would bring the kraken and coinbase entries back.
    defaults->set(QStringLiteral("counters.fetchFailedSentAt"),
                  QVariantMap{{QStringLiteral("kraken"), t}, {QStringLiteral("dex"), t + 86400 * 2}});
    // The clock stood at t + 3600, so this brings it to t + 86400. The kraken entry is now exactly
    // a day old and is pruned. The dex entry still lies a day ahead: a bare "less than an hour
    // since" test would see a negative age and block that source until the clock caught up.
    clock.advance(86400 - 3600);
    later.recordFetchFailed(QStringLiteral("dex"));
    const QVariantMap stored = *defaults->dictionary(QStringLiteral("counters.fetchFailedSentAt"));
    EXPECT_EQ(stored.keys(), QStringList{QStringLiteral("dex")});
    EXPECT_EQ(stored.value(QStringLiteral("dex")).toDouble(), t + 86400);
}

TEST_F(AppCountersTest, NothingLeavesBeforeTheSharingSwitchWasShownAndNothingIsKeptWhenItIsOff)
{
    offered = false;
    AppCounters counters = make();
    counters.start();
    counters.recordOnboardingStep(QStringLiteral("welcome"));
    EXPECT_TRUE(sent.isEmpty());
    // The first launch and the welcome step are waiting.
    EXPECT_EQ(counters.waitingCount(), 2);
    // Shown with sharing on: what waited leaves, in order.
    offered = true;
    // Flipping the flag does nothing by itself. This call makes the counters ask again and release
    // what waited.
    counters.consentChanged();
    EXPECT_EQ(names(),
              (QStringList{QStringLiteral("first_launch:"), QStringLiteral("onboarding_step:welcome")}));
    EXPECT_EQ(counters.waitingCount(), 0);

    // The user turns sharing off on the page: what waited is dropped, and nothing new is kept.
    sent.clear();
    offered = false;
    AppCounters::Environment environment;
    AppCounters second = make();
    second.start();
    second.recordOnboardingStep(QStringLiteral("welcome")); // already stored as accepted: not again
    second.recordOnboardingStep(QStringLiteral("privacy"));
    // Only privacy waits: the first launch was noted and welcome was stored through the earlier
    // object.
    EXPECT_EQ(second.waitingCount(), 1);
    // Sharing goes off while the switch still counts as not shown. The waiting step must be
    // dropped by then, because the later call with offered set may not bring it back.
    sharing = false;
    second.consentChanged();
    offered = true;
    second.consentChanged();
    second.recordOnboardingStep(QStringLiteral("finish"));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(second.waitingCount(), 0);
}

TEST_F(AppCountersTest, WithoutVersionOrSiteNothingIsEverSent)
{
    for (const auto& [version, site] :
         {std::pair{std::optional<QString>(), true}, std::pair{std::optional(QString()), true},
          std::pair{std::optional(QStringLiteral("2.1")), false}}) {
        // A new store for each case, since a first launch noted in one round would hide it in the
        // next.
        test::TempDefaults store;
        sent.clear();
        AppCounters::Environment environment;
        environment.defaults = &*store;
        environment.isSharingOn = [] { return true; };
        environment.wasSharingOffered = [] { return true; };
        environment.version = version;
        environment.hasSite = site;
        environment.clock = &clock;
        environment.send = [this](const AppCounterEvent& event, std::function<void()> finished) {
            sent.append(event);
            finished();
        };
        AppCounters counters(environment);
        counters.start();
        counters.recordOnboardingStep(QStringLiteral("welcome"));
        counters.recordFetchFailed(QStringLiteral("kraken"));
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_EQ(store->boolValue(QStringLiteral("counters.firstLaunchNoted")), true);
        // The launch is noted, but steps and fetch times are not. A step stored here would count
        // as sent although nothing left.
        EXPECT_FALSE(store->contains(QStringLiteral("counters.onboardingStepsSent")));
        EXPECT_FALSE(store->contains(QStringLiteral("counters.fetchFailedSentAt")));
    }
}

// The program's parts: counters sent over the transport, and what waited for the sharing switch leaving once
// the settings say it was shown.
TEST_F(AppCountersTest, TheProgramsSendFollowsTheSharingSwitch)
{
    SettingsManager settings(*defaults);
    test::FakeSupportTransport transport;
    AppCounters::Environment environment;
    environment.defaults = &*defaults;
    environment.isSharingOn = [&settings] { return settings.shareUsageCounts(); };
    environment.wasSharingOffered = [&settings] { return settings.shareUsageCountsOffered(); };
    environment.version = QStringLiteral("2.1");
    environment.hasSite = true;
    environment.clock = &clock;
    environment.send = AppCounters::sendingOver(transport);
    {
        AppCounters counters(environment);
        counters.followConsent(settings);
        counters.start();
        // In a fresh store the switch counts as not shown while sharing itself is on, so the first
        // launch waits and is not dropped.
        EXPECT_EQ(counters.waitingCount(), 1);
        EXPECT_TRUE(transport.posts.isEmpty());
        settings.shareUsageCountsOffered.set(true);
        // The change may reach the counters through the event loop, so the test waits for the post
        // and does not expect it right after set.
        ASSERT_TRUE(test::waitUntil([&] { return !transport.posts.isEmpty(); }));
        EXPECT_EQ(counters.waitingCount(), 0);
        EXPECT_EQ(counters.inFlight(), 0);
        ASSERT_EQ(transport.posts.size(), 1);
        const SupportTransport::Post& post = transport.posts.first();
        EXPECT_EQ(post.url, QUrl(QStringLiteral("https://maker.test/api/app/event")));
        EXPECT_EQ(QJsonDocument::fromJson(post.body).object().value(QStringLiteral("event")).toString(),
                  QStringLiteral("first_launch"));
        EXPECT_EQ(post.timeoutSeconds, 5);
    }

    // A change heard just before the counters go reaches no counters afterwards.
    defaults->remove(QStringLiteral("counters.firstLaunchNoted"));
    // With the flag removed and the switch hidden again, the next start has a first launch to
    // hold. Without one, the unchanged post count at the end would prove nothing.
    settings.shareUsageCountsOffered.set(false);
    {
        AppCounters counters(environment);
        counters.followConsent(settings);
        counters.start();
        settings.shareUsageCountsOffered.set(true);
    }
    // Delivers whatever is still queued for the counters destroyed at the brace above. A notice
    // not tied to their lifetime would reach a dead object here or add a second post.
    QCoreApplication::processEvents();
    EXPECT_EQ(transport.posts.size(), 1);
}

TEST(AppCounterRequest, AddressAndBody)
{
    const AppCounterEvent step{
        AppCounterEvent::Name::onboardingStep, QStringLiteral("2.1"), QStringLiteral("welcome"), {}};
    // Blanks around the address and the slashes at its end are trimmed, and a bare host gets
    // https.
    const auto request = AppCounters::makeRequest(step, QStringLiteral("  maker.example.org//  "));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->url.toString(), QStringLiteral("https://maker.example.org/api/app/event"));
    EXPECT_EQ(request->timeoutSeconds, 5);
    EXPECT_EQ(QJsonDocument::fromJson(request->body).object(),
              (QJsonObject{{QStringLiteral("event"), QStringLiteral("onboarding_step")},
                           {QStringLiteral("version"), QStringLiteral("2.1")},
                           {QStringLiteral("step"), QStringLiteral("welcome")}}));
    // A path in the configured address is replaced, not extended.
    EXPECT_EQ(
        AppCounters::makeRequest(step, QStringLiteral("https://maker.example.org/some/path"))->url.path(),
        QStringLiteral("/api/app/event"));
    // Plain http gives no request, and neither does an empty address.
    EXPECT_FALSE(AppCounters::makeRequest(step, QStringLiteral("http://maker.example.org")));
    EXPECT_FALSE(AppCounters::makeRequest(step, QString()));
    const AppCounterEvent failed{
        AppCounterEvent::Name::fetchFailed, QStringLiteral("2.1"), {}, QStringLiteral("kraken")};
    // A detail that is not set leaves its key out instead of writing null. QJsonObject returns its
    // keys sorted, so trigger comes before version.
    EXPECT_EQ(QJsonDocument::fromJson(failed.json()).object().keys(),
              (QStringList{QStringLiteral("event"), QStringLiteral("trigger"), QStringLiteral("version")}));
    EXPECT_EQ(AppCounterEvent::nameFrom(QStringLiteral("first_launch")), AppCounterEvent::Name::firstLaunch);
    EXPECT_FALSE(AppCounterEvent::nameFrom(QStringLiteral("other")));
}

} // namespace
} // namespace lumrik
