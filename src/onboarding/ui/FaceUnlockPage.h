#pragma once

#include "onboarding/OnboardingModel.h"
#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;

namespace lumrik {

class OnboardingButton;
struct OnboardingEnvironment;

// The face page: one content per phase of the model's face set-up (intro, the login password, the scan,
// what is still missing, done). Every change of phase belongs to the model; the page reads it, binds the
// password field to it and calls its operations. The scan's live view belongs to the face area; this page
// shows the scan's state and its buttons.
class FaceUnlockPage : public QWidget {
    Q_OBJECT
public:
    FaceUnlockPage(OnboardingModel& model, OnboardingEnvironment& environment, QWidget* parent = nullptr);

    OnboardingModel::FaceUnlockPhase shownPhase() const { return m_shown; }
    QLineEdit* passwordField() const { return m_password; }
    // The buttons of the content shown, by their text (tests press them).
    OnboardingButton* button(const QString& text) const;

private:
    void showPhase();
    QWidget* makeIntro();
    QWidget* makePassword();
    QWidget* makeScanning();
    QWidget* makeAllow();
    QWidget* makeDone();
    OnboardingButton* makeButton(int kind, const QString& text, std::function<void()> action,
                                 QWidget* parent);

    OnboardingModel& m_model;
    OnboardingEnvironment& m_environment;
    OnboardingModel::FaceUnlockPhase m_shown = OnboardingModel::FaceUnlockPhase::intro;
    QPointer<QWidget> m_content;
    QPointer<QLineEdit> m_password;
    bool m_queued = false;
    bool m_hasContent = false;
    Observer m_phaseObserver;
    Observer m_contentObserver;
};

} // namespace lumrik
