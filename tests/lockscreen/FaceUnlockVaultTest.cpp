/*
 * Exercises saving, reading, learning and deleting a face template, against a Secret Service on
 * the test bus and against small fake stores where the keyring has to fail, hang or be absent.
 * Calls pass from the vault through a LumrikKeychain to a SecretStore, so a test swaps the store
 * at the bottom and keeps the layers above it. Vault calls whose names end in Now hand back their
 * result directly, while readFace, deleteFace and learn take a scheduler and a context object and
 * answer through a callback. Time comes from a ManualClock, so approvals age and time limits
 * expire when a test moves it.
 */
#include "lockscreen/FaceUnlockVault.h"
#include "PamTestService.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include "support/SecretServiceBus.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDirIterator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <atomic>

using namespace lumrik;
using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a small template: one sample whose print is a single float. The creation time is fixed at
// the epoch, so two calls with equal arguments give equal templates, and a face read back from the
// keyring can be compared with a freshly built one.
FaceTemplate faceFor(const QString& model, FaceCameraKind kind = FaceCameraKind::external, float print = 0)
{
    FaceTemplate face;
    face.printRevision = 1;
    face.samples = {FaceSample{{print}, {1, 1}, std::nullopt}};
    face.createdAt = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    // Model "A" gets the name "A name". enrolledCameras() lists the name, while learning looks a
    // camera up by its model.
    face.camera = FaceTemplate::EnrolledCamera{model, model + QStringLiteral(" name"), kind};
    return face;
}

// The members are built in the order they are declared, and each one is handed to a later one:
// store to keychain, then keychain and clock to vault. Keep that order when adding or moving a
// member.
class FaceUnlockVaultTest : public test::SecretServiceBus {
protected:
    // Removes the saved face after each test, so that none is left for a later test on the same
    // keyring. The status is ignored, because many tests end with no face saved or with the
    // keyring locked.
    void TearDown() override { vault.deleteFaceNow(); }

    LibsecretStore store;
    LumrikKeychain keychain{store};
    ManualClock clock;
    FaceUnlockVault vault{keychain, clock};
    // An approval of age zero, which passes the vault's age check as long as the clock is not
    // moved between this call and the save.
    std::optional<QDateTime> approvedNow() const { return clock.now(); }
};

// Every message of every category while it lives, from any thread, as the program's log ring keeps them
// for the diagnostics a user sends.
class LogRecorder {
public:
    // The pointer is set before the handler goes in, so that the first message already finds its
    // recorder.
    LogRecorder()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&record);
    }
    // Undone in the reverse order: the old handler comes back first, then the pointer is cleared.
    // A message that still reaches record() after that finds null and is not recorded.
    ~LogRecorder()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    QStringList lines() const { return m_ring.lines(); }

private:
    // Static because Qt takes a plain function pointer as its handler; the living recorder is
    // found through s_current.
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (LogRecorder* recorder = s_current.load()) {
            recorder->m_ring.append(log::LogEntry{QDateTime::currentDateTimeUtc(),
                                                  QByteArray(context.category ? context.category : "default"),
                                                  type, message});
            // Messages are passed on, so they still show up in the test output. The pointer is
            // null while the constructor is still inside qInstallMessageHandler, where another
            // thread may already be logging.
            if (recorder->m_previous)
                recorder->m_previous(type, context, message);
        }
    }

    // One slot for the whole process, so two recorders must not live at once: the second would
    // take over the messages of the first. It is atomic because messages come from worker threads
    // too.
    static inline std::atomic<LogRecorder*> s_current = nullptr;
    log::LogRing m_ring{100000};
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST_F(FaceUnlockVaultTest, EverySaveNeedsAnApprovalOfTheLast300Seconds)
{
    const QDateTime now = clock.now();
    // Refused are no approval at all, one of 301 seconds ago, and one that lies 5 seconds in the
    // future, as after a clock that was set back.
    for (const auto& approval :
         {std::optional<QDateTime>{}, std::optional(now.addSecs(-301)), std::optional(now.addSecs(5))}) {
        const auto saved = vault.saveFaceNow(faceFor(u"A"_s), true, approval);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error(), FaceUnlockVault::SaveError::ownerApprovalNeeded);
        EXPECT_FALSE(vault.hasFaceNow()) << "the first save needs it too";
    }
    // The limit is inclusive: an approval exactly 300 seconds old still counts.
    EXPECT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, now.addSecs(-300)));
    EXPECT_TRUE(vault.hasFaceNow());
}

