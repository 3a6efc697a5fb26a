/*
 * Shows the tray page: a painted header and shelf, a row of tile widgets inside a scroll area, and
 * the Clear button. setFiles() is the way in for data: it hands files and names to m_page,
 * rebuilds the tiles, starts the fades and lays the row out. Keys go through the key catcher to
 * m_page, whose selectionChanged callback updates the tiles. Hover, drops and clearing are
 * reported to the owner through m_actions. The fades write progress fields that painting reads,
 * and a change made while the page is hidden or motion is reduced goes straight to its end.
 */
#include "tray/ui/ExpandedFileTrayContent.h"

#include "common/ui/NotchSymbol.h"
#include "notch/NotchTourSamples.h"
#include "platform/Log.h"
#include "tray/TrayQuickLook.h"
#include "tray/TraySampleSlot.h"
#include "tray/ui/TrayFileTile.h"
#include "tray/ui/TrayKeyCatcher.h"
#include "tray/ui/TrayMotion.h"
#include "tray/ui/TrayTextButton.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace lumrik {

namespace {
constexpr int kRowPadding = 10;
constexpr int kTileSpacing = 2;

// The curve is copied into the lambda, so the motion stays valid after the referenced argument is
// gone.
TweenMotion tweenOf(const PageMotionCurve& curve)
{
    return {curve.settleTime(), [curve](double t) { return curve.progress(t); }};
}

TrayPageActions::Closures pageClosures(const ExpandedFileTrayContent::Actions& actions)
{
    return {actions.openFile, actions.removeFile, actions.clearAll, actions.reveal, actions.copy};
}
} // namespace

// m_page and the tweens are built from m_actions and m_services, as the parameters have been moved
// from by then; those two members must therefore come first in the class. The tiles come last,
// through setFiles(), once the scroll area, row and Clear button it uses exist. The page is not
// visible yet, so that first fill does not animate.
ExpandedFileTrayContent::ExpandedFileTrayContent(QList<QUrl> trayFiles,
                                                 QMap<QString, QString> trayPreferredNames,
                                                 bool isKeyboardActive, Actions actions,
                                                 TrayViewServices services, QWidget* parent)
    : QWidget(parent), m_keyboardActive(isKeyboardActive), m_actions(std::move(actions)),
      m_services(std::move(services)), m_page(pageClosures(m_actions), m_services.quickLook),
      m_slide(m_services.clock, m_services.scheduler), m_count(m_services.clock, m_services.scheduler),
      m_headerFade(m_services.clock, m_services.scheduler),
      m_contentFade(m_services.clock, m_services.scheduler),
      m_headlineFade(m_services.clock, m_services.scheduler)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);
    setAccessibleName(tr("Files Tray"));
    m_keys = std::make_unique<TrayKeyCatcher>([this](const TrayCommand& command) {
        // The preview window is made when a Quick Look command finds no panel, before the page
        // handles the command. The result tells the catcher whether the key was used.
        if (command.kind == TrayCommand::Kind::QuickLook && !m_services.quickLook.panel() &&
            m_services.makePreviewWindow)
            m_services.makePreviewWindow();
        const bool used = m_page.handleCommand(command);
        qCDebug(log::app).noquote() << "Tray key command" << static_cast<int>(command.kind)
                                    << (used ? "used" : "passed on");
        return used;
    });
    m_keys->setActive(isKeyboardActive);
    m_page.selectionChanged = [this] { selectionChanged(); };

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The tiles fade out at both ends of the shelf instead of being cut at its edges.
    QLinearGradient edges(0, 0, 1, 0);
    // Bounding mode measures from 0 to 1 across the viewport, so the fades follow its width: 3% of
    // 600 px is 18 px at each end.
    edges.setCoordinateMode(QGradient::ObjectBoundingMode);
    edges.setStops({{0, Qt::transparent}, {0.03, Qt::black}, {0.97, Qt::black}, {1, Qt::transparent}});
    auto* edgeFade = new QGraphicsOpacityEffect(m_scroll->viewport());
    // QGraphicsOpacityEffect starts at 0.7, which would dim the tiles.
    edgeFade->setOpacity(1);
    edgeFade->setOpacityMask(edges);
    m_scroll->viewport()->setGraphicsEffect(edgeFade);
    m_row = new QWidget;
    m_row->setAttribute(Qt::WA_TranslucentBackground);
    m_row->installEventFilter(this);
    // Presses are watched on both widgets, since the row covers the viewport. The wheel is taken
    // at the viewport, where wheel events that the row leaves unhandled go next.
    m_scroll->viewport()->installEventFilter(this);
    m_scroll->setWidget(m_row);

    m_clear = new TrayTextButton(
        tr("Clear"), tr("Remove every file from the tray"),
        [this] {
            if (m_actions.clearAll)
                m_actions.clearAll();
        },
        m_services.clock, m_services.scheduler, this);
    m_clearOpacity = new QGraphicsOpacityEffect(m_clear);
    m_clear->setGraphicsEffect(m_clearOpacity);
    setFiles(std::move(trayFiles), std::move(trayPreferredNames));
}

