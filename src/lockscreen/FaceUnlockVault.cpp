#include "lockscreen/FaceUnlockVault.h"

#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/OffGuiThread.h"
#include "platform/Scheduler.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>

#include <memory>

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

FaceUnlockVault& FaceUnlockVault::shared()
{
    static auto* vault = new FaceUnlockVault(LumrikKeychain::shared(), SystemClock::shared());
    return *vault;
}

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
    const auto& item = faceItem();
    return m_keychain.itemExists(item.service, item.account) ||
           m_keychain.itemExists(item.service, item.legacyAccount);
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
    if (!FaceUnlockOwnerCheck::isApprovalValid(ownerApprovedAt, m_clock.now()))
        return unexpected(SaveError::ownerApprovalNeeded);
    // The saved face's templates of other cameras stay with the new one.
    const auto saved = readFaceNow();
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
    if (!before || before->templateData != held.templateData)
        return std::nullopt;
    const auto learnt = before->face.learning(lesson.sample, cameraKey);
    if (!learnt)
        return std::nullopt;
    StoredFaceTemplate next = StoredFaceTemplate::of(*learnt);
    // Only over the face that was read: another writer may have replaced it meanwhile.
    const auto again = readFaceNow();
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

void FaceUnlockVault::readFace(Scheduler& scheduler, QObject* context,
                               std::function<void(std::optional<StoredFaceTemplate>)> done)
{
    // The first of the answer and the time limit wins; both arrive on the GUI thread.
    struct Race {
        std::function<void(std::optional<StoredFaceTemplate>)> done;
        ScheduledTask limit;
    };
    auto race = std::make_shared<Race>();
    race->done = std::move(done);
    const auto finish = [race](std::optional<StoredFaceTemplate> face) {
        if (!race->done)
            return;
        auto done = std::move(race->done);
        race->done = nullptr;
        race->limit.cancel();
        done(std::move(face));
    };
    race->limit = ScheduledTask(scheduler, scheduler.schedule(kReadSeconds, [finish] {
        qCInfo(log::faceUnlock) << "The keyring did not answer in time: no saved face";
        finish(std::nullopt);
    }));
    runOffGuiThread<std::optional<StoredFaceTemplate>>(
        context, [this] { return readFaceNow(); }, finish);
}

void FaceUnlockVault::saveFace(const FaceTemplate& face, bool hasBuiltInCamera,
                               const std::optional<QDateTime>& ownerApprovedAt, QObject* context,
                               std::function<void(Expected<void, SaveError>)> done)
{
    runOffGuiThread<Expected<void, SaveError>>(
        context,
        [this, face, hasBuiltInCamera, ownerApprovedAt] {
            return saveFaceNow(face, hasBuiltInCamera, ownerApprovedAt);
        },
        std::move(done));
}

void FaceUnlockVault::deleteFace(QObject* context, std::function<void()> done)
{
    runOffGuiThread(
        context, [this] { deleteFaceNow(); }, std::move(done));
}

void FaceUnlockVault::learn(const FaceLesson& lesson, const StoredFaceTemplate& held,
                            const std::optional<QString>& cameraKey, QObject* context,
                            std::function<void(std::optional<StoredFaceTemplate>)> done)
{
    runOffGuiThread<std::optional<StoredFaceTemplate>>(
        context, [this, lesson, held, cameraKey] { return learnNow(lesson, held, cameraKey); },
        std::move(done));
}

} // namespace lumrik
