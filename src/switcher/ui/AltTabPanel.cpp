#include "switcher/ui/AltTabPanel.h"

#include "switcher/ui/AltTabPanelAccessible.h"

#include "common/OutsideText.h"
#include "common/TestHooks.h"
#include "common/ui/NotchSymbol.h"
#include "platform/Clock.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopWindows.h"
#include "platform/WindowPictureFade.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QThread>
#include <QTimer>
#include <QTransform>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace lumrik {

namespace {

constexpr int kMargin = 48;
constexpr int kCapsuleMinWidth = 280;
constexpr int kCapsuleMaxWidth = 320;
constexpr int kIconSide = 64;
constexpr int kBadgeSide = 30;
constexpr QSize kPreviewArea(160, 100);
constexpr double kTileRadius = 13;
constexpr double kPreviewRadius = 6;
// The springs: the chosen tile's light, the capsule, the grid's scrolling.
const NotchAnimation kLitSpring = NotchAnimation::spring(0.1, 1.0);
const NotchAnimation kCapsuleSpring = NotchAnimation::spring(0.18, 1.0);
const NotchAnimation kScrollSpring = NotchAnimation::spring(0.15, 1.0);
constexpr double kCapsuleHiddenScale = 0.94;

int roundHalfAway(double value)
{
    return int(std::lround(value));
}

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
    return colour;
}

// The panel's secondary texts and symbols.
const QColor kSecondary = white(0.55);

// A soft shadow under a rounded box: a few widening, fading rounds (the grid repaints often; no blur per
// frame).
void paintSoftShadow(QPainter& p, const QRectF& box, double radius, double opacity, double blur,
                     QPointF offset)
{
    p.save();
    p.setPen(Qt::NoPen);
    constexpr int steps = 4;
    for (int i = steps; i >= 1; --i) {
        const double grow = blur * i / steps;
        QColor colour(0, 0, 0);
        colour.setAlphaF(float(opacity / steps));
        p.setBrush(colour);
        p.drawRoundedRect(box.translated(offset).adjusted(-grow / 2, -grow / 2, grow / 2, grow / 2),
                          radius + grow / 2, radius + grow / 2);
    }
    p.restore();
}

bool hasIcon(const QImage& icon, const AltTabWindow& window)
{
    return !icon.isNull() || !QIcon::fromTheme(window.appID).isNull();
}

// The window's own icon, else its application's theme icon, else the window symbol at half the size.
void drawIcon(QPainter& p, const QRect& place, const QImage& icon, const AltTabWindow& window)
{
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!icon.isNull()) {
        p.drawImage(place, icon);
    } else if (const QIcon themed = QIcon::fromTheme(window.appID); !themed.isNull()) {
        themed.paint(&p, place);
    } else {
        NotchSymbol::paint(p, QRectF(place), QStringLiteral("macwindow"), kSecondary, place.width() / 2.0);
    }
    p.restore();
}

// "Hidden" on a dark capsule, 5 in from the top right corner of box.
void paintHiddenBadge(QPainter& p, const QRectF& box)
{
    const QString text = AltTabPanel::tr("Hidden");
    const QFont font = notchBannerFont(10, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text) + 14, metrics.height() + 6);
    const QRectF badge(box.right() - 5 - size.width(), box.top() + 5, size.width(), size.height());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 140));
    p.drawRoundedRect(badge, badge.height() / 2, badge.height() / 2);
    p.setFont(font);
    p.setPen(white(0.92));
    p.drawText(badge, Qt::AlignCenter, text);
    p.restore();
}

// The shadows of the card and the capsule of the last opening: the next opening nearly always has the same
// shapes in a window of the same size, and blurring them again costs more than the rest of its first frame.
QImage keptShadow(const QPainterPath& shape, QSize size, double ratio, const AltTabGlassSurface::Look& look)
{
    struct Kept {
        QPainterPath shape;
        QSize size;
        double ratio = 0;
        AltTabGlassSurface::Look look;
        QImage shadow;
    };
    static std::array<Kept, 2> kept;
    static size_t next = 0;
    for (const Kept& entry : kept)
        if (entry.size == size && entry.ratio == ratio && entry.look == look && entry.shape == shape)
            return entry.shadow;
    Kept& entry = kept[next];
    next = (next + 1) % kept.size();
    entry = Kept{shape, size, ratio, look, AltTabGlassSurface::shadow(shape, size, ratio, look)};
    return entry.shadow;
}

} // namespace

AltTabPanel::Frame AltTabPanel::frameFor(const QSizeF& size, const QRect& area)
{
    const int w = roundHalfAway(size.width());
    const int h = roundHalfAway(size.height());
    const int capsule = capsuleWidth(size.width());
    const int contentWidth = std::max(w, capsule);
    const QPointF centre = QRectF(area).center();
    const QRect grid(roundHalfAway(centre.x() - w / 2.0), roundHalfAway(centre.y() - h / 2.0), w, h);
    const int panelWidth = contentWidth + 2 * kMargin;
    const int above = int(AltTabLayout::kCapsuleHeight + AltTabLayout::kCapsuleSpacing) + kMargin;
    const QRect panel(roundHalfAway(QRectF(grid).center().x() - panelWidth / 2.0), grid.top() - above,
                      panelWidth, h + above + kMargin);
    Frame frame;
    frame.panel = panel;
    frame.grid = grid.translated(-panel.topLeft());
    frame.capsule = QRect(roundHalfAway(QRectF(frame.grid).center().x() - capsule / 2.0), kMargin, capsule,
                          int(AltTabLayout::kCapsuleHeight));
    return frame;
}