// A page destroyed under the pointer reports the end of the hover itself; otherwise the owner
// would be left with true as the last word.
ExpandedFileTrayContent::~ExpandedFileTrayContent()
{
    if (m_hovering && m_actions.isHoveringList)
        m_actions.isHoveringList(false);
}

// Stores the files, rebuilds the tiles, starts the fades and lays out, in that order. A call with
// the same files but other names keeps the tiles and has them repaint.
void ExpandedFileTrayContent::setFiles(QList<QUrl> trayFiles, QMap<QString, QString> trayPreferredNames)
{
    const bool sameFiles = trayFiles == m_files;
    // The page's first files are simply there; later changes move.
    const bool animated = m_tilesBuilt && animates();
    // Taken before the list is replaced: it tells growth from shrinking, and a first file from a
    // later one.
    const qsizetype before = m_files.size();
    m_files = std::move(trayFiles);
    m_names = std::move(trayPreferredNames);
    m_page.setFiles(m_files, m_names);
    // The count is drawn, not a widget: assistive technologies read it as the page's description.
    // An empty tray is read as what it shows: its headline and the lines under it.
    setAccessibleDescription(m_files.isEmpty() ? emptyStateText() : countLabel(m_files.size()));
    std::optional<PageMotionCurve> slide;
    if (!sameFiles)
        slide = rebuildTiles();
    for (TrayFileTile* tile : m_tiles)
        tile->update();
    // On the way to an empty tray the old number stays in place, so the count fades out as it last
    // read, not as 0.
    if (!m_files.isEmpty()) {
        // Counting up or down, the new digits rise from below; the count that comes with the first file
        // fades in with its number.
        const bool rolls = animated && before > 0;
        m_count.setText(QLocale().toString(m_files.size()),
                        rolls ? std::optional(tweenOf(TrayMotion::header())) : std::nullopt,
                        [this] { update(countRect().toAlignedRect().adjusted(-2, -4, 2, 4)); });
    }
    setHeaderShown(!m_files.isEmpty(), animated);
    const ShelfContent content = shelfContent();
    if (content != m_content) {
        // The content shown before is kept so that contentOpacity() can fade it out as the new one
        // fades in.
        m_previousContent = std::exchange(m_content, content);
        if (animated) {
            m_contentProgress = 0;
            const TweenMotion motion =
                tweenOf(m_files.size() > before ? TrayMotion::insertion() : TrayMotion::removal());
            m_contentFade.start(motion.duration, motion.curve, [this](double progress) {
                m_contentProgress = std::clamp(progress, 0.0, 1.0);
                update(shelfRect().toAlignedRect().adjusted(-2, -2, 2, 2));
            });
        } else {
            m_contentFade.stop();
            m_contentProgress = 1;
        }
    }
    // The shelf stays while the last tiles shrink away.
    m_scroll->setVisible(!m_files.isEmpty() || leavingTileCount() > 0);
    m_tilesBuilt = true;
    // Without a new curve, a slide under way is left to finish: layoutChildren() would otherwise
    // put the tiles in place at once and stop it.
    if (slide || !m_slide.isRunning())
        layoutChildren(slide);
    update();
    qCDebug(log::app).noquote() << "Tray page shows" << m_files.size() << "files";
}

