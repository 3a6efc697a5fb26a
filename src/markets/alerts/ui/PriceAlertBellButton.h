#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumrik {

class Clock;
class Fader;
class PriceAlertStore;
class Scheduler;

// The bell beside a coin or a stock: a plain bell (brighter under the pointer) while the coin has no
// active alert, a filled bell with a badge while it has some. Given a clock and scheduler (setMotion), the
// plain bell eases its brightness over 0.15 s as the pointer comes and goes; without them it changes at once.
// It follows the store, so every change of the coin's alerts shows at once. A click runs the host's action
// (which opens the alert composer); it never takes the keyboard.
class PriceAlertBellButton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 28;

    static constexpr double kHoverSeconds = 0.15;

    PriceAlertBellButton(PriceAlertStore& store, QString coinId, std::function<void()> action,
                         QWidget* parent = nullptr);
    ~PriceAlertBellButton() override;

    void setMotion(Clock& clock, Scheduler& scheduler);
    // How far the plain bell is on its way to its hovered brightness (0 … 1).
    double hoverLevel() const;
    // The plain bell's white: 0.55, 0.8 under the pointer.
    double bellOpacity() const { return 0.55 + 0.25 * hoverLevel(); }

    void setCoinId(const QString& coinId);
    const QString& coinId() const { return m_coinId; }
    // The active alerts of the coin; 0 while drawn into a share card.
    int activeCount() const { return m_activeCount; }
    // "bell" or "bell.badge.fill".
    QString symbolName() const;
    // Share cards show every bell without alerts.
    void setShareSample(bool sample);

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refresh();
    void setHovered(bool hovered);

    PriceAlertStore& m_store;
    QString m_coinId;
    std::function<void()> m_action;
    int m_activeCount = 0;
    bool m_hovered = false;
    std::unique_ptr<Fader> m_hover;
    bool m_shareSample = false;
    QPoint m_loggedCentre;
    int m_loggedCount = -1;
    Observer m_observer;
};

// Paints a bell centred in rect; filled with a badge dot when badged.
void paintAlertBell(QPainter& painter, const QRectF& rect, const QColor& color, bool badged);

} // namespace lumrik
