/*
 * Drives the quit-all service through whole runs, with fakes for the windows, the power calls, the
 * banners and the time. A press starts a countdown of three seconds; then the windows that accept
 * the request are asked to close, and the window list is looked at again until the applications
 * are gone or the quit time is over and the service waits for the rest. The after action, sleep or
 * lock, comes last. Time moves when a test advances the scheduler, so each phase can be checked on
 * its own. The fakes record calls in lists that grow for the length of a test.
 */
#include "power/QuitAllService.h"

#include "notch/NotchNotification.h"
#include "platform/Clock.h"
#include "platform/SystemPower.h"
#include "settings/SettingsManager.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

using namespace lumrik;
using Window = DesktopWindows::ClientWindow;

namespace {

// A window manager whose windows close when asked, if they take the request (as xlogo does).
class FakeWindows final : public DesktopWindows {
public:
    std::optional<WindowId> activeWindow() override { return std::nullopt; }
    void activate(WindowId, const QWindow*) override {}
    void keepOffTaskbars(QWindow*) override {}
    QList<ClientWindow> clientWindows() override { return windows; }
    bool askToClose(WindowId id) override
    {
        // Recorded before the window is looked up, so a request that is refused shows up in the
        // list as well.
        asked << id;
        for (const ClientWindow& window : windows)
            if (window.id == id && window.acceptsClose) {
                // The removal changes the list this loop walks over, so the loop must be left
                // right after it; the return below does that.
                if (closesWhenAsked)
                    windows.removeIf([id](const ClientWindow& w) { return w.id == id; });
                return true;
            }
        return false;
    }
    // An id without an entry gives a null image, which stands for a window that has no icon.
    QImage windowIcon(WindowId id, int) override { return icons.value(id); }
    QList<ClientWindow> windows;
    QMap<WindowId, QImage> icons;
    QList<WindowId> asked;
    bool closesWhenAsked = true;
};

// Records the power calls in order. A suspend reports its result through the callback before it
// returns, with the value of suspends; a lock is recorded and its callback is not called.
class FakePower final : public SystemPower {
public:
    void suspend(std::function<void(bool)> done) override
    {
        calls << QStringLiteral("suspend");
        if (done)
            done(suspends);
    }
    void lockAndBlank(std::function<void(bool)>) override { calls << QStringLiteral("lock"); }
    QStringList calls;
    bool suspends = true;
};

// Builds a window as the window manager would list it. The instance name is the class name in
// lower case, which is the form the tests expect as application id: "XLogo" becomes "xlogo".
// Without a pid the window can be grouped by its class alone.
Window window(DesktopWindows::WindowId id, std::optional<qint64> pid, const char* className,
              bool acceptsClose)
{
    Window window;
    window.id = id;
    window.pid = pid;
    window.instanceName = QString::fromLatin1(className).toLower();
    window.className = QString::fromLatin1(className);
    window.acceptsClose = acceptsClose;
    return window;
}

// Holds the service and everything it is wired to. The service keeps pointers to these members and
// its callbacks capture the fixture, so it is declared last: members are destroyed in reverse
// order, and it goes before what it uses. For the same reason the clock comes before the scheduler
// and the defaults before the settings.
struct Fixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    FakeWindows windows;
    FakePower power;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::vector<NotchNotification> banners;
    QSet<QString> dismissed;
    QStringList takenDown;
    bool recording = false;
    // The icons of the applications' desktop entries, by desktop id.
    QMap<QString, QImage> entryIcons;
    // Every registration in order; an empty entry means that the shortcut was taken away.
    std::vector<std::optional<ShortcutSpec>> registered;
    bool refusesShortcut = false;
    std::unique_ptr<QuitAllService> service;

    Fixture()
    {
        QuitAllService::Environment environment;
        environment.settings = &settings;
        environment.windows = &windows;
        environment.power = &power;
        environment.scheduler = &scheduler;
        environment.post = [this](const NotchNotification& notice) { banners.push_back(notice); };
        // Closing a banner is played by putting its key into the set; the service finds out when
        // it asks, at its next tick.
        environment.isDismissed = [this](const QString& key) { return dismissed.contains(key); };
        environment.takeDown = [this](const QString& key) { takenDown << key; };
        environment.registerShortcut = [this](const std::optional<ShortcutSpec>& spec) {
            registered.push_back(spec);
            return !refusesShortcut;
        };
        environment.isRecordingShortcut = [this] { return recording; };
        // A window with pid 100 counts as the service's own, so the other windows of these tests
        // use higher pids.
        environment.ownPid = 100;
        // The pids are made up, so there are no processes to watch. An application is gone once
        // its windows have left the list.
        environment.watchExits = false;
        environment.appIcon = [this](const QString& id, int pixels) {
            EXPECT_EQ(pixels, QuitAllService::kIconPixels);
            return entryIcons.value(id);
        };
        service = std::make_unique<QuitAllService>(std::move(environment));
        // Switched on before the start, so that the start makes the first and only registration a
        // test finds in the list.
        settings.quitAllEnabled.set(true);
        service->start();
    }
    void press() { service->shortcutPressed(); }
    QString lastTitle() const { return banners.empty() ? QString() : banners.back().title; }
};

} // namespace

