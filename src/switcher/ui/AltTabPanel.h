#pragma once

#include "platform/Observation.h"
#include "switcher/AltTabController.h"
#include "switcher/ui/AltTabGlassSurface.h"

#include <QEasingCurve>
#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

namespace lumrik {

// The switcher's panel: a window that never takes the keyboard, centred on a screen's free area, with the
// search capsule above a grid of tiles (each window's picture or icon, title and application); the chosen
// tile is lit. The pointer over a tile chooses it, a click on a tile switches to it, a click beside the
// grid closes the switcher.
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
    static QRect tileRect(const Frame& frame, int columns, int index, int firstRow);

    // How the panel comes and goes: it fades in while growing from 97 %, and out while shrinking back.
    struct Fade {
        int milliseconds = 0;
        QEasingCurve::Type curve = QEasingCurve::Linear;
        friend bool operator==(const Fade&, const Fade&) = default;
    };
    static Fade fadeFor(bool opening, bool reduceMotion);
    static constexpr double kHiddenScale = 0.97;

    // translucent: whether the display composites the panel over the desktop (it can fade only then);
    // unset, the desktop is asked.
    explicit AltTabPanel(std::optional<bool> translucent = std::nullopt);
    ~AltTabPanel() override;

    void show(AltTabSession& session, const QRect& area) override;
    void close(bool animated) override;
    const QWindow* window() const override { return windowHandle(); }

    // The first row shown: the chosen window's row stays in view.
    int firstRow() const { return m_firstRow; }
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
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void followSession();
    // Reads the desktop's look again (colour scheme, contrast) and redraws the shadows for it.
    void refreshLook();
    void paintContent(QPainter& p);
    void paintTiles(QPainter& p);
    void runFade(bool opening);

    AltTabSession* m_session = nullptr;
    Frame m_frame;
    int m_firstRow = 0;
    double m_shown = 1;
    QVariantAnimation* m_fade = nullptr;
    // What the panel showed when it closed: it fades out without reading the session again.
    QPixmap m_lastFrame;
    AltTabGlassSurface::Look m_look;
    QImage m_shadow;
    QImage m_capsuleShadow;
    Observer m_observer;
};

} // namespace lumrik
