#include "markets/crypto/ui/CoinStripView.h"

#include "common/ui/NotchSymbol.h"
#include "markets/converter/ui/PaintedButton.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/data/CoinCatalog.h"
#include "markets/stocks/StockLogoStore.h"
#include "notch/NotchInteractionController.h"
#include "notch/ui/RearrangeEditEvents.h"
#include "notch/ui/StripPressOrDrag.h"
#include "notch/ui/StripScrollDriver.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace lumrik {

// Layout ------------------------------------------------------------------------------------------------

double CoinStripLayout::leadingRoom(double visibleWidth)
{
    return std::max((visibleWidth - kSlot) * 0.5, 0.0);
}

double CoinStripLayout::contentWidth(int coinCount, double visibleWidth)
{
    const double room = leadingRoom(visibleWidth);
    return room + coinCount * kPitch + kSlot + std::max(room - kPitch, 0.0);
}

double CoinStripLayout::centredOffset(int index, int coinCount, double visibleWidth)
{
    const double centre = leadingRoom(visibleWidth) + index * kPitch + kSlot / 2;
    return StripScrollDriver::clampedOffset(centre - visibleWidth / 2, contentWidth(coinCount, visibleWidth),
                                            visibleWidth);
}

int CoinStripLayout::slotIndex(int coinCount, double offset)
{
    if (coinCount <= 0)
        return 0;
    const int index = static_cast<int>(std::lround(offset / kPitch));
    return std::clamp(index, 0, coinCount - 1);
}

std::vector<CoinStripLayout::FadeStop> CoinStripLayout::edgeFadeStops(double stripWidth, double* bandWidth)
{
    const double reach = std::max(1.0, 0.08 * stripWidth);
    const double band = std::max(24.0, reach);
    std::vector<double> distances{0, 4, 8, 12, 16, 20, 24, reach};
    std::sort(distances.begin(), distances.end());
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    std::vector<FadeStop> stops;
    for (const double p : distances) {
        if (p > band)
            continue;
        const double opacity = 1 - std::min(p / reach, 1.0) * (1 - 0.55 * std::max(0.0, 1 - p / 24));
        stops.push_back({p, p / band, opacity});
    }
    if (bandWidth)
        *bandWidth = band;
    return stops;
}

// Cells -------------------------------------------------------------------------------------------------

class CoinStripCell : public QWidget {
public:
    CoinStripCell(CoinStripView& strip, CryptoPrice coin, QWidget* parent)
        : QWidget(parent), m_strip(strip), m_coin(std::move(coin))
    {
        setFixedSize(44, 44);
        setCursor(Qt::PointingHandCursor);
        const auto info = coinInfo(m_coin.coinId);
        setAccessibleName(CompactCryptoView::accessibilitySummary(m_coin, QDateTime::currentDateTimeUtc()));
        setToolTip(info ? info->name : m_coin.symbol);
        connect(&StockLogoStore::shared(), &StockLogoStore::loaded, this, qOverload<>(&QWidget::update));
    }
    const CryptoPrice& coin() const { return m_coin; }
    void setCoin(const CryptoPrice& coin)
    {
        if (coin == m_coin)
            return;
        m_coin = coin;
        update();
    }
    QRectF badgeRect() const { return QRectF(width() - 15, -3 + 0, 18, 18); }
    bool showsBadge() const { return m_strip.m_isEditing && m_strip.m_items.size() > 1 && !isDragged(); }
    bool isDragged() const { return m_strip.m_drag && m_strip.m_drag->id == m_coin.coinId; }
    StripPressOrDrag* press = nullptr;
    double shift = 0; // points of room made for a dragged coin

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool selected = m_coin.coinId == m_strip.m_selectedId;
        double side = selected ? 44 : 38;
        if (press)
            side *= press->scale();
        const QRectF avatar((44 - side) / 2, (44 - side) / 2, side, side);
        if (isDragged())
            painter.setOpacity(0.35);
        CoinAvatar::paint(painter, avatar.adjusted(1, 1, -1, -1), m_coin.coinId, m_coin.symbol, m_coin.image,
                          selected);
        if (selected) {
            painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(avatar.adjusted(0.75, 0.75, -0.75, -0.75));
        }
        if (m_strip.m_isEditing) {
            // The rearrange look: an outline ring (Linux draws no jiggle, so nothing ticks while editing).
            painter.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashLine));
            painter.drawEllipse(avatar.adjusted(2, 2, -2, -2));
        }
        if (showsBadge()) {
            const QRectF badge = badgeRect().intersected(QRectF(rect()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(70, 70, 74));
            painter.drawEllipse(badge);
            painter.setPen(QPen(Qt::white, 1.4));
            const QPointF c = badge.center();
            painter.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
            painter.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
        }
    }