TEST(QuitAllService, TheHotKeyFollowsEveryAssignmentOfItsSettings)
{
    Fixture f;
    ASSERT_EQ(f.registered.size(), 1u);
    EXPECT_EQ(f.registered.back(), f.settings.quitAllShortcut()) << "registered at start";
    f.refusesShortcut = true;
    // Setting the value it already has must still notify the service: a registration that was
    // refused can be tried again this way.
    f.settings.quitAllShortcut.set(f.settings.quitAllShortcut());
    EXPECT_EQ(f.registered.size(), 2u) << "the same keys assigned again are registered again";
    EXPECT_TRUE(f.service->shortcutRegistrationFailed());
    f.refusesShortcut = false;
    f.settings.quitAllEnabled.set(false);
    EXPECT_EQ(f.registered.back(), std::nullopt);
    EXPECT_FALSE(f.service->shortcutRegistrationFailed());
}

// Eight windows come down to three applications. Window 1 has the service's own pid, 4 is a file
// manager and 8 is on the keep list. Windows 2 and 3 share pid 200, 5 stands alone, and 6 and 7
// have no pid but the same class. The result follows the order of the windows.
TEST(QuitAllService, InventoryLeavesOutLumrikFileManagersAndKeptApps)
{
    const QList<Window> windows{
        window(1, 100, "Lumrik", true),          window(2, 200, "XLogo", true),
        window(3, 200, "XLogo", true),           window(4, 300, "Nautilus", true),
        window(5, 400, "XTerm", false),          window(6, std::nullopt, "Remote", true),
        window(7, std::nullopt, "Remote", true), window(8, 500, "Gimp", true),
    };
    const auto apps = QuitAllService::appsToQuit(windows, {QStringLiteral("Gimp")}, 100);
    ASSERT_EQ(apps.size(), 3);
    EXPECT_EQ(apps[0].id, QStringLiteral("xlogo"));
    EXPECT_EQ(apps[0].windows, (QList<DesktopWindows::WindowId>{2, 3})) << "one application per process";
    EXPECT_EQ(apps[1].id, QStringLiteral("xterm"));
    // An application that cannot be asked is still listed, with nothing to close, so that a run
    // can wait for it.
    EXPECT_TRUE(apps[1].closable.isEmpty());
    EXPECT_EQ(apps[2].windows, (QList<DesktopWindows::WindowId>{6, 7})) << "no process: grouped by class";
}

TEST(QuitAllService, QuitsPolitelyThenSuspendsOnce)
{
    Fixture f;
    // Two XLogo windows with different pids are two applications, although their class is the
    // same. XTerm is on the keep list, so the title counts 2 and not 3.
    f.windows.windows = {window(2, 200, "XLogo", true), window(3, 300, "XLogo", true),
                         window(5, 400, "XTerm", false)};
    f.settings.quitAllKeepOpen.set({QStringLiteral("xterm")});
    f.press();
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Countdown);
    EXPECT_EQ(f.lastTitle(), QStringLiteral("Quitting 2 apps and sleeping…"));
    EXPECT_TRUE(f.banners.back().subtitle.startsWith(QStringLiteral("In 3 s.")));
    f.scheduler.advance(1);
    f.scheduler.advance(1);
    EXPECT_TRUE(f.banners.back().subtitle.startsWith(QStringLiteral("In 1 s.")));
    // Two of the three seconds are over, and up to the last one no window may be asked, since the
    // run can still be cancelled.
    EXPECT_TRUE(f.windows.asked.isEmpty());
    f.scheduler.advance(1);
    EXPECT_EQ(f.windows.asked, (QList<DesktopWindows::WindowId>{2, 3}));
    // The fake has closed both windows by now, but the service learns it at the next recheck, so
    // the phase is still Quitting.
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Quitting);
    f.scheduler.advance(QuitAllService::kRecheckSeconds);
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    // Comparing the whole list also proves that there was one suspend and not two.
    EXPECT_EQ(f.power.calls, QStringList{QStringLiteral("suspend")});
    EXPECT_EQ(f.takenDown, QStringList{f.service->bannerKey()});
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "nothing runs between runs";
}

