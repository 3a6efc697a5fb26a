#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class CompositorWatch;
class OnboardingFaceSetup;
class OnboardingModel;
class OnboardingView;

// The first-run window: frameless and translucent, an ordinary window the task bar lists. The window
// manager's close and Ctrl+W ask onCloseRequested, which answers whether the close goes ahead (the
// controller then closes the window itself); a refusal beeps and the window stays. The program's own
// closing of its windows (as it quits) always goes through. Return and the left arrow reach the footer.
// Its keyboard rests on the button that goes on from the start; the controls draw their rings once a key
// was pressed in the window.
class OnboardingWindow : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingWindow(QWidget* parent = nullptr);
    ~OnboardingWindow() override;

    // The window keeps the model its pages run on (and the face set-up the model drives) for its life.
    void adopt(std::unique_ptr<OnboardingModel> model, std::unique_ptr<OnboardingFaceSetup> face);
    OnboardingModel* model() const { return m_model.get(); }

    void setView(OnboardingView* view);
    // Whether the window, as it shows, leaves the keyboard where it is (shown at login, not asked for).
    void setOpensWithoutKeyboard(bool without);
    OnboardingView* view() const { return m_view; }
    void setOnCloseRequested(std::function<bool()> handler) { m_onCloseRequested = std::move(handler); }
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }
    // Without a compositing manager the transparent corners would show black: the window is then cut to
    // its rounded shape (hard-edged), and shown whole again once a compositor draws it.
    void followCompositor(CompositorWatch& watch);
    // From now on a close goes through (the controller closes the window).
    void allowClose() { m_closeAllowed = true; }
    // The user's close (the window manager's, Ctrl+W): the tour finishes when it may, else a beep.
    void requestClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<OnboardingFaceSetup> m_face;
    std::unique_ptr<OnboardingModel> m_model;
    OnboardingView* m_view = nullptr;
    std::function<bool()> m_onCloseRequested;
    std::function<void()> m_beep;
    bool m_closeAllowed = false;
};

} // namespace lumrik
