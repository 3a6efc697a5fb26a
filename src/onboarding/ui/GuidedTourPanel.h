#pragma once

#include "common/FrameTween.h"
#include "onboarding/GuidedTourOverlayHost.h"
#include "onboarding/ui/GuidedTourOverlay.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QScreen;

namespace lumrik {

class GuidedTourModel;
struct NotchScreen;

// The tour's overlay window over one display, as the tour controller drives it:
// it fades the window in when shown and out when closed (the controller
// destroys it after the fade), and turns the overlay's keys and card buttons
// into the controller's requests. GUI thread only.
class GuidedTourPanel final : public QObject, public GuidedTourOverlayHost {
    Q_OBJECT
public:
    static constexpr int kFadeInMs = 300;
    static constexpr int kFadeOutMs = 250;

    // model: the tour's model on the tour's display (it outlives the panel), none
    // on the others.
    GuidedTourPanel(QScreen* screen, GuidedTourModel* model, const GuidedTourOverlay::Services& services);
    ~GuidedTourPanel() override;
    // The panel of a display, or nothing when the display is gone.
    static std::unique_ptr<GuidedTourOverlayHost> make(const NotchScreen& display, GuidedTourModel* model,
                                                       const GuidedTourOverlay::Services& services);

    void show() override;
    void apply(const GuidedTourPlacement& placement, const GuidedTourTransition& transition) override;
    void close() override;

    GuidedTourOverlay* overlay() const { return m_overlay; }

private:
    void fade(double to, int milliseconds);

    QPointer<GuidedTourOverlay> m_overlay;
    FrameTween m_fade;
    bool m_closed = false;
};

} // namespace lumrik