QRect AltTabPanel::tileRect(const Frame& frame, int columns, int index, double firstRow)
{
    const double row = index / std::max(columns, 1) - firstRow;
    const int column = index % std::max(columns, 1);
    const double pad = AltTabLayout::kPadding;
    return QRect(
        roundHalfAway(frame.grid.left() + pad + column * (AltTabLayout::kTileWidth + AltTabLayout::kSpacing)),
        roundHalfAway(frame.grid.top() + pad + row * (AltTabLayout::kTileHeight + AltTabLayout::kSpacing)),
        int(AltTabLayout::kTileWidth), int(AltTabLayout::kTileHeight));
}

int AltTabPanel::capsuleWidth(double gridWidth)
{
    return std::clamp(roundHalfAway(gridWidth), kCapsuleMinWidth, kCapsuleMaxWidth);
}

QString AltTabPanel::countText(int windows)
{
    return tr("%n window(s)", nullptr, windows);
}

QString AltTabPanel::emptyText(const QString& query)
{
    return query.isEmpty() ? tr("No open windows") : tr("No windows match \u201c%1\u201d").arg(query);
}

QString AltTabPanel::accessibleName(const AltTabWindow& window)
{
    return window.appName + QStringLiteral(", ") + (window.title.isEmpty() ? window.appName : window.title);
}

double AltTabPanel::Motion::valueAt(double now) const
{
    if (settledAt(now))
        return to;
    return from + (to - from) * curve.progress(now - start);
}

bool AltTabPanel::Motion::settledAt(double now) const
{
    return from == to || now - start >= curve.settleTime();
}

double AltTabPanel::now() const
{
    return m_clock.uptime();
}

void AltTabPanel::moveTo(Motion& motion, double target, const NotchAnimation& curve)
{
    const double t = now();
    if (motion.to == target && !m_reduceMotion)
        return;
    motion.from = m_reduceMotion ? target : motion.valueAt(t);
    motion.to = target;
    motion.start = t;
    motion.curve = curve;
    if (!m_reduceMotion && !motion.settledAt(t) && !m_nextFrame.isPending())
        scheduleFrame();
}

// About one frame of the display from now.
void AltTabPanel::scheduleFrame()
{
    m_nextFrame =
        ScheduledTask(m_scheduler, m_scheduler.schedule(FrameTween::kFrameInterval, [this] { tick(); }));
}

double AltTabPanel::scrolledRows() const
{
    return m_scroll.valueAt(now());
}

double AltTabPanel::litLevel(quint64 window) const
{
    const auto found = m_lit.constFind(window);
    return found == m_lit.cend() ? 0.0 : found->valueAt(now());
}

double AltTabPanel::capsuleShown() const
{
    return m_capsule.valueAt(now());
}

QPointF AltTabPanel::slideOffset(quint64 window) const
{
    const auto found = m_slides.constFind(window);
    if (found == m_slides.cend())
        return {};
    const double t = now();
    return {found->x.valueAt(t), found->y.valueAt(t)};
}

QRect AltTabPanel::placedTile(int index, double firstRow) const
{
    const QRect place = tileRect(m_frame, std::max(m_session->layout().columns, 1), index, firstRow);
    if (m_slides.isEmpty())
        return place;
    const QPointF offset = slideOffset(m_session->selection().visible[index].id);
    return place.translated(roundHalfAway(offset.x()), roundHalfAway(offset.y()));
}

// One frame of the springs: redraw, and another frame until everything has come to rest.
void AltTabPanel::tick()
{
    contentChanged();
    const double t = now();
    bool moving = !m_capsule.settledAt(t) || !m_scroll.settledAt(t);
    for (auto it = m_lit.begin(); it != m_lit.end();) {
        if (it->settledAt(t) && it->to == 0) {
            it = m_lit.erase(it);
            continue;
        }
        moving = moving || !it->settledAt(t);
        ++it;
    }
    for (auto it = m_slides.begin(); it != m_slides.end();) {
        if (it->x.settledAt(t) && it->y.settledAt(t)) {
            it = m_slides.erase(it);
            continue;
        }
        moving = true;
        ++it;
    }
    if (moving)
        scheduleFrame();
}

AltTabPanel::Fade AltTabPanel::fadeFor(bool opening, bool reduceMotion)
{
    if (!opening)
        return {70, QEasingCurve::InCubic};
    return reduceMotion ? Fade{80, QEasingCurve::Linear} : Fade{100, QEasingCurve::OutCubic};
}

AltTabPanel::AltTabPanel(Clock& clock, Scheduler& scheduler, Desktop desktop, bool translucent)
    // Placed by the panel itself, not the window manager: a managed window sits in a frame of the window
    // manager's, and compositors that draw client shadows (xcompmgr -c) shadow that frame's whole rectangle,
    // margins and all; unframed, the panel keeps the soft shadow of its own rounded shapes.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint),
      m_clock(clock), m_scheduler(scheduler), m_desktop(desktop), m_fade(clock, scheduler)
{
    installAccessibility();
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setWindowTitle(tr("Window Switcher"));
    setAccessibleName(tr("Window Switcher"));
    // The desktop switching between light and dark (or its contrast) while the panel is open.
    for (auto changed :
         {&DesktopSettingsMonitor::colorSchemeChanged, &DesktopSettingsMonitor::accessibilityChanged})
        connect(&m_desktop.settings, changed, this, [this] {
            if (m_session)
                refreshLook();
        });
}

AltTabPanel::~AltTabPanel()
{
    m_observer.stop();
    dropServerFade(); // while its window is still there
}

