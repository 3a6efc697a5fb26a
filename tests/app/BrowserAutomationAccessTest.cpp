#include "app/BrowserAutomationAccess.h"
#include "common/AutomationPermission.h"
#include "music/BrowserKind.h"
#include "music/MusicSiteFilter.h"
#include "platform/Clock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QLocale>
#include <QTest>

#include <deque>

using namespace lumrik;

namespace {

using Status = AutomationPermission::Status;
using SummaryKind = BrowserAutomationAccess::Summary::Kind;

// Browsers and permissions under the test's control; answers can be held back to look at the model
// while a refresh or a request runs.
class BrowserFixture : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void answerAll()
    {
        while (!held.empty()) {
            auto answer = std::move(held.front());
            held.pop_front();
            answer();
        }
    }

    QList<BrowserAutomationAccess::RunningBrowser> running;
    QMap<QString, Status> statuses;
    QStringList asked;
    bool holdAnswers = false;
    std::deque<std::function<void()>> held;
    ManualClock clock;
    MusicSiteFilter filter{clock, [](const QString&) { return std::optional<QString>(); }};
    BrowserAutomationAccess access{
        filter,
        [this](std::function<void(QList<BrowserAutomationAccess::RunningBrowser>)> completion) {
            completion(running);
        },
        [this](const QString& bundleID, bool askUser, AutomationPermission::Completion completion) {
            if (askUser) {
                asked << bundleID;
                statuses[bundleID] = Status::granted();
            }
            auto answer = [this, bundleID, completion] {
                completion(statuses.value(bundleID, Status::notRunning()));
            };
            if (holdAnswers)
                held.push_back(answer);
            else
                answer();
        }};
    const QString chrome = QStringLiteral("com.google.chrome");
    const QString brave = QStringLiteral("com.brave.browser");
};

} // namespace

TEST(BrowserKind, FamiliesAndWebApps)
{
    EXPECT_EQ(browserKind(QStringLiteral("com.Google.Chrome")), BrowserKind::chromium);
    EXPECT_EQ(browserKind(QStringLiteral("com.microsoft.edgemac")), BrowserKind::chromium);
    EXPECT_EQ(browserKind(QStringLiteral("app.zen-browser.zen")), BrowserKind::firefox);
    EXPECT_EQ(browserKind(QStringLiteral("com.example.app.thing")), std::nullopt);
    EXPECT_EQ(browserKind(QStringLiteral("com.google.chrome.extra")), std::nullopt);
    EXPECT_EQ(browserKind(QString()), std::nullopt);
    // Linux application ids and player names.
    EXPECT_EQ(browserKind(QStringLiteral("Google-Chrome")), BrowserKind::chromium);
    EXPECT_EQ(browserKind(QStringLiteral("chromium")), BrowserKind::chromium);
    EXPECT_EQ(browserKind(QStringLiteral("firefox-esr")), BrowserKind::firefox);
    EXPECT_EQ(browserKind(QStringLiteral("org.mozilla.firefox")), BrowserKind::firefox);
    EXPECT_EQ(browserKind(QStringLiteral("vlc")), std::nullopt);
}

