#include "notch/ui/PageMotionLayer.h"

#include <QPainter>

#include <cmath>

namespace lumrik {

struct PageMotionLayer::Ghost {
    Ghost(Clock& clock, Scheduler& scheduler) : tween(clock, scheduler) {}
    QPointer<QWidget> view;
    const QWidget* key = nullptr;
    QPixmap snapshot;
    QPixmap shrunk; // the blur's copy drawn last
    QRectF rect;
    PageTransitionLeg leg;
    PageSwapEffect effect;
    bool inserting = false;
    FrameTween tween;
};

PageMotionLayer::PageMotionLayer(Clock& clock, Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_scheduler(scheduler)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

PageMotionLayer::~PageMotionLayer()
{
    // Views that were coming in show as they are.
    for (auto& ghost : m_ghosts) {
        ghost->tween.stop();
        if (ghost->inserting && ghost->view)
            ghost->view->show();
    }
}

void PageMotionLayer::playRemoval(QWidget* view, const PageTransitionLeg& leg,
                                  const PageMotionCurve& fallback)
{
    play(view, leg, fallback, false);
}

void PageMotionLayer::playInsertion(QWidget* view, const PageTransitionLeg& leg,
                                    const PageMotionCurve& fallback)
{
    play(view, leg, fallback, true);
}

void PageMotionLayer::play(QWidget* view, const PageTransitionLeg& leg, const PageMotionCurve& fallback,
                           bool inserting)
{
    if (m_beforeViewChange)
        m_beforeViewChange();
    if (!view || !parentWidget() || view->size().isEmpty())
        return;
    auto ghost = std::make_unique<Ghost>(m_clock, m_scheduler);
    ghost->view = view;
    // A leaving view is deleted right after; its address may come back for the next view.
    ghost->key = inserting ? view : nullptr;
    ghost->snapshot = view->grab();
    ghost->rect = QRectF(view->mapTo(parentWidget(), QPoint(0, 0)), QSizeF(view->size()));
    ghost->leg = leg;
    ghost->effect = leg.from;
    ghost->inserting = inserting;
    if (inserting)
        view->hide();
    setGeometry(parentWidget()->rect());
    raise();
    show();
    Ghost* raw = ghost.get();
    m_ghosts.push_back(std::move(ghost));
    const PageMotionCurve curve = leg.curve.value_or(fallback);
    raw->tween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this, raw](double p) {
            raw->effect = raw->leg.from.interpolated(raw->leg.to, p);
            update();
        },
        [this, raw] {
            if (raw->inserting && raw->view) {
                // What the view does as it shows (reading its place on the screen) sees it laid out.
                if (m_beforeViewChange)
                    m_beforeViewChange();
                raw->view->show();
            }
            m_ghosts.remove_if([raw](const std::unique_ptr<Ghost>& g) { return g.get() == raw; });
            if (m_ghosts.empty())
                hide();
            update();
        });
}

void PageMotionLayer::cancel(const QWidget* view)
{
    m_ghosts.remove_if([view](const std::unique_ptr<Ghost>& ghost) {
        if (ghost->key != view)
            return false;
        ghost->tween.stop();
        return true;
    });
    if (m_ghosts.empty())
        hide();
    update();
}

void PageMotionLayer::finishAll()
{
    while (!m_ghosts.empty()) {
        if (m_ghosts.front()->tween.isRunning())
            m_ghosts.front()->tween.finish(); // removes the ghost
        else
            m_ghosts.pop_front();
    }
    hide();
}

std::optional<PageSwapEffect> PageMotionLayer::effectOf(const QWidget* view) const
{
    for (const auto& ghost : m_ghosts) {
        if (ghost->key == view)
            return ghost->effect;
    }
    return std::nullopt;
}

namespace {
// Rows per band of a snapshot draw. A scaled, blurred or clipped image is drawn as one span per row, and
// the raster engine hands a batch of more than about a hundred spans to its thread pool (on a loaded
// or single core: thread switches that cost more than the drawing). Bands keep every batch on this
// thread.
constexpr int kBandRows = 64;
} // namespace

void PageMotionLayer::paintSnapshot(QPainter& painter, const QPixmap& snapshot, const QRectF& rect,
                                    const PageSwapEffect& effect, PageTransitionLeg::Anchor anchor,
                                    QPixmap* shrunk)
{
    if (effect.opacity <= 0 || snapshot.isNull())
        return;
    const QPointF fixed = anchor == PageTransitionLeg::Anchor::TopCentre
                              ? QPointF(rect.center().x(), rect.top())
                              : rect.center();
    QTransform transform;
    transform.translate(fixed.x(), fixed.y());
    transform.scale(effect.scale, effect.scale);
    transform.translate(-fixed.x(), -fixed.y());
    QPixmap source = snapshot;
    if (effect.blur > 0.5) {
        // A cheap blur: the snapshot drawn from a copy shrunk by the radius, smoothed back to size.
        // Frames whose blur rounds to the same size (a repaint of the same frame, the motion's slow end)
        // share the copy.
        const double factor = 1.0 + effect.blur / 2;
        const QSize size(std::max(1, static_cast<int>(snapshot.width() / factor)),
                         std::max(1, static_cast<int>(snapshot.height() / factor)));
        if (shrunk && shrunk->size() == size) {
            source = *shrunk;
        } else {
            source = snapshot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (shrunk)
                *shrunk = source;
        }
    }
    // The bands, in the painter's own coordinates (the effect's transform comes after the clip).
    const QRect area = transform.mapRect(rect).toAlignedRect();
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int rows = std::max(1, static_cast<int>(kBandRows / std::max(ratio, 1.0)));
    painter.save();
    painter.setOpacity(std::min(effect.opacity, 1.0));
    if (effect.blur > 0.5)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each band within the clip the painter came with (a frame composed outside the widgets clips the
    // snapshot to its page's area so).
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top)),
                            Qt::IntersectClip);
        painter.setTransform(transform, true);
        painter.drawPixmap(rect, source, QRectF(source.rect()));
        painter.restore();
    }
    painter.restore();
}

void PageMotionLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintGhosts(painter);
}

void PageMotionLayer::paintGhosts(QPainter& painter) const
{
    for (const auto& ghost : m_ghosts) {
        const qint64 shrunk = ghost->shrunk.cacheKey();
        paintSnapshot(painter, ghost->snapshot, ghost->rect, ghost->effect, ghost->leg.anchor,
                      &ghost->shrunk);
        m_shrinks += ghost->shrunk.cacheKey() != shrunk ? 1 : 0;
    }
}

} // namespace lumrik