void AltTabPanel::show(AltTabSession& session, const QRect& area)
{
    m_session = &session;
    if (m_desktop.translucent) {
        // A compositing manager came or went since the last opening: the window is made again for it.
        if (const bool translucent = m_desktop.translucent();
            translucent != testAttribute(Qt::WA_TranslucentBackground)) {
            m_fade.stop();
            dropServerFade();
            if (internalWinId())
                destroy();
            setAttribute(Qt::WA_TranslucentBackground, translucent);
            forgetPicture();
        }
    }
    // An opaque panel's picture covers its whole window: the store need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent, !testAttribute(Qt::WA_TranslucentBackground));
    m_frame = frameFor(session.layout().size, area);
    setGeometry(m_frame.panel);
    create();
    cutToShape();
    m_desktop.windows.keepOffTaskbars(windowHandle());
    m_lastFrame = QPixmap();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_shadow = QImage();
    m_reduceMotion = m_desktop.settings.accessibility().reduceMotion;
    // A new session starts at rest: its first choice lit, the grid at its top, the capsule as it is.
    m_nextFrame.cancel();
    m_lit.clear();
    m_litWindow = session.selection().selectedID;
    if (m_litWindow)
        m_lit.insert(*m_litWindow, Motion{1, 1, 0, kLitSpring});
    m_firstRow = 0;
    m_scroll = Motion{0, 0, 0, kScrollSpring};
    m_searching = session.isSearching();
    m_capsule = Motion{m_searching ? 1.0 : 0.0, m_searching ? 1.0 : 0.0, 0, kCapsuleSpring};
    m_slides.clear();
    m_placed.clear();
    for (const AltTabWindow& window : session.selection().visible)
        m_placed.push_back(window.id);
    refreshLook();
    followSession();
    runFade(true);
    QWidget::show();
    raise();
    // The first choice is heard as the panel comes, each later one as the selection moves.
    m_toldSelection.reset();
    tellSelection();
    // A hook of the end-to-end tests (test builds only): makes the GUI thread stop answering that many
    // seconds once the panel shows, as a hung program would. Unset it does nothing.
    if (const std::optional<double> hang = TestHooks::seconds(TestHook::switcherHang, 10); hang && *hang > 0)
        QTimer::singleShot(0, this,
                           [hang = *hang] { QThread::msleep(static_cast<unsigned long>(hang * 1000)); });
}

void AltTabPanel::close(bool animated)
{
    m_observer.stop();
    m_nextFrame.cancel();
    // The fading panel is a picture of the last frame: the session is gone once this returns.
    const bool fades = animated && isVisible() && testAttribute(Qt::WA_TranslucentBackground);
    if (fades) {
        m_shown = 1;
        m_lastFrame = m_content.isNull() ? grab() : m_content;
    }
    m_session = nullptr;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!fades) {
        m_fade.stop();
        m_fadeOnServer = false;
        setUpdatesEnabled(true);
        hide();
        return;
    }
    runFade(false);
}

void AltTabPanel::refreshLook()
{
    const AltTabGlassSurface::Look look =
        AltTabGlassSurface::current(testAttribute(Qt::WA_TranslucentBackground), m_desktop.settings);
    if (look == m_look && !m_shadow.isNull())
        return;
    m_look = look;
    m_shadow = keptShadow(cardShape(), size(), devicePixelRatioF(), m_look);
    m_capsuleShadow = keptShadow(capsuleShape(), size(), devicePixelRatioF(), m_look);
    contentChanged();
}

// Frames are scheduled only while the panel fades: the tween stops itself at its end.
//
// Where the display server can draw the fade (a composited X display), the panel's picture is sent to it
// once (and again only where it changed since the last opening) and each frame is a few small requests:
// no frame is painted, cleared or flushed through the window's store. The store paints the panel again
// when it has come to rest, with the same pixels the last frame showed; an expose during the fade paints
// the frame through the store as before.
void AltTabPanel::runFade(bool opening)
{
    m_fade.stop();
    m_fadeOnServer = false;
    if (!updatesEnabled())
        setUpdatesEnabled(true);
    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        // An opaque window cannot fade: it comes and goes at once.
        m_shown = 1;
        return;
    }
    const Fade fade = fadeFor(opening, m_desktop.settings.accessibility().reduceMotion);
    if (WindowPictureFade* server = serverFade()) {
        if (opening || m_lastFrame.cacheKey() == m_content.cacheKey()) {
            if (opening)
                refreshContent();
            server->setPicture(m_content.toImage(), m_unsent);
            m_unsent = QRegion();
        } else {
            // The last frame is a picture of the window, not the kept one: the server's copy differs
            // from the kept picture everywhere afterwards.
            const QImage frame = m_lastFrame.toImage();
            server->setPicture(frame, QRect(QPoint(0, 0), frame.size()));
            m_unsent = QRect(QPoint(0, 0), frame.size());
        }
        m_stalePicture = false;
        m_fadeOnServer = true;
        // The store paints nothing while the server draws the coming fade: its paint at the window's map
        // (all clear, the fade just begun) would only clear and send a whole window of nothing.
        if (opening)
            setUpdatesEnabled(false);
        // A window the compositor fades is made clear before it maps, whatever opacity it was left at.
        if (opening && server->fadesTheWindow())
            server->show(kHiddenScale, 0);
    }
    m_shown = opening ? 0 : 1;
    const double from = m_shown;
    const double to = opening ? 1.0 : 0.0;
    const double seconds = fade.milliseconds / 1000.0;
    m_fade.start(
        seconds,
        [seconds, curve = QEasingCurve(fade.curve)](double t) {
            return curve.valueForProgress(std::clamp(t / seconds, 0.0, 1.0));
        },
        [this, from, to](double value) {
            // A frame that leaves the panel where it is draws nothing (the first, at the fade's start).
            const double shown = from + (to - from) * value;
            if (shown == m_shown)
                return;
            m_shown = shown;
            if (m_fadeOnServer)
                showServerFrame();
            else
                update();
        },
        [this, opening] {
            const bool onServer = std::exchange(m_fadeOnServer, false);
            if (!opening)
                hide();
            else if (onServer)
                setUpdatesEnabled(true); // the store takes over the panel at rest, painted once
        });
}

