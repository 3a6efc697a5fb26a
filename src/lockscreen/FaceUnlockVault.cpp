/*
 * Keeps the saved face in one keyring item and changes it by reading the record, building a new
 * one and writing that back. The calls ending in Now do this work and block; readFace, saveFace,
 * deleteFace and learn run them on a worker. All of these but saveFace go through
 * runWithinReadTime, which answers for a keyring that stays silent. Work on a worker uses the
 * vault through this, so the vault has to outlive it, even after a time-out has been answered.
 */
#include "lockscreen/FaceUnlockVault.h"

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/OffGuiThread.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace lumrik {

const LumrikKeychain::Item& FaceUnlockVault::faceItem()
{
    static const LumrikKeychain::Item item{QStringLiteral("com.quorvanta.app.faceunlock"),
                                           QStringLiteral("template-v2"), QStringLiteral("template"),
                                           QStringLiteral("Lumrik Face Unlock face")};
    return item;
}

FaceUnlockVault::FaceUnlockVault(LumrikKeychain& keychain, Clock& clock)
    : m_keychain(keychain), m_clock(clock)
{}

void FaceUnlockVault::migrateItems()
{
    // No face-unlock item has been saved in an older form by this program: nothing to move.
}

QString FaceUnlockVault::saveErrorMessage(SaveError error)
{
    switch (error) {
    case SaveError::ownerApprovalNeeded:
        return QCoreApplication::translate("FaceUnlockVault",
                                           "Setting up your face needs your login password.");
    case SaveError::keyringFailed:
        break;
    }
    return QCoreApplication::translate("FaceUnlockVault", "Could not save to the keyring.");
}

bool FaceUnlockVault::hasFaceNow()
{
    // Either account counts, so a face still under the legacy name is found too. This tells only
    // that an item exists; savedFaceNow tells whether it can be read and matched.
    const auto& item = faceItem();
    return m_keychain.itemExists(item.service, item.account) ||
           m_keychain.itemExists(item.service, item.legacyAccount);
}

FaceUnlockVault::SavedFace FaceUnlockVault::savedFaceNow()
{
    // One read tells a missing face from one the keyring keeps to itself (locked, or no keyring at all).
    const auto read = m_keychain.migrate(faceItem());
    if (read.status == SecretStatus::itemNotFound)
        return SavedFace::none;
    // Locked is kept apart from the other failures because a face is known to be there; any other
    // status leaves that open and becomes unreadable.
    if (read.status == SecretStatus::interactionNotAllowed)
        return SavedFace::locked;
    if (read.status != SecretStatus::success)
        return SavedFace::unreadable;
    const auto face = read.data ? StoredFaceTemplate::decode(*read.data) : std::nullopt;
    return !face || face->face.isUsable(FaceAnalyzer::printRevision) ? SavedFace::usable
                                                                     : SavedFace::outdated;
}

std::optional<StoredFaceTemplate> FaceUnlockVault::readFaceNow()
{
    const auto read = m_keychain.migrate(faceItem());
    if (!read.data)
        return std::nullopt;
    return StoredFaceTemplate::decode(*read.data);
}

Expected<void, FaceUnlockVault::SaveError>
FaceUnlockVault::saveFaceNow(const FaceTemplate& face, bool hasBuiltInCamera,
                             const std::optional<QDateTime>& ownerApprovedAt)
{
    // The approval is checked before the keyring is touched, so a refused save neither reads nor
    // changes the item.
    if (!FaceUnlockOwnerCheck::isApprovalValid(ownerApprovedAt, m_clock.now()))
        return unexpected(SaveError::ownerApprovalNeeded);
    // The saved face's templates of other cameras stay with the new one.
    const auto saved = readFaceNow();
    // If no saved face can be read, the new one is stored alone.
    const FaceTemplate toSave = saved ? saved->face.merging(face, hasBuiltInCamera) : face;
    const auto record = StoredFaceTemplate::of(toSave);
    const auto stored = m_keychain.save(record.encode(), faceItem(), true);
    if (!stored) {
        qCWarning(log::faceUnlock).noquote()
            << "Could not save the face:" << stored.error().localizedDescription();
        return unexpected(SaveError::keyringFailed);
    }
    qCInfo(log::faceUnlock) << "Saved the face," << toSave.allTemplates().size() << "camera(s)";
    return {};
}

int FaceUnlockVault::deleteFaceNow()
{
    return m_keychain.remove(faceItem());
}

std::optional<StoredFaceTemplate> FaceUnlockVault::learnNow(const FaceLesson& lesson,
                                                            const StoredFaceTemplate& held,
                                                            const std::optional<QString>& cameraKey)
{
    const auto before = readFaceNow();
    // The lesson was learnt against the held face. If the face was deleted or set up again since,
    // the template data differs and the lesson must not be mixed into another face.
    if (!before || before->templateData != held.templateData)
        return std::nullopt;
    // Learning can yield nothing for this sample and camera; the item is then left as it is.
    const auto learnt = before->face.learning(lesson.sample, cameraKey);
    if (!learnt)
        return std::nullopt;
    StoredFaceTemplate next = StoredFaceTemplate::of(*learnt);
    // Only over the face that was read: another writer may have replaced it meanwhile.
    const auto again = readFaceNow();
    // This compares the whole record with the first read, where the check above compared only the
    // template data with the caller's copy.
    if (!again || !(*again == *before))
        return std::nullopt;
    const auto stored = m_keychain.save(next.encode(), faceItem(), false);
    if (!stored) {
        qCWarning(log::faceUnlock).noquote()
            << "Could not save what Face Unlock learnt:" << stored.error().localizedDescription();
        return std::nullopt;
    }
    return next;
}

namespace {

// Runs work on a worker and answers with its result, or with late's when kReadSeconds pass on the scheduler
// first: the first of the two wins, the other is dropped. Both arrive on the GUI thread, and neither once
// context is gone.
template <class T>
void runWithinReadTime(Scheduler& scheduler, QObject* context, std::function<T()> work,
                       std::function<T()> late, std::function<void(T)> done)
{
    // Shared by the worker's answer and the time limit. A filled done means nobody has answered
    // yet, so it serves as the flag for the race as well.
    struct Race {
        std::function<void(T)> done;
        ScheduledTask limit;
    };
    auto race = std::make_shared<Race>();
    race->done = std::move(done);
    const auto finish = [race](T result) {
        if (!race->done)
            return;
        // done is emptied before it is called, so the loser, or a call made from within the reply,
        // finds nothing left to run.
        auto reply = std::exchange(race->done, nullptr);
        race->limit.cancel();
        reply(std::move(result));
    };
    // The scheduler is not given the context, so the time limit has to check for itself that it
    // still lives; the worker's path hands context to runOffGuiThread.
    QPointer<QObject> guard(context);
    // The limit is set before the worker starts, so finish has a task to cancel however quick the
    // answer is. With the limit of 2 s, an answer after 0.4 s cancels it; one after 3 s finds done
    // empty, as late has already replied.
    race->limit = ScheduledTask(
        scheduler, scheduler.schedule(FaceUnlockVault::kReadSeconds, [finish, guard, late = std::move(late)] {
            if (guard)
                finish(late());
        }));
    runOffGuiThread<T>(context, std::move(work), finish);
}

} // namespace

void FaceUnlockVault::readFace(Scheduler& scheduler, QObject* context,
                               std::function<void(std::optional<StoredFaceTemplate>)> done)
{
    // A time-out and a missing face both arrive as nothing, so the caller cannot tell them apart;
    // only the log does.
    runWithinReadTime<std::optional<StoredFaceTemplate>>(
        scheduler, context, [this] { return readFaceNow(); },
        [] {
            qCInfo(log::faceUnlock) << "The keyring did not answer in time: no saved face";
            return std::optional<StoredFaceTemplate>();
        },
        std::move(done));
}

void FaceUnlockVault::saveFace(const FaceTemplate& face, bool hasBuiltInCamera,
                               const std::optional<QDateTime>& ownerApprovedAt, QObject* context,
                               std::function<void(Expected<void, SaveError>)> done)
{
    // The arguments are copied into the work because the caller's references may be gone when the
    // worker runs. No time limit applies here: done waits as long as the keyring takes.
    runOffGuiThread<Expected<void, SaveError>>(
        context,
        [this, face, hasBuiltInCamera, ownerApprovedAt] {
            return saveFaceNow(face, hasBuiltInCamera, ownerApprovedAt);
        },
        std::move(done));
}

void FaceUnlockVault::deleteFace(Scheduler& scheduler, QObject* context,
                                 std::function<void(Expected<void, ChangeError>)> done)
{
    using Result = Expected<void, ChangeError>;
    // timedOut ends only the waiting, not the removal: the worker goes on and may still delete the
    // face after the caller was told.
    runWithinReadTime<Result>(
        scheduler, context,
        [this]() -> Result {
            const int status = deleteFaceNow();
            if (status == SecretStatus::success)
                return {};
            qCWarning(log::faceUnlock) << "Could not delete the face: the keyring answered" << status;
            return unexpected(ChangeError::notWritten);
        },
        []() -> Result {
            qCWarning(log::faceUnlock) << "The keyring did not answer in time: the face may not be deleted";
            return unexpected(ChangeError::timedOut);
        },
        std::move(done));
}

void FaceUnlockVault::learn(const FaceLesson& lesson, const StoredFaceTemplate& held,
                            const std::optional<QString>& cameraKey, Scheduler& scheduler, QObject* context,
                            std::function<void(Expected<StoredFaceTemplate, ChangeError>)> done)
{
    using Result = Expected<StoredFaceTemplate, ChangeError>;
    runWithinReadTime<Result>(
        scheduler, context,
        [this, lesson, held, cameraKey]() -> Result {
            // learnNow gives one empty answer for a changed face, a lesson that adds nothing and a
            // failed write, so all three become notWritten. After timedOut the lesson may still be
            // written, and the caller's held copy would then be behind the saved face.
            if (auto learnt = learnNow(lesson, held, cameraKey))
                return std::move(*learnt);
            return unexpected(ChangeError::notWritten);
        },
        []() -> Result { return unexpected(ChangeError::timedOut); }, std::move(done));
}

} // namespace lumrik