private:
    CoinStripView& m_strip;
    CryptoPrice m_coin;
};

namespace {

void paintPlus(QPainter& painter, const QRectF&, bool hovered)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, hovered ? 46 : 26));
    painter.drawEllipse(QRectF(4, 4, 36, 36));
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(22, 15), QPointF(22, 29));
    painter.drawLine(QPointF(15, 22), QPointF(29, 22));
}

void paintDone(QPainter& painter, const QRectF& bounds, bool)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 46));
    painter.drawRoundedRect(bounds, 9, 9);
    painter.setPen(Qt::white);
    painter.setFont(notchBannerFont(10, QFont::DemiBold));
    painter.drawText(bounds, Qt::AlignCenter, QCoreApplication::translate("CoinStripView", "Done"));
}

class EdgeFade : public QWidget {
public:
    explicit EdgeFade(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        double band = 24;
        const auto stops = CoinStripLayout::edgeFadeStops(width(), &band);
        QPainter painter(this);
        for (const bool leading : {true, false}) {
            const double x0 = leading ? 0 : width();
            const double x1 = leading ? band : width() - band;
            QLinearGradient gradient(QPointF(x0, 0), QPointF(x1, 0));
            for (const auto& stop : stops)
                gradient.setColorAt(stop.location,
                                    QColor(0, 0, 0, static_cast<int>(std::lround(stop.opacity * 255))));
            painter.fillRect(QRectF(leading ? 0 : width() - band, 0, band, height()), gradient);
        }
    }
};

} // namespace

// Strip -------------------------------------------------------------------------------------------------

CoinStripView::CoinStripView(Environment environment, MarketStripActions actions, std::function<void()> onAdd,
                             QWidget* parent)
    : QWidget(parent), m_environment(std::move(environment)), m_actions(std::move(actions)),
      m_onAdd(std::move(onAdd)), m_scroll(new QScrollArea(this)), m_content(new QWidget),
      m_driver(std::make_unique<StripScrollDriver>(m_environment.clock, m_environment.scheduler)),
      m_editEvents(new RearrangeEditEvents(this))
{
    setFixedHeight(static_cast<int>(CoinStripLayout::kHeight));
    setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    m_scroll->setWidget(m_content);
    m_driver->setScrollView(m_scroll);
    m_scroll->viewport()->installEventFilter(this);
    m_addButton = new PaintedButton(
        QSize(44, 44), tr("Add coin"), &paintPlus,
        [this] {
            if (!m_isEditing && m_onAdd)
                m_onAdd();
        },
        m_content);
    m_fade = new EdgeFade(this);
    m_doneButton = new PaintedButton(
        QSize(52, 18), tr("Done"), &paintDone, [this] { endEditing(); }, this);
    m_doneButton->hide();
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_drag && m_pressedCell)
            moved(m_pressedCell, QCursor::pos());
    });
}

CoinStripView::~CoinStripView()
{
    m_editEvents->stop();
}

QStringList CoinStripView::ids() const
{
    QStringList list;
    for (const CryptoPrice& item : m_items)
        list.append(item.coinId);
    return list;
}

