#pragma once

#include <QAbstractButton>

#include <optional>

namespace lumrik {

// A small round symbol button of a notch banner (secondary actions and dismiss). Brighter while the
// pointer is on it. A label, when given, is both its tooltip and its spoken name.
class NotchNotificationRoundButton : public QAbstractButton {
    Q_OBJECT
public:
    NotchNotificationRoundButton(const QString& symbol, qreal size, std::optional<QString> label,
                                 QWidget* parent = nullptr);

    const QString& symbol() const { return m_symbol; }
    void setSymbol(const QString& symbol);
    bool isHovered() const { return m_hovered; }

    struct Look {
        QColor symbol;
        QColor circle;
        bool operator==(const Look&) const = default;
    };
    static Look look(bool isHovered);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QString m_symbol;
    bool m_hovered = false;
};

// The banner's close button: an "xmark" round button with the tooltip "Dismiss".
class NotchNotificationDismissButton : public NotchNotificationRoundButton {
    Q_OBJECT
public:
    explicit NotchNotificationDismissButton(qreal size, QWidget* parent = nullptr);
};

} // namespace lumrik
