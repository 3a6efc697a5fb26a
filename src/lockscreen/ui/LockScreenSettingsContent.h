#pragma once

#include "lockscreen/FaceUnlockSetup.h"
#include "lockscreen/ui/FaceEnrollmentSheet.h"
#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;

namespace lumrik {

class FaceCameraWatch;
class SettingsGroup;
class SettingsMenuPicker;
class SettingsRow;
class SettingsToggleRow;

// The Lock Screen section of the settings window: the lock-screen rows (shown, but off: nothing can be drawn
// above this desktop's locker) and Face Unlock: its switch with a status line, whether it starts when the
// user comes back, the saved face (Delete, Set Up…) and the camera. No password is asked for or kept here;
// the set-up sheet asks the system to check it.
class LockScreenSettingsContent : public QWidget {
    Q_OBJECT
public:
    // What the page shows, read off the GUI thread.
    struct Snapshot {
        FaceUnlockSetup setup;
        std::vector<FaceCameraDevice> cameras;
        std::optional<QString> automaticCameraName;
        QStringList enrolledCameras;
    };
    struct Services {
        std::function<void(QObject* context, std::function<void(const Snapshot&)>)> read;
        std::function<void(QObject* context, std::function<void()>)> deleteFace;
        FaceEnrollmentSheet::Services sheet;
        SettingsManager* settings = nullptr;
        FaceCameraWatch* cameraWatch = nullptr; // read again when it says the cameras changed
        bool doubleTapWorks = true;
        static Services program();
    };

    explicit LockScreenSettingsContent(Services services, QWidget* parent = nullptr);

    void refresh();
    void apply(const Snapshot& snapshot);
    const Snapshot& snapshot() const { return m_snapshot; }

    // Opens the set-up sheet at a step (window-modal over the settings window).
    FaceEnrollmentSheet* openSheet(FaceEnrollmentSheet::Step step);
    FaceEnrollmentSheet* sheet() const { return m_sheet; }

    SettingsGroup* faceGroup() const { return m_faceGroup; }
    SettingsToggleRow* faceUnlockRow() const { return m_switchRow; }
    SettingsRow* faceRow() const { return m_faceRow; }
    SettingsRow* cameraRow() const { return m_cameraRow; }
    SettingsMenuPicker* cameraPicker() const { return m_picker; }
    // The face row's buttons, left to right.
    QList<QPushButton*> faceButtons() const;
    // The picker's entries as shown.
    QStringList cameraEntries() const;

private:
    void rebuildFaceGroup();
    void rebuildCameraPicker();
    std::optional<bool> needsPermission() const;
    void showTexts();

    Services m_services;
    Snapshot m_snapshot;
    bool m_hasSnapshot = false;
    SettingsGroup* m_faceGroup = nullptr;
    SettingsToggleRow* m_switchRow = nullptr;
    SettingsRow* m_faceRow = nullptr;
    SettingsRow* m_cameraRow = nullptr;
    SettingsMenuPicker* m_picker = nullptr;
    QWidget* m_faceButtons = nullptr;
    QPointer<FaceEnrollmentSheet> m_sheet;
    ObservationRegistrar m_registrar;
    Observed<quint64> m_applied{m_registrar, 0};
    Observer m_observer;
    quint64 m_reads = 0;
};

} // namespace lumrik