void CoinStripView::setItems(std::vector<CryptoPrice> items, const QString& selectedId)
{
    const QStringList before = ids();
    const QString previousSelection = m_selectedId;
    m_items = std::move(items);
    m_selectedId = selectedId;
    if (before != ids()) {
        if (m_drag && !ids().contains(m_drag->id))
            m_drag.reset();
        rebuildCells();
    } else {
        for (size_t i = 0; i < m_cells.size(); ++i)
            if (m_cells[i])
                m_cells[i]->setCoin(m_items[i]);
    }
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    if (before != ids())
        QTimer::singleShot(0, this, [this] { logPositions(); });
    if (!m_didInitialAlignment && isVisible()) {
        m_didInitialAlignment = true;
        scrollToCoin(m_selectedId, false);
    } else if (previousSelection != m_selectedId) {
        // A deferred, animated scroll: a newer selection before it starts replaces it.
        const QString id = m_selectedId;
        m_pendingScroll =
            ScheduledTask(m_environment.scheduler,
                          m_environment.scheduler.schedule(0.016, [this, id] { scrollToCoin(id, true); }));
    }
}

void CoinStripView::rebuildCells()
{
    for (const auto& cell : m_cells)
        delete cell.data();
    m_cells.clear();
    for (const CryptoPrice& item : m_items) {
        auto* cell = new CoinStripCell(*this, item, m_content);
        const QString id = item.coinId;
        cell->press = new StripPressOrDrag(
            cell, *m_driver, 0.9,
            [this, id] {
                for (const CryptoPrice& coin : m_items)
                    if (coin.coinId == id && m_actions.select)
                        m_actions.select(coin);
            },
            m_environment.sink, m_environment.clock, m_environment.scheduler);
        cell->press->onScaleChanged = [cell](double) { cell->update(); };
        cell->installEventFilter(this); // after the press handler, so it sees the events first
        cell->show();
        m_cells.emplace_back(cell);
    }
    layoutContent();
}

void CoinStripView::layoutContent()
{
    const double visible = width() + 2 * CoinStripLayout::kOverflow;
    m_scroll->setGeometry(static_cast<int>(-CoinStripLayout::kOverflow), 0, static_cast<int>(visible),
                          height());
    const int count = static_cast<int>(m_items.size());
    m_content->resize(static_cast<int>(std::ceil(CoinStripLayout::contentWidth(count, visible))), height());
    const double room = CoinStripLayout::leadingRoom(visible);
    for (int i = 0; i < count; ++i) {
        CoinStripCell* cell = m_cells[static_cast<size_t>(i)];
        if (!cell)
            continue;
        double shift = 0;
        if (m_drag && cell->coin().coinId != m_drag->id) {
            if (m_drag->start < i && i <= m_drag->target)
                shift = -1;
            else if (m_drag->target <= i && i < m_drag->start)
                shift = 1;
        }
        double x = room + i * CoinStripLayout::kPitch + shift * CoinStripLayout::kPitch;
        if (m_drag && cell->coin().coinId == m_drag->id)
            x = room + m_drag->start * CoinStripLayout::kPitch;
        cell->move(static_cast<int>(std::lround(x)), 2);
    }
    m_addButton->move(static_cast<int>(std::lround(room + count * CoinStripLayout::kPitch)), 2);
    m_addButton->setEnabled(!m_isEditing);
    m_fade->setGeometry(rect());
    m_fade->raise();
    m_doneButton->move(width() - m_doneButton->width() - 4, 0);
    m_doneButton->setVisible(m_isEditing);
    m_doneButton->raise();
}

double CoinStripView::scrollOffset() const
{
    return m_driver->currentOffset();
}

void CoinStripView::scrollToCoin(const QString& id, bool animated)
{
    const QStringList list = ids();
    const qsizetype index = list.indexOf(id);
    if (index < 0)
        return;
    const double visible = width() + 2 * CoinStripLayout::kOverflow;
    m_driver->scrollTo(
        CoinStripLayout::centredOffset(static_cast<int>(index), static_cast<int>(list.size()), visible),
        animated);
}

