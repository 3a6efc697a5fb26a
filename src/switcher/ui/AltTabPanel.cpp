#include "switcher/ui/AltTabPanel.h"

#include "common/OutsideText.h"
#include "platform/DesktopAccessibility.h"
#include "platform/DesktopSettingsMonitor.h"
#include "platform/DesktopWindows.h"
#include "platform/InputShape.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace lumrik {

namespace {

constexpr int kMargin = 48;
constexpr int kCapsuleWidth = 280;
constexpr int kIconSide = 64;
constexpr int kBadgeSide = 32;

int roundHalfAway(double value)
{
    return int(std::lround(value));
}

// The window's own icon, else its application's theme icon, else a plate with the first letter of its name.
void drawIcon(QPainter& p, const QRect& place, const QImage& icon, const AltTabWindow& window)
{
    if (!icon.isNull()) {
        p.drawImage(place, icon);
        return;
    }
    const QIcon themed = QIcon::fromTheme(window.appID);
    if (!themed.isNull()) {
        themed.paint(&p, place);
        return;
    }
    QPainterPath plate;
    plate.addRoundedRect(QRectF(place), place.width() * 0.22, place.height() * 0.22);
    p.fillPath(plate, QColor(70, 80, 100));
    p.setPen(Qt::white);
    p.drawText(place, Qt::AlignCenter, window.appName.left(1).toUpper());
}

} // namespace

AltTabPanel::Frame AltTabPanel::frameFor(const QSizeF& size, const QRect& area)
{
    const int w = roundHalfAway(size.width());
    const int h = roundHalfAway(size.height());
    const int contentWidth = std::max(w, kCapsuleWidth);
    const QPointF centre = QRectF(area).center();
    const QRect grid(roundHalfAway(centre.x() - w / 2.0), roundHalfAway(centre.y() - h / 2.0), w, h);
    const int panelWidth = contentWidth + 2 * kMargin;
    const int above = int(AltTabLayout::kCapsuleHeight + AltTabLayout::kCapsuleSpacing) + kMargin;
    const QRect panel(roundHalfAway(QRectF(grid).center().x() - panelWidth / 2.0), grid.top() - above,
                      panelWidth, h + above + kMargin);
    Frame frame;
    frame.panel = panel;
    frame.grid = grid.translated(-panel.topLeft());
    const int capsuleWidth = std::max(w, kCapsuleWidth);
    frame.capsule = QRect(frame.grid.center().x() - capsuleWidth / 2 + 1, kMargin, capsuleWidth,
                          int(AltTabLayout::kCapsuleHeight));
    return frame;
}

QRect AltTabPanel::tileRect(const Frame& frame, int columns, int index, int firstRow)
{
    const int row = index / std::max(columns, 1) - firstRow;
    const int column = index % std::max(columns, 1);
    const int pad = int(AltTabLayout::kPadding);
    return QRect(frame.grid.left() + pad + column * int(AltTabLayout::kTileWidth + AltTabLayout::kSpacing),
                 frame.grid.top() + pad + row * int(AltTabLayout::kTileHeight + AltTabLayout::kSpacing),
                 int(AltTabLayout::kTileWidth), int(AltTabLayout::kTileHeight));
}

AltTabPanel::Fade AltTabPanel::fadeFor(bool opening, bool reduceMotion)
{
    if (!opening)
        return {70, QEasingCurve::InCubic};
    return reduceMotion ? Fade{80, QEasingCurve::Linear} : Fade{100, QEasingCurve::OutCubic};
}

AltTabPanel::AltTabPanel(std::optional<bool> translucent)
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground,
                 translucent.value_or(InputShape::shared().showsTransparency()));
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setWindowTitle(tr("Window Switcher"));
    // The desktop switching between light and dark (or its contrast) while the panel is open.
    for (auto changed :
         {&DesktopSettingsMonitor::colorSchemeChanged, &DesktopSettingsMonitor::accessibilityChanged})
        connect(&DesktopSettingsMonitor::shared(), changed, this, [this] {
            if (m_session)
                refreshLook();
        });
}

AltTabPanel::~AltTabPanel()
{
    m_observer.stop();
}

void AltTabPanel::show(AltTabSession& session, const QRect& area)
{
    m_session = &session;
    m_frame = frameFor(session.layout().size, area);
    setGeometry(m_frame.panel);
    create();
    DesktopWindows::shared().keepOffTaskbars(windowHandle());
    m_lastFrame = QPixmap();
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_shadow = QImage();
    refreshLook();
    followSession();
    runFade(true);
    QWidget::show();
    raise();
#ifdef LUMRIK_TEST_HOOKS
    // A hook of the end-to-end tests: LUMRIK_TEST_SWITCHER_HANG=<seconds> makes the GUI thread stop answering
    // that long once the panel shows, as a hung program would. Unset it does nothing.
    bool ok = false;
    const double hang = qEnvironmentVariable("LUMRIK_TEST_SWITCHER_HANG").toDouble(&ok);
    if (ok && hang > 0 && hang <= 10)
        QTimer::singleShot(0, this, [hang] { QThread::msleep(static_cast<unsigned long>(hang * 1000)); });
#endif
}

