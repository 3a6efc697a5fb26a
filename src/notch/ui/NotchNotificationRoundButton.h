#pragma once

#include "common/FrameTween.h"

#include <QAbstractButton>

#include <optional>

namespace lumrik {

class Clock;
class Scheduler;

// A small round symbol button of a notch banner (secondary actions and dismiss). Brightens while the
// pointer is on it, easing out over 0.15 s each way on clock and scheduler. A label, when given, is both
// its tooltip and its spoken name.
class NotchNotificationRoundButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kHoverSeconds = 0.15;

    NotchNotificationRoundButton(const QString& symbol, qreal size, std::optional<QString> label,
                                 Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    // The tooltip and spoken name (none: neither).
    void setLabel(const std::optional<QString>& label);
    bool isHovered() const { return m_hovered; }
    // How far the look is on its way to hovered: 0 at rest, 1 hovered.
    double hoverAmount() const { return m_hoverAmount; }

    struct Look {
        QColor symbol;
        QColor circle;
        bool operator==(const Look&) const = default;
    };
    static Look look(bool isHovered);
    // The look part way between rest (0) and hovered (1).
    static Look look(double hoverAmount);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void easeHover(double target);

    QString m_symbol;
    bool m_hovered = false;
    double m_hoverAmount = 0;
    FrameTween m_hoverTween;
};

// The banner's close button: an "xmark" round button with the tooltip "Dismiss".
class NotchNotificationDismissButton : public NotchNotificationRoundButton {
    Q_OBJECT
public:
    NotchNotificationDismissButton(qreal size, Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
};

} // namespace lumrik