TEST(QuitAllService, WindowsWithoutTheCloseRequestStayPending)
{
    Fixture f;
    f.settings.quitAllAfterAction.set(QuitAllAfterAction::Lock);
    f.windows.windows = {window(2, 200, "XLogo", true), window(5, 400, "Stubborn", false)};
    f.press();
    f.press(); // a second press skips the countdown
    // Window 5 does not accept the request, so it is not even asked; its application counts as
    // pending from the start.
    EXPECT_EQ(f.windows.asked, (QList<DesktopWindows::WindowId>{2}));
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Quitting);
    f.scheduler.advance(1);
    ASSERT_EQ(f.service->pending().size(), 1);
    EXPECT_EQ(f.banners.back().subtitle, QStringLiteral("1 of 2 left…"));
    // The quit time is over with one application left. The service does not lock now; it names the
    // application and offers the lock as a button.
    f.scheduler.advance(QuitAllService::kQuitSeconds);
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Waiting);
    EXPECT_EQ(f.lastTitle(), QStringLiteral("Waiting for Stubborn"));
    ASSERT_TRUE(f.banners.back().action.has_value());
    EXPECT_EQ(f.banners.back().action->title, QStringLiteral("Lock anyway"));
    EXPECT_TRUE(f.power.calls.isEmpty());

    // The stubborn one's window goes (its user closed it): the lock follows.
    f.windows.windows.clear();
    f.scheduler.advance(1);
    EXPECT_EQ(f.power.calls, QStringList{QStringLiteral("lock")});
}

TEST(QuitAllService, AClosedBannerMeansNoSuspend)
{
    Fixture f;
    f.windows.windows = {window(2, 200, "XLogo", true)};
    // Closed during the countdown: nothing is quit.
    f.press();
    f.dismissed.insert(f.service->bannerKey());
    f.scheduler.advance(1);
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    f.scheduler.advance(5);
    EXPECT_TRUE(f.windows.asked.isEmpty());

    // Closed while quitting: the apps quit, but no suspend follows.
    f.press();
    f.scheduler.advance(3);
    ASSERT_EQ(f.windows.asked.size(), 1);
    f.dismissed.insert(f.service->bannerKey());
    f.scheduler.advance(1);
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    // The window had closed by the time the banner was dismissed, so a suspend was the next step;
    // the dismissal must win over it.
    EXPECT_TRUE(f.power.calls.isEmpty());

    // Cancel in the countdown banner.
    f.windows.windows = {window(2, 200, "XLogo", true)};
    f.press();
    ASSERT_TRUE(f.banners.back().action.has_value());
    f.banners.back().action->perform();
    f.scheduler.advance(5);
    // The list still holds the one request of the second run. A cancel that failed would make it
    // two.
    EXPECT_EQ(f.windows.asked.size(), 1);
    EXPECT_TRUE(f.power.calls.isEmpty());
}

TEST(QuitAllService, NothingToQuit)
{
    Fixture f;
    f.settings.quitAllAfterAction.set(QuitAllAfterAction::Nothing);
    // With no application and no after action there is nothing to count down to, so the run ends
    // within the press.
    f.press();
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    EXPECT_EQ(f.lastTitle(), QStringLiteral("No apps to quit"));

    f.settings.quitAllAfterAction.set(QuitAllAfterAction::Sleep);
    // With an after action the countdown runs even when there is nothing to quit, so that the
    // sleep can still be stopped.
    f.press();
    EXPECT_EQ(f.lastTitle(), QStringLiteral("Going to sleep…"));
    f.scheduler.advance(3);
    EXPECT_EQ(f.power.calls, QStringList{QStringLiteral("suspend")});
    // A system that refuses to sleep says so; the apps stay quit.
    f.power.suspends = false;
    f.press();
    f.scheduler.advance(3);
    EXPECT_EQ(f.lastTitle(), QStringLiteral("The computer did not go to sleep"));
    f.power.suspends = true;

    // Ignored while a recorder records and once switched off.
    f.recording = true;
    f.press();
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    f.recording = false;
    f.settings.quitAllEnabled.set(false);
    f.press();
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
}

TEST(QuitAllService, TheWaitEndsSilently)
{
    Fixture f;
    f.settings.quitAllAfterAction.set(QuitAllAfterAction::Nothing);
    f.windows.windows = {window(5, 400, "Stubborn", false), window(6, 500, "Other", false)};
    f.press();
    // Three seconds of countdown and the whole quit time in one step. Neither window accepts the
    // request, so both applications are left: the title names the first and counts the other.
    f.scheduler.advance(3 + QuitAllService::kQuitSeconds);
    EXPECT_EQ(f.lastTitle(), QStringLiteral("Waiting for Stubborn and 1 more"));
    EXPECT_FALSE(f.banners.back().action.has_value()) << "no after action to take anyway";
    // Giving up must not post another banner, so the number is kept and compared after the wait.
    const auto seen = f.banners.size();
    f.scheduler.advance(QuitAllService::kWaitSeconds);
    EXPECT_EQ(f.service->phase(), QuitAllService::Phase::Idle);
    EXPECT_EQ(f.scheduler.pendingCount(), 0);
    EXPECT_EQ(f.banners.size(), seen);
}

