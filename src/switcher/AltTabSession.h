#pragma once

#include "platform/Observation.h"
#include "switcher/AltTabLayout.h"
#include "switcher/AltTabSelection.h"

#include <QHash>
#include <QImage>
#include <QPointF>

#include <functional>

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
    // Changes the selection as one change (observers hear of it only when it differs).
    void changeSelection(const std::function<void(AltTabSelection&)>& change);
    const AltTabLayout& layout() const { return m_layout; }
    double scale() const { return m_scale; }
    bool isShown() const { return m_isShown.get(); }
    void setShown(bool shown) { m_isShown.set(shown); }
    // True from the first typed search character on, for the rest of the opening.
    bool isSearching() const { return m_isSearching.get(); }
    void setSearching(bool searching) { m_isSearching.set(searching); }
    const QHash<quint64, QImage>& icons() const { return m_icons.get(); }
    void setIcon(quint64 window, const QImage& icon);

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
    AltTabLayout m_layout;
    double m_scale = 1;
    Observed<bool> m_isShown{m_registrar, false};
    Observed<bool> m_isSearching{m_registrar, false};
    Observed<QHash<quint64, QImage>> m_icons{m_registrar, {}};
    QPointF m_pointerOrigin;
    bool m_gateOpen = false;
};

} // namespace lumrik
