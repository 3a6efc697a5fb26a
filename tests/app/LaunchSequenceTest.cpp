/*
 * Drives the app delegate through launch, later starts, settings changes and termination, with
 * services that only write down what they were asked to do. The order of those records is what
 * most tests compare: a launch first fills the list with its start steps, so tests of later
 * behaviour clear it before they act. Work the delegate puts off, such as onboarding, appears only
 * after processEvents(). Starts are handed over by calling launchedAgain() directly, or once over
 * a private D-Bus. The last two tests leave the delegate aside and check that real services follow
 * their settings as soon as a value changes.
 */
#include "app/LifecycleServices.h"
#include "app/ui/AppDelegate.h"
#include "calendar/CalendarService.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/FakeClipboardMonitor.h"
#include "common/NotchStateChanges.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchTestModels.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/linux/DBusSingleInstance.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/CapturedLog.h"
#include "support/CrashReporter.h"
#include "support/FakeSupportTransport.h"
#include "support/FakeWindowing.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"
#include "switcher/AltTabController.h"
#include "switcher/AltTabSettings.h"
#include "switcher/AltTabThumbnailCache.h"
#include "tray/DownloadNotifier.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

using namespace lumrik;

namespace {

// Stands in for the real services: each call that acts appends one word to a single list, so order
// and repeats across different services can be compared at once. Nothing is really started, and
// quitProgram() only leaves its word, so the test process lives on.
class RecordingServices final : public LifecycleServices {
public:
    QStringList calls;
    QList<OnboardingOpening> openings;
    // The answer given by trayHasQuickLookItems(); that query leaves no word in calls, so asking
    // it does not disturb a comparison of the order.
    bool quickLookItems = false;

    void startDockPresence() override { calls << QStringLiteral("dock"); }
    void startUsageCounters() override { calls << QStringLiteral("counters"); }
    void createSystemActivity() override { calls << QStringLiteral("activity"); }
    void startLockScreen() override { calls << QStringLiteral("lockScreen"); }
    void followClipboardSettings() override { calls << QStringLiteral("clipboard"); }
    void startIntelligence() override { calls << QStringLiteral("intelligence"); }
    void attachClipboardSuggestions() override { calls << QStringLiteral("suggestions"); }
    void followCalendarSetting() override { calls << QStringLiteral("calendar"); }
    void installStatusBarShell() override { calls << QStringLiteral("shell"); }
    void startQuitAll() override { calls << QStringLiteral("quitAll"); }
    void startKeepAwake() override { calls << QStringLiteral("keepAwake"); }
    void startColorPicker() override { calls << QStringLiteral("colorPicker"); }
    void followWindowSwitcherSettings() override { calls << QStringLiteral("switcher"); }
    void followCrashReportConsent() override { calls << QStringLiteral("crashReports"); }
    void startBluetoothAccessories() override { calls << QStringLiteral("bluetooth"); }
    void followOnboardingForDownloads() override { calls << QStringLiteral("downloads"); }
    void startFaceUnlock() override { calls << QStringLiteral("faceUnlock"); }
    void startUpdater() override { calls << QStringLiteral("updater"); }
    void startRemoteConfig() override { calls << QStringLiteral("remoteConfig"); }
    void removeTrayDragExports() override { calls << QStringLiteral("removeExports"); }
    void stopKeepAwakeForQuit() override { calls << QStringLiteral("stopKeepAwake"); }
    void endColorPickOnQuit() override { calls << QStringLiteral("endPick"); }
    void turnOffWindowSwitcher() override { calls << QStringLiteral("switcherOff"); }
    void showOnboarding(OnboardingOpening opening) override
    {
        // The word and the reason go to two lists: calls keeps the place in the order, openings
        // tells a window opened by the launch from one that was asked for.
        calls << QStringLiteral("onboarding");
        openings << opening;
    }
    void showSettingsWindow(const std::optional<QString>& requestToken) override
    {
        // A missing token and an empty one are kept apart here: std::nullopt is a request without
        // any start behind it, an empty string a start that brought no token.
        calls << QStringLiteral("settingsWindow");
        requests << requestToken;
    }
    void toggleNotchUnderPointer() override { calls << QStringLiteral("toggle"); }
    void quitAllFromShortcut() override { calls << QStringLiteral("quitAllShortcut"); }
    void toggleKeepAwakeFromShortcut() override { calls << QStringLiteral("keepAwakeShortcut"); }
    void pickColorFromShortcut() override { calls << QStringLiteral("colorPickerShortcut"); }
    void quitProgram() override { calls << QStringLiteral("quit"); }
    bool trayHasQuickLookItems() const override { return quickLookItems; }
    // What each opening of the settings window was asked with.
    QList<std::optional<QString>> requests;
};

// One delegate with all it refers to. The order of the members matters: settings reads from
// defaults, and the delegate holds on to the others, so it is built last and destroyed first. The
// displays are unwatched, so their changed() signal comes only when a test emits it.
struct Launch {
    test::TempDefaults defaults;
    RecordingServices services;
    SettingsRouter router;
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    NotchStateChanges notchStates;
    std::unique_ptr<SettingsManager> settings = std::make_unique<SettingsManager>(*defaults);
    std::unique_ptr<AppDelegate> delegate =
        std::make_unique<AppDelegate>(services, *settings, router, displays, notchStates);
};

// The words RecordingServices writes for one launch, in the order they must come. A start step
// added to the launch needs its word here at the right place, or the tests that compare the whole
// list fail. Onboarding is absent because it comes after launch() has returned, and only while it
// is not completed.
QStringList launchOrder()
{
    return QString::fromLatin1(
               "dock counters activity lockScreen clipboard intelligence suggestions calendar shell "
               "quitAll keepAwake colorPicker switcher crashReports bluetooth downloads faceUnlock "
               "updater remoteConfig")
        .split(QLatin1Char(' '));
}

} // namespace