void ExpandedFileTrayContent::setKeyboardActive(bool active)
{
    m_keyboardActive = active;
    m_keys->setActive(active);
}

void ExpandedFileTrayContent::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    m_clear->setReduceMotion(reduce);
    if (reduce) {
        m_count.finish();
        m_headerFade.finish();
        m_contentFade.finish();
        m_headlineFade.finish();
    }
    for (TrayFileTile* tile : m_tiles)
        tile->setReduceMotion(reduce);
    if (reduce) {
        // Whatever moves jumps to its end (leaving tiles go at once).
        m_slide.finish();
        // A copy is walked, because the end of a tile's disappearance removes it from m_leaving.
        for (const QPointer<TrayFileTile>& tile : QList(m_leaving))
            if (tile)
                tile->setReduceMotion(true);
    }
}

// A count of 1 has its own text: without a loaded translation, the plural form would read "1
// files".
QString ExpandedFileTrayContent::countLabel(qsizetype count)
{
    return count == 1 ? tr("1 file") : tr("%n files", nullptr, static_cast<int>(count));
}

// Tile 0 starts at x = 10 and each next one a tile width plus 2 px further on; the height left
// over is split evenly above and below.
QPoint ExpandedFileTrayContent::tilePlace(qsizetype index)
{
    return {kRowPadding + static_cast<int>(index) * (TrayFileTile::kWidth + kTileSpacing),
            (static_cast<int>(kShelfHeight) - TrayFileTile::kHeight) / 2};
}

// A deleted tile leaves a null QPointer in the list, which must not count as still leaving.
qsizetype ExpandedFileTrayContent::leavingTileCount() const
{
    return std::count_if(m_leaving.begin(), m_leaving.end(), [](const auto& tile) { return !tile.isNull(); });
}

bool ExpandedFileTrayContent::animates() const
{
    return isVisible() && !m_reduceMotion;
}

// Fades Clear and the count together from the opacity reached so far. If a fade out is at 0.6 when
// files come back, the new one runs from 0.6 to 1 and stands at 0.8 at half progress. The clamp
// covers a curve that passes 1 on the way.
void ExpandedFileTrayContent::setHeaderShown(bool shown, bool animated)
{
    // Clear takes no clicks once it is on its way out.
    m_clear->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    const double target = shown ? 1 : 0;
    if (!animated) {
        // A fade still running would overwrite the target on its next step.
        m_headerFade.stop();
        m_headerOpacity = target;
        applyHeaderOpacity();
        return;
    }
    if (m_headerOpacity == target && !m_headerFade.isRunning())
        return;
    const double from = m_headerOpacity;
    const TweenMotion motion = tweenOf(TrayMotion::header());
    m_headerFade.start(motion.duration, motion.curve, [this, from, target](double progress) {
        m_headerOpacity = std::clamp(from + (target - from) * progress, 0.0, 1.0);
        applyHeaderOpacity();
    });
}

void ExpandedFileTrayContent::applyHeaderOpacity()
{
    m_clear->setVisible(m_headerOpacity > 0);
    m_clearOpacity->setOpacity(m_headerOpacity);
    // At full strength the button paints itself, not through the effect's buffer.
    m_clearOpacity->setEnabled(m_headerOpacity < 1);
    // The count is drawn by paintEvent() at the same opacity, so its area is repainted along with
    // the button.
    update(countRect().toAlignedRect().adjusted(-2, -4, 2, 4));
}

// Repeats the measures paintEvent() uses for the title: 24 px for the symbol, the title's width in
// the same font, then a 6 px gap. A change to the header there has to be made here as well, or the
// count and its repaints land in the wrong place.
QRectF ExpandedFileTrayContent::countRect() const
{
    const double titleWidth =
        QFontMetricsF(notchBannerFont(14, QFont::DemiBold)).horizontalAdvance(tr("Files Tray"));
    return {kSideInset + 24 + titleWidth + 6, kTopInset, 60, kHeaderHeight};
}

ExpandedFileTrayContent::ShelfContent ExpandedFileTrayContent::shelfContent() const
{
    if (!m_files.isEmpty())
        return ShelfContent::Files;
    return showsTourSamples() ? ShelfContent::Samples : ShelfContent::Empty;
}