TEST_F(FaceUnlockVaultTest, SaveReadReplaceDelete)
{
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s, FaceCameraKind::builtIn), true, approvedNow()));
    // The item under the documented names, in the envelope.
    const auto item = keychain.read(u"com.quorvanta.app.faceunlock"_s, u"template-v2"_s);
    ASSERT_TRUE(item.data);
    // Pins the start of the stored bytes, including the order of the keys, because other readers
    // of the item depend on the format.
    EXPECT_TRUE(item.data->startsWith("{\"binding\":1,\"template\":\""));
    auto read = vault.readFaceNow();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->face, faceFor(u"A"_s, FaceCameraKind::builtIn));
    // A face counts as bound when it carries a salt and a MAC; a plain save writes neither.
    EXPECT_FALSE(read->isBound());

    // Another camera's face joins the saved one; the same camera's replaces it.
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"B"_s), true, approvedNow()));
    read = vault.readFaceNow();
    ASSERT_TRUE(read);
    // The camera saved last comes first in the list.
    EXPECT_EQ(read->face.enrolledCameras(), (QStringList{u"B name"_s, u"A name"_s}));
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"B"_s, FaceCameraKind::external, 0.5f), true, approvedNow()));
    read = vault.readFaceNow();
    ASSERT_TRUE(read);
    // The newer print 0.5 has taken the place of B's former 0. Since 0.5 has an exact binary form,
    // comparing the floats with == works after the trip through JSON.
    EXPECT_EQ(read->face.samples.front().print, std::vector<float>{0.5f});
    EXPECT_EQ(read->face.enrolledCameras(), (QStringList{u"B name"_s, u"A name"_s}));

    EXPECT_EQ(vault.deleteFaceNow(), SecretStatus::success);
    EXPECT_FALSE(vault.hasFaceNow());
    EXPECT_FALSE(vault.readFaceNow());
}

TEST_F(FaceUnlockVaultTest, AnItemOfTheWrongShapeReadsAsNoFace)
{
    const auto& item = FaceUnlockVault::faceItem();
    // In turn: no JSON at all, a binding other than 1, a template that is not Base64, and JSON
    // that is an array instead of an object.
    for (const QByteArray& stored :
         {QByteArrayLiteral("not json"), QByteArrayLiteral("{\"binding\":2,\"template\":\"e30=\"}"),
          QByteArrayLiteral("{\"binding\":1,\"template\":\"!!\"}"), QByteArrayLiteral("[1,2]")}) {
        // Written through the keychain, past the vault, since the vault itself would put a
        // well-formed envelope around the data.
        ASSERT_TRUE(keychain.save(stored, item, false));
        // hasFaceNow() tells whether the item exists and does not look into it, so it stays true
        // for content that readFaceNow() rejects. Code that needs a usable face has to read it.
        EXPECT_TRUE(vault.hasFaceNow());
        EXPECT_FALSE(vault.readFaceNow()) << stored.constData();
    }
    // Saving over it works (nothing to merge with).
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    EXPECT_EQ(vault.readFaceNow()->face, faceFor(u"A"_s));
}

TEST_F(FaceUnlockVaultTest, AMissingKeyringChangesNothing)
{
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    LibsecretStore missing(u"/org/freedesktop/secrets/collection/missing"_s);
    LumrikKeychain failing(missing);
    // Shares the clock with the working vault, so the approval below is fresh and the save gets
    // past that check to the keyring, where it is meant to fail.
    FaceUnlockVault broken(failing, clock);
    const auto saved = broken.saveFaceNow(faceFor(u"B"_s), true, approvedNow());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), FaceUnlockVault::SaveError::keyringFailed);
    EXPECT_EQ(FaceUnlockVault::saveErrorMessage(saved.error()), u"Could not save to the keyring."_s);
    EXPECT_EQ(vault.readFaceNow()->face, faceFor(u"A"_s));
}