WindowPictureFade* AltTabPanel::serverFade()
{
    QWindow* handle = windowHandle();
    if (!handle || !internalWinId())
        return nullptr;
    if (internalWinId() != m_serverFadeFor) {
        m_serverFade = makeWindowPictureFade(handle);
        m_serverFadeFor = internalWinId();
        m_unsent = QRect(QPoint(0, 0), size() * devicePixelRatioF());
    }
    return m_serverFade.get();
}

void AltTabPanel::dropServerFade()
{
    m_fadeOnServer = false;
    m_serverFade.reset();
    m_serverFadeFor = 0;
}

void AltTabPanel::showServerFrame()
{
    if (m_stalePicture && m_session) {
        refreshContent();
        m_serverFade->setPicture(m_content.toImage(), m_unsent);
        m_unsent = QRegion();
    }
    m_stalePicture = false;
    m_serverFade->show(kHiddenScale + (1 - kHiddenScale) * m_shown, m_shown);
}

void AltTabPanel::followSession()
{
    m_observer.follow([this] {
        if (!m_session)
            return;
        const AltTabSelection& selection = m_session->selection();
        const bool searching = m_session->isSearching();
        (void)m_session->icons();
        (void)m_session->previews();
        followMotions();
        followPlaces();
        const int columns = std::max(m_session->layout().columns, 1);
        const int rows = m_session->layout().visibleRows;
        const int firstRow = m_firstRow;
        if (const std::optional<int> index = selection.selectedIndex()) {
            const int row = *index / columns;
            if (row < m_firstRow)
                m_firstRow = row;
            else if (row >= m_firstRow + rows)
                m_firstRow = row - rows + 1;
        } else {
            m_firstRow = 0;
        }
        // Scrolling keeps the chosen tile in view with the smallest move; nothing scrolls back when the
        // choice is gone.
        if (m_firstRow != firstRow)
            moveTo(m_scroll, m_firstRow, selection.selectedID ? kScrollSpring : NotchAnimation::spring(0, 1));
        if (searching != m_searching) {
            m_searching = searching;
            moveTo(m_capsule, searching ? 1 : 0, kCapsuleSpring);
        }
        contentChanged();
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&changed);
        }
        tellSelection();
    });
}

void AltTabPanel::tellSelection()
{
    if (!m_session || !isVisible())
        return;
    const std::optional<quint64> chosen = m_session->selection().selectedID;
    if (chosen == m_toldSelection)
        return;
    AltTabPanelAccessible::tellSelectionMoved(this, std::exchange(m_toldSelection, chosen), chosen);
}

// The chosen tile lights up as the one before it goes dark, both on the same quick spring.
void AltTabPanel::followMotions()
{
    const std::optional<quint64> chosen = m_session->selection().selectedID;
    if (chosen == m_litWindow)
        return;
    if (m_litWindow)
        moveTo(m_lit[*m_litWindow], 0, kLitSpring);
    if (chosen)
        moveTo(m_lit[*chosen], 1, kLitSpring);
    m_litWindow = chosen;
}

// A change of the selection that carries an animation (a window closed, an application quit) moves each
// tile that stays from where it was drawn to its new place on that animation; any other change lays the
// tiles in their places at once.
void AltTabPanel::followPlaces()
{
    const QList<AltTabWindow>& visible = m_session->selection().visible;
    QList<quint64> placed;
    placed.reserve(visible.size());
    for (const AltTabWindow& window : visible)
        placed.push_back(window.id);
    const std::optional<NotchAnimation>& animation = m_session->selectionAnimation();
    if (!animation || m_reduceMotion) {
        m_slides.clear();
        m_placed = std::move(placed);
        return;
    }
    const int columns = std::max(m_session->layout().columns, 1);
    const double t = now();
    QHash<quint64, Slide> slides;
    for (int index = 0; index < placed.size(); ++index) {
        const qsizetype before = m_placed.indexOf(placed[index]);
        if (before < 0)
            continue;
        const QPointF from = QPointF(tileRect(m_frame, columns, int(before), 0).topLeft() -
                                     tileRect(m_frame, columns, index, 0).topLeft()) +
                             slideOffset(placed[index]);
        if (from.isNull())
            continue;
        slides.insert(placed[index],
                      Slide{Motion{from.x(), 0, t, *animation}, Motion{from.y(), 0, t, *animation}});
    }
    m_slides = std::move(slides);
    m_placed = std::move(placed);
    if (!m_slides.isEmpty() && !m_nextFrame.isPending())
        scheduleFrame();
}

QPainterPath AltTabPanel::cardShape() const
{
    QPainterPath card;
    card.addRoundedRect(QRectF(m_frame.grid), kCornerRadius, kCornerRadius);
    return card;
}

QPainterPath AltTabPanel::capsuleShape() const
{
    QPainterPath capsule;
    const double radius = m_frame.capsule.height() / 2.0;
    capsule.addRoundedRect(QRectF(m_frame.capsule), radius, radius);
    return capsule;
}

QRect AltTabPanel::tileGeometry(int index) const
{
    if (!m_session)
        return {};
    return placedTile(index, scrolledRows());
}

void AltTabPanel::commit(quint64 window)
{
    if (m_session)
        m_session->onCommit(window);
}

void AltTabPanel::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&AltTabPanelAccessible::make);
        return true;
    }();
    (void)installed;
}

