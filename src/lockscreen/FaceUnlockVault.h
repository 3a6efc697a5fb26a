#pragma once

#include "lockscreen/StoredFaceTemplate.h"
#include "platform/Expected.h"
#include "platform/LumrikKeychain.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <optional>

class QObject;

namespace lumrik {

class Clock;
class Scheduler;

// The saved face of face unlock: one keyring item of the face-unlock service, read, replaced, merged with the
// faces of other cameras and removed here. Saving needs the owner's approval of the last 300 s, the first
// save too: on this system a saved face alone unlocks the session. No password is stored anywhere.
// The blocking calls wait for the keyring: call them off the GUI thread. The others run them on a worker and
// answer on the GUI thread (while their context object lives).
class FaceUnlockVault {
public:
    enum class SaveError {
        ownerApprovalNeeded, // no approval, or one older than 300 s or dated in the future
        keyringFailed        // the keyring is locked or missing or refused the item; nothing changed
    };
    // Why a delete or a lesson on a worker did not happen.
    enum class ChangeError {
        notWritten, // the keyring refused, or (a lesson) the saved face is not the one held or has no
                    // template for that camera
        timedOut    // the keyring did not answer within kReadSeconds; what it does later is not waited for
    };
    // How long the calls on a worker wait for the keyring (it can hang).
    static constexpr double kReadSeconds = 2;

    // Service "com.quorvanta.app.faceunlock", account "template-v2" (legacy "template").
    static const LumrikKeychain::Item& faceItem();

    FaceUnlockVault(LumrikKeychain& keychain, Clock& clock);
    // Over the program's keychain and the system clock.
    static FaceUnlockVault& shared();

    // Blocking.
    bool hasFaceNow();
    // Whether the keyring runs now (asking it anything may start it).
    bool keyringIsRunning() const { return m_keychain.isRunning(); }
    // Whether a face is saved and the running analyser can match it (a face of an older face print has to
    // be set up again). Reads the face item. A face saved in a locked keyring is there but cannot be read
    // (locked); without a keyring to ask, or one that fails, nobody knows (unreadable).
    enum class SavedFace { none, usable, outdated, locked, unreadable };
    SavedFace savedFaceNow();
    // The saved face; nothing without one or when the item does not read as one.
    std::optional<StoredFaceTemplate> readFaceNow();
    Expected<void, SaveError> saveFaceNow(const FaceTemplate& face, bool hasBuiltInCamera,
                                          const std::optional<QDateTime>& ownerApprovedAt);
    // The keyring's status (0, or the first real failure).
    int deleteFaceNow();
    // Adds what a matched look taught to the saved face, unless the saved face is no longer the one the
    // caller holds (read again just before the write). Returns the new saved face; nothing when nothing was
    // written.
    std::optional<StoredFaceTemplate> learnNow(const FaceLesson& lesson, const StoredFaceTemplate& held,
                                               const std::optional<QString>& cameraKey);

    // GUI thread. A read that does not answer within kReadSeconds (on the scheduler) answers no face; its
    // late answer is dropped.
    void readFace(Scheduler& scheduler, QObject* context,
                  std::function<void(std::optional<StoredFaceTemplate>)> done);
    void saveFace(const FaceTemplate& face, bool hasBuiltInCamera,
                  const std::optional<QDateTime>& ownerApprovedAt, QObject* context,
                  std::function<void(Expected<void, SaveError>)> done);
    // Within kReadSeconds on the scheduler too, else timedOut (the late answer is dropped).
    void deleteFace(Scheduler& scheduler, QObject* context,
                    std::function<void(Expected<void, ChangeError>)> done);
    void learn(const FaceLesson& lesson, const StoredFaceTemplate& held,
               const std::optional<QString>& cameraKey, Scheduler& scheduler, QObject* context,
               std::function<void(Expected<StoredFaceTemplate, ChangeError>)> done);

    // Moves saved items to the program-only form; nothing was ever saved in another form on this system.
    static void migrateItems();

    static QString saveErrorMessage(SaveError error);

private:
    LumrikKeychain& m_keychain;
    Clock& m_clock;
};

} // namespace lumrik
