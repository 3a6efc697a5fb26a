#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

namespace lumrik {

// A round button of the music page: one symbol, a faint disc under the pointer, a slight shrink while
// pressed; a click (release inside) runs its action. Never takes the keyboard focus.
class MusicTransportButton : public QWidget {
    Q_OBJECT
public:
    MusicTransportButton(double symbolSize, double opacity, std::function<void()> action,
                         QWidget* parent = nullptr);

    void setSymbol(const QString& name, const QString& accessibleName);
    const QString& symbol() const { return m_symbol; }
    void setOn(bool on);
    bool isOn() const { return m_on; }
    // The colour of the disc under a button that is on (white by default).
    void setTint(const QColor& tint);
    void click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double m_symbolSize;
    double m_opacity;
    std::function<void()> m_action;
    QString m_symbol;
    bool m_on = false;
    QColor m_tint = Qt::white;
    bool m_hovering = false;
    bool m_pressed = false;
};

} // namespace lumrik
