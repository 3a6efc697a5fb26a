/*
 * Runs FaceUnlockOwnerCheck and the PAM password check beneath it against a PAM service set up for
 * each test, and checks what every outcome does to the approval. A test of the whole path builds
 * the service first, then a password check from its name and config directory, then an owner over
 * that check and a manual clock. The answer comes through a callback while the Qt event loop runs,
 * so such a test waits before reading it. The approval's age rule is tested apart, on fixed times
 * and without PAM.
 */
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "PamTestService.h"
#include "platform/Clock.h"
#include "support/MappedLibraries.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTest>

#include <atomic>

using namespace lumrik;
using namespace lumrik::test;

namespace {

// The two escaped bytes are one UTF-8 letter, so a step that converts the typed text in another
// encoding would turn the right password into a wrong one.
const QByteArray kPassword = QByteArrayLiteral("right p\xc3\xa4ssword");

// Counts the checks that reach the system.
class CountingCheck : public AccountPasswordCheck {
public:
    explicit CountingCheck(PamAccountPasswordCheck::Settings settings) : m_pam(std::move(settings)) {}
    Outcome check(const QByteArray& password) override
    {
        // Counted before the call is passed on, so a check that fails counts too.
        ++calls;
        return m_pam.check(password);
    }
    std::atomic<int> calls = 0;

private:
    PamAccountPasswordCheck m_pam;
};

struct Checked {
    bool started = false;
    // The outer optional is empty until the callback runs. Once it is set, an empty inner one
    // means the password was accepted, and a text is the message for the user.
    std::optional<std::optional<QString>> answer;
};

Checked checkWith(FaceUnlockOwnerCheck& owner, const QString& typed)
{
    Checked checked;
    // verify empties the string it is given, so it gets a copy and the caller's text stays.
    QString field = typed;
    // Assigning an empty message still sets the outer optional, which keeps "accepted" apart from
    // "no answer yet".
    checked.started =
        owner.verify(field, [&checked](std::optional<QString> message) { checked.answer = message; });
    EXPECT_TRUE(field.isEmpty()) << "the field empties at once";
    // A refused start brings no callback, so waiting for one would use up the 30 seconds and fail.
    if (checked.started) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked.answer.has_value(); }, 30000));
    }
    return checked;
}

} // namespace

