#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/FakeSupportTransport.h"
#include "support/FeedbackController.h"
#include "support/FeedbackSubmission.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using Phase = FeedbackController::Phase;

TEST(FeedbackSendThrottle, WaitsBetweenSendsAndAfterFiveAnHour)
{
    const QDateTime t0(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc());
    FeedbackSendThrottle throttle;
    EXPECT_FALSE(throttle.remainingWait(t0));
    throttle.record(t0);
    EXPECT_EQ(throttle.remainingWait(t0.addSecs(10)), 20.0);
    EXPECT_FALSE(throttle.remainingWait(t0.addSecs(30)));
    // Five within the hour: the sixth waits until the oldest is an hour old.
    for (int i = 1; i < 5; ++i)
        throttle.record(t0.addSecs(i * 60));
    EXPECT_EQ(throttle.remainingWait(t0.addSecs(600)), 3000.0);
    EXPECT_FALSE(throttle.remainingWait(t0.addSecs(3600 + 4 * 60 + 30)));
    // Times an hour old are forgotten when a send is recorded.
    throttle.record(t0.addSecs(7200));
    EXPECT_EQ(throttle.sentAt.size(), 1);
}

TEST(FeedbackController, EmailAddressesThatLookRight)
{
    for (const char* good : {"jane@example.org", " jane.doe+x@mail.example.co.uk "})
        EXPECT_TRUE(isPlausibleEmail(QString::fromUtf8(good))) << good;
    for (const char* bad :
         {"jane@example", "jane doe@example.org", "@example.org", "a@b@example.org", "", "jane@.x"})
        EXPECT_FALSE(isPlausibleEmail(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(isPlausibleEmail(QString(243, QLatin1Char('a')) + QStringLiteral("@example.org")));
    EXPECT_TRUE(isPlausibleEmail(QString(242, QLatin1Char('a')) + QStringLiteral("@example.org")));
}

// The controller over a transport in memory, the manual clock and a diagnostics gathering held until
// answered.
class FeedbackControllerTest : public ::testing::Test {
protected:
    FeedbackControllerTest()
    {
        env.baseURL = QStringLiteral("https://maker.test");
        env.system = {QStringLiteral("2.1 (340)"), QStringLiteral("Debian 12 (6.1)"), QStringLiteral("PC")};
        env.deviceHash = [this] {
            ++hashReads;
            return std::optional<QString>(QStringLiteral("feedc0de"));
        };
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.gatherBackground = [this](std::function<void(FeedbackDiagnostics::Background)> done) {
            gatherings.append(std::move(done));
        };
        env.collect = [](const FeedbackDiagnostics::Background& background) {
            FeedbackDiagnostics diagnostics;
            diagnostics.logs = background.logs;
            return diagnostics;
        };
    }
    void answerGathering(int index, const QString& line)
    {
        gatherings[index](FeedbackDiagnostics::Background{{line}, {}});
    }

    test::FakeSupportTransport transport;
    ManualClock clock{QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc())};
    ManualScheduler scheduler{clock};
    FeedbackController::Environment env;
    QList<std::function<void(FeedbackDiagnostics::Background)>> gatherings;
    int hashReads = 0;
};

// The machine's identity is read and hashed only for diagnostics that carry it, and then once.
TEST_F(FeedbackControllerTest, TheDeviceHashIsReadOnlyForDiagnosticsThatCarryIt)
{
    FeedbackController feedback(transport, env);
    feedback.present();
    feedback.message.set(QStringLiteral("It crashed"));
    EXPECT_FALSE(feedback.makeSubmission().deviceHash);
    feedback.includeDiagnostics.set(false);
    answerGathering(0, QStringLiteral("line"));
    EXPECT_FALSE(feedback.makeSubmission().deviceHash);
    EXPECT_EQ(hashReads, 0);
    feedback.includeDiagnostics.set(true);
    EXPECT_EQ(feedback.makeSubmission().deviceHash, QStringLiteral("feedc0de"));
    EXPECT_EQ(feedback.deviceHash(), QStringLiteral("feedc0de"));
    EXPECT_EQ(hashReads, 1);
}

TEST_F(FeedbackControllerTest, WhatMayBeSent)
{
    FeedbackController feedback(transport, env);
    EXPECT_FALSE(feedback.canSend());
    feedback.message.set(QStringLiteral(" \n "));
    EXPECT_FALSE(feedback.canSend());
    feedback.message.set(QString(2000, QLatin1Char('x')));
    EXPECT_TRUE(feedback.canSend());
    feedback.message.set(QString(1999, QLatin1Char('x')) + QStringLiteral("   "));
    EXPECT_FALSE(feedback.canSend()); // 2002 as typed
    feedback.message.set(QStringLiteral("It crashed"));
    feedback.email.set(QStringLiteral("jane@example"));
    EXPECT_FALSE(feedback.isEmailValid());
    EXPECT_FALSE(feedback.canSend());
    feedback.email.set(QStringLiteral("   "));
    EXPECT_TRUE(feedback.canSend());
    const FeedbackSubmission submission = feedback.makeSubmission();
    EXPECT_FALSE(submission.email);
    // Diagnostics on but not gathered yet: none, and so no device hash either.
    EXPECT_FALSE(submission.diagnostics);
    EXPECT_FALSE(submission.deviceHash);
    feedback.loadDiagnostics();
    answerGathering(0, QStringLiteral("line"));
    EXPECT_EQ(feedback.makeSubmission().deviceHash, QStringLiteral("feedc0de"));
    feedback.includeDiagnostics.set(false);
    EXPECT_FALSE(feedback.makeSubmission().deviceHash);
    EXPECT_FALSE(feedback.makeSubmission().diagnostics);
}

TEST_F(FeedbackControllerTest, ASendWaitsForTheNewestDiagnosticsAndClosesAfterSuccess)
{
    FeedbackController feedback(transport, env);
    feedback.present();
    feedback.present(); // twice quickly: only the second gathering publishes
    EXPECT_TRUE(feedback.isLoadingDiagnostics());
    feedback.message.set(QStringLiteral("  The notch flickers  "));
    feedback.send();
    EXPECT_EQ(feedback.phase().kind, Phase::Kind::sending);
    EXPECT_TRUE(transport.posts.isEmpty());
    answerGathering(0, QStringLiteral("old"));
    EXPECT_TRUE(feedback.isLoadingDiagnostics());
    EXPECT_TRUE(transport.posts.isEmpty());
    answerGathering(1, QStringLiteral("new"));
    EXPECT_FALSE(feedback.isLoadingDiagnostics());
    ASSERT_EQ(transport.posts.size(), 1);
    EXPECT_EQ(transport.posts.first().url.toString(), QStringLiteral("https://maker.test/api/feedback"));
    EXPECT_EQ(transport.posts.first().timeoutSeconds, 15);
    const QJsonObject body = QJsonDocument::fromJson(transport.posts.first().body).object();
    EXPECT_EQ(body.value(QStringLiteral("message")).toString(), QStringLiteral("The notch flickers"));
    EXPECT_EQ(body.value(QStringLiteral("diagnostics")).toObject().value(QStringLiteral("logs")).toArray(),
              QJsonArray{QStringLiteral("new")});
    EXPECT_EQ(body.value(QStringLiteral("deviceHash")).toString(), QStringLiteral("feedc0de"));
    EXPECT_EQ(feedback.phase().kind, Phase::Kind::sent);
    EXPECT_FALSE(feedback.canSend());

    scheduler.advance(1.39);
    EXPECT_TRUE(feedback.isPresented());
    scheduler.advance(0.01);
    EXPECT_FALSE(feedback.isPresented());
    scheduler.advance(0.4);
    EXPECT_EQ(feedback.phase().kind, Phase::Kind::editing);
    EXPECT_TRUE(feedback.message().isEmpty());

    // Ten seconds after a success: the wait text, nothing sent.
    clock.advance(8.2 - 1.8);
    feedback.message.set(QStringLiteral("again"));
    feedback.send();
    EXPECT_EQ(feedback.phase(),
              Phase::failedWith(QStringLiteral("You just sent feedback. Try again in 22 seconds.")));
    EXPECT_EQ(transport.posts.size(), 1);
    feedback.dismiss();
    EXPECT_EQ(feedback.phase().kind, Phase::Kind::editing);
    EXPECT_EQ(feedback.message(), QStringLiteral("again"));
}

TEST_F(FeedbackControllerTest, FailuresKeepTheFormAndNameTheirCase)
{
    FeedbackController feedback(transport, env);
    feedback.includeDiagnostics.set(false);
    feedback.kind.set(FeedbackKind::idea);
    feedback.message.set(QStringLiteral("An idea"));
    const struct {
        SupportTransport::Outcome outcome;
        QString text;
    } cases[] = {
        {test::FakeSupportTransport::answer(429, {{"retry-after", "60"}}),
         QStringLiteral("Too many messages for now. Your message is kept; try again in a few minutes.")},
        {test::FakeSupportTransport::answer(413),
         QStringLiteral("The message couldn’t be accepted. Try shortening it or switching off diagnostics.")},
        {test::FakeSupportTransport::answer(500),
         QStringLiteral("Couldn’t send right now. Your message is kept; try again in a moment.")},
        {test::FakeSupportTransport::offline(),
         QStringLiteral("You seem to be offline. Your message is kept; try again when you’re connected.")},
    };
    for (const auto& c : cases) {
        transport.script = {c.outcome};
        feedback.send();
        EXPECT_EQ(feedback.phase(), Phase::failedWith(c.text));
        EXPECT_EQ(feedback.message(), QStringLiteral("An idea"));
        EXPECT_EQ(feedback.kind(), FeedbackKind::idea);
    }
    // The throttle counted none of them; a success after a failure goes out at once.
    feedback.send();
    EXPECT_EQ(feedback.phase().kind, Phase::Kind::sent);
    const QJsonObject body = QJsonDocument::fromJson(transport.posts.last().body).object();
    EXPECT_TRUE(body.value(QStringLiteral("diagnostics")).isNull());
    EXPECT_TRUE(body.value(QStringLiteral("deviceHash")).isNull());
    // Closed by hand after success: the next opening starts with an empty form.
    feedback.dismiss();
    feedback.present();
    EXPECT_TRUE(feedback.message().isEmpty());
    EXPECT_EQ(feedback.kind(), FeedbackKind::bug);
    EXPECT_TRUE(feedback.includeDiagnostics());
}

TEST(FeedbackDiagnostics, RecentLogLinesFollowTheRules)
{
    const QDateTime now(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc());
    std::vector<log::LogEntry> entries;
    auto add = [&](const QDateTime& time, const char* category, QtMsgType type, const QString& message) {
        entries.push_back({time, QByteArray(category), type, message});
    };
    add(now.addSecs(-21601), "com.quorvanta.app.App", QtInfoMsg, QStringLiteral("too old"));
    add(now.addSecs(-60), "com.quorvanta.app.App", QtDebugMsg, QStringLiteral("debug"));
    add(now.addSecs(-60), "qt.network", QtWarningMsg, QStringLiteral("not ours"));
    add(now.addSecs(-50), "com.quorvanta.app.Crypto", QtInfoMsg, QStringLiteral("PROFILE x"));
    add(now.addSecs(-50), "com.quorvanta.app.Crypto", QtInfoMsg, QStringLiteral("RECORD y"));
    add(now.addSecs(-40), "com.quorvanta.app.Crypto", QtWarningMsg,
        QStringLiteral("fetch https://user:pw@api.example.com/v2/prices?key=abc#frag failed; token=xyz, in "
                       "/home/jane/x\nnext"));
    add(now.addSecs(-30), "com.quorvanta.app.App", QtCriticalMsg, QString(400, QChar(0x00e9)));
    add(now.addSecs(-20), "com.quorvanta.app.App", QtInfoMsg,
        QString(300, QLatin1Char('b')) + QStringLiteral("PROFILE"));
    const QStringList lines = FeedbackDiagnostics::recentLogLines(entries, 200, 21600, now);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              QStringLiteral("2026-05-01T11:59:20Z [Crypto] fetch https://api.example.com/v2/prices failed; "
                             "token=<private>, in ~/x next"));
    EXPECT_EQ(lines[1],
              QStringLiteral("2026-05-01T11:59:30Z [App] ") + QString(300, QChar(0x00e9)) + QChar(0x2026));
    EXPECT_TRUE(lines[2].endsWith(QLatin1Char('b') + QChar(0x2026)));

    // 500 entries: the 200 newest, oldest first.
    entries.clear();
    for (int i = 0; i < 500; ++i)
        add(now.addSecs(-500 + i), "com.quorvanta.app.App", QtInfoMsg, QString::number(i));
    const QStringList newest = FeedbackDiagnostics::recentLogLines(entries, 200, 21600, now);
    ASSERT_EQ(newest.size(), 200);
    EXPECT_TRUE(newest.first().endsWith(QStringLiteral("] 300")));
    EXPECT_TRUE(newest.last().endsWith(QStringLiteral("] 499")));
}

TEST(FeedbackDiagnostics, JsonHasEveryKeyAndLeavesOutAbsentNotches)
{
    FeedbackDiagnostics diagnostics;
    diagnostics.displays = {{1511, 982, 2, true, true, false, std::nullopt, std::nullopt}};
    const QJsonObject json = diagnostics.toJson();
    EXPECT_EQ(json.keys(),
              (QStringList{QStringLiteral("app"), QStringLiteral("appleIntelligence"),
                           QStringLiteral("displays"), QStringLiteral("logs"), QStringLiteral("modules"),
                           QStringLiteral("permissions"), QStringLiteral("system")}));
    const QJsonObject display = json.value(QStringLiteral("displays")).toArray().first().toObject();
    EXPECT_FALSE(display.contains(QStringLiteral("notchWidth")));
    EXPECT_EQ(display.value(QStringLiteral("width")).toInt(), 1511);
}

} // namespace
} // namespace lumrik
