#pragma once

#include "lockscreen/ui/FaceUnlockAllowStep.h"
#include "platform/Observation.h"
#include "settings/ui/SettingsMotion.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace lumrik {

class FaceEnrollmentScan;
class FaceUnlockOwnerCheck;
class SettingsManager;
class SettingsTextField;

// The window-modal sheet of the settings window that sets face unlock up: the login password (checked by
// the system, never kept), the face scan with its ring, what is still missing, and how face unlock starts.
// Every way out stops the camera.
class FaceEnrollmentSheet : public QDialog {
    Q_OBJECT
public:
    enum class Step { password, scan, allow, ready };
    struct Services {
        FaceUnlockOwnerCheck* owner = nullptr;
        // A new scan, owned by parent.
        std::function<FaceEnrollmentScan*(QObject* parent)> makeScan;
        FaceUnlockAllowStep::Reader readSetup;
        SettingsManager* settings = nullptr;
        bool doubleTapWorks = true;
        // Over the program's owner check, camera, keyring and settings.
        static Services program();
    };
    static constexpr int kWidth = 400;
    static constexpr int kPadding = 28;
    static constexpr int kRingSize = 260;

    // first: scan goes through the password step unless the owner approved in the last 300 s.
    FaceEnrollmentSheet(Step first, Services services, QWidget* parent = nullptr);
    ~FaceEnrollmentSheet() override;

    Step step() const { return m_step; }
    FaceEnrollmentScan* scan() const { return m_scan; }
    SettingsTextField* passwordField() const { return m_passwordField; }
    QString passwordError() const;
    FaceUnlockAllowStep* allowStep() const { return m_allow; }
    // The buttons of the step shown, left to right.
    QList<QPushButton*> buttons() const { return m_buttons; }
    QPushButton* button(const QString& text) const;

    void submitPassword();
    // Stops the scan and closes.
    void finish();
    void reject() override;

Q_SIGNALS:
    void stepChanged(Step step);

protected:
    void hideEvent(QHideEvent* event) override;

public:
    // The opacity the step's content is drawn at now: 1 at rest.
    double stepOpacity() const;
    // The opacity of the step before while it fades out under the new one; none once it has gone.
    std::optional<double> leavingStepOpacity() const;

private:
    void showStep(Step step);
    // The new step fades in as the one before fades out from leavingFrom, and the sheet's height springs
    // from `from` to what the new step needs, all on the one spring.
    void moveToStep(QWidget* leaving, int from, double leavingFrom);
    void setStepMotion(double progress, int from, double leavingFrom);
    // Ends the step's motion where it rests: the step before gone, the layout in charge of the height.
    void settleStep();
    void buildPassword();
    void buildScan();
    void buildAllow();
    void buildReady();
    void showScanButtons();
    QPushButton* addButton(const QString& text, int kind, std::function<void()> action,
                           const QString& journeyName);
    void clearButtons();

    Services m_services;
    Step m_step = Step::scan;
    FaceEnrollmentScan* m_scan = nullptr;
    QWidget* m_content = nullptr;
    // The step before, fading out above the layout while the new one comes.
    QPointer<QWidget> m_leaving;
    QVBoxLayout* m_layout = nullptr;
    // The step that comes fades in over the one before while the height springs.
    SettingsMotion::Tween m_stepMotion;
    QHBoxLayout* m_buttonRow = nullptr;
    QList<QPushButton*> m_buttons;
    SettingsTextField* m_passwordField = nullptr;
    QLabel* m_passwordError = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_cameraLine = nullptr;
    FaceUnlockAllowStep* m_allow = nullptr;
    bool m_allowStepAfterScan = false;
    Observer m_scanObserver;
};

} // namespace lumrik
