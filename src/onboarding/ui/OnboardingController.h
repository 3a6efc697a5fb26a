#pragma once

#include "onboarding/OnboardingModel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class CompositorWatch;
class LaunchAtLogin;
struct MarketLogos;
class OnboardingWindow;
class Scheduler;
class SettingsManager;

// Opens the first-run window, builds the model its pages run on, decides whether it may close, closes it
// when the tour ends and asks the in-notch tour to start. A tour opened while onboarding is not completed is
// required: it reports its steps and may be closed only past the privacy page; one opened again later may
// close at any time and reports nothing.
class OnboardingController : public QObject {
    Q_OBJECT
public:
    static constexpr double kFadeIn = 0.35;
    static constexpr double kFadeOut = 0.25;
    static constexpr double kLeaveDelay = 0.3;

    struct Services {
        SettingsManager& settings;
        Clock& clock;
        Scheduler& scheduler;
        LaunchAtLogin& launchAtLogin;
        // The pictures of the coins the window offers, made when it first opens.
        std::function<const MarketLogos&()> coinLogos;
        std::function<OnboardingPermissions::Callbacks()> permissions;
        std::function<void(OnboardingStep)> recordStep;
        std::function<void()> startTour;
        std::function<bool()> reduceMotion;
        std::function<void()> beep;
        // Face unlock for the face page, and what decides whether it is offered; none: never offered.
        std::function<std::unique_ptr<OnboardingFaceSetup>()> makeFaceSetup;
        std::function<OnboardingModel::FaceOffer()> faceOffer;
        // Told to call back whenever an answer to a permission question arrives.
        std::function<void(QObject* context, std::function<void()> changed)> followPermissionAnswers;
        // Told before the window is shown (the desktop's dock entry, if any, appears with it).
        std::function<void()> willShowWindow;
        // Whether a compositing manager draws the window's transparent corners; none: taken as drawn.
        CompositorWatch* compositor = nullptr;
    };

    explicit OnboardingController(Services services, QObject* parent = nullptr);
    ~OnboardingController() override;
    static OnboardingController& shared();
    // The face area registers its set-up here before the window first opens.
    static void setFaceSetup(std::function<std::unique_ptr<OnboardingFaceSetup>()> make,
                             std::function<OnboardingModel::FaceOffer()> offer);

    // Brings the open window forward, or opens a new one at the welcome page. A window opened with
    // takeKeyboard takes the keyboard as it shows, on its button that goes on (the user's own start or
    // request); without, it shows behind the window in use (the desktop started the program at login).
    void show(bool takeKeyboard = true);
    QWidget* window() const;
    // The model of the window shown; none once it started closing.
    OnboardingModel* model() const { return m_model; }
    OnboardingWindow* onboardingWindow() const;

    // The window's close: refused (false) while the model may not close, else the tour finishes.
    bool handleCloseRequest();
    // Starts closing the current window after delay seconds (it takes no clicks meanwhile), then fades it.
    void closeWindow(double delay);

private:
    std::unique_ptr<OnboardingModel> makeModel();
    void handleFinish();
    void fadeOutAndClose(QPointer<OnboardingWindow> window);

    Services m_services;
    QPointer<OnboardingWindow> m_window;
    OnboardingModel* m_model = nullptr;
    // The face set-up made for the next model (the window owns both).
    std::unique_ptr<OnboardingFaceSetup> m_faceSetup;
};

} // namespace lumrik
