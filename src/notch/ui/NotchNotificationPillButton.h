#pragma once

#include "common/ui/PressableStyle.h"

#include <QAbstractButton>

#include <optional>

namespace lumrik {

// The primary action of a notch banner: black text, with an optional symbol before it, on a white capsule.
// Pressed, it dims to 0.8 and shrinks to 0.95 on a spring (response 0.18 s, damping 0.85) run on clock and
// scheduler; under reduced motion it only dims, at once.
class NotchNotificationPillButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double kPressResponse = 0.18;
    static constexpr double kPressDampingFraction = 0.85;

    NotchNotificationPillButton(const QString& title, std::optional<QString> symbol, qreal height,
                                bool reduceMotion, Clock& clock, Scheduler& scheduler,
                                QWidget* parent = nullptr);

    struct PressedLook {
        qreal scale;
        qreal opacity;
        bool operator==(const PressedLook&) const = default;
    };
    static PressedLook pressedLook(bool isPressed, bool reduceMotion);
    const std::optional<QString>& symbol() const { return m_symbol; }
    // The look now, part way through the press spring.
    PressedLook currentLook() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    std::optional<QString> m_symbol;
    qreal m_height;
    bool m_reduceMotion;
    PressableStyle m_press;
};

} // namespace lumrik
