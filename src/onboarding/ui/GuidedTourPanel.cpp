/*
 * Wraps one overlay window in opacity fades and passes its signals on to the callbacks the panel's
 * owner has set. Calls go the other way through show, apply and close; once closed, show and apply
 * do nothing. Closing only starts the fade out: the overlay is hidden and deleted when the panel
 * is destroyed.
 */
#include "onboarding/ui/GuidedTourPanel.h"

#include "common/Easing.h"
#include "onboarding/ui/GuidedTourOverlay.h"
#include "settings/NotchScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace lumrik {

GuidedTourPanel::GuidedTourPanel(QScreen* screen, GuidedTourModel* model,
                                 const GuidedTourOverlay::Services& services)
    : m_overlay(new GuidedTourOverlay(screen, model, services)), m_fade(services.clock, services.scheduler)
{
    // A copy runs: the request may close the panel, which drops its requests.
    const auto forward = [](std::function<void()> request) {
        // Calling an empty std::function would throw, and close empties all four requests.
        if (request)
            request();
    };
    connect(m_overlay, &GuidedTourOverlay::nextRequested, this, [this, forward] { forward(onNext); });
    connect(m_overlay, &GuidedTourOverlay::backRequested, this, [this, forward] { forward(onBack); });
    connect(m_overlay, &GuidedTourOverlay::closeRequested, this, [this, forward] { forward(onEnd); });
    connect(m_overlay, &GuidedTourOverlay::settingsRequested, this,
            [this, forward] { forward(onOpenSettings); });
}

GuidedTourPanel::~GuidedTourPanel()
{
    // The overlay has no parent widget, so the panel deletes it; the pointer is null if it is
    // already gone.
    if (m_overlay) {
        m_overlay->hideOverlay();
        delete m_overlay.data();
    }
}

std::unique_ptr<GuidedTourOverlayHost> GuidedTourPanel::make(const NotchScreen& display,
                                                             GuidedTourModel* model,
                                                             const GuidedTourOverlay::Services& services)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screenID(screen) == display.screenID)
            return std::make_unique<GuidedTourPanel>(screen, model, services);
    }
    return nullptr;
}

// Starts at the window's present opacity, so closing midway through the fade in does not jump:
// from 0.6 to 0, a curve value of 0.5 gives 0.3.
void GuidedTourPanel::fade(double to, int milliseconds)
{
    // In: an ease out (cubic); out: an ease in (cubic).
    const double from = m_overlay ? m_overlay->windowOpacity() : 0.0;
    const double seconds = milliseconds / 1000.0;
    const bool in = to > 0;
    m_fade.start(
        seconds,
        [seconds, in](double t) { return in ? Easing::outCubic(t / seconds) : Easing::inCubic(t / seconds); },
        [this, from, to](double value) {
            if (m_overlay)
                m_overlay->setWindowOpacity(from + (to - from) * value);
        });
}

void GuidedTourPanel::show()
{
    if (!m_overlay || m_closed)
        return;
    // Set before the window is mapped, so it does not flash up opaque first.
    m_overlay->setWindowOpacity(0);
    m_overlay->showOverlay();
    fade(1, kFadeInMs);
}

void GuidedTourPanel::apply(const GuidedTourPlacement& placement, const GuidedTourTransition& transition)
{
    if (m_overlay && !m_closed)
        m_overlay->apply(placement, transition);
}

void GuidedTourPanel::close()
{
    if (m_closed)
        return;
    m_closed = true;
    // Requests still on their way find nothing to do.
    onNext = onBack = onEnd = onOpenSettings = {};
    if (!m_overlay)
        return;
    // The window stays up while it fades, so clicks and the keyboard are given up beforehand.
    m_overlay->setIgnoresClicks(true);
    m_overlay->returnKeyboard();
    fade(0, kFadeOutMs);
}

} // namespace lumrik