TEST(LaunchSequence, StartsTheServicesInOrderThenBuildsThePanelsThenOnboarding)
{
    // The settings are fresh, so onboarding is not completed and the launch must open it by
    // itself.
    Launch l;
    EXPECT_FALSE(l.delegate->hasInitializedSession());
    // These early requests must leave no trace: the list compared right after launch() holds no
    // settings window, and the single opening recorded later is the launch's own, not an asked
    // one.
    l.router.requestWindow();
    l.delegate->requestOnboarding();
    EXPECT_TRUE(l.services.calls.isEmpty()) << "nothing is answered before the launch";

    l.delegate->launch();
    EXPECT_EQ(l.services.calls, launchOrder()) << "onboarding opens only once the launch has returned";
    EXPECT_TRUE(l.delegate->hasInitializedSession());
    EXPECT_EQ(l.delegate->reconcileCount(), 1);
    // The onboarding call was queued during launch(); without this turn of the event loop it would
    // not be in the list yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(l.services.calls.last(), QStringLiteral("onboarding"));
    // The launch's own, which takes the keyboard only on the user's start.
    EXPECT_EQ(l.services.openings, QList{LifecycleServices::OnboardingOpening::AtLaunch});

    l.delegate->launch(); // once per process
    EXPECT_EQ(l.services.calls.count(QStringLiteral("dock")), 1);
}

TEST(LaunchSequence, CompletedOnboardingOpensNoWindow)
{
    Launch l;
    l.settings->onboardingCompleted.set(true);
    l.delegate->launch();
    QCoreApplication::processEvents();
    // Compared after the event loop has run, so a window queued by the launch would show up as an
    // extra word at the end.
    EXPECT_EQ(l.services.calls, launchOrder());
}

TEST(LaunchSequence, AnswersItsFourObservations)
{
    Launch l;
    l.settings->onboardingCompleted.set(true);
    l.delegate->launch();
    QCoreApplication::processEvents();
    l.services.calls.clear();

    NotchDisplayPreferences preferences = l.settings->notchDisplayPreferences();
    // Flipped rather than set to a fixed value, so that it is a change whatever the default is.
    preferences.builtInOnly = !preferences.builtInOnly;
    l.settings->notchDisplayPreferences.set(preferences);
    l.settings->notchDisplayPreferences.set(preferences); // the same again: nothing to rebuild
    Q_EMIT l.displays.changed();
    // Counted from the start: 1 for the launch, 2 for the changed preference, 3 for the displays.
    // Setting the same preferences again adds none.
    EXPECT_EQ(l.delegate->reconcileCount(), 3) << "both rebuild the panels alike";
    l.router.requestWindow();
    l.delegate->requestOnboarding();
    // Once launched, both requests are answered within the call itself, so no processEvents() is
    // needed before the comparison.
    EXPECT_EQ(l.services.calls,
              (QStringList{QStringLiteral("settingsWindow"), QStringLiteral("onboarding")}));
    EXPECT_EQ(l.services.openings, QList{LifecycleServices::OnboardingOpening::Asked});
}

