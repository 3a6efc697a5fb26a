/*
 * Runs the life of the onboarding window, from building its model and view to fading it in, fading
 * it out and deleting it. show either brings an open window forward or builds a new one. When the
 * model finishes, handleFinish detaches the window from the controller, lets it fade on its own
 * and starts the next tour without waiting. Detaching clears m_window and m_model together, so a
 * show during that fade opens a fresh window.
 */
#include "onboarding/ui/OnboardingController.h"

#include "common/DockPresence.h"
#include "onboarding/ui/OnboardingView.h"
#include "onboarding/ui/OnboardingWindow.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QScreen>

namespace lumrik {

namespace {

// One fade of a window's opacity on the clock and scheduler; it goes with its window.
class WindowFade : public QObject {
public:
    WindowFade(QWidget* window, Clock& clock, Scheduler& scheduler)
        : QObject(window), m_tween(clock, scheduler)
    {}
    // The duration must be above 0, as the timing divides by it. Halfway through, the ease-out
    // gives 1 - 0.5 * 0.5 = 0.75 and the plain fade 0.5.
    void run(double duration, double from, double to, bool easeOut, std::function<void()> finished)
    {
        auto* window = static_cast<QWidget*>(parent());
        m_tween.start(
            duration,
            [duration, easeOut](double t) {
                const double x = std::clamp(t / duration, 0.0, 1.0);
                return easeOut ? 1 - (1 - x) * (1 - x) : x;
            },
            [window, from, to](double value) { window->setWindowOpacity(from + (to - from) * value); },
            [this, finished = std::move(finished)] {
                // The tween calling this belongs to the fade, so the fade is deleted later, from
                // the event loop, and not inside its own callback.
                deleteLater();
                if (finished)
                    finished();
            });
    }

private:
    FrameTween m_tween;
};

} // namespace

OnboardingController::OnboardingController(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{}

OnboardingController::~OnboardingController()
{
    // The window is created without a parent, so an open one is deleted here; the pointer is null
    // if it has already gone.
    if (m_window)
        delete m_window.data();
}

QWidget* OnboardingController::window() const
{
    return m_window.data();
}

OnboardingWindow* OnboardingController::onboardingWindow() const
{
    return m_window.data();
}

std::unique_ptr<OnboardingModel> OnboardingController::makeModel()
{
    SettingsManager& settings = m_services.settings;
    const bool required = !settings.onboardingCompleted.get();
    bool offersFace = false;
    if (m_services.faceOffer && m_services.makeFaceSetup) {
        OnboardingModel::FaceOffer offer = m_services.faceOffer();
        // The saved setting replaces whatever the offer carried in this field.
        offer.faceUnlockEnabled = settings.faceUnlockEnabled.get();
        if (OnboardingModel::offersFaceUnlock(offer))
            m_faceSetup = m_services.makeFaceSetup();
        // A factory that returns null also leaves the face page out of the steps.
        offersFace = m_faceSetup != nullptr;
    }
    auto model = std::make_unique<OnboardingModel>(
        OnboardingSteps::make(offersFace), required,
        std::make_unique<OnboardingPermissions>(m_services.permissions ? m_services.permissions()
                                                                       : OnboardingPermissions::Callbacks{}),
        settings, m_faceSetup.get());
    if (required && m_services.recordStep) {
        // The model already stands on its first step when the callback is set, so that step is
        // reported by hand.
        m_services.recordStep(model->currentStep());
        model->setOnStepReached(m_services.recordStep);
    }
    model->setOnFinish([this] { handleFinish(); });
    return model;
}

void OnboardingController::show(bool takeKeyboard)
{
    if (m_services.willShowWindow)
        m_services.willShowWindow();
    if (m_window) {
        // A window already open is activated whatever takeKeyboard says.
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    auto* window = new OnboardingWindow;
    auto model = makeModel();
    // makeModel has filled m_faceSetup and given the model a plain pointer to it. Moving the
    // unique_ptr hands over ownership without moving the object, so that pointer stays valid.
    window->adopt(std::move(model), std::move(m_faceSetup));
    m_model = window->model();
    OnboardingEnvironment environment{m_services.clock, m_services.scheduler, m_services.coinLogos(),
                                      m_services.reduceMotion && m_services.reduceMotion()};
    auto* view = new OnboardingView(*m_model, environment, m_services.launchAtLogin, window);
    window->setView(view);
    // A window being closed still holds its old model, while m_model is null or belongs to a newer
    // window; the comparison keeps its request from finishing the newer tour.
    window->setOnCloseRequested([this, model = m_model] { return m_model == model && handleCloseRequest(); });
    window->setBeep(m_services.beep);
    if (m_services.compositor)
        window->followCompositor(*m_services.compositor);
    if (m_services.followPermissionAnswers)
        m_services.followPermissionAnswers(view, [view] { view->permissionAnswersChanged(); });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() -
                     QPoint(window->width() / 2, window->height() / 2));
    // Fully transparent before it is shown, the window does not flash up ahead of the fade.
    window->setWindowOpacity(0);
    window->setOpensWithoutKeyboard(!takeKeyboard);
    // winId() forces the native window into being; before that windowHandle() would be null, and
    // the identifier is to be set before the window shows.
    window->winId();
    DockPresence::setIdentifier(window->windowHandle(), LumrikWindowKind::Onboarding);
    m_window = window;
    window->show();
    if (takeKeyboard) {
        window->raise();
        window->activateWindow();
    }
    qCDebug(log::app) << "Onboarding window shown" << (m_model->isRequired() ? "(required)" : "(again)")
                      << "steps" << m_model->steps().size()
                      << (takeKeyboard ? "with the keyboard" : "leaving the keyboard where it is");
    (new WindowFade(window, m_services.clock, m_services.scheduler))->run(kFadeIn, 0, 1, true, {});
}

bool OnboardingController::handleCloseRequest()
{
    if (!m_model || !m_model->canClose())
        return false;
    m_model->finishTour();
    return true;
}

void OnboardingController::handleFinish()
{
    // Read first, because closeWindow clears m_model.
    const bool leaving = m_model && m_model->isLeaving();
    const bool reduce = m_services.reduceMotion && m_services.reduceMotion();
    closeWindow(leaving && !reduce ? kLeaveDelay : 0);
    qCDebug(log::app) << "Onboarding finished";
    if (m_services.startTour)
        m_services.startTour();
}

void OnboardingController::closeWindow(double delay)
{
    if (!m_window)
        return;
    // This copy keeps hold of the window after the member is cleared.
    QPointer<OnboardingWindow> window = m_window;
    m_window.clear();
    m_model = nullptr;
    // With m_model cleared, the close callback would refuse, so the window is told to let the
    // coming close through.
    window->allowClose();
    if (delay <= 0) {
        fadeOutAndClose(window);
        return;
    }
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both pointers are guarded, since the controller or the window may be gone when the delay
    // ends.
    m_services.scheduler.schedule(delay, [self = QPointer<OnboardingController>(this), window] {
        if (self)
            self->fadeOutAndClose(window);
    });
}

void OnboardingController::fadeOutAndClose(QPointer<OnboardingWindow> window)
{
    if (!window)
        return;
    (new WindowFade(window, m_services.clock, m_services.scheduler))
        ->run(kFadeOut, window->windowOpacity(), 0, false, [window] {
            if (!window)
                return;
            window->hide();
            window->close();
            // The running fade is a child of this window, so deleting the window directly would
            // destroy the fade during its own callback.
            window->deleteLater(); // with its view, its model and its face set-up
        });
}

} // namespace lumrik
