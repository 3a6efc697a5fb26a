#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"
#include "platform/Observation.h"
#include "switcher/AltTabController.h"
#include "switcher/ui/AltTabGlassSurface.h"

#include <QEasingCurve>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class WindowPictureFade;

class DesktopSettingsMonitor;
class DesktopWindows;

// The switcher's panel: a window that never takes the keyboard, centred on a screen's free area, with the
// search capsule (the query, its caret and the count of windows) above a grid of tiles (each window's
// picture or icon and its title); the chosen tile is lit. The pointer over a tile chooses it, a click on a
// tile switches to it, a click beside the grid closes the switcher. The light of the chosen tile, the
// capsule and the grid's scrolling move on springs (at once under reduced motion); each tile is an element
// of its own for assistive technologies. Its fades and springs run on the clock and scheduler it is handed.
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
        // Whether the display composites windows over the desktop now; asked at each opening, as the panel
        // is kept from one to the next (unset: it stays as made).
        std::function<bool()> translucent = {};
    };
    // translucent: whether the display composites the panel over the desktop (it can fade only then).
    AltTabPanel(Clock& clock, Scheduler& scheduler, Desktop desktop, bool translucent);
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
    // How far the window's tile is from its place in the grid now (nothing once it has come to rest).
    QPointF slideOffset(quint64 window) const;
    // Whether a spring still moves (its next frame is scheduled only then).
    bool isMoving() const { return m_nextFrame.isPending(); }
    // Where the panel, its grid and its capsule lie, as laid out at the last opening.
    const Frame& frame() const { return m_frame; }
    const AltTabSession* session() const { return m_session; }
    // The tile of the visible window at index where it is drawn now, in the panel.
    QRect tileGeometry(int index) const;
    // Switches to the window, as a click on its tile does.
    void commit(quint64 window);
    std::optional<quint64> windowAt(QPoint point) const;
    // How far the panel has come in, 0 (gone) to 1 (all there), and whether it is fading in or out.
    double shown() const { return m_shown; }
    bool isFading() const { return m_fade.isRunning(); }
    // Whether the running fade is drawn by the display server (the picture sent once, each frame a few
    // requests) rather than painted frame by frame.
    bool fadesOnServer() const { return m_fadeOnServer; }
    const AltTabGlassSurface::Look& look() const { return m_look; }
    // The grid's card and the search capsule, in the panel.
    QPainterPath cardShape() const;
    QPainterPath capsuleShape() const;
    static constexpr double kCornerRadius = 23;
    // How many tiles the panel has drawn since it was made; a tile laid again from its kept picture is not
    // drawn.
    int tilesDrawn() const { return m_tilesDrawn; }
    // The pictures of tiles kept for the next openings, and their bytes (held under kKeptTileBytes).
    int keptTiles() const { return int(m_keptTiles.size()); }
    qsizetype keptTileBytes() const;
    static constexpr qsizetype kKeptTileBytes = 8 << 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void followSession();
    // Tells assistive technologies of the chosen tile when it is not the one told last.
    void tellSelection();
    // Reads the desktop's look again (colour scheme, contrast) and redraws the shadows for it.
    void refreshLook();
    // A tile as it is drawn now: where, which window, how lit.
    struct DrawnTile {
        QRect rect;
        int index = 0;
        double lit = 0;
    };
    std::vector<DrawnTile> drawnTiles() const;
    // Everything a tile's pixels are made of, and everything that the whole picture depends on besides its
    // tiles: the picture is drawn again where these differ from what it was drawn with.
    struct TileLook {
        QRect rect;
        quint64 window = 0;
        QString title;
        QString appID;
        bool isAppHidden = false;
        double lit = 0;
        QImage preview;
        QImage icon;
        bool operator==(const TileLook&) const = default;
    };
    struct PictureLook {
        QSize pixels;
        QRect grid;
        QRect capsule;
        AltTabGlassSurface::Look look;
        double capsuleShown = 0;
        double scrolled = 0;
        QString query;
        int visible = 0;
        QRgb accent = 0;
        bool operator==(const PictureLook&) const = default;
    };
    PictureLook pictureLook() const;
    std::vector<TileLook> tileLooks(const std::vector<DrawnTile>& tiles) const;
    // Brings the kept picture up to date, drawing again only the tiles that changed when nothing else did.
    void refreshContent();
    // The picture drawn whole; where its tiles go, what lies under each is noted for kept tiles.
    void drawWholePicture(const std::vector<TileLook>& tiles);
    // Draws the panel, or with dirty only the tile there (the painter clipped to it): everything under the
    // tiles, then the tiles and the card's edge over them.
    void paintBackground(QPainter& p);
    void paintForeground(QPainter& p, const QRect* dirty);
    // A tile drawn over the glass at its place, kept with a digest of the glass under it: wherever the same
    // tile meets the same glass again (the windows' order moves tiles from one opening to the next) its
    // pixels are laid down as they are instead of drawn.
    struct KeptTile {
        TileLook look; // its rectangle at the origin
        size_t under = 0;
        QImage pixels; // the device pixels of its rectangle
        quint64 used = 0;
    };
    // The digest of the glass under a tile's place, when a tile there may be kept or laid from a kept one.
    std::optional<size_t> glassUnder(const TileLook& tile) const;
    const KeptTile* keptTile(const TileLook& tile);
    void keepTile(const TileLook& tile);
    // Lets go of the kept tiles of windows that are gone.
    void dropGoneTiles();
    // What the panel shows has changed: its kept picture is brought up to date on the next paint.
    void contentChanged();
    // An opaque window (no compositor) is cut to the card and the capsule.
    void cutToShape();
    // The kept picture must be drawn whole (its look, fonts or language changed).
    void forgetPicture();
    static void installAccessibility();
    void paintTiles(QPainter& p, const QRect* dirty);
    void paintCapsule(QPainter& p);
    void paintEmptyState(QPainter& p);
    void runFade(bool opening);
    // The display server's fade for the panel's window now, made once per native window (null where the
    // display cannot fade a picture itself).
    WindowPictureFade* serverFade();
    void dropServerFade();
    // One frame of a fade drawn by the server: the picture brought up to date first when it changed.
    void showServerFrame();

    // A value moving on a spring towards its target, on the panel's clock.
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
    void followPlaces();
    // Where the tile of the visible window at index is drawn now, its slide included.
    QRect placedTile(int index, double firstRow) const;
    void scheduleFrame();
    void tick();

    Clock& m_clock;
    Scheduler& m_scheduler;
    Desktop m_desktop;
    AltTabSession* m_session = nullptr;
    Frame m_frame;
    int m_firstRow = 0;
    double m_shown = 1;
    FrameTween m_fade;
    std::unique_ptr<WindowPictureFade> m_serverFade;
    WId m_serverFadeFor = 0; // the native window m_serverFade serves (tried once per window)
    bool m_fadeOnServer = false;
    // The kept picture changed while the server draws the fade: it is sent at the next frame.
    bool m_stalePicture = false;
    // Where the kept picture differs from the server's copy, in device pixels.
    QRegion m_unsent;
    // What the panel showed when it closed: it fades out without reading the session again.
    QPixmap m_lastFrame;
    // The whole panel as last drawn, kept from one opening to the next (the fade lays it down frame after
    // frame; at rest it is what the window shows), and what it was drawn with.
    QPixmap m_content;
    std::optional<PictureLook> m_pictureLook;
    std::vector<TileLook> m_tileLooks;
    // Under each tile's place in the kept picture: the digest of the glass there.
    std::vector<std::pair<QRect, size_t>> m_glassUnder;
    std::vector<KeptTile> m_keptTiles;
    quint64 m_keptUses = 0;
    int m_tilesDrawn = 0;
    AltTabGlassSurface::Look m_look;
    QImage m_shadow;
    QImage m_capsuleShadow;
    Observer m_observer;
    // The springs' next frame, pending only while one moves.
    ScheduledTask m_nextFrame;
    QHash<quint64, Motion> m_lit;
    std::optional<quint64> m_litWindow;
    // Tiles on their way to new places after a window left the grid: each one's offset from its place, in
    // points, across and down, going to nothing.
    struct Slide {
        Motion x;
        Motion y;
    };
    QHash<quint64, Slide> m_slides;
    // The windows of the grid in the order they were last laid.
    QList<quint64> m_placed;
    // The tile assistive technologies were last told is chosen.
    std::optional<quint64> m_toldSelection;
    Motion m_capsule;
    Motion m_scroll;
    bool m_searching = false;
    bool m_reduceMotion = false;
};

} // namespace lumrik
