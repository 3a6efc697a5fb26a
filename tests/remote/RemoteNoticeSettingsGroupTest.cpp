/*
 * Drives the settings group for remote notices and updates through a RemoteConfigController, with
 * time, scheduling and stored defaults under the test's control. Each test builds a group that
 * starts empty, feeds the controller, waits until the rows appear and clicks the buttons found in
 * them. Link and update clicks come back through the controller's callbacks, which record opened
 * links and count update requests in the fixture.
 */
#include "remote/ui/RemoteNoticeSettingsGroup.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "remote/RemoteConfigController.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsRow.h"
#include "support/TestSupport.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

class RemoteNoticeSettingsGroupTest : public ::testing::Test {
protected:
    RemoteNoticeSettingsGroupTest()
    {
        clock.setNow(QDateTime::fromSecsSinceEpoch(1000, Qt::UTC));
        RemoteConfigController::Parts parts;
        parts.scheduler = &scheduler;
        parts.defaults = &defaults;
        parts.appVersion = QStringLiteral("1.9");
        parts.openLink = [this](const QUrl& url) { opened.append(url); };
        parts.startUpdate = [this] { ++updates; };
        controller = std::make_unique<RemoteConfigController>(clock, std::move(parts));
    }
    static RemoteNotice notice(const char* id, const char* body, std::optional<QUrl> url = {})
    {
        RemoteNotice n;
        n.id = QString::fromLatin1(id);
        n.title = QStringLiteral("<i>") + n.id;
        n.body = QString::fromLatin1(body);
        n.url = std::move(url);
        // Both windows contain the fixture's time of 1000 and differ only in their start: 900 for
        // the id new, 500 for others. The later start is what should put new above old, although
        // the test passes old first.
        n.startsAt = QDateTime::fromSecsSinceEpoch(n.id == QLatin1String("new") ? 900 : 500, Qt::UTC);
        n.endsAt = QDateTime::fromSecsSinceEpoch(5000, Qt::UTC);
        return n;
    }
    static QList<QPushButton*> buttons(SettingsRow* row)
    {
        return row->control()->findChildren<QPushButton*>();
    }

    QTemporaryDir folder;
    // The clock stands before the scheduler because the scheduler's initialiser takes it, and
    // members are built in declaration order.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    std::unique_ptr<RemoteConfigController> controller;
    QList<QUrl> opened;
    int updates = 0;
};

TEST_F(RemoteNoticeSettingsGroupTest, NoticesListWithLinksAndDismissal)
{
    RemoteNoticeSettingsGroup group(RemoteNoticeSettingsGroup::Content::Notices, *controller);
    EXPECT_FALSE(group.group());
    controller->setFeedNotices(
        {notice("old", "", QUrl(QStringLiteral("https://lumrik.example/x"))), notice("new", "Body")});
    // Two notices give three rows, since the divider at index 1 counts as a row.
    ASSERT_TRUE(test::waitUntil([&] { return group.group() && group.group()->rowCount() == 3; }));
    auto* first = qobject_cast<SettingsRow*>(group.group()->row(0));
    auto* last = qobject_cast<SettingsRow*>(group.group()->row(2));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->title(), QStringLiteral("<i>new"));
    EXPECT_EQ(first->subtitle(), QStringLiteral("Body"));
    EXPECT_EQ(qobject_cast<SettingsDivider*>(group.group()->row(1))->leadingInset(), 56);
    EXPECT_EQ(buttons(first).size(), 1); // Dismiss only
    EXPECT_TRUE(last->subtitle().isEmpty());
    ASSERT_EQ(buttons(last).size(), 2);
    // With a link, the link button comes first and Dismiss second; without one, Dismiss is at
    // index 0.
    buttons(last)[0]->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://lumrik.example/x"))});

    buttons(first)[0]->click();
    ASSERT_TRUE(test::waitUntil([&] { return group.group() && group.group()->rowCount() == 1; }));
    buttons(qobject_cast<SettingsRow*>(group.group()->row(0)))[1]->click();
    // Once the last notice is dismissed, the inner group goes away and the whole widget hides.
    ASSERT_TRUE(test::waitUntil([&] { return !group.group(); }));
    EXPECT_TRUE(group.isHidden());
}

TEST_F(RemoteNoticeSettingsGroupTest, UpdateRowFollowsTheRecommendedVersion)
{
    RemoteNoticeSettingsGroup group(RemoteNoticeSettingsGroup::Content::Update, *controller);
    EXPECT_FALSE(group.group());
    RemoteConfig config;
    config.expires = 5000;
    // Versions compare by number, part by part: 1.10 is above the fixture's 1.9, while a plain
    // text comparison would put it below.
    config.minAppVersion = QStringLiteral("1.10");
    controller->apply(config);
    ASSERT_TRUE(test::waitUntil([&] { return group.group() != nullptr; }));
    auto* row = qobject_cast<SettingsRow*>(group.group()->row(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->title(), QStringLiteral("Update recommended"));
    // This row's control is itself the button, so buttons(), which searches only children, would
    // not find it.
    qobject_cast<QPushButton*>(row->control())->click();
    EXPECT_EQ(updates, 1);
    controller->apply(std::nullopt);
    ASSERT_TRUE(test::waitUntil([&] { return !group.group(); }));
}

} // namespace
} // namespace lumrik