void AltTabPanel::close(bool animated)
{
    m_observer.stop();
    // The fading panel is a picture of the last frame: the session is gone once this returns.
    const bool fades = animated && isVisible() && testAttribute(Qt::WA_TranslucentBackground);
    if (fades) {
        m_shown = 1;
        m_lastFrame = grab();
    }
    m_session = nullptr;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!fades) {
        if (m_fade)
            m_fade->stop();
        hide();
        return;
    }
    runFade(false);
}

void AltTabPanel::refreshLook()
{
    const AltTabGlassSurface::Look look =
        AltTabGlassSurface::current(testAttribute(Qt::WA_TranslucentBackground));
    if (look == m_look && !m_shadow.isNull())
        return;
    m_look = look;
    m_shadow = AltTabGlassSurface::shadow(cardShape(), size(), devicePixelRatioF(), m_look);
    m_capsuleShadow = AltTabGlassSurface::shadow(capsuleShape(), size(), devicePixelRatioF(), m_look);
    update();
}

// The frame timer runs only while the panel moves: the animation stops itself at its end.
void AltTabPanel::runFade(bool opening)
{
    if (m_fade)
        m_fade->stop();
    if (!testAttribute(Qt::WA_TranslucentBackground)) {
        // An opaque window cannot fade: it comes and goes at once.
        m_shown = 1;
        return;
    }
    if (!m_fade) {
        m_fade = new QVariantAnimation(this);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_shown = value.toDouble();
            update();
        });
    }
    const Fade fade = fadeFor(opening, DesktopAccessibility::current().reduceMotion);
    disconnect(m_fade, &QVariantAnimation::finished, this, nullptr);
    if (!opening)
        connect(m_fade, &QVariantAnimation::finished, this, [this] { hide(); });
    m_shown = opening ? 0 : 1;
    m_fade->setStartValue(m_shown);
    m_fade->setEndValue(opening ? 1.0 : 0.0);
    m_fade->setDuration(fade.milliseconds);
    m_fade->setEasingCurve(fade.curve);
    m_fade->start();
}