// A keyring of its own that is locked after the face was saved, as one is at a lock: the face is there but
// cannot be read, which is not the same as no face. Without a keyring nobody knows.
class LockedFaceKeyring : public FaceUnlockVaultTest {};

TEST_F(LockedFaceKeyring, TheSavedFaceIsLockedAwayNotMissing)
{
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    FaceUnlockSetup open;
    open.readFaceNow(vault);
    // Either flag proves that the face was read. Which of the two is set depends on whether its
    // print revision still counts as current, which does not matter here.
    EXPECT_TRUE(open.hasFace || open.faceOutdated);
    EXPECT_EQ(open.keyringProblem, FaceUnlockSetup::KeyringProblem::none);

    // A connection of its own, opened by address under a private name, so that the lock request
    // goes to the bus named in the environment and the connection can be closed by that name
    // afterwards.
    QDBusConnection bus = QDBusConnection::connectToBus(
        QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")), u"lumrik-face-lock"_s);
    QDBusMessage lock =
        QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                       u"org.freedesktop.Secret.Service"_s, u"Lock"_s);
    // Lock takes an array of object paths, so even a single collection has to be wrapped in a
    // list.
    lock << QVariant::fromValue(
        QList<QDBusObjectPath>{QDBusObjectPath(u"/org/freedesktop/secrets/collection/login"_s)});
    const QDBusMessage reply = bus.call(lock, QDBus::Block, 5000);
    QDBusConnection::disconnectFromBus(u"lumrik-face-lock"_s);
    // An error or a timeout has to end the test here: on a keyring that is still open, the checks
    // below would fail for a misleading reason.
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();

    EXPECT_EQ(vault.savedFaceNow(), FaceUnlockVault::SavedFace::locked);
    FaceUnlockSetup locked;
    locked.readFaceNow(vault);
    // hasFace is false although a face is saved, so it must be read together with keyringProblem
    // before anyone is told that there is no face.
    EXPECT_FALSE(locked.hasFace);
    EXPECT_EQ(locked.keyringProblem, FaceUnlockSetup::KeyringProblem::locked);

    // A store that cannot be asked at all (no Secret Service, or one that fails).
    struct Failing final : SecretStore {
        // What each operation answers; changing it lets one class play both kinds of failure.
        int status = SecretStatus::notAvailable;
        int find(const QString&, const QString&, QByteArray*, bool) override { return status; }
        int store(const QString&, const QString&, const QString&, const QByteArray&, bool) override
        {
            return status;
        }
        int remove(const QString&, const QString&, bool) override { return status; }
    };
    for (const int status : {SecretStatus::notAvailable, SecretStatus::failed}) {
        Failing failing;
        failing.status = status;
        LumrikKeychain missing(failing);
        FaceUnlockVault nowhere(missing, clock);
        // Both failures give unreadable, neither "no face" nor locked: the vault does not guess
        // when the store gave no answer.
        EXPECT_EQ(nowhere.savedFaceNow(), FaceUnlockVault::SavedFace::unreadable) << status;
    }
}

// A read that only looks (face unlock switched off) asks a keyring that runs, and never one that does not:
// asking would start one on the bus, which then outlives the program.
TEST_F(FaceUnlockVaultTest, ALookingReadAsksOnlyAKeyringThatRuns)
{
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    EXPECT_TRUE(store.isRunning());
    FaceUnlockSetup running;
    running.readFaceNow(vault, FaceUnlockSetup::Keyring::whenRunning);
    EXPECT_TRUE(running.keyringAsked);
    EXPECT_TRUE(running.hasFace || running.faceOutdated);

    // Counts each operation and reports itself as not running. The comma expression raises the
    // counter first and then returns 0, so a stray call shows up in asked.
    struct NotRunning final : SecretStore {
        int asked = 0;
        int find(const QString&, const QString&, QByteArray*, bool) override { return ++asked, 0; }
        int store(const QString&, const QString&, const QString&, const QByteArray&, bool) override
        {
            return ++asked, 0;
        }
        int remove(const QString&, const QString&, bool) override { return ++asked, 0; }
        bool isRunning() override { return false; }
    } stopped;
    LumrikKeychain keychainOfNone(stopped);
    FaceUnlockVault nowhere(keychainOfNone, clock);
    FaceUnlockSetup looking;
    looking.readFaceNow(nowhere, FaceUnlockSetup::Keyring::whenRunning);
    EXPECT_EQ(stopped.asked, 0);
    // keyringAsked is what sets "nobody looked" apart from "looked and found nothing"; hasFace is
    // false in both cases.
    EXPECT_FALSE(looking.keyringAsked);
    EXPECT_FALSE(looking.hasFace);
}

