#pragma once

#include "lockscreen/FaceUnlockSetup.h"

#include <QString>
#include <QStringList>

namespace lumrik {

// The lines of the Lock Screen settings page that depend on face unlock's state.
namespace FaceUnlockSettingsTexts {

struct Settings {
    bool enabled = false;       // faceUnlockEnabled
    bool startsOnReturn = true; // faceUnlockStartsOnReturn
    bool doubleTapWorks = true; // the Control double tap is heard (X11 only)
};

// The one line under the Face Unlock switch.
QString statusLine(const FaceUnlockSetup& setup, const Settings& settings);
// The subtitle of the Camera row.
QString cameraSubtitle(const FaceUnlockSetup& setup, const Settings& settings);
// The subtitle of the "Your face" row: enrolledCameras are the names the saved face was set up with.
QString faceSubtitle(const FaceUnlockSetup& setup, const QStringList& enrolledCameras);
QString cameraRefusedMessage();
// The group's footer: what face unlock on this system does and does not promise.
QString explanation(bool doubleTapWorks);

} // namespace FaceUnlockSettingsTexts

} // namespace lumrik