// With Empty before, Files now and a progress of 0.25, Empty gives 0.75 and Files 0.25; a content
// that is neither gives 0.
double ExpandedFileTrayContent::contentOpacity(ShelfContent content) const
{
    // The tour can start or end without a change of files: what the shelf holds now shows in full.
    const ShelfContent now = shelfContent();
    if (now != m_content)
        return content == now ? 1 : 0;
    if (content == m_content)
        return m_contentProgress;
    if (content == m_previousContent)
        return 1 - m_contentProgress;
    return 0;
}

bool ExpandedFileTrayContent::isMoving() const
{
    if (m_slide.isRunning() || leavingTileCount() > 0 || m_count.isRolling() || m_headerFade.isRunning() ||
        m_contentFade.isRunning() || m_headlineFade.isRunning())
        return true;
    return std::any_of(m_tiles.begin(), m_tiles.end(),
                       [](const TrayFileTile* tile) { return tile->isMoving(); });
}

bool ExpandedFileTrayContent::showsTourSamples() const
{
    const TraySampleSlot::Value* samples = m_services.tourSamples.find<TraySampleSlot>();
    return m_files.isEmpty() && samples && !samples->empty();
}

// Looks only among the present tiles: one on its way out is not found, so a file that comes back
// during that time gets a new tile. Null when the URL has no tile.
TrayFileTile* ExpandedFileTrayContent::tile(const QUrl& url) const
{
    for (TrayFileTile* tile : m_tiles)
        if (tile->url() == url)
            return tile;
    return nullptr;
}

// Matches tiles to m_files and returns the curve for moving the rest, or nullopt when there is
// nothing to slide for. m_tiles keeps the old list until the new one is complete, because tile()
// searches it.
std::optional<PageMotionCurve> ExpandedFileTrayContent::rebuildTiles()
{
    // Tiles of files still in the tray are kept (with what they loaded); the others go. The tiles the page
    // starts with are simply there; later ones come and go with the tray's curves.
    const bool animated = m_tilesBuilt && animates();
    QList<TrayFileTile*> kept;
    QList<TrayFileTile*> added;
    for (const QUrl& url : m_files) {
        TrayFileTile* existing = tile(url);
        if (!existing) {
            auto dragEnded = [this](const std::optional<TrayDragOut::EndPoint>& end) {
                // The pointer left during the drag without a leave event: the hover follows where it is now.
                const bool inside = rect().contains(mapFromGlobal(QCursor::pos()));
                if (inside != m_hovering) {
                    m_hovering = inside;
                    if (m_actions.isHoveringList)
                        m_actions.isHoveringList(inside);
                }
                if (m_actions.dragOutEnded)
                    m_actions.dragOutEnded(end);
            };
            existing =
                new TrayFileTile(url, m_page, {m_actions.addConvertedFiles, dragEnded}, m_services, m_row);
            existing->setReduceMotion(m_reduceMotion);
            // A new tile grows in where it rests; the others make room for it.
            existing->move(tilePlace(kept.size()));
            added.push_back(existing);
        }
        kept.push_back(existing);
    }
    QList<TrayFileTile*> gone;
    for (TrayFileTile* old : m_tiles)
        if (!kept.contains(old))
            gone.push_back(old);
    m_tiles = kept;
    // When files come and go in one change, the insertion curve serves both.
    const PageMotionCurve curve = added.isEmpty() ? TrayMotion::removal() : TrayMotion::insertion();
    for (TrayFileTile* old : gone) {
        if (!animated) {
            old->hide();
            // Deletion waits for the event loop, so a tile whose own handler led to this change
            // lives until that handler returns.
            old->deleteLater();
            continue;
        }
        // Listed before disappear() starts, as its callback takes the tile off the list again.
        m_leaving.push_back(old);
        QPointer<TrayFileTile> leaving(old);
        old->disappear(curve, [this, leaving] {
            m_leaving.removeAll(leaving);
            if (leaving) {
                // Hidden first: a keyboard ring on the tile goes on to the tile now in its place (a widget
                // deleted while shown says nothing of going).
                leaving->hide();
                leaving->deleteLater();
            }
            // The last tile to go closes the shelf, which setFiles() left open for it; files added
            // meanwhile keep it open.
            if (m_files.isEmpty() && leavingTileCount() == 0)
                m_scroll->setVisible(false);
        });
    }
    for (TrayFileTile* tile : m_tiles)
        tile->show();
    if (animated)
        for (TrayFileTile* tile : added)
            tile->appear(curve);
    // A pure reordering adds and removes nothing and so gives no curve.
    if (!animated || (added.isEmpty() && gone.isEmpty()))
        return std::nullopt;
    return curve;
}

