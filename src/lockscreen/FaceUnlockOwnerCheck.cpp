/*
 * Runs a password check on a worker thread and turns its outcome into a timed approval and an
 * answer for the caller. verify moves the password into a shared byte buffer, the worker checks
 * and wipes that buffer, and the watcher's finished signal brings the outcome back to this
 * object's thread. m_checking and m_approvedAt change on that thread alone, so they need no lock;
 * the mutex orders workers of different instances.
 */
#include "lockscreen/FaceUnlockOwnerCheck.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QMutex>
#include <QPointer>
#include <QtConcurrent>

#include <cstring>

namespace lumrik {

namespace {

// One check at a time in the whole program, whoever asks.
QMutex& checkLock()
{
    static QMutex lock;
    return lock;
}

QString& pamConfigFolder()
{
    static QString folder;
    return folder;
}

} // namespace

void FaceUnlockOwnerCheck::setPamConfigDir(const QString& folder)
{
    pamConfigFolder() = folder;
}

QString FaceUnlockOwnerCheck::pamConfigDir()
{
    return pamConfigFolder();
}

FaceUnlockOwnerCheck::FaceUnlockOwnerCheck(std::shared_ptr<AccountPasswordCheck> check, Clock& clock,
                                           QObject* parent)
    : QObject(parent), m_check(std::move(check)), m_clock(clock)
{}

QString FaceUnlockOwnerCheck::wrongPasswordMessage()
{
    return QCoreApplication::translate("FaceUnlockOwnerCheck",
                                       "That is not the login password of this account.");
}

QString FaceUnlockOwnerCheck::couldNotCheckMessage()
{
    return QCoreApplication::translate("FaceUnlockOwnerCheck",
                                       "Your password could not be checked. Try again later.");
}

bool FaceUnlockOwnerCheck::isApprovalValid(const std::optional<QDateTime>& approvedAt, const QDateTime& now)
{
    if (!approvedAt)
        return false;
    const qint64 age = approvedAt->msecsTo(now);
    // A negative age means the clock was set back past the approval, and that ends it. An age of
    // 300000 ms still passes, 300001 ms does not.
    return age >= 0 && age <= static_cast<qint64>(kApprovalSeconds * 1000);
}

bool FaceUnlockOwnerCheck::hasApproval() const
{
    return isApprovalValid(m_approvedAt, m_clock.now());
}

bool FaceUnlockOwnerCheck::verify(QString& password, std::function<void(std::optional<QString>)> done)
{
    if (password.isEmpty() || m_checking) {
        wipeString(password);
        return false;
    }
    auto bytes = std::make_shared<QByteArray>(password.toUtf8());
    wipeString(password);
    // Set before the signal, so a slot that calls verify again is turned away.
    m_checking = true;
    Q_EMIT checkingChanged(true);

    auto* watcher = new QFutureWatcher<AccountPasswordCheck::Outcome>(this);
    QPointer<FaceUnlockOwnerCheck> self(this);
    // Connected before setFuture, so that a check that finishes quickly is not missed. If this
    // object is destroyed meanwhile, its child watcher goes too and done is not called.
    connect(watcher, &QFutureWatcher<AccountPasswordCheck::Outcome>::finished, this,
            [self, watcher, done = std::move(done)] {
                watcher->deleteLater();
                const auto outcome = watcher->result();
                if (!self)
                    return;
                self->m_checking = false;
                std::optional<QString> message;
                switch (outcome.result) {
                case AccountPasswordCheck::Result::accepted:
                    // The 300 s run from the moment the answer arrives here. The other outcomes
                    // leave an earlier approval as it was.
                    self->m_approvedAt = self->m_clock.now();
                    qCInfo(log::faceUnlock) << "Owner check passed";
                    break;
                case AccountPasswordCheck::Result::rejected:
                    qCInfo(log::faceUnlock).noquote()
                        << "Owner check refused the password:" << log::escaped(outcome.detail);
                    message = wrongPasswordMessage();
                    break;
                case AccountPasswordCheck::Result::unavailable:
                    qCWarning(log::faceUnlock).noquote()
                        << "Owner check could not check the password:" << log::escaped(outcome.detail);
                    message = couldNotCheckMessage();
                    break;
                }
                // m_checking is already false here, so a slot or done may start the next check.
                Q_EMIT self->checkingChanged(false);
                if (done)
                    done(message);
            });
    // Captures the check and the bytes by shared pointer and not this, so the worker can finish
    // and wipe even after this object is gone.
    watcher->setFuture(QtConcurrent::run([check = m_check, bytes] {
        AccountPasswordCheck::Outcome outcome;
        {
            // Held for the check alone; a second instance's worker waits here with its own bytes.
            QMutexLocker locker(&checkLock());
            outcome = check->check(*bytes);
        }
        // The only copy of the password this program made: wiped once the system is done with it.
        bytes->detach();
        // Unlike a plain memset, this write is not optimised away, although the buffer is cleared
        // right after.
        explicit_bzero(bytes->data(), static_cast<size_t>(bytes->size()));
        bytes->clear();
        return outcome;
    }));
    return true;
}

} // namespace lumrik
