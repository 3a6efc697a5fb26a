#pragma once

#include "app/NotchMode.h"
#include "platform/NotificationCenter.h"
#include "platform/Observation.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace lumrik {

// What the notch view needs of its display's view model: whether the notch is open, which page it
// shows and what it covers. Opening and closing always go through expand and collapse.
class NotchViewModel {
public:
    virtual ~NotchViewModel() = default;
    virtual bool isExpanded() const = 0; // observed
    virtual void expand() = 0;
    virtual void collapse() = 0;
    virtual NotchMode currentMode() const = 0; // observed
    virtual void setCurrentMode(NotchMode mode) = 0;
    // The size the notch covers now (observed).
    virtual QSizeF currentFootprint() const = 0;
    // Follows the open page's height while the notch is open.
    virtual void updateExpandedFootprint() = 0;
};

// The page area's fixed height for each page of the open notch.
double notchPageHeight(NotchMode mode);

// The least view model: presentation, page and footprint, announcing "NotchStateChanged" for its
// display on every open and close. GUI thread only.
class BasicNotchViewModel final : public NotchViewModel {
    ObservationRegistrar m_registrar;

public:
    static constexpr double kOpenWidth = 540;
    static constexpr double kNavigationHeight = 48;

    BasicNotchViewModel(std::optional<QString> screenID, NotificationCenter& center, QSizeF closedSize,
                        std::function<NotchMode(NotchMode)> availableMode);

    bool isExpanded() const override { return m_expanded.get(); }
    void expand() override;
    void collapse() override;
    NotchMode currentMode() const override { return m_currentMode.get(); }
    void setCurrentMode(NotchMode mode) override;
    QSizeF currentFootprint() const override { return m_footprint.get(); }
    void updateExpandedFootprint() override;
    void setClosedSize(const QSizeF& size);

    static double openHeight(NotchMode mode) { return kNavigationHeight + notchPageHeight(mode); }

private:
    void announce(bool open);

    std::optional<QString> m_screenID;
    NotificationCenter& m_center;
    QSizeF m_closedSize;
    std::function<NotchMode(NotchMode)> m_availableMode;
    Observed<bool> m_expanded{m_registrar, false};
    Observed<NotchMode> m_currentMode{m_registrar, NotchMode::Crypto};
    Observed<QSizeF> m_footprint{m_registrar};
};

} // namespace lumrik