TEST(LaunchSequence, TerminationRunsItsFourStepsInOrderOnce)
{
    Launch l;
    // Called without a launch before it: the steps of termination do not depend on one. The second
    // call must add nothing to the list.
    l.delegate->willTerminate();
    l.delegate->willTerminate();
    EXPECT_EQ(l.services.calls, (QStringList{QStringLiteral("removeExports"), QStringLiteral("stopKeepAwake"),
                                             QStringLiteral("endPick"), QStringLiteral("switcherOff")}));
    EXPECT_FALSE(l.delegate->shouldTerminateAfterLastWindowClosed());
}

TEST(LaunchSequence, UrlsAreLoggedByScheme)
{
    static QStringList messages;
    messages.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    Launch l;
    // Two addresses give one line with both schemes; the one without a scheme is shown as a
    // question mark. The program's own scheme is ignored like the rest, and no service is called.
    l.delegate->openURLs({QUrl(QStringLiteral("lumrik://open")), QUrl(QStringLiteral("no-scheme-here"))});
    qInstallMessageHandler(previous);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Ignoring 2 URLs Lumrik does not handle: lumrik, ?")});
    EXPECT_TRUE(l.services.calls.isEmpty());
}

// Any program on the session bus can hand over as often as it likes, with as many arguments as a hand-over
// takes: 500 hand-overs of 256 addresses write one line, not 128,000; a later burst writes one again, saying
// how many starts went unlogged before it.
TEST(LaunchSequence, RepeatedHandOversAreLoggedOncePerBurst)
{
    Launch l;
    l.settings->onboardingCompleted.set(true);
    l.delegate->launch();
    QCoreApplication::processEvents();
    l.services.calls.clear();
    ManualClock clock;
    // From here on time moves only when the test advances it, so the length of each pause between
    // starts is exact and does not depend on the speed of the machine.
    l.delegate->setClock(clock);
    QStringList arguments;
    // As many arguments as the limit allows, but only three different schemes, x-0 to x-2; the
    // line logged gives the full count and names each scheme once.
    for (int i = 0; i < DBusSingleInstance::kMaxArguments; ++i)
        arguments << QStringLiteral("x-%1:thing").arg(i % 3);
    test::CapturedLog log("com.quorvanta.app.App");
    for (int i = 0; i < 500; ++i) {
        l.delegate->launchedAgain(arguments);
        clock.advance(0.01);
    }
    // Only the first of the 500 starts is logged, which leaves 499 to be counted when the next
    // line is written.
    EXPECT_EQ(log.shownLines(),
              QStringList{QStringLiteral("Ignoring 256 URLs Lumrik does not handle: x-0, x-1, x-2")});
    // A pause of this length ends the burst, so the next start is logged again and reports what
    // was left out before it.
    clock.advance(LogBurst::kQuietSeconds);
    l.delegate->launchedAgain({QStringLiteral("lumrik://open")});
    // The captured lines pile up through the test, so mid(1) skips the line of the first burst;
    // two lines are added here, and the last check therefore starts at 3.
    EXPECT_EQ(log.shownLines().mid(1),
              (QStringList{QStringLiteral("Started again, after 499 starts that were not logged"),
                           QStringLiteral("Ignoring a URL Lumrik does not handle: lumrik")}));
    // A burst of two: the second start is the one left out.
    clock.advance(0.01);
    l.delegate->launchedAgain({});
    clock.advance(LogBurst::kQuietSeconds);
    l.delegate->launchedAgain({});
    EXPECT_EQ(log.shownLines().mid(3),
              QStringList{QStringLiteral("Started again, after a start that was not logged")});
    // 500 in the loop and three single starts after it: the limit is on the log lines, not on what
    // a start does.
    EXPECT_EQ(l.services.calls.count(QStringLiteral("settingsWindow")), 503) << "each one still opens them";
}