QRectF ExpandedFileTrayContent::shelfRect() const
{
    const double top = kTopInset + kHeaderHeight + 10;
    return {kSideInset, top, width() - 2 * kSideInset, kShelfHeight};
}

QRect ExpandedFileTrayContent::clearButtonRect() const
{
    return m_clear->geometry();
}

// Places Clear, the shelf, the row and the tiles. With a curve and motion allowed, tiles off their
// place are animated there from where they are now, so a slide cut short goes on without a jump;
// otherwise they move at once.
void ExpandedFileTrayContent::layoutChildren(const std::optional<PageMotionCurve>& slide)
{
    const QSize clearSize = m_clear->sizeHint();
    m_clear->setGeometry(static_cast<int>(width() - kSideInset - clearSize.width()),
                         static_cast<int>(kTopInset), clearSize.width(), clearSize.height());
    const QRect shelf = shelfRect().toAlignedRect();
    m_scroll->setGeometry(shelf);
    // At least as wide as the shelf, so the space beside a few tiles still belongs to the row.
    int rowWidth = std::max(shelf.width(), kRowPadding * 2 + static_cast<int>(m_tiles.size()) *
                                                                 (TrayFileTile::kWidth + kTileSpacing));
    // A tile on its way out keeps its place until it is gone.
    for (const QPointer<TrayFileTile>& tile : std::as_const(m_leaving))
        if (tile)
            rowWidth = std::max(rowWidth, tile->geometry().right() + 1 + kRowPadding);
    m_row->resize(rowWidth, shelf.height());

    struct Slide {
        QPointer<TrayFileTile> tile;
        QPoint from;
        QPoint to;
    };
    QList<Slide> slides;
    // New tiles already stand at their place and so are left out of the slide.
    for (qsizetype i = 0; i < m_tiles.size(); ++i) {
        TrayFileTile* tile = m_tiles[i];
        const QPoint to = tilePlace(i);
        if (slide && !m_reduceMotion && tile->pos() != to)
            slides.push_back({tile, tile->pos(), to});
        else if (!slide || m_reduceMotion)
            tile->move(to);
    }
    // The tiles are at their places by now, so an older slide is stopped before it moves them
    // again.
    if (slides.isEmpty()) {
        m_slide.stop();
        return;
    }
    // Positions come from the fixed start, not the last step, so rounding does not add up: from x
    // = 10 to 110, a progress of 0.5 gives 60.
    m_slide.start(
        slide->settleTime(), [curve = *slide](double t) { return curve.progress(t); },
        [slides](double progress) {
            for (const Slide& each : slides)
                if (each.tile)
                    each.tile->move(each.from + (QPointF(each.to - each.from) * progress).toPoint());
        });
}

void ExpandedFileTrayContent::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Passes no curve: a resize places the tiles at once and ends a running slide.
    layoutChildren();
}

void ExpandedFileTrayContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The native window handle may not exist before the first show, so it is fetched here, again
    // each time the page is shown.
    if (QWidget* top = window())
        m_keys->setWindow(top->windowHandle());
    m_keys->setRightToLeft(layoutDirection() == Qt::RightToLeft);
}

void ExpandedFileTrayContent::selectionChanged()
{
    for (TrayFileTile* tile : m_tiles)
        tile->selectionChanged();
    const TraySelection& selection = m_page.selection();
    if (selection.cursor)
        if (TrayFileTile* tile = this->tile(QUrl::fromLocalFile(*selection.cursor)))
            m_scroll->ensureWidgetVisible(tile, 0, 0);
    QStringList names;
    for (const QUrl& url : m_page.selectedFiles())
        names.push_back(log::escaped(m_page.displayName(url)));
    qCDebug(log::app).noquote() << "Tray selection:" << names.join(QStringLiteral(", "));
}

