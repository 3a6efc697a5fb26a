#pragma once

#include <QTimer>
#include <QWidget>

namespace lumrik {

// A small turning arc that says work is under way; its timer runs only while it is shown.
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(int side, QWidget* parent = nullptr);
    bool isTurning() const { return m_timer.isActive(); }
    // Drawn at this share of its own strength (dimmed beside dimmed text).
    void setOpacity(double opacity);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_angle = 0;
    double m_opacity = 1.0;
};

} // namespace lumrik
