#pragma once

#include "common/FrameTween.h"
#include "platform/Observation.h"

#include <QWidget>

class QHBoxLayout;

namespace lumrik {

class OnboardingButton;
class OnboardingModel;
struct OnboardingEnvironment;

// The window's bottom bar: "Back" on the leading side, a dot per step in the centre (the current one a
// wide red capsule), and the button that moves on at the trailing side; on the face page, until the
// set-up is done, a quiet "Not Now" (or "Skip Face Unlock" at the allow step) takes its place.
class OnboardingFooter : public QWidget {
    Q_OBJECT
public:
    // The bar's own height; the widget reaches room() further on every side, where the trailing button's
    // glow is drawn (barFrame: the bar in its parent).
    static constexpr int kBarHeight = 48;
    static int room();
    OnboardingFooter(OnboardingModel& model, OnboardingEnvironment& environment, QWidget* parent = nullptr);
    QRect barFrame() const { return geometry().adjusted(room(), room(), -room(), -room()); }
    void setBarFrame(const QRect& bar) { setGeometry(bar.adjusted(-room(), -room(), room(), room())); }

    OnboardingButton* backButton() const { return m_back; }
    OnboardingButton* pageButton() const { return m_page; }
    OnboardingButton* notNowButton() const { return m_notNow; }
    OnboardingButton* skipButton() const { return m_skip; }
    // The trailing button shown now.
    OnboardingButton* trailingButton() const;
    // The indicator's rectangle (dots and the capsule), centred in the bar.
    QRectF indicatorRect() const;
    QString indicatorText() const;
    // Return: the page button when it shows. Left arrow: Back when it shows.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OnboardingModel& m_model;
    QHBoxLayout* m_layout;
    OnboardingButton* m_back;
    OnboardingButton* m_page;
    OnboardingButton* m_notNow;
    OnboardingButton* m_skip;
    FrameTween m_indicator;
    int m_indicatorFrom;
    int m_indicatorTo;
    double m_indicatorProgress = 1;
    Observer m_observer;
};

} // namespace lumrik
