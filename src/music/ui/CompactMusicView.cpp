#include "music/ui/CompactMusicView.h"

#include "music/MusicPlayerManager.h"
#include "notch/ui/ClosedCompactWings.h"
#include "notch/ui/NavigationSymbol.h"
#include "platform/Observation.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace {

// One wing's box: paints itself and reports hover and clicks.
class WingBox final : public QWidget {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;
    WingBox(Paint paint, std::function<void(bool)> hover, std::function<void()> tap)
        : m_paint(std::move(paint)), m_hover(std::move(hover)), m_tap(std::move(tap))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        if (m_tap)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter, rect());
    }
    void enterEvent(QEnterEvent*) override
    {
        if (m_hover)
            m_hover(true);
    }
    void leaveEvent(QEvent*) override
    {
        if (m_hover)
            m_hover(false);
    }
    void mousePressEvent(QMouseEvent* event) override { event->setAccepted(static_cast<bool>(m_tap)); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (m_tap && rect().contains(event->position().toPoint()))
            m_tap();
    }

private:
    Paint m_paint;
    std::function<void(bool)> m_hover;
    std::function<void()> m_tap;
};

// The cover, rounded; the note on grey until one has loaded.
void paintArtwork(QPainter& painter, const QRectF& box, const QImage& artwork)
{
    QPainterPath path;
    path.addRoundedRect(box, box.width() * 0.22, box.width() * 0.22);
    if (!artwork.isNull()) {
        painter.setClipPath(path);
        const QSizeF size = QSizeF(artwork.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                            size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, artwork);
        painter.setClipping(false);
        return;
    }
    painter.fillPath(path, QColor(58, 58, 62));
    const QPixmap note =
        NavigationSymbol::pixmap(QStringLiteral("music.note"), box.width() * 0.6, QColor(255, 255, 255, 200));
    if (!note.isNull())
        painter.drawPixmap(
            QPointF(box.center().x() - note.width() / 2.0, box.center().y() - note.height() / 2.0), note);
}

// A triangle while paused, two bars while playing, in the cover's tint when it has one.
void paintPlayControl(QPainter& painter, const QRectF& box, bool playing, const QColor& color)
{
    const double side = box.width() * 0.5;
    const QRectF glyph(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    if (playing) {
        const double bar = side * 0.3;
        painter.fillRect(QRectF(glyph.left() + side * 0.1, glyph.top(), bar, side), color);
        painter.fillRect(QRectF(glyph.right() - side * 0.1 - bar, glyph.top(), bar, side), color);
        return;
    }
    QPainterPath triangle;
    triangle.moveTo(glyph.left() + side * 0.15, glyph.top());
    triangle.lineTo(glyph.right(), glyph.center().y());
    triangle.lineTo(glyph.left() + side * 0.15, glyph.bottom());
    triangle.closeSubpath();
    painter.fillPath(triangle, color);
}

} // namespace

struct CompactMusicView::Following {
    Observer observer;
};

CompactMusicView::CompactMusicView(MusicPlayerManager& musicPlayer, SettingsManager&,
                                   std::function<void(bool)> onArtworkHoverChanged,
                                   std::function<void(bool)> onPlaybackControlHoverChanged,
                                   std::function<void()> onPlaybackControlTap, QWidget* parent)
    : QWidget(parent), m_player(musicPlayer),
      m_wings(new ClosedCompactWings(
          new WingBox(
              [this](QPainter& painter, const QRectF& box) {
                  const auto& info = m_player.nowPlaying();
                  paintArtwork(painter, box, info ? info->artwork : QImage());
              },
              std::move(onArtworkHoverChanged), {}),
          new WingBox(
              [this](QPainter& painter, const QRectF& box) {
                  const auto& info = m_player.nowPlaying();
                  const QColor color = info && info->tint ? *info->tint : QColor(Qt::white);
                  paintPlayControl(painter, box, m_player.isPlaying(), color);
              },
              std::move(onPlaybackControlHoverChanged), std::move(onPlaybackControlTap)),
          {}, this)),
      m_following(std::make_unique<Following>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Now Playing"));
    m_following->observer.follow([this] {
        m_wings->setVisible(showsTrack());
        (void)m_player.isPlaying();
        const QList<QWidget*> boxes = m_wings->findChildren<QWidget*>();
        for (QWidget* box : boxes)
            box->update();
    });
}

CompactMusicView::~CompactMusicView() = default;

bool CompactMusicView::showsTrack() const
{
    return m_player.nowPlaying().has_value();
}

void CompactMusicView::setClosedLayout(const ClosedNotchLayout& layout)
{
    m_wings->setLayout(layout);
}

void CompactMusicView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_wings->setGeometry(rect());
}

} // namespace lumrik
