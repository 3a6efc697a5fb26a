#include "lockscreen/FaceUnlockReadiness.h"

namespace lumrik {

QStringList FaceUnlockReadiness::notReadyReasons() const
{
    QStringList reasons;
    if (!enabled)
        reasons << QStringLiteral("Face Unlock off");
    if (!availableInThisBuild)
        reasons << QStringLiteral("not in this build");
    switch (camera) {
    case CameraProbe::Result::Opens:
        break;
    case CameraProbe::Result::Refused:
        reasons << QStringLiteral("camera refused (this user is not in the video group)");
        break;
    case CameraProbe::Result::NoCamera:
        reasons << QStringLiteral("no camera");
        break;
    }
    if (!modelProblem.isEmpty())
        reasons << QStringLiteral("face print unavailable: %1").arg(modelProblem);
    if (!hasFace) {
        switch (keyringProblem) {
        case FaceUnlockSetup::KeyringProblem::none:
            reasons << QStringLiteral("no face enrolled");
            break;
        case FaceUnlockSetup::KeyringProblem::locked:
            reasons << QStringLiteral("a face is enrolled, but the keyring is locked and it cannot be read");
            break;
        case FaceUnlockSetup::KeyringProblem::unreadable:
            reasons << QStringLiteral("the enrolled face cannot be read: no keyring answers");
            break;
        }
    }
    if (!session.isUsable())
        reasons << (session.detail.isEmpty() ? QStringLiteral("no logind session") : session.detail);
    return reasons;
}

QString FaceUnlockReadiness::notArmedLine(const QStringList& reasons)
{
    return QStringLiteral("Lock: Face Unlock not armed (%1)").arg(reasons.join(QStringLiteral(", ")));
}

} // namespace lumrik
