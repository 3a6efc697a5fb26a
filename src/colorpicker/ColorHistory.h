#pragma once

#include "colorpicker/PickedColor.h"
#include "platform/Observation.h"

#include <QList>

namespace lumrik {

// One colour of the history, maybe pinned.
struct RecentColor {
    PickedColor color;
    bool isPinned = false;
    bool operator==(const RecentColor&) const = default;
};

// The colours picked lately, newest first; observed on the GUI thread. Kept in memory for the session.
class ColorHistory {
public:
    static ColorHistory& shared();

    static constexpr int kCapacity = 20;
    static constexpr int kVisibleCount = 5;

    const QList<RecentColor>& colors() const { return m_colors.get(); }
    // The colours a strip shows: pinned ones first, then the others, at most five.
    QList<RecentColor> visibleColors() const;
    // Moves a colour to the front (keeping its pin) and remembers it as the last one.
    void add(const PickedColor& color);
    void setPinned(const PickedColor& color, bool pinned);
    std::optional<PickedColor> lastColor() const { return m_last.get(); }

private:
    ObservationRegistrar m_registrar;
    Observed<QList<RecentColor>> m_colors{m_registrar};
    Observed<std::optional<PickedColor>> m_last{m_registrar};
};

} // namespace lumrik
