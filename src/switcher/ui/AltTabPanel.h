#pragma once

#include "common/NotchAnimation.h"
#include "platform/Observation.h"
#include "switcher/AltTabController.h"
#include "switcher/ui/AltTabGlassSurface.h"

#include <QEasingCurve>
#include <QElapsedTimer>
#include <QHash>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QVariantAnimation;

namespace lumrik {

class DesktopSettingsMonitor;
class DesktopWindows;

// The switcher's panel: a window that never takes the keyboard, centred on a screen's free area, with the
// search capsule (the query, its caret and the count of windows) above a grid of tiles (each window's
// picture or icon and its title); the chosen tile is lit. The pointer over a tile chooses it, a click on a
// tile switches to it, a click beside the grid closes the switcher. The light of the chosen tile, the
// capsule and the grid's scrolling move on springs (at once under reduced motion); each tile is an element
// of its own for assistive technologies.
class AltTabPanel final : public QWidget, public AltTabPanelHost {
    Q_OBJECT
public:
    // Where the panel and its grid lie for a grid of size, centred in area.
    struct Frame {
        QRect panel;
        QRect grid;    // in the panel
        QRect capsule; // in the panel
    };
    static Frame frameFor(const QSizeF& size, const QRect& area);
    // The tile of the visible window at index, in the panel, with the grid scrolled by firstRow rows.
    static QRect tileRect(const Frame& frame, int columns, int index, double firstRow);
    // The capsule is as wide as the grid, within 280 to 320.
    static int capsuleWidth(double gridWidth);
    // What the capsule and the empty grid say.
    static QString countText(int windows);
    static QString emptyText(const QString& query);
    // What a tile is called for assistive technologies: "Application, Title".
    static QString accessibleName(const AltTabWindow& window);

    // How the panel comes and goes: it fades in while growing from 97 %, and out while shrinking back.
    struct Fade {
        int milliseconds = 0;
        QEasingCurve::Type curve = QEasingCurve::Linear;
        friend bool operator==(const Fade&, const Fade&) = default;
    };
    static Fade fadeFor(bool opening, bool reduceMotion);
    static constexpr double kHiddenScale = 0.97;

    // What the panel reads of the desktop: its look and motion settings, and the window manager.
    struct Desktop {
        DesktopSettingsMonitor& settings;
        DesktopWindows& windows;
    };
    // translucent: whether the display composites the panel over the desktop (it can fade only then).
    AltTabPanel(Desktop desktop, bool translucent);
    ~AltTabPanel() override;

    void show(AltTabSession& session, const QRect& area) override;
    void close(bool animated) override;
    const QWindow* window() const override { return windowHandle(); }

    // The first row shown: the chosen window's row stays in view (where the scrolling goes).
    int firstRow() const { return m_firstRow; }
    // Where the grid's scrolling is now, in rows; how lit a tile is (0 to 1); how far the capsule is in.
    double scrolledRows() const;
    double litLevel(quint64 window) const;
    double capsuleShown() const;
    // Whether a spring still moves (the frame timer runs only then).
    bool isMoving() const { return m_frames.isActive(); }
    const AltTabSession* session() const { return m_session; }
    // The tile of the visible window at index where it is drawn now, in the panel.
    QRect tileGeometry(int index) const;
    // Switches to the window, as a click on its tile does.
    void commit(quint64 window);
    std::optional<quint64> windowAt(QPoint point) const;
    // How far the panel has come in, 0 (gone) to 1 (all there); the fade, while it runs.
    double shown() const { return m_shown; }
    QVariantAnimation* fade() const { return m_fade; }
    const AltTabGlassSurface::Look& look() const { return m_look; }
    // The grid's card and the search capsule, in the panel.
    QPainterPath cardShape() const;
    QPainterPath capsuleShape() const;
    static constexpr double kCornerRadius = 23;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void followSession();
    // Reads the desktop's look again (colour scheme, contrast) and redraws the shadows for it.
    void refreshLook();
    void paintContent(QPainter& p);
    // What the panel shows has changed: its kept picture goes, and it is drawn again.
    void contentChanged();
    static void installAccessibility();
    void paintTiles(QPainter& p);
    void paintCapsule(QPainter& p);
    void paintEmptyState(QPainter& p);
    void runFade(bool opening);

    // A value moving on a spring towards its target, on the panel's own clock.
    struct Motion {
        double from = 0;
        double to = 0;
        double start = 0;
        NotchAnimation curve;
        double valueAt(double now) const;
        bool settledAt(double now) const;
    };
    double now() const;
    void moveTo(Motion& motion, double target, const NotchAnimation& curve);
    void followMotions();
    void tick();

    Desktop m_desktop;
    AltTabSession* m_session = nullptr;
    Frame m_frame;
    int m_firstRow = 0;
    double m_shown = 1;
    QVariantAnimation* m_fade = nullptr;
    // What the panel showed when it closed: it fades out without reading the session again.
    QPixmap m_lastFrame;
    // The whole panel as drawn since it last changed (the fade lays it down frame after frame).
    QPixmap m_content;
    AltTabGlassSurface::Look m_look;
    QImage m_shadow;
    QImage m_capsuleShadow;
    Observer m_observer;
    QElapsedTimer m_clock;
    QTimer m_frames;
    QHash<quint64, Motion> m_lit;
    std::optional<quint64> m_litWindow;
    Motion m_capsule;
    Motion m_scroll;
    bool m_searching = false;
    bool m_reduceMotion = false;
};

} // namespace lumrik