TEST_F(FaceUnlockVaultTest, LearningWritesOnlyOverTheFaceItRead)
{
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    // A copy of the face as it was before learning, kept on purpose to serve as the outdated one
    // later.
    const auto held = *vault.readFaceNow();
    const FaceLesson lesson{FaceSample{{0.25f}, {1, 1}, std::nullopt}, 0.1f};
    // The face passed in is compared with the saved one before anything is written. Here they
    // match, so the lesson is stored. On the second call the saved face already has one learned
    // sample and held has none, so the write is refused and no newer state is lost.
    const auto learnt = vault.learnNow(lesson, held, u"A"_s);
    ASSERT_TRUE(learnt);
    EXPECT_EQ(learnt->face.learned->size(), 1u);
    EXPECT_EQ(*vault.readFaceNow(), *learnt);
    // The caller still holds the older face: nothing is written.
    EXPECT_FALSE(vault.learnNow(lesson, held, u"A"_s));
    // The last attempt below passes this current face, so its refusal comes from the unknown
    // camera and not from an outdated copy.
    EXPECT_EQ(*vault.readFaceNow(), *learnt);
    // No template for that camera: nothing either.
    EXPECT_FALSE(vault.learnNow(lesson, *learnt, u"Z"_s));
}

TEST_F(FaceUnlockVaultTest, NoPasswordIsKeptAnywhere)
{
    // An unusual string, so that a match in a log line or a file can hardly be a coincidence.
    const QByteArray password = QByteArrayLiteral("unique-login-secret-4711");
    // Has to exist before the password is first used, or messages from the check itself would be
    // missed.
    LogRecorder logged;
    // The settings file in the home folder, with face unlock switched on.
    QTemporaryDir settingsFolder(QDir::homePath() + QStringLiteral("/settings-XXXXXX"));
    ASSERT_TRUE(settingsFolder.isValid());
    UserDefaults defaults(settingsFolder.filePath(QStringLiteral("defaults.conf")));
    SettingsManager settings(defaults);
    test::PamTestService pam(password);
    auto check = std::make_shared<PamAccountPasswordCheck>(
        PamAccountPasswordCheck::Settings{test::PamTestService::service(), pam.configDir(), {}});
    // Runs on the same clock as the vault, so approvedAt() is a fresh approval when the face is
    // saved.
    FaceUnlockOwnerCheck owner(check, clock);
    QString typed = QString::fromUtf8(password);
    // Two levels: the outer optional tells whether the callback has run, the inner one holds an
    // error message. An answer that holds no message means the password was accepted.
    std::optional<std::optional<QString>> answer;
    ASSERT_TRUE(owner.verify(typed, [&](std::optional<QString> message) { answer = message; }));
    // Runs the event loop while waiting, which a plain sleep would not do, so that a queued answer
    // can arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000));
    ASSERT_EQ(*answer, std::nullopt);
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, owner.approvedAt()));
    settings.faceUnlockEnabled.set(true);
    // Writes the settings to disk now; otherwise the search through the files below could run
    // before there is anything to find.
    ASSERT_TRUE(defaults.sync());

    EXPECT_FALSE(keychain.read(FaceUnlockVault::faceItem().service, FaceUnlockVault::faceItem().account)
                     .data->contains(password));
    // Neither account name may exist beside the face item under the same service.
    for (const auto& account : {u"password-v2"_s, u"password"_s})
        EXPECT_FALSE(keychain.itemExists(FaceUnlockVault::faceItem().service, account));
    for (const QString& line : logged.lines())
        EXPECT_FALSE(line.contains(QString::fromUtf8(password))) << line.toStdString();
    // Every file of the private home folder: the settings file, caches, the keyring's own files.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly)) {
            ++read;
            EXPECT_FALSE(file.readAll().contains(password)) << file.fileName().toStdString();
        }
    }
    // Guards the loop above: with an empty folder or unreadable files it would pass without having
    // checked anything.
    EXPECT_GT(read, 0);
}