void ExpandedFileTrayContent::mousePressEvent(QMouseEvent* event)
{
    // A tap on the page around the shelf clears the selection.
    if (event->button() == Qt::LeftButton)
        m_page.setSelection({});
    QWidget::mousePressEvent(event);
}

bool ExpandedFileTrayContent::eventFilter(QObject* watched, QEvent* event)
{
    // A tap on the shelf beside the tiles clears the selection too.
    if ((watched == m_row || watched == m_scroll->viewport()) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // Returning true ends the event here, so the press does not travel up to mousePressEvent()
        // and clear the selection a second time.
        m_page.setSelection({});
        return true;
    }
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        // The wheel scrolls the row sideways.
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint delta = wheel->angleDelta();
        QScrollBar* bar = m_scroll->horizontalScrollBar();
        // One notch of a common wheel is 120, so turning it up lowers the bar by 60 px. A sideways
        // delta wins over a vertical one, and the bar keeps the value in its range.
        bar->setValue(bar->value() - (delta.x() != 0 ? delta.x() : delta.y()) / 2);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ExpandedFileTrayContent::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    if (m_actions.isHoveringList)
        m_actions.isHoveringList(true);
    QWidget::enterEvent(event);
}

void ExpandedFileTrayContent::leaveEvent(QEvent* event)
{
    m_hovering = false;
    if (m_actions.isHoveringList)
        m_actions.isHoveringList(false);
    QWidget::leaveEvent(event);
}

// source() is set only for drags begun in this application. The data must also carry URLs, and the
// source must offer an action that keepingDropAction() lets through.
bool ExpandedFileTrayContent::acceptsDrag(QDropEvent* event) const
{
    // The tray's own drags never land back in it.
    return event->source() == nullptr && event->mimeData()->hasUrls() &&
           keepingDropAction(event->possibleActions()) != Qt::IgnoreAction;
}

// m_headlineSwap is the weight of the present headline, and the other one has the rest. When the
// state flips, the roles swap: a drag leaving at 0.3 starts the normal text at 0.7, just what it
// showed, and runs on to 1.
void ExpandedFileTrayContent::setDropTargeted(bool targeted)
{
    if (targeted == m_dropTargeted)
        return;
    m_dropTargeted = targeted;
    if (animates()) {
        // The headline and its symbol cross-fade, from wherever a swap under way has got to.
        const double from = 1 - m_headlineSwap;
        m_headlineSwap = from;
        const TweenMotion motion = tweenOf(TrayMotion::quick());
        m_headlineFade.start(motion.duration, motion.curve, [this, from](double progress) {
            m_headlineSwap = std::clamp(from + (1 - from) * progress, 0.0, 1.0);
            update();
        });
    } else {
        m_headlineFade.stop();
        m_headlineSwap = 1;
    }
    update();
}

void ExpandedFileTrayContent::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptsDrag(event))
        return;
    // accept() keeps the action set here, while acceptProposedAction() would restore the source's
    // proposal, which may be a move.
    event->setDropAction(keepingDropAction(event->possibleActions()));
    event->accept();
    setDropTargeted(true);
}

void ExpandedFileTrayContent::dragMoveEvent(QDragMoveEvent* event)
{
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(keepingDropAction(event->possibleActions()));
    event->accept();
}

void ExpandedFileTrayContent::dragLeaveEvent(QDragLeaveEvent*)
{
    setDropTargeted(false);
}

void ExpandedFileTrayContent::dropEvent(QDropEvent* event)
{
    // No leave event follows a drop, so the targeted look is ended here.
    setDropTargeted(false);
    // The tray keeps a link to the original: the source is told to copy (or link), never to move.
    const Qt::DropAction action = keepingDropAction(event->possibleActions());
    const QList<DroppedItem> items = droppedFileItems(event->mimeData());
    // The drag is checked again before addFiles runs. The drop counts as taken only when addFiles
    // is set and reports success; otherwise the source is told it was ignored.
    if (acceptsDrag(event) && m_actions.addFiles && m_actions.addFiles(items)) {
        event->setDropAction(action);
        event->accept();
    } else {
        event->ignore();
    }
}

