#pragma once

#include "common/FrameTween.h"
#include "onboarding/OnboardingStep.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "platform/Observation.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace lumrik {

class LaunchAtLogin;
class OnboardingFooter;
class OnboardingModel;
class PrivacyPage;
class CloseButton;
class TovelHero;

// The first-run window's content: a dark rounded 760 × 640 card with the bird picture at the top, the page
// of the current step, the footer, and a small close button in the top corner once the tour may be left.
// A new step slides its page in from the side it comes from (fades under reduced motion). The keyboard
// rests on a control: the footer's buttons, which keep it from step to step, tell a screen reader each
// new step's title.
class OnboardingView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 760;
    static constexpr int kHeight = 640;
    // The radius of the window's rounded corners.
    static constexpr double kCornerRadius = 34;

    OnboardingView(OnboardingModel& model, OnboardingEnvironment environment, LaunchAtLogin& launchAtLogin,
                   QWidget* parent = nullptr);
    ~OnboardingView() override;

    OnboardingModel& model() const { return m_model; }
    TovelHero* hero() const { return m_hero; }
    OnboardingFooter* footer() const { return m_footer; }
    QWidget* closeButton() const;
    // The page of the current step, and its step.
    QWidget* page() const { return m_page; }
    OnboardingStep pageStep() const { return m_pageStep; }
    bool isSliding() const { return m_slide.isRunning(); }
    // An answer to a permission question arrived.
    void permissionAnswersChanged();
    // The keys of the window: Return and the left arrow for the footer.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);
    // Gives the keyboard to the control that goes on (the footer's button; the face page's own first one).
    void focusPrimaryControl();
    // The current step's title, as its page heads it.
    QString stepTitle() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* makePage(OnboardingStep step);
    void showStep();
    // The footer's buttons told the step's title and place (their description).
    void tellStep();
    void readPageBeforeFooter();
    // After a step change, a keyboard that was on a control of the old page, or on a footer button that went,
    // goes to the new page's primary control; one on a footer button still shown stays there.
    void keepKeyboardOnAControl(QPointer<QWidget> before);
    QWidget* primaryControl() const;
    void layoutPages(double progress);

    OnboardingModel& m_model;
    OnboardingEnvironment m_environment;
    LaunchAtLogin& m_launchAtLogin;
    QWidget* m_drag;
    TovelHero* m_hero;
    QWidget* m_pageArea;
    OnboardingFooter* m_footer;
    CloseButton* m_close;
    bool m_closeShownOnce = false;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_leaving;
    OnboardingStep m_pageStep;
    double m_slideDistance = 0;
    FrameTween m_slide;
    std::optional<QPointF> m_pressAt;
    Observer m_observer;
};

} // namespace lumrik