QRectF CoinStripView::cellRect(const QString& id) const
{
    for (const auto& cell : m_cells)
        if (cell && cell->coin().coinId == id)
            return QRectF(cell->mapTo(this, QPoint(0, 0)), QSizeF(cell->size()));
    return {};
}

QRectF CoinStripView::addButtonRect() const
{
    return QRectF(m_addButton->mapTo(this, QPoint(0, 0)), QSizeF(m_addButton->size()));
}

QRectF CoinStripView::doneButtonRect() const
{
    return QRectF(m_doneButton->geometry());
}

void CoinStripView::beginEditing()
{
    if (m_isEditing)
        return;
    m_isEditing = true;
    m_editEvents->start(
        [this] {
            const QPoint local = mapFromGlobal(QCursor::pos());
            return rect().contains(local) && !doneButtonRect().contains(local);
        },
        [this] { endEditing(); });
    layoutContent();
    update();
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    qCDebug(log::crypto) << "Coin strip rearranging began";
    Q_EMIT editingChanged(true);
}

void CoinStripView::endEditing()
{
    if (!m_isEditing)
        return;
    m_isEditing = false;
    m_editEvents->stop();
    m_drag.reset();
    m_pressedCell.clear();
    layoutContent();
    update();
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    scrollToCoin(m_selectedId, true);
    qCDebug(log::crypto) << "Coin strip rearranging ended";
    Q_EMIT editingChanged(false);
}

void CoinStripView::removeCoin(const QString& id)
{
    const QStringList list = ids();
    if (!list.contains(id) || list.size() < 2)
        return;
    std::optional<CryptoPrice> next;
    const std::optional<QString> nextId =
        id == m_selectedId ? neighborWatchlistId(id, list) : std::optional<QString>(m_selectedId);
    for (const CryptoPrice& coin : m_items)
        if (nextId && coin.coinId == *nextId)
            next = coin;
    if (m_actions.remove)
        m_actions.remove(id);
    if (next && m_actions.select)
        m_actions.select(*next);
}

void CoinStripView::moveCoin(const QString& id, int offset)
{
    const QStringList list = ids();
    const qsizetype index = list.indexOf(id);
    if (index < 0)
        return;
    const QStringList moved = movingWatchlistId(id, static_cast<int>(index) + offset, list);
    if (moved != list && m_actions.save)
        m_actions.save(moved);
}

int CoinStripView::targetSlot(double globalX) const
{
    if (!m_drag)
        return 0;
    const double travel = globalX - m_drag->grabX + (scrollOffset() - m_drag->scrollStart);
    return std::clamp(m_drag->start + static_cast<int>(std::lround(travel / CoinStripLayout::kPitch)), 0,
                      static_cast<int>(m_items.size()) - 1);
}

void CoinStripView::pressed(CoinStripCell* cell, const QPointF& global)
{
    m_pressedCell = cell;
    m_pressGlobal = global;
    const QString id = cell->coin().coinId;
    const int start = static_cast<int>(ids().indexOf(id));
    if (m_isEditing) {
        if (cell->press)
            cell->press->itemDisappeared();
        m_drag = Drag{id, start, start, global.x(), scrollOffset()};
        layoutContent();
        return;
    }
    m_longPress = ScheduledTask(m_environment.scheduler,
                                m_environment.scheduler.schedule(kLongPress, [this, id, start, global] {
                                    if (!m_pressedCell || m_pressedCell->coin().coinId != id)
                                        return;
                                    if (m_pressedCell->press)
                                        m_pressedCell->press->itemDisappeared();
                                    beginEditing();
                                    m_drag = Drag{id, start, start, global.x(), scrollOffset()};
                                    layoutContent();
                                }));
}