std::optional<quint64> AltTabPanel::windowAt(QPoint point) const
{
    if (!m_session)
        return std::nullopt;
    const AltTabSelection& selection = m_session->selection();
    const int columns = std::max(m_session->layout().columns, 1);
    const int rows = m_session->layout().visibleRows;
    const double scrolled = scrolledRows();
    if (!m_frame.grid.contains(point))
        return std::nullopt;
    const int first = int(std::floor(scrolled));
    for (int i = first * columns; i < std::min(int(selection.visible.size()), (first + rows + 1) * columns);
         ++i) {
        // The tile is its rounded light: the gaps between tiles choose nothing.
        QPainterPath tile;
        tile.addRoundedRect(QRectF(placedTile(i, scrolled)), kTileRadius, kTileRadius);
        if (tile.contains(QPointF(point)))
            return selection.visible[i].id;
    }
    return std::nullopt;
}

void AltTabPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange || event->type() == QEvent::LanguageChange)
        forgetPicture();
    QWidget::changeEvent(event);
}

void AltTabPanel::cutToShape()
{
    // A translucent window draws its own margins and shadows; an opaque one would show them as a dark frame
    // around the card: it is cut to the card and, while it shows, the capsule (hard-edged, as the notch is
    // without a compositor).
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        if (!mask().isEmpty())
            clearMask();
        return;
    }
    QRegion region(cardShape().toFillPolygon().toPolygon());
    if (capsuleShown() > 0.001)
        region += QRegion(capsuleShape().toFillPolygon().toPolygon());
    if (region != mask())
        setMask(region);
}

void AltTabPanel::contentChanged()
{
    cutToShape();
    // While the server draws the fade the store paints nothing: the next frame sends what changed.
    if (m_fadeOnServer)
        m_stalePicture = true;
    else
        update();
}

void AltTabPanel::forgetPicture()
{
    m_pictureLook.reset();
    m_tileLooks.clear();
    m_keptTiles.clear();
    update();
}

std::vector<AltTabPanel::DrawnTile> AltTabPanel::drawnTiles() const
{
    std::vector<DrawnTile> tiles;
    const AltTabSelection& selection = m_session->selection();
    const int columns = std::max(m_session->layout().columns, 1);
    const int rows = m_session->layout().visibleRows;
    const double scrolled = scrolledRows();
    const int first = int(std::floor(scrolled));
    for (int i = first * columns; i < std::min(int(selection.visible.size()), (first + rows + 1) * columns);
         ++i) {
        const QRect tile = placedTile(i, scrolled);
        if (tile.intersects(m_frame.grid))
            tiles.push_back({tile, i, litLevel(selection.visible[i].id)});
    }
    return tiles;
}

AltTabPanel::PictureLook AltTabPanel::pictureLook() const
{
    const AltTabSelection& selection = m_session->selection();
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlpha(255);
    return {size() * devicePixelRatioF(),
            m_frame.grid,
            m_frame.capsule,
            m_look,
            capsuleShown(),
            scrolledRows(),
            selection.query,
            int(selection.visible.size()),
            accent.rgba()};
}

std::vector<AltTabPanel::TileLook> AltTabPanel::tileLooks(const std::vector<DrawnTile>& tiles) const
{
    std::vector<TileLook> looks;
    looks.reserve(tiles.size());
    for (const DrawnTile& tile : tiles) {
        const AltTabWindow& window = m_session->selection().visible[tile.index];
        looks.push_back({tile.rect, window.id, window.title.isEmpty() ? window.appName : window.title,
                         window.appID, window.isAppHidden, tile.lit, m_session->previews().value(window.id),
                         m_session->icons().value(window.id)});
    }
    return looks;
}

// The picture is drawn whole when anything but its tiles changed; otherwise only the places whose tiles
// changed are brought up to date: from a kept picture of the tile where the same tile was drawn over the
// same glass before, else drawn again in place. Each tile's pixels lie within its rectangle, so a tile drawn
// again over the glass under it comes out exactly as in a picture drawn whole.
void AltTabPanel::refreshContent()
{
    const PictureLook look = pictureLook();
    std::vector<TileLook> tiles = tileLooks(drawnTiles());
    const double ratio = devicePixelRatioF();
    const bool translucent = testAttribute(Qt::WA_TranslucentBackground);
    bool whole = m_content.isNull() || !m_pictureLook || !(*m_pictureLook == look) ||
                 m_content.size() != look.pixels || m_content.devicePixelRatio() != ratio ||
                 m_content.hasAlphaChannel() != translucent;
    if (!m_content.isNull() && m_content.devicePixelRatio() != ratio)
        m_keptTiles.clear();
    std::vector<QRect> dirty;
    if (!whole) {
        const auto damage = [&dirty](const std::vector<TileLook>& from, const std::vector<TileLook>& to) {
            for (const TileLook& tile : from) {
                const auto same = std::find_if(
                    to.cbegin(), to.cend(), [&](const TileLook& other) { return other.rect == tile.rect; });
                if ((same == to.cend() || !(*same == tile)) &&
                    std::find(dirty.cbegin(), dirty.cend(), tile.rect) == dirty.cend())
                    dirty.push_back(tile.rect);
            }
        };
        damage(m_tileLooks, tiles);
        damage(tiles, m_tileLooks);
        if (dirty.empty())
            return;
    }
    // The places whose tile was kept from before take its pixels; the others are drawn.
    std::vector<std::pair<QRect, const KeptTile*>> laid;
    std::vector<QRect> drawn;
    for (const QRect& place : dirty) {
        const auto tile = std::find_if(tiles.cbegin(), tiles.cend(),
                                       [&](const TileLook& candidate) { return candidate.rect == place; });
        const KeptTile* kept = tile == tiles.cend() ? nullptr : keptTile(*tile);
        if (kept)
            laid.emplace_back(place, kept);
        else
            drawn.push_back(place);
    }
    // Each tile drawn on its own draws the glass under it again: past half the tiles, all at once is less.
    whole = whole || 2 * drawn.size() > std::max(tiles.size(), m_tileLooks.size());
    if (m_content.isNull() || m_content.size() != look.pixels || m_content.devicePixelRatio() != ratio ||
        m_content.hasAlphaChannel() != translucent) {
        m_content = QPixmap(look.pixels);
        // A translucent panel's picture is premultiplied ARGB from the start (a new pixmap takes the
        // screen's opaque format), so that the display server takes it with its alpha; an opaque one keeps
        // the screen's format, which its store takes as it is.
        if (translucent)
            m_content.fill(Qt::transparent);
        m_content.setDevicePixelRatio(ratio);
    }
    m_tileLooks = std::move(tiles);
    m_pictureLook = look;
    if (whole) {
        drawWholePicture(m_tileLooks);
        m_unsent = QRect(QPoint(0, 0), look.pixels);
    } else {
        {
            QPainter p(&m_content);
            const auto clear = [&](const QRect& part) {
                p.setClipRect(part);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.fillRect(rect(), Qt::transparent);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            };
            for (const auto& [place, kept] : laid) {
                // A plain copy of the kept pixels: the engine blits an image of the picture's own format.
                p.setClipping(false);
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.drawImage(place.topLeft(), kept->pixels);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            for (const QRect& part : drawn) {
                p.save();
                clear(part);
                paintBackground(p);
                paintForeground(p, &part);
                p.restore();
            }
        }
        for (const QRect& part : drawn) {
            if (const auto tile = std::find_if(m_tileLooks.cbegin(), m_tileLooks.cend(),
                                               [&](const TileLook& t) { return t.rect == part; });
                tile != m_tileLooks.cend())
                keepTile(*tile);
        }
        for (const QRect& part : dirty)
            m_unsent +=
                QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio)
                    .toAlignedRect();
    }
    dropGoneTiles();
}