void AltTabPanel::followSession()
{
    m_observer.follow([this] {
        if (!m_session)
            return;
        const AltTabSelection& selection = m_session->selection();
        (void)m_session->isSearching();
        (void)m_session->icons();
        (void)m_session->previews();
        const int columns = std::max(m_session->layout().columns, 1);
        const int rows = m_session->layout().visibleRows;
        if (const std::optional<int> index = selection.selectedIndex()) {
            const int row = *index / columns;
            if (row < m_firstRow)
                m_firstRow = row;
            else if (row >= m_firstRow + rows)
                m_firstRow = row - rows + 1;
        } else {
            m_firstRow = 0;
        }
        update();
    });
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

std::optional<quint64> AltTabPanel::windowAt(QPoint point) const
{
    if (!m_session)
        return std::nullopt;
    const AltTabSelection& selection = m_session->selection();
    const int columns = m_session->layout().columns;
    const int rows = m_session->layout().visibleRows;
    for (int i = m_firstRow * columns;
         i < std::min(int(selection.visible.size()), (m_firstRow + rows) * columns); ++i)
        if (tileRect(m_frame, columns, i, m_firstRow).contains(point))
            return selection.visible[i].id;
    return std::nullopt;
}

void AltTabPanel::paintEvent(QPaintEvent*)
{
    if (!m_session && m_lastFrame.isNull())
        return;
    QPainter p(this);
    if (m_shown >= 1 && m_session) {
        paintContent(p);
        return;
    }
    // Coming or going: the whole panel at once, faded and scaled about its centre.
    QPixmap frame = m_lastFrame;
    if (m_session) {
        frame = QPixmap(size() * devicePixelRatioF());
        frame.setDevicePixelRatio(devicePixelRatioF());
        frame.fill(Qt::transparent);
        QPainter content(&frame);
        paintContent(content);
    }
    const double scale = kHiddenScale + (1 - kHiddenScale) * m_shown;
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(m_shown);
    p.translate(QRectF(rect()).center());
    p.scale(scale, scale);
    p.translate(-QRectF(rect()).center());
    p.drawPixmap(0, 0, frame);
}

void AltTabPanel::paintContent(QPainter& p)
{
    p.setFont(font());
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_look.translucent)
        p.fillRect(rect(), QColor(24, 24, 26));
    // The capsule first: the panel below it lies over the capsule's shadow.
    const AltTabSelection& selection = m_session->selection();
    if (m_session->isSearching()) {
        const QPainterPath capsule = capsuleShape();
        if (!m_capsuleShadow.isNull())
            p.drawImage(0, 0, m_capsuleShadow);
        AltTabGlassSurface::paintBody(p, capsule, m_look);
        p.setPen(selection.query.isEmpty() ? QColor(255, 255, 255, 110) : Qt::white);
        const QString text = selection.query.isEmpty() ? tr("Search windows") : selection.query;
        p.drawText(m_frame.capsule.adjusted(16, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(text, Qt::ElideLeft, m_frame.capsule.width() - 32));
        AltTabGlassSurface::paintEdge(p, capsule, m_look);
    }

    if (!m_shadow.isNull())
        p.drawImage(0, 0, m_shadow);
    const QPainterPath card = cardShape();
    AltTabGlassSurface::paintBody(p, card, m_look);
    paintTiles(p);
    AltTabGlassSurface::paintEdge(p, card, m_look);
}

void AltTabPanel::paintTiles(QPainter& p)
{
    const AltTabSelection& selection = m_session->selection();
    const int columns = m_session->layout().columns;
    const int rows = m_session->layout().visibleRows;
    if (selection.visible.isEmpty()) {
        p.setPen(QColor(255, 255, 255, 140));
        p.drawText(m_frame.grid, Qt::AlignCenter,
                   selection.query.isEmpty() ? tr("No windows") : tr("No matches"));
        return;
    }
    const std::optional<quint64> chosen = selection.selectedID;
    QFont titleFont = font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 0.95);
    QFont appFont = font();
    appFont.setPointSizeF(appFont.pointSizeF() * 0.8);
    for (int i = m_firstRow * columns;
         i < std::min(int(selection.visible.size()), (m_firstRow + rows) * columns); ++i) {
        const AltTabWindow& window = selection.visible[i];
        const QRect tile = tileRect(m_frame, columns, i, m_firstRow);
        if (chosen == window.id) {
            QPainterPath lit;
            lit.addRoundedRect(QRectF(tile), 12, 12);
            p.fillPath(lit, QColor(255, 255, 255, 46));
            p.setPen(QPen(QColor(120, 170, 255), 2));
            p.drawPath(lit);
        }
        const QRect preview(tile.left() + 8, tile.top() + 8, tile.width() - 16, 92);
        const QImage picture = m_session->previews().value(window.id);
        const QImage icon = m_session->icons().value(window.id);
        if (!picture.isNull()) {
            // The window's picture, whole and centred; its icon small in the lower left corner.
            const QSizeF fitted = QSizeF(picture.size()).scaled(QSizeF(preview.size()), Qt::KeepAspectRatio);
            const QRectF place(QPointF(preview.center().x() + 1 - fitted.width() / 2,
                                       preview.center().y() + 1 - fitted.height() / 2),
                               fitted);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(place, picture);
            const QRect badge(int(place.left()) - 4, int(place.bottom()) - kBadgeSide + 4, kBadgeSide,
                              kBadgeSide);
            drawIcon(p, badge, icon, window);
        } else {
            // The window's icon stands in for its picture.
            drawIcon(p,
                     QRect(preview.center().x() - kIconSide / 2 + 1, preview.center().y() - kIconSide / 2 + 1,
                           kIconSide, kIconSide),
                     icon, window);
        }
        if (window.isMinimized || window.isOnOtherDesktop) {
            p.setPen(QColor(255, 255, 255, 150));
            p.setFont(appFont);
            p.drawText(preview.adjusted(0, 0, 0, -2), Qt::AlignBottom | Qt::AlignHCenter,
                       window.isMinimized ? tr("Minimized") : tr("Other desktop"));
        }
        // Titles are text from other programs: drawn as plain text, never as markup.
        p.setFont(titleFont);
        p.setPen(Qt::white);
        const QRect titleRect(tile.left() + 8, preview.bottom() + 4, tile.width() - 16, 18);
        const QString title = OutsideText::forOneLine(window.title.isEmpty() ? window.appName : window.title);
        p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(title, Qt::ElideRight, titleRect.width()));
        p.setFont(appFont);
        p.setPen(QColor(255, 255, 255, 150));
        const QRect appRect(tile.left() + 8, titleRect.bottom() + 1, tile.width() - 16, 16);
        p.drawText(appRect, Qt::AlignHCenter | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(window.appName, Qt::ElideRight, appRect.width()));
    }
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