TEST(LaunchSequence, ALaterStartOpensTheSettingsAndHandsOverItsUrls)
{
    static QStringList messages;
    messages.clear();
    QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) { messages << m; });
    // A bus of the test's own, so the name claimed below cannot clash with a program running on
    // the user's session bus.
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    Launch l;
    l.settings->onboardingCompleted.set(true);
    const ManualClock clock;
    DBusSingleInstance running(clock, bus.connection());
    ASSERT_EQ(running.claim({}), SingleInstance::Claim::Owned);
    QObject::connect(&running, &SingleInstance::launchedAgain, l.delegate.get(), &AppDelegate::launchedAgain);
    l.delegate->launch();
    QCoreApplication::processEvents();
    l.services.calls.clear();
    // Cleared again because the launch may have logged lines of its own; only those of the
    // hand-over matter below.
    messages.clear();

    // What a later start sends, from a connection of its own.
    QDBusConnection later = QDBusConnection::connectToBus(bus.address(), QStringLiteral("later-start"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("com.quorvanta.app"), DBusSingleInstance::objectPath(),
        QStringLiteral("com.quorvanta.app.Instance"), QStringLiteral("Activate"));
    call << QStringList{QStringLiteral("https://example.org/page"), QStringLiteral("lumrik://open")};
    // Sent without blocking: the instance that must answer lives in this same thread, so a
    // blocking call would stop the event loop that has to deliver its reply.
    QDBusPendingCallWatcher reply(later.asyncCall(call));
    EXPECT_TRUE(test::waitUntil([&] { return reply.isFinished(); }));
    EXPECT_FALSE(reply.isError()) << reply.error().message().toStdString();
    qInstallMessageHandler(previous);
    // Qt keeps a named connection until it is disconnected by name, so it is removed here rather
    // than left to the end of the scope.
    QDBusConnection::disconnectFromBus(QStringLiteral("later-start"));

    EXPECT_EQ(l.services.calls, QStringList{QStringLiteral("settingsWindow")});
    EXPECT_TRUE(messages.contains(QStringLiteral("Ignoring 2 URLs Lumrik does not handle: https, lumrik")));
}

// What a later start asks for is done, and only that: the notch, the settings window or quitting; a request
// that cannot be read is logged and does nothing. A notch asked for before the launch opens once it ran.
TEST(LaunchSequence, ALaterStartsRequestIsCarriedOut)
{
    Launch l;
    l.settings->onboardingCompleted.set(true);
    l.delegate->launchedAgain({QStringLiteral("--toggle-notch")});
    l.delegate->launchedAgain({QStringLiteral("--pick-color")});
    l.delegate->launchedAgain({QStringLiteral("--quit-all")});
    EXPECT_TRUE(l.services.calls.isEmpty());
    l.delegate->launch();
    QCoreApplication::processEvents();
    EXPECT_EQ(l.services.calls.count(QStringLiteral("toggle")), 1);
    // The start steps of the launch come first in the list, so the toggle is looked up and the two
    // words after it are compared, instead of counting on fixed positions.
    EXPECT_EQ(l.services.calls.mid(l.services.calls.indexOf(QStringLiteral("toggle")) + 1, 2),
              (QStringList{QStringLiteral("colorPickerShortcut"), QStringLiteral("quitAllShortcut")}))
        << "in the order they came, once the launch ran";
    ManualClock clock;
    l.delegate->setClock(clock);
    struct Case {
        QStringList arguments;
        QStringList calls;
    };
    // No argument at all means the settings window, as --settings does. An empty list of calls
    // stands for requests that do nothing: the version, an unknown option, and two options at
    // once, of which neither is carried out.
    const Case cases[] = {
        {{QStringLiteral("--toggle-notch")}, {QStringLiteral("toggle")}},
        {{QStringLiteral("--settings")}, {QStringLiteral("settingsWindow")}},
        {{}, {QStringLiteral("settingsWindow")}},
        {{QStringLiteral("--quit")}, {QStringLiteral("quit")}},
        // What the other shortcuts do.
        {{QStringLiteral("--quit-all")}, {QStringLiteral("quitAllShortcut")}},
        {{QStringLiteral("--toggle-keep-awake")}, {QStringLiteral("keepAwakeShortcut")}},
        {{QStringLiteral("--pick-color")}, {QStringLiteral("colorPickerShortcut")}},
        {{QStringLiteral("--version")}, {}},
        {{QStringLiteral("--frobnicate")}, {}},
        {{QStringLiteral("--settings"), QStringLiteral("--quit")}, {}},
    };
    for (const Case& c : cases) {
        l.services.calls.clear();
        test::CapturedLog log("com.quorvanta.app.App");
        // Moves past the quiet time so that each case starts a burst of its own; otherwise the
        // line about the unknown option could be held back as part of the previous case's burst.
        clock.advance(LogBurst::kQuietSeconds + 1);
        l.delegate->launchedAgain(c.arguments);
        QCoreApplication::processEvents();
        EXPECT_EQ(l.services.calls, c.calls) << c.arguments.join(QLatin1Char(' ')).toStdString();
        // value(0) gives an empty string for the case without arguments, where at(0) would be out
        // of range.
        if (c.arguments.value(0) == QStringLiteral("--frobnicate"))
            EXPECT_TRUE(log.shownLines().join(QLatin1Char('\n')).contains(QStringLiteral("unknown option")));
    }
}