void ExpandedFileTrayContent::logTilePlaces()
{
    // Where each tile is on the screen, when that changed (journeys find the tiles by these lines).
    QStringList places;
    for (const TrayFileTile* tile : m_tiles) {
        const QPoint centre = tile->mapToGlobal(tile->rect().center());
        places.push_back(QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y()));
    }
    // This runs on each paint; the comparison keeps unchanged places out of the log.
    if (places == m_loggedPlaces)
        return;
    m_loggedPlaces = places;
    for (qsizetype i = 0; i < m_tiles.size(); ++i)
        qCDebug(log::app).noquote() << QStringLiteral("Tray tile %1 at %2").arg(i).arg(places[i]);
}

void ExpandedFileTrayContent::paintEvent(QPaintEvent*)
{
    logTilePlaces();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Header: symbol, title, count.
    const QRectF header(kSideInset, kTopInset, width() - 2 * kSideInset, kHeaderHeight);
    NotchSymbol::paint(painter, QRectF(header.left(), header.top(), 18, header.height()),
                       QStringLiteral("tray.full"), QColor::fromRgbF(1, 1, 1, 0.55f), 12);
    const QFont titleFont = notchBannerFont(14, QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.92f));
    const QString title = tr("Files Tray");
    const double titleLeft = header.left() + 24;
    const double titleWidth = QFontMetricsF(titleFont).horizontalAdvance(title);
    painter.drawText(QRectF(titleLeft, header.top(), titleWidth + 2, header.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, title);
    // Follows the header's opacity, not the number of files, so that the count can fade out after
    // the last file is gone.
    if (m_headerOpacity > 0) {
        painter.save();
        painter.setOpacity(m_headerOpacity);
        painter.setFont(notchBannerFont(13, QFont::Medium));
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.4f));
        m_count.paint(painter, countRect(), Qt::AlignLeft);
        painter.restore();
    }

    // The shelf.
    const QRectF shelf = shelfRect();
    painter.save();
    // How far the drop-targeted look has come: it eases with the headline's swap.
    const double targeted = m_dropTargeted ? m_headlineSwap : 1 - m_headlineSwap;
    // At 0.5 the shelf is drawn at 1.006 times its size, with a fill of 0.065 and an outline of
    // 0.15. Reduced motion drops the growth but keeps the colours.
    if (targeted > 0 && !m_reduceMotion) {
        const double scale = 1 + 0.012 * targeted;
        // Moving the centre to the origin and back makes the shelf grow around its middle, not
        // from the page's corner.
        painter.translate(shelf.center());
        painter.scale(scale, scale);
        painter.translate(-shelf.center());
    }
    QPainterPath shape;
    shape.addRoundedRect(shelf, 16, 16);
    painter.fillPath(shape, QColor::fromRgbF(1, 1, 1, 0.04 + 0.05 * targeted));
    if (targeted > 0) {
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.3 * targeted), 1.5));
        painter.drawPath(shape);
    }
    painter.restore();
    for (const ShelfContent content : {ShelfContent::Samples, ShelfContent::Empty}) {
        const double opacity = contentOpacity(content);
        if (opacity <= 0)
            continue;
        painter.save();
        painter.setOpacity(opacity);
        paintContent(painter, content, shelf);
        painter.restore();
    }
}

// The samples are looked up again because they may be gone while their fade out is still running,
// and paintSamples() dereferences the slot.
void ExpandedFileTrayContent::paintContent(QPainter& painter, ShelfContent content, const QRectF& shelf)
{
    // The file shelf is the tiles' own; they come and go with their own fades.
    if (content == ShelfContent::Samples && m_services.tourSamples.find<TraySampleSlot>())
        paintSamples(painter, shelf);
    else if (content == ShelfContent::Empty)
        paintEmptyState(painter, shelf);
}

