#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class PressableStyle;
class Scheduler;

// The first-run window's buttons, drawn by the window itself:
//  - primary: a red capsule with a highlight and a red shadow (grey, without glow, while disabled);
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

    Kind kind() const { return m_kind; }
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

    Kind m_kind;
    QString m_text;
    std::function<void()> m_action;
    std::unique_ptr<PressableStyle> m_press;
    bool m_pressed = false;
    bool m_busy = false;
    QString m_loggedPlace;
};

} // namespace lumrik