void AltTabPanel::drawWholePicture(const std::vector<TileLook>& tiles)
{
    {
        QPainter p(&m_content);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.fillRect(rect(), Qt::transparent);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintBackground(p);
    }
    // The glass under each tile's place, read before the tiles cover it.
    m_glassUnder.clear();
    // Kept tiles are laid down as a plain copy of their pixels: only where a point is a device pixel (at
    // other scales the engine would resample them), and where nothing but the glass lies under the tile (not
    // cut at the card's edge by the grid's scrolling).
    if (m_content.devicePixelRatio() == 1) {
        const QImage picture = m_content.toImage();
        for (const TileLook& tile : tiles) {
            if (!m_frame.grid.contains(tile.rect))
                continue;
            const QRect& place = tile.rect;
            const qsizetype pixelBytes = picture.depth() / 8;
            size_t digest = qHash(place.width());
            for (int y = place.top(); y <= place.bottom(); ++y)
                digest = qHashBits(picture.constScanLine(y) + place.left() * pixelBytes,
                                   size_t(place.width() * pixelBytes), digest);
            m_glassUnder.emplace_back(tile.rect, digest);
        }
    }
    {
        QPainter p(&m_content);
        paintForeground(p, nullptr);
    }
    for (const TileLook& tile : tiles)
        keepTile(tile);
}

std::optional<size_t> AltTabPanel::glassUnder(const TileLook& tile) const
{
    // Only tiles at rest are kept: a light still moving has a new level at each frame.
    if (tile.lit != 0 && tile.lit != 1)
        return std::nullopt;
    const auto found = std::find_if(m_glassUnder.cbegin(), m_glassUnder.cend(),
                                    [&](const auto& place) { return place.first == tile.rect; });
    if (found == m_glassUnder.cend())
        return std::nullopt;
    return found->second;
}

namespace {

template <typename Look> Look atOrigin(Look look)
{
    look.rect.moveTopLeft(QPoint(0, 0));
    return look;
}

} // namespace

const AltTabPanel::KeptTile* AltTabPanel::keptTile(const TileLook& tile)
{
    const std::optional<size_t> under = glassUnder(tile);
    if (!under)
        return nullptr;
    const TileLook look = atOrigin(tile);
    for (KeptTile& kept : m_keptTiles)
        if (kept.under == *under && kept.look == look) {
            kept.used = ++m_keptUses;
            return &kept;
        }
    return nullptr;
}

void AltTabPanel::keepTile(const TileLook& tile)
{
    const std::optional<size_t> under = glassUnder(tile);
    if (!under)
        return;
    TileLook look = atOrigin(tile);
    // A window whose title, icon or picture changed lets go of its tiles as they were.
    std::erase_if(m_keptTiles, [&](const KeptTile& kept) {
        if (kept.look.window != look.window)
            return false;
        TileLook relit = kept.look;
        relit.lit = look.lit;
        return !(relit == look) || (kept.look.lit == look.lit && kept.under == *under);
    });
    // Tiles are kept only where a point is a device pixel (see glassUnder).
    QImage pixels = m_content.toImage().copy(tile.rect);
    m_keptTiles.push_back({std::move(look), *under, std::move(pixels), ++m_keptUses});
    while (keptTileBytes() > kKeptTileBytes && m_keptTiles.size() > 1) {
        const auto oldest =
            std::min_element(m_keptTiles.begin(), m_keptTiles.end(),
                             [](const KeptTile& a, const KeptTile& b) { return a.used < b.used; });
        m_keptTiles.erase(oldest);
    }
}

qsizetype AltTabPanel::keptTileBytes() const
{
    qsizetype bytes = 0;
    for (const KeptTile& kept : m_keptTiles)
        bytes += kept.pixels.sizeInBytes();
    return bytes;
}

