#pragma once

#include "common/NotchAnimation.h"
#include "platform/Observation.h"
#include "switcher/AltTabLayout.h"
#include "switcher/AltTabSelection.h"

#include <QHash>
#include <QImage>
#include <QPointF>

#include <functional>
#include <optional>

namespace lumrik {

// One opening of the switcher: what the panel shows and the choice in it. Lives on the GUI thread until
// the controller drops it.
class AltTabSession {
public:
    AltTabSession(AltTabSelection selection, AltTabLayout layout, double scale, QPointF pointer)
        : m_selection(m_registrar, std::move(selection)), m_layout(layout), m_scale(scale),
          m_pointerOrigin(pointer)
    {}

    const AltTabSelection& selection() const { return m_selection.get(); }
    // Changes the selection as one change (observers hear of it only when it differs). With an animation
    // (a window closed, an application quit) the grid moves its tiles to their new places on it; without
    // one they are laid there at once.
    void changeSelection(const std::function<void(AltTabSelection&)>& change,
                         const std::optional<NotchAnimation>& animation = std::nullopt);
    // The animation of the change of the selection its observers are being told of now, if it has one.
    const std::optional<NotchAnimation>& selectionAnimation() const { return m_selectionAnimation; }
    const AltTabLayout& layout() const { return m_layout; }
    double scale() const { return m_scale; }
    bool isShown() const { return m_isShown.get(); }
    void setShown(bool shown) { m_isShown.set(shown); }
    // True from the first typed search character on, for the rest of the opening.
    bool isSearching() const { return m_isSearching.get(); }
    void setSearching(bool searching) { m_isSearching.set(searching); }
    const QHash<quint64, QImage>& icons() const { return m_icons.get(); }
    void setIcon(quint64 window, const QImage& icon);
    // Pictures of the windows, from the last opening at first and replaced as fresh ones arrive.
    const QHash<quint64, QImage>& previews() const { return m_previews.get(); }
    void setPreview(quint64 window, const QImage& preview);

    // The pointer over a tile chooses it, once it has moved more than 3 points since the opening: a pointer
    // resting where the panel comes up chooses nothing.
    void hover(quint64 window, QPointF pointer);
    bool isPointerGateOpen() const { return m_gateOpen; }

    // Set by the controller: a click on a tile, a click beside the panel.
    std::function<void(quint64)> onCommit = [](quint64) {};
    std::function<void()> onDismiss = [] {};

private:
    ObservationRegistrar m_registrar;
    Observed<AltTabSelection> m_selection;
    std::optional<NotchAnimation> m_selectionAnimation;
    AltTabLayout m_layout;
    double m_scale = 1;
    Observed<bool> m_isShown{m_registrar, false};
    Observed<bool> m_isSearching{m_registrar, false};
    Observed<QHash<quint64, QImage>> m_icons{m_registrar, {}};
    Observed<QHash<quint64, QImage>> m_previews{m_registrar, {}};
    QPointF m_pointerOrigin;
    bool m_gateOpen = false;
};

} // namespace lumrik