namespace {

// A store whose reads and removals hang until released.
class HangingStore : public SecretStore {
public:
    // Blocks the calling worker until a permit arrives, then answers that there is no such item.
    int find(const QString&, const QString&, QByteArray*, bool) override
    {
        gate.acquire();
        return SecretStatus::itemNotFound;
    }
    int store(const QString&, const QString&, const QString&, const QByteArray&, bool) override
    {
        return SecretStatus::failed;
    }
    int remove(const QString&, const QString&, bool) override
    {
        gate.acquire();
        return SecretStatus::success;
    }
    // Starts without permits, so each find or remove waits. Each blocked call uses up one permit
    // once they are released.
    QSemaphore gate;
};

} // namespace

TEST(FaceUnlockVault, AHangingKeyringAnswersAfterTwoSeconds)
{
    HangingStore store;
    LumrikKeychain keychain(store);
    ManualClock clock;
    // Tied to the manual clock: a task becomes due when the clock is advanced, and it runs inside
    // runDue() on this thread.
    ManualScheduler scheduler(clock);
    FaceUnlockVault vault(keychain, clock);
    QObject context;
    // Each call on a worker: read, delete, learn; what it answered, and how often.
    std::optional<StoredFaceTemplate> face = StoredFaceTemplate{};
    std::optional<Expected<void, FaceUnlockVault::ChangeError>> deleted;
    std::optional<Expected<StoredFaceTemplate, FaceUnlockVault::ChangeError>> learnt;
    int answers = 0;
    vault.readFace(scheduler, &context, [&](std::optional<StoredFaceTemplate> read) {
        ++answers;
        face = read;
    });
    vault.deleteFace(scheduler, &context, [&](Expected<void, FaceUnlockVault::ChangeError> result) {
        ++answers;
        deleted = result;
    });
    const StoredFaceTemplate held = StoredFaceTemplate::of(faceFor(u"A"_s));
    vault.learn(FaceLesson{FaceSample{{0.25f}, {1, 1}, std::nullopt}, 0.1f}, held, u"A"_s, scheduler,
                &context, [&](Expected<StoredFaceTemplate, FaceUnlockVault::ChangeError> result) {
                    ++answers;
                    learnt = result;
                });
    // A call whose context is gone by the time limit answers nothing.
    auto gone = std::make_unique<QObject>();
    vault.deleteFace(scheduler, gone.get(), [&](auto) { ++answers; });
    // Destroyed while its delete is still waiting, so the callback must neither run nor touch the
    // dead object.
    gone.reset();

    // At 1.9 seconds nothing is due. The next 0.1 reaches exactly 2.0, and the limit fires at that
    // moment, not after it.
    clock.advance(1.9);
    scheduler.runDue();
    EXPECT_EQ(answers, 0);
    clock.advance(0.1);
    scheduler.runDue();
    // Three answers for four calls: read, delete and learn. The second delete lost its context.
    EXPECT_EQ(answers, 3);
    // face started out filled, so finding it empty proves that the callback ran and delivered
    // nothing.
    EXPECT_FALSE(face);
    ASSERT_TRUE(deleted);
    ASSERT_FALSE(*deleted);
    EXPECT_EQ(deleted->error(), FaceUnlockVault::ChangeError::timedOut);
    ASSERT_TRUE(learnt);
    ASSERT_FALSE(*learnt);
    EXPECT_EQ(learnt->error(), FaceUnlockVault::ChangeError::timedOut);
    // The late answers change nothing.
    store.gate.release(16);
    // The workers still use the local store, so they have to finish before it goes out of scope.
    // The two lines after this deliver whatever they posted, giving a late answer its chance to be
    // counted.
    QThreadPool::globalInstance()->waitForDone(30000);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(answers, 3);
}