void AltTabPanel::dropGoneTiles()
{
    if (!m_session)
        return;
    const QList<AltTabWindow>& windows = m_session->selection().windows;
    std::erase_if(m_keptTiles, [&](const KeptTile& kept) {
        return std::none_of(windows.cbegin(), windows.cend(),
                            [&](const AltTabWindow& window) { return window.id == kept.look.window; });
    });
}

void AltTabPanel::paintEvent(QPaintEvent*)
{
    if (!m_session && m_lastFrame.isNull())
        return;
    if (m_session)
        refreshContent();
    QPainter p(this);
    const QPixmap& frame = m_session ? m_content : m_lastFrame;
    if (m_shown >= 1 && m_session) {
        // At rest the window shows the kept picture as it is.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(0, 0, frame);
        return;
    }
    if (m_shown <= 0)
        return; // wholly faded: the cleared store is what shows
    // Coming or going: the whole picture at once, faded and scaled about its centre, laid straight down on
    // the window's store (cleared before each paint, its background being transparent). It is laid in bands
    // of fewer rows than the raster engine hands to its thread pool: a frame then costs no wake-ups of other
    // threads, only its own blending.
    const double scale = kHiddenScale + (1 - kHiddenScale) * m_shown;
    QTransform toPanel;
    toPanel.translate(width() / 2.0, height() / 2.0);
    toPanel.scale(scale, scale);
    toPanel.translate(-width() / 2.0, -height() / 2.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Where the compositor fades the window, its opacity is already on whatever the store paints.
    p.setOpacity(m_fadeOnServer && m_serverFade && m_serverFade->fadesTheWindow() ? 1.0 : m_shown);
    const QRect drawn = toPanel.mapRect(QRectF(rect())).toAlignedRect() & rect();
    constexpr int kBand = 95; // the engine shares out a fill of 96 rows or more
    for (int top = drawn.top(); top <= drawn.bottom(); top += kBand) {
        p.setTransform(QTransform());
        p.setClipRect(QRect(drawn.left(), top, drawn.width(), std::min(kBand, drawn.bottom() + 1 - top)));
        p.setTransform(toPanel);
        p.drawPixmap(0, 0, frame);
    }
}

void AltTabPanel::paintBackground(QPainter& p)
{
    p.setFont(font());
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_look.translucent)
        p.fillRect(rect(), QColor(24, 24, 26));
    // The capsule first: the panel below it lies over the capsule's shadow.
    paintCapsule(p);

    if (!m_shadow.isNull())
        p.drawImage(0, 0, m_shadow);
    AltTabGlassSurface::paintBody(p, cardShape(), m_look);
}

void AltTabPanel::paintForeground(QPainter& p, const QRect* dirty)
{
    p.setFont(font());
    p.setRenderHint(QPainter::Antialiasing);
    paintTiles(p, dirty);
    AltTabGlassSurface::paintEdge(p, cardShape(), m_look);
}

void AltTabPanel::paintCapsule(QPainter& p)
{
    const double shown = capsuleShown();
    if (shown <= 0.001)
        return;
    const AltTabSelection& selection = m_session->selection();
    const QPainterPath capsule = capsuleShape();
    p.save();
    // It grows up out of the card's top edge as it fades in.
    const QPointF anchor(QRectF(m_frame.capsule).center().x(), m_frame.capsule.bottom() + 1);
    const double scale = kCapsuleHiddenScale + (1 - kCapsuleHiddenScale) * shown;
    p.translate(anchor);
    p.scale(scale, scale);
    p.translate(-anchor);
    p.setOpacity(p.opacity() * std::clamp(shown, 0.0, 1.0));
    if (!m_capsuleShadow.isNull())
        p.drawImage(0, 0, m_capsuleShadow);
    AltTabGlassSurface::paintBody(p, capsule, m_look);

    // The magnifying glass, the query and its caret, and the count at the right.
    const QRect row = m_frame.capsule.adjusted(14, 0, -14, 0);
    NotchSymbol::paint(p, QRectF(row.left(), row.top(), 15, row.height()), QStringLiteral("magnifyingglass"),
                       kSecondary, 13);
    const QFont countFont = notchBannerFont(12, QFont::Medium);
    const QString count = countText(int(selection.visible.size()));
    const double countWidth = QFontMetricsF(countFont).horizontalAdvance(count);
    p.setFont(countFont);
    p.setPen(kSecondary);
    p.drawText(QRectF(row.right() - countWidth, row.top(), countWidth + 1, row.height()),
               Qt::AlignVCenter | Qt::AlignRight, count);
    const QFont queryFont = notchBannerFont(14, QFont::Medium);
    const QFontMetricsF metrics(queryFont);
    const double textLeft = row.left() + 15 + 8;
    const double room = std::max(0.0, row.right() - countWidth - 12 - 3 - textLeft);
    // The query is the user's own typing: shown as typed, its start given up when it is too long.
    const QString query = metrics.elidedText(selection.query, Qt::ElideLeft, room);
    const double queryWidth = metrics.horizontalAdvance(query);
    p.setFont(queryFont);
    p.setPen(Qt::white);
    p.drawText(QRectF(textLeft, row.top(), queryWidth + 1, row.height()), Qt::AlignVCenter | Qt::AlignLeft,
               query);
    QColor accent = palette().color(QPalette::Highlight);
    accent.setAlpha(255);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(textLeft + queryWidth + 1, row.center().y() - 8 + 0.5, 2, 16), 1, 1);
    AltTabGlassSurface::paintEdge(p, capsule, m_look);
    p.restore();
}

