#pragma once

#include <QAbstractButton>

#include <optional>

namespace lumrik {

// The primary action of a notch banner: black text, with an optional symbol before it, on a white capsule.
// Pressed, it dims to 0.8 and shrinks to 0.95 (only dims under reduced motion).
class NotchNotificationPillButton : public QAbstractButton {
    Q_OBJECT
public:
    NotchNotificationPillButton(const QString& title, std::optional<QString> symbol, qreal height,
                                bool reduceMotion = false, QWidget* parent = nullptr);

    struct PressedLook {
        qreal scale;
        qreal opacity;
        bool operator==(const PressedLook&) const = default;
    };
    static PressedLook pressedLook(bool isPressed, bool reduceMotion);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    std::optional<QString> m_symbol;
    qreal m_height;
    bool m_reduceMotion;
};

} // namespace lumrik