// The settings window a later start asks for comes forward for that start's request, with its activation
// token; opened from within the program, it is asked with none.
TEST(LaunchSequence, ALaterStartsSettingsWindowComesWithItsRequest)
{
    Launch l;
    l.settings->onboardingCompleted.set(true);
    l.delegate->launch();
    QCoreApplication::processEvents();
    l.services.requests.clear();
    const QString token = QStringLiteral("launcher-1-host-_TIME81234567");
    l.delegate->launchedAgain({QStringLiteral("--settings")}, token);
    l.delegate->launchedAgain({});
    l.router.requestWindow();
    // The toggle opens no settings window, so it adds no request, and its token must not linger:
    // the router's request after it still comes with none. That makes four entries from five
    // calls.
    l.delegate->launchedAgain({QStringLiteral("--toggle-notch")}, token);
    l.router.requestWindow();
    EXPECT_EQ(l.services.requests,
              (QList<std::optional<QString>>{token, QString(), std::nullopt, std::nullopt}));
}

TEST(LaunchSequence, PreviewPanelFollowsTheTrayItems)
{
    // No launch is needed, and the answer is not remembered: it changes as soon as the services
    // answer differently.
    Launch l;
    EXPECT_FALSE(l.delegate->acceptsPreviewPanelControl());
    l.services.quickLookItems = true;
    EXPECT_TRUE(l.delegate->acceptsPreviewPanelControl());
}

// The steps that make a service follow its settings.

TEST(LaunchFollowing, ClipboardHistoryAppliesSizeThenFlagAndKeepsFollowing)
{
    Launch l;
    test::FakeClipboardMonitor monitor;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    ClipboardHistory history({monitor, scheduler, clock, nullptr, [] { return false; }, {}, {}});
    // Set before following starts, to show that values already stored are applied at once and not
    // only later changes.
    l.settings->clipboardHistorySize.set(55);
    l.settings->clipboardEnabled.set(true);
    history.followSettings(*l.settings);
    EXPECT_TRUE(history.isFollowingSettings());
    // The size asked for is brought into the allowed range: 55 becomes 30, 20 stays as it is, and
    // 3 becomes 10 in the check at the end.
    EXPECT_EQ(history.limit(), 30);
    EXPECT_TRUE(history.isEnabled());
    l.settings->clipboardHistorySize.set(20);
    EXPECT_EQ(history.limit(), 20);
    l.settings->clipboardEnabled.set(false);
    EXPECT_FALSE(history.isEnabled());
    EXPECT_EQ(ClipboardHistory::clampedLimit(3), 10);
}