TEST(BrowserAutomationAccess, RunningBrowserListFromPlayers)
{
    const auto chromium = BrowserAutomationAccess::browserForPlayer(
        QStringLiteral("org.mpris.MediaPlayer2.chromium.instance42"));
    ASSERT_TRUE(chromium.has_value());
    EXPECT_EQ(chromium->bundleID, QStringLiteral("org.chromium.chromium"));
    EXPECT_EQ(BrowserAutomationAccess::browserForPlayer(QStringLiteral("org.mpris.MediaPlayer2.vlc")),
              std::nullopt);
    EXPECT_EQ(BrowserAutomationAccess::browserForPlayer(QStringLiteral("org.example.chromium")),
              std::nullopt);

    const auto list = BrowserAutomationAccess::runningBrowserList({
        {QStringLiteral("org.chromium.chromium"), QStringLiteral("chromium")},
        {QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox")},
        {QStringLiteral("com.brave.browser"), QStringLiteral("Brave")},
        {QStringLiteral("ORG.chromium.chromium"), QStringLiteral("Second copy")},
        {QStringLiteral("com.vivaldi.vivaldi"), QString()},
    });
    ASSERT_EQ(list.size(), 3) << "Firefox is skipped and two copies make one entry";
    EXPECT_EQ(list[0].name, QStringLiteral("Brave"));
    EXPECT_EQ(list[1].name, QStringLiteral("chromium"));
    EXPECT_EQ(list[2].name, QStringLiteral("com.vivaldi.vivaldi")) << "no name: the identifier";
}

TEST(BrowserAutomationAccess, DefaultListReadsPlayersOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    const QString name =
        QStringLiteral("org.mpris.MediaPlayer2.chromium.instance%1").arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(bus.registerService(name));
    std::optional<QList<BrowserAutomationAccess::RunningBrowser>> found;
    BrowserAutomationAccess::defaultRunningBrowsers([&found](auto list) { found = list; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 5000));
    EXPECT_TRUE(std::any_of(found->begin(), found->end(), [](const auto& browser) {
        return browser.bundleID == QStringLiteral("org.chromium.chromium");
    }));
    bus.unregisterService(name);
}

TEST_F(BrowserFixture, SummaryOrderAndTexts)
{
    access.refresh();
    EXPECT_EQ(access.summary(), (BrowserAutomationAccess::Summary{SummaryKind::noBrowser, {}}));
    EXPECT_EQ(access.statusText(), QStringLiteral("Open Chrome, Chromium or Brave to see their status"));

    running = {{brave, QStringLiteral("Brave")}, {chrome, QStringLiteral("Chrome")}};
    statuses = {{brave, Status::notDetermined()}, {chrome, Status::notDetermined()}};
    access.refresh();
    EXPECT_EQ(access.summary().kind, SummaryKind::needsConsent);
    EXPECT_EQ(access.statusText(),
              QStringLiteral("Allow Lumrik to check which tab plays in Brave and Chrome"));

    statuses = {{brave, Status::granted()}, {chrome, Status::denied()}};
    access.refresh();
    EXPECT_EQ(access.summary(),
              (BrowserAutomationAccess::Summary{SummaryKind::blocked, {QStringLiteral("Chrome")}}));
    EXPECT_EQ(access.statusText(), QStringLiteral("Blocked for Chrome"));

    statuses = {{brave, Status::granted()}, {chrome, Status::unknown(-50)}};
    access.refresh();
    EXPECT_EQ(access.summary(),
              (BrowserAutomationAccess::Summary{SummaryKind::allowed, {QStringLiteral("Brave")}}));
    EXPECT_EQ(access.statusText(), QStringLiteral("Lumrik can check which tab plays in Brave"));
}

TEST_F(BrowserFixture, TheFiltersDeniedBrowserJoinsTheSummary)
{
    running = {{brave, QStringLiteral("Brave")}};
    statuses = {{brave, Status::granted()}};
    access.refresh();
    filter.setAutomationIssue(BrowserAutomationIssue{chrome, QStringLiteral("Chrome"), Status::denied()});
    EXPECT_EQ(access.summary(),
              (BrowserAutomationAccess::Summary{SummaryKind::blocked, {QStringLiteral("Chrome")}}));

    filter.setAutomationIssue(BrowserAutomationIssue{QStringLiteral("COM.brave.BROWSER"),
                                                     QStringLiteral("Brave?"), Status::denied()});
    EXPECT_EQ(access.summary().kind, SummaryKind::allowed) << "a listed browser is not added again";

    int changes = 0;
    Observer observer([&] {
        (void)access.summary();
        ++changes;
    });
    filter.setAutomationIssue(std::nullopt);
    EXPECT_EQ(changes, 2) << "the summary follows the filter";
}

TEST_F(BrowserFixture, OnlyAChangedStatusDropsTheCachedVerdict)
{
    const MusicSiteFilter::CacheEntry entry{QStringLiteral("tab"), true, QDateTime::fromSecsSinceEpoch(100)};
    running = {{brave, QStringLiteral("Brave")}, {chrome, QStringLiteral("Chrome")}};
    statuses = {{brave, Status::granted()}, {chrome, Status::notDetermined()}};
    access.refresh();
    filter.setCache(entry);

    running.removeLast();
    access.refresh();
    EXPECT_EQ(filter.cache(), entry) << "a browser that only quit leaves the cache alone";

    statuses[brave] = Status::denied();
    access.refresh();
    EXPECT_EQ(filter.cache(), std::nullopt);
}

TEST_F(BrowserFixture, RequestAccessAsksEachBrowserOnce)
{
    running = {{brave, QStringLiteral("Brave")}, {chrome, QStringLiteral("Chrome")}};
    statuses = {{brave, Status::notDetermined()}, {chrome, Status::granted()}};
    access.refresh();
    filter.setCache(MusicSiteFilter::CacheEntry{QStringLiteral("tab"), true, {}});

    holdAnswers = true;
    bool done = false;
    access.requestAccess([&done] { done = true; });
    EXPECT_TRUE(access.isRequesting());
    access.requestAccess([] { ADD_FAILURE() << "a second request while one runs does nothing"; });
    answerAll();
    EXPECT_TRUE(done);
    EXPECT_FALSE(access.isRequesting());
    EXPECT_EQ(asked, QStringList{brave});
    EXPECT_EQ(access.summary().kind, SummaryKind::allowed);
    EXPECT_EQ(filter.cache(), std::nullopt) << "dropped after every request";
}

TEST(AutomationPermission, RequestOnceIgnoresLetterCase)
{
    int answers = 0;
    AutomationPermission::requestOnce(QStringLiteral("com.example.Player"), [&answers](Status status) {
        EXPECT_EQ(status, Status::granted()) << "MPRIS players need no consent";
        ++answers;
    });
    AutomationPermission::requestOnce(QStringLiteral("COM.EXAMPLE.player"),
                                      [&answers](Status) { answers += 10; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Status::unknown(-50), Status::unknown(-50));
    EXPECT_FALSE(Status::unknown(-50) == Status::unknown(-51));
}