TEST(QuitAllService, ProgressTexts)
{
    EXPECT_EQ(QuitAllService::progressText(0, QuitAllAfterAction::Lock),
              QStringLiteral("Locking the screen…"));
    // The text function alone falls back to the sleep wording here. A press in this state shows
    // "No apps to quit" instead, as the test for an empty run checks.
    EXPECT_EQ(QuitAllService::progressText(0, QuitAllAfterAction::Nothing),
              QStringLiteral("Going to sleep…"));
    EXPECT_EQ(QuitAllService::progressText(2, QuitAllAfterAction::Lock),
              QStringLiteral("Quitting 2 apps and locking…"));
    EXPECT_EQ(QuitAllService::progressText(3, QuitAllAfterAction::Nothing),
              QStringLiteral("Quitting 3 apps…"));
}

// The waiting banner shows the application it names: its entry's icon, else its window's own, else an
// hourglass; the same image while the same application is waited for, the next one's when it goes.
TEST(QuitAllService, TheWaitingBannerShowsTheAppsIcon)
{
    // Made at the size the service asks for, so an image that is passed on unscaled compares equal
    // to its source.
    auto filled = [](Qt::GlobalColor colour) {
        QImage image(QuitAllService::kIconPixels, QuitAllService::kIconPixels, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    // Puts both kinds of icon into one type, so that an image and a symbol name can be compared by
    // the same line. Images are compared by their pixels, so an equal copy passes.
    auto waitingIcon = [](const NotchNotification& notice) -> QVariant {
        if (const auto* image = std::get_if<NotchNotification::ImageIcon>(&notice.icon))
            return image->image;
        if (const auto* symbol = std::get_if<NotchNotification::SymbolIcon>(&notice.icon))
            return symbol->name;
        return {};
    };
    Fixture f;
    f.settings.quitAllAfterAction.set(QuitAllAfterAction::Nothing);
    // One application for each case: an entry icon, the window's own icon, neither, and both. The
    // entry icons are found under the lower-case ids.
    f.windows.windows = {window(5, 400, "Entry", false), window(6, 500, "Own", false),
                         window(7, 600, "Plain", false), window(8, 700, "Both", false)};
    f.entryIcons[QStringLiteral("entry")] = filled(Qt::red);
    f.entryIcons[QStringLiteral("both")] = filled(Qt::green);
    f.windows.icons[6] = filled(Qt::blue);
    f.windows.icons[8] = filled(Qt::yellow);
    const QImage entry = f.entryIcons[QStringLiteral("entry")], own = f.windows.icons[6];

    f.press();
    f.scheduler.advance(3 + QuitAllService::kQuitSeconds);
    ASSERT_EQ(f.service->phase(), QuitAllService::Phase::Waiting);
    EXPECT_EQ(waitingIcon(f.banners.back()), QVariant(entry));
    // The cache key tells whether it is the same image and not just an equal one: copies share it,
    // while an image that was filled anew has another.
    const qint64 shown = std::get<NotchNotification::ImageIcon>(f.banners.back().icon).image.cacheKey();
    f.press(); // shows the banner again
    EXPECT_EQ(std::get<NotchNotification::ImageIcon>(f.banners.back().icon).image.cacheKey(), shown)
        << "the same image, so the banner does not change";

    const struct {
        DesktopWindows::WindowId goes;
        QVariant icon;
    } steps[] = {
        {5, QVariant(own)},                         // no entry icon: the window's own
        {6, QVariant(QStringLiteral("hourglass"))}, // neither
        {7, QVariant(filled(Qt::green))},           // the entry's icon before the window's
    };
    // Each step removes the application the banner names and lets one recheck pass, so the next in
    // the list takes its place. The last window stays, which keeps the service waiting through all
    // the steps.
    for (const auto& step : steps) {
        f.windows.windows.removeIf([&](const Window& w) { return w.id == step.goes; });
        f.scheduler.advance(QuitAllService::kRecheckSeconds);
        ASSERT_EQ(f.service->phase(), QuitAllService::Phase::Waiting) << step.goes;
        EXPECT_EQ(waitingIcon(f.banners.back()), step.icon) << "after " << step.goes << " went";
    }
}