TEST(LaunchFollowing, CalendarCrashReportsDownloadsAndSwitcherFollowTheirSettings)
{
    Launch l;
    test::SilentSoundPlayer sounds;
    test::SilentAnnouncer announcer;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchNotificationCenter banners{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                    announcer};
    CalendarService calendar{clock, scheduler, *l.defaults, banners};
    QTemporaryDir data;
    CrashReporter::Environment crashEnvironment;
    // Asks the setting each time it is called, so consent given or withdrawn later in the test is
    // seen. It refers to l, which is declared first and so outlives the reporter.
    crashEnvironment.isSharingOn = [&l] { return l.settings->shareCrashReports.get(); };
    crashEnvironment.dataRoot = data.path();
    crashEnvironment.queueFolder = data.filePath(QStringLiteral("CrashReports"));
    crashEnvironment.crashLogFolder = data.filePath(QStringLiteral("CrashLogs"));
    crashEnvironment.clock = &clock;
    crashEnvironment.scheduler = &scheduler;
    crashEnvironment.deviceHash = [] { return std::nullopt; };
    // The handler functions are replaced by ones that only report success, so the crash handling
    // of the test process stays as it is.
    crashEnvironment.installHandler = [](const QString&) { return true; };
    crashEnvironment.uninstallHandler = [] {};
    // Runs the work and its completion on the spot, so no thread is left to wait for and the
    // results are there when the call returns.
    crashEnvironment.runInBackground = [](auto work, auto done) { done(work()); };
    crashEnvironment.offer = [] {};
    test::FakeSupportTransport transport;
    CrashReporter reporter(transport, crashEnvironment);
    DownloadNotifier downloads{*l.defaults};
    AltTabSettings switcherSettings{*l.defaults};
    test::FakeDesktop windows;
    test::FakeWindowWatch watch;
    AltTabThumbnailCache thumbnails;
    AltTabController::Environment switcherEnvironment;
    switcherEnvironment.windows = &windows;
    switcherEnvironment.watch = &watch;
    switcherEnvironment.thumbnails = &thumbnails;
    switcherEnvironment.clock = &clock;
    switcherEnvironment.scheduler = &scheduler;
    switcherEnvironment.isRecordingShortcut = [] { return false; };
    AltTabController switcher(switcherEnvironment);

    calendar.follow(*l.settings);
    reporter.follow(*l.settings);
    downloads.followOnboarding(*l.settings);
    switcher.follow(switcherSettings);
    EXPECT_FALSE(calendar.isRunning());
    EXPECT_FALSE(reporter.isRunning());
    // Started and running are two things: following makes the reporter started, while it runs only
    // with consent to share.
    EXPECT_TRUE(reporter.isStarted());
    EXPECT_FALSE(downloads.isOnboarded());
    EXPECT_FALSE(switcher.isEnabled());
    EXPECT_EQ(switcher.shortcut(), AltTabSettings::commandShortcut());

    l.settings->calendarEnabled.set(true);
    l.settings->shareCrashReports.set(true);
    l.settings->onboardingCompleted.set(true);
    const ShortcutSpec custom{49, ShortcutSpec::kCommand, QStringLiteral("⌘Space")};
    // The keys are stored first, then chosen as the trigger, then the switcher is turned on; the
    // check below expects the stored keys in place of the default command shortcut.
    EXPECT_TRUE(switcherSettings.useShortcut(custom.keyCode, custom.modifiers, custom.label));
    switcherSettings.setTrigger(AltTabTrigger::Custom);
    switcherSettings.setEnabled(true);
    EXPECT_TRUE(calendar.isRunning());
    // No calendar folder chosen yet.
    EXPECT_EQ(calendar.access(), CalendarAccess::NotDetermined);
    EXPECT_TRUE(reporter.isRunning());
    EXPECT_TRUE(downloads.isOnboarded());
    EXPECT_TRUE(switcher.isEnabled());
    EXPECT_EQ(switcher.shortcut(), custom);

    l.settings->calendarEnabled.set(false);
    l.settings->shareCrashReports.set(false);
    EXPECT_FALSE(calendar.isRunning());
    EXPECT_FALSE(reporter.isRunning());
}