void AltTabPanel::paintEmptyState(QPainter& p)
{
    const QString query = m_session->selection().query;
    const QFont font = notchBannerFont(13, QFont::Medium);
    const QRectF grid = QRectF(m_frame.grid)
                            .adjusted(AltTabLayout::kPadding, AltTabLayout::kPadding, -AltTabLayout::kPadding,
                                      -AltTabLayout::kPadding);
    const QString text = emptyText(query);
    const QFontMetricsF metrics(font);
    const QRectF textBox = metrics.boundingRect(grid, Qt::AlignHCenter | Qt::TextWordWrap, text);
    const double height = 24 + 6 + textBox.height();
    const double top = grid.center().y() - height / 2;
    NotchSymbol::paint(p, QRectF(grid.left(), top, grid.width(), 24),
                       query.isEmpty() ? QStringLiteral("macwindow") : QStringLiteral("magnifyingglass"),
                       kSecondary, 24);
    p.setFont(font);
    p.setPen(kSecondary);
    p.drawText(QRectF(grid.left(), top + 30, grid.width(), textBox.height()),
               Qt::AlignHCenter | Qt::TextWordWrap, text);
}

void AltTabPanel::paintTiles(QPainter& p, const QRect* dirty)
{
    const AltTabSelection& selection = m_session->selection();
    if (selection.visible.isEmpty()) {
        paintEmptyState(p);
        return;
    }
    p.save();
    // Tiles scrolled partly out of the grid are cut at its edge. A tile drawn again on its own is clipped by
    // the card alone as in a picture drawn whole (its pixels lie within its rectangle): a further clip would
    // blend the edges of its rounded picture a shade differently.
    p.setClipPath(cardShape(), dirty ? Qt::ReplaceClip : Qt::IntersectClip);
    for (const DrawnTile& drawn : drawnTiles()) {
        const QRect tile = drawn.rect;
        if (dirty && !dirty->intersects(tile))
            continue;
        const AltTabWindow& window = selection.visible[drawn.index];
        const double lit = drawn.lit;
        ++m_tilesDrawn;
        if (lit > 0.001) {
            p.setPen(Qt::NoPen);
            p.setBrush(white(0.16 * lit));
            p.drawRoundedRect(QRectF(tile), kTileRadius, kTileRadius);
        }
        const QRect area(tile.left() + 8, tile.top() + 8, kPreviewArea.width(), kPreviewArea.height());
        const QImage picture = m_session->previews().value(window.id);
        const QImage icon = m_session->icons().value(window.id);
        const double faded = window.isAppHidden ? 0.45 : 1.0;
        if (!picture.isNull()) {
            // The window's picture, whole and centred, with its application's icon hanging over its lower
            // edge.
            const QSizeF fitted = QSizeF(picture.size()).scaled(QSizeF(area.size()), Qt::KeepAspectRatio);
            const QRectF place(QPointF(area.center().x() + 0.5 - fitted.width() / 2,
                                       area.center().y() + 0.5 - fitted.height() / 2),
                               fitted);
            p.save();
            p.setOpacity(faded);
            paintSoftShadow(p, place, kPreviewRadius, 0.22, 10, QPointF(0, 2));
            QPainterPath rounded;
            rounded.addRoundedRect(place, kPreviewRadius, kPreviewRadius);
            p.setClipPath(rounded, Qt::IntersectClip);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(place, picture);
            p.restore();
            p.setPen(QPen(white(0.1), 0.5));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(place.adjusted(0.25, 0.25, -0.25, -0.25), kPreviewRadius, kPreviewRadius);
            if (window.isAppHidden)
                paintHiddenBadge(p, place);
            const QRect badge(area.center().x() + 1 - kBadgeSide / 2, area.bottom() + 1 - kBadgeSide + 11,
                              kBadgeSide, kBadgeSide);
            if (hasIcon(icon, window))
                paintSoftShadow(p, QRectF(badge).adjusted(3, 3, -3, -3), 6, 0.3, 6, QPointF(0, 1.5));
            drawIcon(p, badge, icon, window);
        } else {
            // The window's icon stands in for its picture.
            const QRect place(area.center().x() + 1 - kIconSide / 2, area.center().y() + 1 - kIconSide / 2,
                              kIconSide, kIconSide);
            p.save();
            p.setOpacity(faded);
            if (hasIcon(icon, window))
                paintSoftShadow(p, QRectF(place).adjusted(6, 6, -6, -6), 12, 0.18, 8, QPointF(0, 2));
            drawIcon(p, place, icon, window);
            p.restore();
            if (window.isAppHidden)
                paintHiddenBadge(p, QRectF(area));
        }
        // Titles are text from other programs: drawn as plain text, never as markup, cut in the middle.
        const QFont titleFont = notchBannerFont(11, lit >= 0.5 ? QFont::DemiBold : QFont::Medium);
        p.setFont(titleFont);
        const int grey = 199; // white level 0.78
        p.setPen(QColor(grey + int((255 - grey) * std::clamp(lit, 0.0, 1.0)),
                        grey + int((255 - grey) * std::clamp(lit, 0.0, 1.0)),
                        grey + int((255 - grey) * std::clamp(lit, 0.0, 1.0))));
        const QRect titleRect(tile.left() + 8 + 4, area.bottom() + 1 + 10, kPreviewArea.width() - 8, 14);
        const QString title = OutsideText::forOneLine(window.title.isEmpty() ? window.appName : window.title);
        p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter,
                   QFontMetrics(titleFont).elidedText(title, Qt::ElideMiddle, titleRect.width()));
    }
    p.restore();
}

void AltTabPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_session)
        return;
    if (const std::optional<quint64> id = windowAt(event->position().toPoint()))
        m_session->hover(*id, event->globalPosition());
}

void AltTabPanel::mousePressEvent(QMouseEvent* event)
{
    if (!m_session)
        return;
    AltTabSession* session = m_session;
    if (const std::optional<quint64> id = windowAt(event->position().toPoint()))
        session->onCommit(*id);
    else if (!m_frame.grid.contains(event->position().toPoint()))
        session->onDismiss();
}

} // namespace lumrik
