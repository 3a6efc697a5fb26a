#pragma once

#include "lockscreen/FaceUnlockSetup.h"
#include "platform/CameraProbe.h"
#include "platform/SessionUnlock.h"

#include <QStringList>

namespace lumrik {

// What face unlock needs before it arms at a lock, read off the GUI thread (camera nodes, keyring, the
// session manager) and judged here.
struct FaceUnlockReadiness {
    bool enabled = false;
    bool availableInThisBuild = false;
    CameraProbe::Result camera = CameraProbe::Result::NoCamera;
    bool hasFace = false; // a face the running analyser can match
    SessionUnlock::State session;
    QString modelProblem = {}; // why the face print cannot run; empty when it can
    // Why the keyring could not be asked for the face (then hasFace is false).
    FaceUnlockSetup::KeyringProblem keyringProblem = FaceUnlockSetup::KeyringProblem::none;

    // The reasons that keep face unlock from arming, in a fixed order; empty when it may arm. They go to
    // the diagnostic log only ("Lock: Face Unlock not armed (…)").
    QStringList notReadyReasons() const;
    bool isReady() const { return notReadyReasons().isEmpty(); }
    static QString notArmedLine(const QStringList& reasons);
};

} // namespace lumrik