void ExpandedFileTrayContent::paintEmptyState(QPainter& painter, const QRectF& shelf)
{
    // The block of symbol and three lines is 84 px tall (the last starts at 68 and is 16 high), so
    // starting 42 px above the middle centres it.
    const double top = shelf.center().y() - 42;
    // setOpacity() replaces the painter's value, so the fade set by paintEvent() is multiplied in:
    // 0.5 outside and 0.4 here give 0.2.
    const double base = painter.opacity();
    const auto headline = [&](bool targeted, double opacity) {
        if (opacity <= 0)
            return;
        painter.setOpacity(base * opacity);
        NotchSymbol::paint(painter, QRectF(shelf.left(), top, shelf.width(), 26),
                           targeted ? QStringLiteral("arrow.down.to.line") : QStringLiteral("tray"),
                           QColor::fromRgbF(1, 1, 1, targeted ? 0.75f : 0.4f), 22);
        painter.setFont(notchBannerFont(13, QFont::Medium));
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.8f));
        painter.drawText(QRectF(shelf.left(), top + 32, shelf.width(), 18), Qt::AlignCenter,
                         targeted ? tr("Release to add") : tr("Nothing in the tray"));
    };
    // While a drag comes or goes, the text before fades out as the new one fades in.
    headline(!m_dropTargeted, 1 - m_headlineSwap);
    headline(m_dropTargeted, m_headlineSwap);
    // Back to the outer fade: the two hint lines take no part in the headline's swap.
    painter.setOpacity(base);
    painter.setFont(notchBannerFont(11, QFont::Normal));
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.45f));
    painter.drawText(QRectF(shelf.left() + 8, top + 52, shelf.width() - 16, 18), Qt::AlignCenter, dropHint());
    // The tray lives as long as Lumrik runs (a restart keeps it): it says so, as nothing is kept after a
    // quit.
    painter.setPen(QColor::fromRgbF(1, 1, 1, 0.35f));
    painter.drawText(QRectF(shelf.left() + 8, top + 68, shelf.width() - 16, 16), Qt::AlignCenter, keptHint());
}

QString ExpandedFileTrayContent::dropHint()
{
    return tr("Drop files on the notch to keep them close at hand");
}

QString ExpandedFileTrayContent::keptHint()
{
    return tr("They stay here until you quit Lumrik");
}

// Joins the lines that paintEmptyState() draws when no drag is over the page; a change to the
// headline there has to be made here too, or what is read out differs from what is seen.
QString ExpandedFileTrayContent::emptyStateText()
{
    return tr("Nothing in the tray") + u'\n' + dropHint() + u'\n' + keptHint();
}

// Lays the samples out with the tiles' own padding, width and spacing, so they stand where real
// tiles would. The slot must exist, which paintContent() checks.
void ExpandedFileTrayContent::paintSamples(QPainter& painter, const QRectF& shelf)
{
    const auto& files = *m_services.tourSamples.find<TraySampleSlot>();
    double x = shelf.left() + kRowPadding;
    const double top = shelf.center().y() - TrayFileTile::kHeight / 2.0;
    const QFont nameFont = notchBannerFont(11, QFont::Medium);
    const QFont subtitleFont = notchBannerFont(9.5, QFont::Medium);
    for (const TraySampleSlot::File& file : files) {
        const QRectF square(x + (TrayFileTile::kWidth - 56) / 2.0, top + 9, 56, 56);
        if (!file.icon.isNull()) {
            // A 128 × 64 icon becomes 56 × 28 and is centred in the square.
            const QSizeF size = QSizeF(file.icon.size()).scaled(square.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(square.center() - QPointF(size.width(), size.height()) / 2, size),
                              file.icon);
        }
        const QRectF text(x + 5, square.bottom() + 6, 76, 14);
        painter.setFont(nameFont);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.88f));
        painter.drawText(text, Qt::AlignCenter,
                         QFontMetricsF(nameFont).elidedText(file.name, Qt::ElideMiddle, text.width()));
        painter.setFont(subtitleFont);
        painter.setPen(QColor::fromRgbF(1, 1, 1, 0.4f));
        painter.drawText(text.translated(0, 15), Qt::AlignCenter, file.subtitle);
        x += TrayFileTile::kWidth + kTileSpacing;
    }
}

} // namespace lumrik
