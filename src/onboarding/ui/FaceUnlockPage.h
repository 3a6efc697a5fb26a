#pragma once

#include "common/FrameTween.h"
#include "onboarding/OnboardingFaceSetup.h"
#include "onboarding/OnboardingModel.h"
#include "platform/Observation.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;

namespace lumrik {

class OnboardingButton;
struct OnboardingEnvironment;

// The face page: one content per phase of the model's face set-up (intro, the login password, the scan,
// what is still missing, done). Every change of phase belongs to the model; the page reads it, binds the
// password field to it and calls its operations. The scan's live view, the allow step and the tips of the
// last step belong to the face area, which hands them in (setFaceViews); without them the page shows the
// scan's state in words and the allow phase as a plain "Check Again". The content of a new phase fades in as
// the one before fades out, on a critically damped spring (0.3 s), at once while the desktop reduces motion.
class FaceUnlockPage : public QWidget {
    Q_OBJECT
public:
    struct FaceViews {
        // The camera picture with its ring while the scan runs.
        std::function<QWidget*(OnboardingFaceSetup& setup, QWidget* parent)> scan;
        // What face unlock still needs, read again while shown, without a skip button of its own (the
        // footer has one); onReady runs once everything is in place.
        std::function<QWidget*(std::function<void()> onReady, QWidget* parent)> allow;
        // How face unlock is used, under the last step's heading.
        std::function<QWidget*(QWidget* parent)> tips;
    };
    static void setFaceViews(FaceViews views);
    // The title the page opens with, which a screen reader hears as the step comes.
    static QString heading();

    FaceUnlockPage(OnboardingModel& model, OnboardingEnvironment& environment, QWidget* parent = nullptr);

    OnboardingModel::FaceUnlockPhase shownPhase() const { return m_shown; }
    // How far the content of a new phase has faded in over the one before (1: shown alone).
    double phaseFade() const { return m_phaseFade; }
    QLineEdit* passwordField() const { return m_password; }
    // The buttons of the content shown, by their text (tests press them).
    OnboardingButton* button(const QString& text) const;

private:
    void showPhase();
    // The new content fades in as the one before fades out, on a critically damped spring.
    void crossFade(QWidget* leaving);
    void setPhaseFade(double fraction);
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
    QPointer<QWidget> m_leaving;
    FrameTween m_fade;
    double m_phaseFade = 1;
    QPointer<QLineEdit> m_password;
    bool m_queued = false;
    bool m_hasContent = false;
    Observer m_phaseObserver;
    Observer m_contentObserver;
};

} // namespace lumrik