TEST(FaceUnlockOwnerCheck, AsksPamAndTellsAWrongPasswordFromAFailedCheck)
{
    // Stops here because without the module the "module missing" row could pass while proving
    // nothing.
    ASSERT_TRUE(QFileInfo::exists(QString::fromLatin1(PamTestService::kModule)))
        << "libpam-wrapper is missing";
    struct Case {
        const char* name;
        QString typed;
        QString module;
        bool withPassdb;
        std::optional<QString> expected;
        bool refuseAccount = false;
    };
    const QString module = QString::fromLatin1(PamTestService::kModule);
    const Case cases[] = {
        {"right", QString::fromUtf8(kPassword), module, true, std::nullopt},
        {"wrong", QStringLiteral("wrong"), module, true, FaceUnlockOwnerCheck::wrongPasswordMessage()},
        {"module missing", QString::fromUtf8(kPassword), QStringLiteral("/nonexistent/pam_missing.so"), true,
         FaceUnlockOwnerCheck::couldNotCheckMessage()},
        {"passdb missing", QString::fromUtf8(kPassword), module, false,
         FaceUnlockOwnerCheck::couldNotCheckMessage()},
        // The right password of an account its account stack refuses: not checked, and nothing approved.
        {"account refused", QString::fromUtf8(kPassword), module, true,
         FaceUnlockOwnerCheck::couldNotCheckMessage(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the check and the owner, so it is destroyed after them and its config
        // directory outlasts their use.
        PamTestService pam(kPassword, c.module, c.withPassdb, c.refuseAccount);
        ManualClock clock;
        auto check = std::make_shared<PamAccountPasswordCheck>(
            PamAccountPasswordCheck::Settings{PamTestService::service(), pam.configDir(), {}});
        FaceUnlockOwnerCheck owner(check, clock);
        const auto checked = checkWith(owner, c.typed);
        ASSERT_TRUE(checked.started);
        EXPECT_EQ(*checked.answer, c.expected);
        EXPECT_FALSE(owner.isChecking());
        // Only an accepted password approves, from the moment of the answer.
        EXPECT_EQ(owner.hasApproval(), !c.expected.has_value());
        if (!c.expected) {
            // Comparing for equality works only while the clock stands still between the answer
            // and this line.
            EXPECT_EQ(owner.approvedAt(), clock.now());
        }
        // What saving a face is checked against (the vault refuses without a valid approval).
        EXPECT_EQ(FaceUnlockOwnerCheck::isApprovalValid(owner.approvedAt(), clock.now()),
                  !c.expected.has_value());
    }
}

TEST(FaceUnlockOwnerCheck, AnAccountTheAccountStackRefusesGivesPamsReason)
{
    PamTestService pam(kPassword, QString::fromLatin1(PamTestService::kModule), true, true);
    // Asked directly, because the owner turns this outcome into its general "could not check"
    // message and the detail would not be seen.
    PamAccountPasswordCheck check({PamTestService::service(), pam.configDir(), {}});
    const auto outcome = check.check(kPassword);
    EXPECT_EQ(outcome.result, AccountPasswordCheck::Result::unavailable);
    EXPECT_TRUE(outcome.detail.startsWith(QStringLiteral("account refused: ")))
        << outcome.detail.toStdString();
    // A wrong password of such an account is still a wrong password.
    EXPECT_EQ(check.check("wrong").result, AccountPasswordCheck::Result::rejected);
}

// libpam (and the audit libraries under it) is opened by the first check, not with the program.
TEST(FaceUnlockOwnerCheck, TheFirstCheckOpensThePamLibrary)
{
    // Mappings belong to the process, so this needs one in which no earlier test has left libpam
    // mapped.
    EXPECT_FALSE(isLibraryMapped("libpam.so")) << "loaded before any check";
    PamTestService pam(kPassword);
    PamAccountPasswordCheck check({PamTestService::service(), pam.configDir(), {}});
    EXPECT_EQ(check.check(kPassword).result, AccountPasswordCheck::Result::accepted);
    EXPECT_EQ(check.check("wrong").result, AccountPasswordCheck::Result::rejected);
    // Also shows that the lookup finds the library by this name, without which the first
    // expectation would prove little.
    EXPECT_TRUE(isLibraryMapped("libpam.so"));
}

TEST(FaceUnlockOwnerCheck, ARightPasswordAfterAWrongOnePasses)
{
    PamTestService pam(kPassword);
    ManualClock clock;
    FaceUnlockOwnerCheck owner(std::make_shared<PamAccountPasswordCheck>(PamAccountPasswordCheck::Settings{
                                   PamTestService::service(), pam.configDir(), {}}),
                               clock);
    EXPECT_EQ(*checkWith(owner, QStringLiteral("not-the-password")).answer,
              FaceUnlockOwnerCheck::wrongPasswordMessage());
    // The same owner is used again, so a rejection must not leave it busy. The star removes only
    // the outer optional; comparing without it would ask whether an answer came at all.
    EXPECT_EQ(*checkWith(owner, QString::fromUtf8(kPassword)).answer, std::nullopt);
    EXPECT_TRUE(owner.hasApproval());
}

TEST(FaceUnlockOwnerCheck, AnEmptyFieldOrASecondReturnAsksNothing)
{
    PamTestService pam(kPassword);
    ManualClock clock;
    // The test keeps its own pointer to read the count after handing the check to the owner.
    auto check = std::make_shared<CountingCheck>(
        PamAccountPasswordCheck::Settings{PamTestService::service(), pam.configDir(), {}});
    FaceUnlockOwnerCheck owner(check, clock);

    EXPECT_FALSE(checkWith(owner, {}).started);
    EXPECT_EQ(check->calls, 0);

    // Return pressed twice: the second press finds a check running and starts none.
    QString first = QString::fromUtf8(kPassword);
    QString second = QString::fromUtf8(kPassword);
    int answers = 0;
    EXPECT_TRUE(owner.verify(first, [&](std::optional<QString>) { ++answers; }));
    // No events have been processed since verify returned, so the first check still counts as
    // running.
    EXPECT_TRUE(owner.isChecking());
    EXPECT_FALSE(owner.verify(second, [&](std::optional<QString>) { ++answers; }));
    // A refused press empties its field too, so the password does not stay in it.
    EXPECT_TRUE(second.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers > 0; }, 30000));
    // One more round of events lets a wrongly queued second answer arrive before the count is
    // compared.
    QTest::qWait(0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(check->calls, 1);
}

TEST(FaceUnlockOwnerCheck, AnApprovalHoldsFor300SecondsAndNeverFromTheFuture)
{
    const QDateTime now(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    struct Case {
        std::optional<qint64> age; // seconds before now
        bool valid;
    };
    for (const Case c :
         {Case{std::nullopt, false}, Case{0, true}, Case{300, true}, Case{301, false}, Case{-1, false}}) {
        // With now at 09:00:00, an age of 300 gives 08:55:00, the last valid moment, and 301 gives
        // 08:54:59. An age of -1 gives 09:00:01, an approval from the future. No age stands for no
        // approval.
        const auto approvedAt = c.age ? std::optional(now.addSecs(-*c.age)) : std::nullopt;
        EXPECT_EQ(FaceUnlockOwnerCheck::isApprovalValid(approvedAt, now), c.valid) << (c.age ? *c.age : -999);
    }
}