TEST_F(FaceUnlockVaultTest, DeleteAndLearnAnswerOnTheGuiThread)
{
    ManualScheduler scheduler(clock);
    QObject context;
    ASSERT_TRUE(vault.saveFaceNow(faceFor(u"A"_s), true, approvedNow()));
    const auto held = *vault.readFaceNow();
    const FaceLesson lesson{FaceSample{{0.25f}, {1, 1}, std::nullopt}, 0.1f};
    std::vector<Expected<StoredFaceTemplate, FaceUnlockVault::ChangeError>> learnt;
    // Starts one learning call and waits for its answer. The wait ends as soon as learnt is not
    // empty, so the list has to be cleared between calls, or the second wait would return at once
    // with the old result.
    const auto learn = [&](const QString& camera) {
        vault.learn(lesson, held, camera, scheduler, &context,
                    [&](auto result) { learnt.push_back(result); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return !learnt.empty(); }, 30000));
    };
    // The refused camera goes first: nothing is written, so held still matches the saved face when
    // camera A follows.
    learn(u"Z"_s);
    ASSERT_FALSE(learnt.back()) << "no template for that camera";
    EXPECT_EQ(learnt.back().error(), FaceUnlockVault::ChangeError::notWritten);
    learnt.clear();
    learn(u"A"_s);
    ASSERT_TRUE(learnt.back());
    EXPECT_EQ(*vault.readFaceNow(), *learnt.back());

    std::optional<Expected<void, FaceUnlockVault::ChangeError>> deleted;
    vault.deleteFace(scheduler, &context, [&](auto result) { deleted = result; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleted.has_value(); }, 30000));
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(vault.hasFaceNow());
    // The time limit was dropped with the answers.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A decoded face keeps the original template bytes beside the parsed template, and encoding reuses
// those bytes. Rejected at the end are empty data, a binding of 2, a payload that is no template,
// a salt that is a number, and an envelope without a template.
TEST(StoredFaceTemplate, ReadsBothFormsAndKeepsWhatOthersWrote)
{
    const FaceTemplate face = faceFor(u"A"_s);
    const QByteArray bare = face.toJson();
    // The older form: the template itself, its bytes kept as they were.
    const auto old = StoredFaceTemplate::decode(bare);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->face, face);
    EXPECT_EQ(old->templateData, bare);
    EXPECT_FALSE(old->isBound());
    // Written anew: the envelope around the same bytes, read back equal.
    const QByteArray envelope = old->encode();
    // Without salt and MAC the envelope has just these two keys; no empty fields are written.
    EXPECT_EQ(envelope, "{\"binding\":1,\"template\":\"" + bare.toBase64() + "\"}");
    EXPECT_EQ(StoredFaceTemplate::decode(envelope), old);
    // Salt and MAC of another writer, keys in another order, an unknown key: read and written back unchanged.
    const QByteArray salt(32, '\x11');
    const QByteArray mac(32, '\x22');
    const QByteArray foreign = "{\"mac\":\"" + mac.toBase64() + "\",\"extra\":7,\"template\":\"" +
                               bare.toBase64() + "\",\"binding\":1,\"salt\":\"" + salt.toBase64() + "\"}";
    const auto bound = StoredFaceTemplate::decode(foreign);
    ASSERT_TRUE(bound);
    EXPECT_TRUE(bound->isBound());
    EXPECT_EQ(bound->salt, salt);
    EXPECT_EQ(bound->mac, mac);
    // Compares the decoded values rather than the bytes, so the order of the keys in the new
    // envelope is left open.
    EXPECT_EQ(StoredFaceTemplate::decode(bound->encode()), bound);
    // What is not a saved face.
    for (const QByteArray& stored :
         {QByteArray(), "{\"binding\":2,\"template\":\"" + bare.toBase64() + "\"}",
          "{\"binding\":1,\"template\":\"" + QByteArray("not a template").toBase64() + "\"}",
          "{\"binding\":1,\"template\":\"" + bare.toBase64() + "\",\"salt\":5}",
          QByteArray("{\"binding\":1}")})
        EXPECT_FALSE(StoredFaceTemplate::decode(stored)) << stored.constData();
}
