#pragma once

#include "common/FrameTween.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class PressableStyle;
class Scheduler;

// The first-run window's buttons, drawn by the window itself:
//  - primary: a red capsule with a highlight and a soft red glow below it (grey, without glow or highlight,
//    while disabled; a change of enabled state eases out over 0.2 s). The widget leaves room around the
//    38-high capsule for the glow (glowMargin); only the capsule takes presses;
//  - secondary: quiet text that brightens while pressed, its whole rectangle taking clicks;
//  - allow / openSettings: the rows' small capsule, red or grey.
// A release inside it runs the action. Presses shrink the face to 96 % on a spring (PressableStyle). A click
// never takes the keyboard (the window's Return and arrow keys reach the footer's buttons); Tab reaches it,
// and with the keyboard it draws a focus ring and Space or Return runs the action.
class OnboardingButton : public QWidget {
    Q_OBJECT
public:
    enum class Kind { primary, secondary, allow, openSettings };

    OnboardingButton(Kind kind, const QString& text, std::function<void()> action, Clock& clock,
                     Scheduler& scheduler, QWidget* parent = nullptr);
    ~OnboardingButton() override;

    // The room a primary button leaves for its glow on every side by default.
    static constexpr int kGlowMargin = 16;
    // What the glow is: the accent at this opacity, blurred by this radius, this far down.
    static constexpr double kGlowOpacity = 0.45;
    static constexpr double kGlowRadius = 12;
    static constexpr double kGlowOffset = 4;

    Kind kind() const { return m_kind; }
    // Less room for the glow where the button sits in a tight place (a field's row); the glow is rounded
    // off at the widget's edge.
    void setGlowMargin(int margin);
    int glowMargin() const { return m_kind == Kind::primary ? m_glowMargin : 0; }
    // The capsule, in the widget.
    QRectF faceRect() const;
    // How enabled the button looks: 0 disabled, 1 enabled (in between while it eases).
    double enabledAmount() const { return m_enabledAmount; }
    void setReduceMotion(bool reduceMotion);
    QString text() const { return m_text; }
    void setText(const QString& text);
    // A small spinner drawn before the text ("Checking…").
    void setBusy(bool busy);
    bool isPressed() const { return m_pressed; }
    // Runs the action as a click would (the window's keys), when enabled and visible.
    void trigger();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setPressed(bool pressed);
    void paintGlow(QPainter& painter, const QRectF& face, double opacity);

    Kind m_kind;
    QString m_text;
    std::function<void()> m_action;
    std::unique_ptr<PressableStyle> m_press;
    bool m_pressed = false;
    bool m_busy = false;
    bool m_reduceMotion = false;
    int m_glowMargin = kGlowMargin;
    double m_enabledAmount = 1;
    FrameTween m_enabledFade;
    // The blurred capsule the glow is drawn from, for the capsule size and pixel ratio it was made for.
    QImage m_glow;
    QSizeF m_glowKey;
    QString m_loggedPlace;
};

} // namespace lumrik
