#pragma once

#include "platform/DesktopAccessibility.h"
#include "platform/Observation.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <array>
#include <optional>

class QPainter;

namespace lumrik {

class Clock;
class DesktopSettingsMonitor;
class SystemGlassAppearance;

// What the glass widgets follow: the clock the backdrop's blobs drift on, the desktop's glass tint, and
// the desktop settings whose accessibility switches they apply.
struct GlassServices {
    Clock& clock;
    SystemGlassAppearance& appearance;
    DesktopSettingsMonitor& desktop;
};

// The glass look shared by the program's windows: the glass card, the increased-contrast border and
// the animated backdrop behind whole windows. Drawing functions are pure, so views and tests share them.
namespace GlassStyle {

// One glowing blob of the backdrop.
struct Blob {
    QColor color;
    double opacity;
    double phase; // radians
    double speed;
    double scale; // radius as a fraction of the width
};
const std::array<Blob, 3>& blobs();

struct BlobPlacement {
    QPointF center;
    double radius;
};
// Where a blob stands at time t (seconds since 1 January 2001 UTC) on a canvas of the given size.
BlobPlacement placeBlob(const Blob& blob, double t, const QSizeF& size);
// Seconds since 1 January 2001 UTC, the backdrop's time base.
double referenceSeconds(const QDateTime& time);

// The rounded rectangle of a card.
QPainterPath cardShape(const QRectF& rect, double cornerRadius);
// A glass card: a flat cardFill when transparency is reduced, else a translucent fill with a white
// hairline; a tint is drawn at 0.18 over the fill. The contrast border follows.
void paintGlassCard(QPainter& painter, const QRectF& rect, double cornerRadius,
                    const std::optional<QColor>& tint, const DesktopAccessibility& accessibility);
// The 1-pixel contrastStroke border drawn inside a shape while the desktop asks for more contrast.
void paintContrastBorder(QPainter& painter, const QPainterPath& shape, bool increaseContrast);
// The window backdrop at time t: a flat glassBase when transparency is reduced, else the dark base, the
// desktop's tint, the blobs and a black veil.
void paintBackdrop(QPainter& painter, const QRectF& rect, double intensity, double tintAmount, double t,
                   bool reduceTransparency);

} // namespace GlassStyle

// A full-size background of the program's windows with slowly drifting blobs. It redraws at most
// framesPerSecond times a second, and not at all while it is hidden, its window is inactive or the
// desktop reduces motion (the blobs then rest at their starting places).
class GlassBackdrop : public QWidget {
    Q_OBJECT
public:
    GlassBackdrop(double intensity, double framesPerSecond, const GlassServices& services,
                  QWidget* parent = nullptr);

    void setAccessibility(const DesktopAccessibility& accessibility);
    const DesktopAccessibility& accessibility() const { return m_accessibility; }
    // The animation runs: shown, window active, motion allowed, transparency allowed.
    bool isAnimating() const { return m_timer.isActive(); }
    // The time the blobs are drawn at: the clock's, or 0 while they rest.
    double animationTime() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool shouldAnimate() const;
    void updateTimer();

    double m_intensity;
    double m_framesPerSecond;
    Clock& m_clock;
    SystemGlassAppearance& m_appearance;
    DesktopAccessibility m_accessibility;
    QTimer m_timer;
    Observer m_tintObserver;
};

// A container that draws a glass card behind its children.
class GlassCard : public QWidget {
    Q_OBJECT
public:
    // Follows the accessibility switches of desktop.
    GlassCard(double cornerRadius, std::optional<QColor> tint, DesktopSettingsMonitor& desktop,
              QWidget* parent = nullptr);
    void setAccessibility(const DesktopAccessibility& accessibility);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_cornerRadius;
    std::optional<QColor> m_tint;
    DesktopAccessibility m_accessibility;
};

// The material behind glass surfaces. Linux compositors offer no blur of what lies behind a window, so
// it is a dark, slightly translucent fill.
class VisualEffectBackground : public QWidget {
    Q_OBJECT
public:
    explicit VisualEffectBackground(QWidget* parent = nullptr);
    static QColor material();

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Placed behind the parts of a frameless window that move the window when dragged; the first click in
// an inactive window already starts the move.
class WindowDragArea : public QWidget {
    Q_OBJECT
public:
    explicit WindowDragArea(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace lumrik