void CoinStripView::moved(CoinStripCell*, const QPointF& global)
{
    if (!m_drag)
        return;
    const int target = targetSlot(global.x());
    if (target != m_drag->target) {
        m_drag->target = target;
        layoutContent();
    }
    // The lifted coin follows the pointer.
    if (CoinStripCell* cell = m_pressedCell) {
        const double room = CoinStripLayout::leadingRoom(width() + 2 * CoinStripLayout::kOverflow);
        const double base = room + m_drag->start * CoinStripLayout::kPitch;
        cell->move(static_cast<int>(
                       std::lround(base + global.x() - m_drag->grabX + scrollOffset() - m_drag->scrollStart)),
                   0);
        cell->raise();
    }
}

void CoinStripView::released(CoinStripCell*)
{
    m_longPress.cancel();
    m_pressedCell.clear();
    if (!m_drag)
        return;
    const Drag drag = *m_drag;
    m_drag.reset();
    layoutContent();
    const QStringList list = ids();
    const QStringList moved = movingWatchlistId(drag.id, drag.target, list);
    if (moved != list && m_actions.save)
        m_actions.save(moved);
}

bool CoinStripView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        // X11 has no scroll phases: every wheel turn, vertical or horizontal, pans the strip sideways,
        // and the notch hears of it at most every 0.3 s.
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint pixels = wheel->pixelDelta();
        const QPoint angle = wheel->angleDelta();
        double delta = !pixels.isNull()
                           ? (pixels.x() != 0 ? pixels.x() : pixels.y())
                           : (angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * CoinStripLayout::kPitch;
        m_driver->scrollTo(scrollOffset() - delta, false);
        const double now = m_environment.clock.uptime();
        if (m_environment.sink && now - m_lastScrollReport >= 0.3) {
            m_lastScrollReport = now;
            m_environment.sink->handler(StripInteraction::Scrolled);
        }
        return true;
    }
    auto* cell = dynamic_cast<CoinStripCell*>(watched);
    if (!cell)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (m_isEditing && cell->showsBadge() && cell->badgeRect().contains(mouse->position())) {
            removeCoin(cell->coin().coinId);
            return true;
        }
        pressed(cell, mouse->globalPosition());
        return m_isEditing;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_drag) {
            moved(cell, mouse->globalPosition());
            return true;
        }
        if (m_longPress.isPending() && m_pressedCell &&
            (mouse->globalPosition() - m_pressGlobal).manhattanLength() > StripPressOrDrag::kMoveThreshold)
            m_longPress.cancel();
        break;
    }
    case QEvent::MouseButtonRelease: {
        const bool dragging = m_drag.has_value();
        released(cell);
        if (dragging)
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CoinStripView::resizeEvent(QResizeEvent*)
{
    layoutContent();
    scrollToCoin(m_selectedId, false);
}

void CoinStripView::showEvent(QShowEvent*)
{
    if (!m_didInitialAlignment) {
        m_didInitialAlignment = true;
        layoutContent();
        scrollToCoin(m_selectedId, false);
    }
    QTimer::singleShot(0, this, [this] { logPositions(); });
}

void CoinStripView::logPositions() const
{
    if (!log::crypto().isDebugEnabled() || !isVisible())
        return;
    QStringList places;
    for (const auto& cell : m_cells)
        if (cell)
            places << QStringLiteral("%1@%2,%3")
                          .arg(log::escaped(cell->coin().coinId))
                          .arg(cell->mapToGlobal(QPoint(22, 22)).x())
                          .arg(cell->mapToGlobal(QPoint(22, 22)).y());
    const QPoint add = m_addButton->mapToGlobal(QPoint(22, 22));
    qCDebug(log::crypto).noquote() << QStringLiteral("Coin strip: %1 add@%2,%3")
                                          .arg(places.join(QLatin1Char(' ')))
                                          .arg(add.x())
                                          .arg(add.y());
}

void CoinStripView::hideEvent(QHideEvent*)
{
    m_pendingScroll.cancel();
    m_longPress.cancel();
    m_didInitialAlignment = false;
    endEditing();
}

} // namespace lumrik
