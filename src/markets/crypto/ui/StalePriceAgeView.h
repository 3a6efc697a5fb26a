#pragma once

#include <QDateTime>
#include <QTimer>
#include <QWidget>

namespace lumrik {

class Clock;

// The age of a stale price: a small clock and "5 min. ago", in white at the given opacity, on one line.
// While visible it refreshes every 30 seconds; hidden, it runs no timer.
class StalePriceAgeView : public QWidget {
    Q_OBJECT
public:
    StalePriceAgeView(QDateTime asOf, double size, double opacity, Clock& clock, QWidget* parent = nullptr);

    const QDateTime& asOf() const { return m_asOf; }
    // The text drawn now.
    QString text() const;
    bool isRefreshing() const { return m_timer.isActive(); }
    // 0 … 1: how far it has faded in (1 unless it comes or goes).
    void setFade(double fade);
    double fade() const { return m_fade; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QFont textFont() const;
    int glyphSize() const;

    QDateTime m_asOf;
    double m_size;
    double m_opacity;
    double m_fade = 1;
    Clock& m_clock;
    QTimer m_timer;
};

} // namespace lumrik
