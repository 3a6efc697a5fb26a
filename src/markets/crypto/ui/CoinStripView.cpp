/*
 * Shows the watched coins as a sideways-scrolling row of round avatars with an add button at its
 * end, and lets the user choose, rearrange and remove them. The coin list enters through setItems;
 * the strip does not reorder it itself but calls the select, save and remove actions and shows the
 * result when setItems brings it. Mouse events of the cells pass through eventFilter, which turns
 * them into pressed, moved and released. While a coin is held, m_drag decides the target slot, the
 * shifts of the other cells and the lifted copy. After a change to m_drag, m_isEditing or the set
 * of cells, layoutContent has to run, since it places everything from that state.
 */
#include "markets/crypto/ui/CoinStripView.h"

#include "common/NotchAnimation.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/PaintedElementAccessible.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/data/CoinCatalog.h"
#include "markets/stocks/StockLogoStore.h"
#include "notch/NotchInteractionController.h"
#include "notch/ui/RearrangeDoneButton.h"
#include "notch/ui/RearrangeEditEvents.h"
#include "notch/ui/StripPressOrDrag.h"
#include "notch/ui/StripScrollDriver.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDateTime>
#include <QHelpEvent>
#include <QLineF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QTransform>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace lumrik {

// Layout ------------------------------------------------------------------------------------------------

double CoinStripLayout::leadingRoom(double visibleWidth)
{
    // Half the width left beside one slot, so that at scroll offset 0 the first coin stands in the
    // middle of the view. A view narrower than a slot gets no room rather than a negative one.
    return std::max((visibleWidth - kSlot) * 0.5, 0.0);
}

double CoinStripLayout::contentWidth(int coinCount, double visibleWidth)
{
    // The trailing room is one pitch shorter than the leading one because the add button already
    // fills the first pitch after the last coin. The largest offset is then (coinCount - 1) *
    // kPitch, which puts the last coin exactly in the middle. When the room is less than a pitch,
    // the content ends with the add button's slot.
    const double room = leadingRoom(visibleWidth);
    return room + coinCount * kPitch + kSlot + std::max(room - kPitch, 0.0);
}

double CoinStripLayout::centredOffset(int index, int coinCount, double visibleWidth)
{
    // While the leading room is above zero, the view's half width cancels out and coin 3 is
    // centred at 3 * kPitch. slotIndex relies on this to turn an offset back into an index.
    const double centre = leadingRoom(visibleWidth) + index * kPitch + kSlot / 2;
    return StripScrollDriver::clampedOffset(centre - visibleWidth / 2, contentWidth(coinCount, visibleWidth),
                                            visibleWidth);
}

int CoinStripLayout::slotIndex(int coinCount, double offset)
{
    // Without coins the upper bound of the clamp below would be -1, under its lower bound, which
    // std::clamp does not allow.
    if (coinCount <= 0)
        return 0;
    // Rounds to the nearest coin: an offset of 2.4 pitches gives coin 2, one of 2.6 pitches gives
    // coin 3. Offsets past either end give the first or the last coin.
    const int index = static_cast<int>(std::lround(offset / kPitch));
    return std::clamp(index, 0, coinCount - 1);
}

std::vector<CoinStripLayout::FadeStop> CoinStripLayout::edgeFadeStops(double stripWidth, double* bandWidth)
{
    // The fade covers 8 % of the strip, but its band is at least 24 points wide. For a strip of
    // 400 points both are 32; for one of 200 points the reach is 16 and the band stays 24.
    const double reach = std::max(1.0, 0.08 * stripWidth);
    const double band = std::max(24.0, reach);
    std::vector<double> distances{0, 4, 8, 12, 16, 20, 24, reach};
    std::sort(distances.begin(), distances.end());
    // The reach can equal one of the fixed distances, and a gradient needs just one stop there.
    // Sorting first matters, as std::unique removes only neighbouring duplicates.
    distances.erase(std::unique(distances.begin(), distances.end()), distances.end());
    std::vector<FadeStop> stops;
    for (const double p : distances) {
        if (p > band)
            continue;
        // Opacity falls from 1 at the edge to 0 at the end of the band, and the second factor
        // holds it up within the first 24 points. With a reach of 32, p = 12 gives 1 - 0.375 *
        // 0.725, about 0.73; a straight line would give 0.625.
        const double opacity = 1 - std::min(p / reach, 1.0) * (1 - 0.55 * std::max(0.0, 1 - p / 24));
        stops.push_back({p, p / band, opacity});
    }
    if (bandWidth)
        *bandWidth = band;
    return stops;
}

// Cells -------------------------------------------------------------------------------------------------

namespace {

// The remove badge of a coin, in the coin's 44-point frame: a 20-point box over its top trailing corner,
// moved 5 points out and 3 up, whose circle takes the clicks; the red disc in its middle is 14 across.
constexpr QPointF kBadgeCentre(44 - 20 + 5 + 10, -3 + 10);
// Ten points around (39, 7) reach to x = 49 and y = -3, outside the 44-point cell. A cell can
// neither draw nor be clicked there, so CoinStripBadges paints the badges and eventFilter also
// tests presses on the content.
constexpr double kBadgeReach = 10;
constexpr double kBadgeDisc = 14;
constexpr double kJiggleFrame = 1.0 / 60;

// The rearrange look turns and bobs a coin about its frame's centre (jiggling), or shrinks it to 92 %
// (outlined, with reduced motion).
QTransform editTransform(const QRectF& frame, const std::optional<JiggleMotion>& jiggle, bool outlined,
                         double t)
{
    // QTransform applies the last call to a point first: the frame's centre goes to the origin,
    // then the point is scaled, turned and bobbed, then moved back. With neither look the two
    // translations cancel and the result is the identity.
    QTransform transform;
    transform.translate(frame.center().x(), frame.center().y());
    if (jiggle) {
        transform.translate(0, jiggle->bob(t));
        transform.rotate(jiggle->angle(t));
    }
    if (outlined)
        transform.scale(0.92, 0.92);
    transform.translate(-frame.center().x(), -frame.center().y());
    return transform;
}

void paintBadge(QPainter& painter, const QPointF& centre)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(centre.x() - kBadgeDisc / 2, centre.y() - kBadgeDisc / 2, kBadgeDisc, kBadgeDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 59, 48));
    painter.drawEllipse(disc);
    // The rim lies inside the disc.
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.4f), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    const double arm = 2.4;
    // The arms reach 2.4 points each way from the centre, so the cross stays well inside the
    // disc's radius of 7.
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    painter.restore();
}

} // namespace

// One coin of the strip. It reads the selection, the rearranging mode and the drag straight from
// the strip while painting and hears of no change to them, so the strip must call update() on its
// cells whenever one of these changes.
class CoinStripCell : public QWidget {
public:
    CoinStripCell(CoinStripView& strip, CryptoPrice coin, QWidget* parent)
        : QWidget(parent), m_strip(strip), m_coin(std::move(coin))
    {
        // Painting and the badge's place count on this 44-point frame with fixed numbers, so they
        // have to change together.
        setFixedSize(44, 44);
        setCursor(Qt::PointingHandCursor);
        const CustomCoinStore& customCoins = m_strip.m_environment.customCoins;
        const auto info = coinInfo(m_coin.coinId, customCoins);
        setAccessibleName(
            CompactCryptoView::accessibilitySummary(m_coin, QDateTime::currentDateTimeUtc(), customCoins));
        // A coin the catalog does not know shows its symbol instead of a name.
        setToolTip(info ? info->name : m_coin.symbol);
        // A logo may arrive after the cell was first painted. With the cell as the context object,
        // the connection ends when the cell is deleted.
        connect(&m_strip.m_environment.logos.relay, &StockLogoStore::loaded, this,
                qOverload<>(&QWidget::update));
    }
    const CryptoPrice& coin() const { return m_coin; }
    // setItems calls this only while the ids and their order are unchanged, so the id held by the
    // cell's press handler still fits the new coin.
    void setCoin(const CryptoPrice& coin)
    {
        if (coin == m_coin)
            return;
        m_coin = coin;
        // A screen reader hears the price it shows now.
        setAccessibleName(CompactCryptoView::accessibilitySummary(m_coin, QDateTime::currentDateTimeUtc(),
                                                                  m_strip.m_environment.customCoins));
        update();
    }
    // Takes a point in the cell's own frame before any turning, and it may lie outside the cell.
    // For example, (48, 5) is about 9.2 from the badge's centre and hits, while (30, 12) is about
    // 10.3 away and misses.
    bool badgeHit(const QPointF& point) const
    {
        return showsBadge() && QLineF(point, kBadgeCentre).length() <= kBadgeReach;
    }
    // The last coin shows no badge, which matches removeCoin refusing to empty the strip.
    bool showsBadge() const { return m_strip.m_isEditing && m_strip.m_items.size() > 1 && !isDragged(); }
    bool isDragged() const { return m_strip.m_drag && m_strip.m_drag->id == m_coin.coinId; }
    // The lifted copy stands in for a dragged or settling coin.
    bool isLifted() const { return isDragged() || m_strip.m_settlingId == m_coin.coinId; }
    // Shared by the cell's painting, its tooltip and the badge layer, so that a badge keeps its
    // place on a turning coin. Outside the rearranging mode it is the identity.
    QTransform editLook() const
    {
        return editTransform(QRectF(rect()), m_strip.jiggleOf(m_coin.coinId), m_strip.isOutlined(),
                             m_strip.m_environment.clock.uptime());
    }
    // Set by rebuildCells right after the cell is made. Its scale multiplies the painted size of
    // the avatar, so each change of the scale needs a repaint.
    StripPressOrDrag* press = nullptr;

protected:
    bool event(QEvent* event) override
    {
        // Over its remove badge a coin says what the badge does; elsewhere it names itself.
        if (event->type() == QEvent::ToolTip) {
            const auto* help = static_cast<QHelpEvent*>(event);
            // The coin is drawn turned, so the pointer is turned back before it is compared with
            // the badge's fixed centre.
            const QPointF local = editLook().inverted().map(QPointF(help->pos()));
            if (badgeHit(local)) {
                QToolTip::showText(help->globalPos(), CoinStripView::tr("Remove %1").arg(toolTip()), this);
                return true;
            }
        }
        return QWidget::event(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        // The cell paints nothing but stays in place and shown: it received the press, so the
        // mouse moves and the release of the drag still come to it.
        if (isLifted())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(editLook());
        const bool selected = m_coin.coinId == m_strip.m_selectedId;
        double side = selected ? 44 : 38;
        if (press)
            side *= press->scale();
        // The avatar shrinks about the middle of the frame. At a scale of 0.9 an unselected coin
        // is 34.2 points wide with a margin of 4.9 on each side.
        const QRectF avatar((44 - side) / 2, (44 - side) / 2, side, side);
        CoinAvatar::paint(painter, avatar.adjusted(1, 1, -1, -1), m_coin.coinId, m_coin.symbol, m_coin.image,
                          selected, m_strip.m_environment.logos);
        if (selected) {
            // The pen is 1.5 wide and centred on its path, so insetting the path by 0.75 keeps the
            // ring within the avatar.
            painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(avatar.adjusted(0.75, 0.75, -0.75, -0.75));
        }
        if (m_strip.isOutlined()) {
            // The rearrange look under reduced motion: a ring inside the coin's bounds.
            painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(avatar.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }

private:
    CoinStripView& m_strip;
    CryptoPrice m_coin;
};

namespace {

// A coin of the strip as assistive technologies see it: one of a row of choices named by its price summary,
// checked while its chart shows. Its press chooses it and "Edit watchlist" starts rearranging; while
// rearranging, it offers "Move left", "Move right" and "Remove" where they apply instead, and its press
// chooses nothing.
class CoinCellAccessible final : public QAccessibleWidget {
public:
    CoinCellAccessible(CoinStripCell* cell, CoinStripView* strip, std::function<void()> select)
        : QAccessibleWidget(cell, QAccessible::RadioButton), m_strip(strip), m_select(std::move(select))
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        applyKeyboardRing(widget(), state);
        state.checkable = true;
        // Compared at the time of asking, so a change of selection needs no message to this
        // object.
        state.checked = m_strip && m_strip->selectedId() == id();
        return state;
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return m_strip && !m_strip->isEditing() ? CoinStripView::tr("Shows its chart") : QString();
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        if (!m_strip)
            return {};
        // The press stays while rearranging (the keyboard still stops at the coin) but chooses nothing then.
        if (!m_strip->isEditing())
            return {pressAction(), CoinStripView::tr("Edit watchlist")};
        // The offer follows from the coin's place. In a strip of three, the first coin has no
        // "Move left" and the middle one has both moves; a single coin keeps just its press.
        const QStringList ids = m_strip->ids();
        const qsizetype index = ids.indexOf(id());
        QStringList names{pressAction()};
        if (index >= 1)
            names << CoinStripView::tr("Move left");
        // A coin that is no longer in the list has index -1 and gets neither move.
        if (index >= 0 && index < ids.size() - 1)
            names << CoinStripView::tr("Move right");
        if (ids.size() >= 2)
            names << CoinStripView::tr("Remove");
        return names;
    }
    void doAction(const QString& name) override
    {
        // The names are worked out again here, because the list or the mode may have changed since
        // the caller asked for them. A name that no longer applies does nothing.
        if (!m_strip || !actionNames().contains(name))
            return;
        if (name == pressAction()) {
            if (!m_strip->isEditing())
                m_select();
        } else if (name == CoinStripView::tr("Edit watchlist"))
            m_strip->beginEditing();
        else if (name == CoinStripView::tr("Move left"))
            m_strip->moveCoin(id(), -1);
        else if (name == CoinStripView::tr("Move right"))
            m_strip->moveCoin(id(), 1);
        else if (name == CoinStripView::tr("Remove"))
            m_strip->removeCoin(id());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because cellAccessible makes this class only for widgets that announceCell
    // has registered. The id is returned as a copy, so it outlives a cell that is deleted while
    // the action runs.
    QString id() const { return static_cast<const CoinStripCell*>(widget())->coin().coinId; }

    QPointer<CoinStripView> m_strip;
    std::function<void()> m_select;
};

// The strip's coins and what they do, for the factory below.
std::unordered_map<const QObject*, std::pair<CoinStripView*, std::function<void()>>>& stripCells()
{
    // Keyed by address: announceCell adds an entry, and the cell's destruction takes it out again.
    // A static inside the function exists before its first use, whatever the order in which files
    // are initialised.
    static std::unordered_map<const QObject*, std::pair<CoinStripView*, std::function<void()>>> cells;
    return cells;
}

// Qt offers this factory objects of other kinds too, and null leaves them to the next one. The
// lookup goes by pointer because CoinStripCell has no Q_OBJECT, so its class name would read as
// plain QWidget.
QAccessibleInterface* cellAccessible(const QString&, QObject* object)
{
    const auto found = stripCells().find(object);
    if (found == stripCells().end())
        return nullptr;
    return new CoinCellAccessible(static_cast<CoinStripCell*>(object), found->second.first,
                                  found->second.second);
}

// Before anything asks for the cell's interface.
void announceCell(CoinStripCell* cell, CoinStripView* strip, std::function<void()> select)
{
    // The static runs the installation once for the whole process, however many cells and strips
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(&cellAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    stripCells()[cell] = {strip, std::move(select)};
    // By the time destroyed is emitted the cell part of the object is gone, so the pointer serves
    // as a key and nothing more. Without this, a later object at the same address would be taken
    // for a coin.
    QObject::connect(cell, &QObject::destroyed, [cell] { stripCells().erase(cell); });
    // Its name, set before, may have made the widget's plain interface already: it makes way for this one.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(cell);
        existing && !dynamic_cast<CoinCellAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

// The remove badges over the coins, drawn above the cells so that they reach past a coin's frame; they turn
// and bob with their coins.
class CoinStripBadges : public QWidget {
public:
    CoinStripBadges(CoinStripView& strip, QWidget* parent) : QWidget(parent), m_strip(strip)
    {
        // Clicks pass through to the cells and the content below, where eventFilter decides
        // whether they hit a badge.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const auto& cell : m_strip.m_cells) {
            if (!cell || !cell->showsBadge())
                continue;
            // The coin's look comes first, in the cell's frame, and the shift into this layer
            // second. The other way round, the badge would turn about the wrong point.
            QTransform transform = cell->editLook();
            transform *= QTransform::fromTranslate(cell->x() - x(), cell->y() - y());
            painter.setTransform(transform);
            paintBadge(painter, kBadgeCentre);
        }
    }

private:
    CoinStripView& m_strip;
};

// The coin being dragged (or settling into its slot after the drop), above the strip and everything around
// it, so that its larger size and its shadow are not cut at the strip's edges. It takes no clicks.
class LiftedCoin : public QWidget {
public:
    // Leaves 16 points on each side of a 44-point coin for the larger size and the shadow to
    // spread into.
    static constexpr int kSide = 76;

    LiftedCoin(CoinStripView& strip, QWidget* parent) : QWidget(parent), m_strip(strip)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("liftedCoin"));
        resize(kSide, kSide);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Looked up again at each painting, so the copy shows the coin's latest data and shows
        // nothing once the coin has left the list.
        const std::optional<QString> id = m_strip.liftedId();
        if (!id)
            return;
        const auto coin = std::find_if(m_strip.m_items.begin(), m_strip.m_items.end(),
                                       [&](const CryptoPrice& item) { return item.coinId == *id; });
        if (coin == m_strip.m_items.end())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double raise = m_strip.liftedRaise();
        const bool selected = coin->coinId == m_strip.m_selectedId;
        const double side = selected ? 44 : 38;
        const QPointF centre(width() / 2.0, height() / 2.0);
        painter.translate(centre);
        // At raise 0 the copy matches the resting coin in the strip, so swapping one for the other
        // does not show; at raise 1 it has the full lifted scale.
        const double scale = 1 + (CoinStripView::kLiftedScale - 1) * raise;
        painter.scale(scale, scale);
        const QRectF avatar(-side / 2, -side / 2, side, side);
        if (raise > 0) {
            // Black at 0.5, 6 points soft, 3 points down.
            painter.setPen(Qt::NoPen);
            // Three discs, grown by 3, 2 and 1 points, stand in for a blur. At full raise each has
            // an alpha of about 0.17, and where all three overlap they add up to about 0.42.
            for (int ring = 6; ring > 0; ring -= 2) {
                const double grow = ring / 2.0;
                painter.setBrush(QColor::fromRgbF(0, 0, 0, static_cast<float>(raise * 0.5 / 3)));
                painter.drawEllipse(avatar.translated(0, 3 * raise).adjusted(-grow, -grow, grow, grow));
            }
        }
        CoinAvatar::paint(painter, avatar.adjusted(1, 1, -1, -1), coin->coinId, coin->symbol, coin->image,
                          selected, m_strip.m_environment.logos);
        if (selected) {
            painter.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(avatar.adjusted(0.75, 0.75, -0.75, -0.75));
        }
    }

private:
    CoinStripView& m_strip;
};

namespace {

// Darkens both ends of the strip with black gradients. It is a child of the strip and not of the
// scrolled content, so it stays still while the coins pass beneath it.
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
            // Each gradient runs from its edge inwards, the trailing one from right to left, so
            // one list of stops serves both.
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
    // A scroll area takes focus on a click, and the notch takes the keyboard for a press on such a widget:
    // pressing a coin would take it from the user's window.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layoutContent sets the content's width itself; a resizable widget would be stretched by the
    // scroll area.
    m_scroll->setWidgetResizable(false);
    m_scroll->setStyleSheet(QStringLiteral("background: transparent;"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    // The content was made without a parent, and from here on the scroll area owns it.
    m_scroll->setWidget(m_content);
    m_driver->setScrollView(m_scroll);
    // The filter sees wheel events before the scroll area can handle them in its own way.
    m_scroll->viewport()->installEventFilter(this);
    m_addButton = new PaintedButton(
        QSize(44, 44), tr("Add coin"),
        [this](QPainter& painter, const QRectF& bounds, bool) {
            const AddButtonLook look = addButtonLook(addButtonHover());
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            // Dimmed while the coins are rearranged.
            if (m_isEditing)
                painter.setOpacity(kEditingAddOpacity);
            const QRectF circle(bounds.center() - QPointF(18, 18), QSizeF(36, 36));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(look.fill)));
            painter.drawEllipse(circle);
            painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(look.ring)), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
            NotchSymbol::paint(painter, circle, QStringLiteral("plus"),
                               QColor::fromRgbF(1, 1, 1, static_cast<float>(look.symbol)), 15);
            painter.restore();
        },
        [this] {
            if (!m_isEditing && m_onAdd)
                m_onAdd();
        },
        m_content);
    m_badges = new CoinStripBadges(*this, m_content);
    m_fade = new EdgeFade(this);
    // Above the strip, beside whatever stands over it: a child of the strip's parent when it has one.
    m_doneButton = new PaintedButton(
        RearrangeDoneButton::size().toSize(), RearrangeDoneButton::text(),
        [](QPainter& painter, const QRectF& bounds, bool) { RearrangeDoneButton::paint(painter, bounds); },
        [this] { endEditing(); }, parentWidget() ? parentWidget() : this);
    m_doneButton->hide();
    // Presses on the part of a badge outside its coin land on the content, which passes them to
    // eventFilter this way.
    m_content->installEventFilter(this);
    m_addHover = std::make_unique<Fader>(m_environment.clock, m_environment.scheduler, 0.0,
                                         [this] { m_addButton->update(); });
    static_cast<PaintedButton*>(m_addButton)->setHoverChanged([this](bool hovered) {
        m_addHover->animateTo(hovered ? 1 : 0, kAddHoverSeconds, easeOutTiming(kAddHoverSeconds));
    });
    m_raise =
        std::make_unique<Fader>(m_environment.clock, m_environment.scheduler, 0.0, [this] { placeLifted(); });
    // Moves the lifted coin sideways after a drop. During a drag, moved writes the same centre,
    // which is why lift finishes this fader first.
    m_settleX = std::make_unique<Fader>(m_environment.clock, m_environment.scheduler, 0.0, [this] {
        m_liftedCentre.setX(m_settleX->value());
        placeLifted();
    });
    connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // When the strip scrolls under a pointer that stands still, no mouse move arrives, yet the
        // slot beneath the coin changes. The target is worked out anew from the cursor.
        if (m_drag && m_pressedCell)
            moved(m_pressedCell, QCursor::pos());
        // With debug logging, where the coins are once the strip has come to rest after a scroll.
        if (log::crypto().isDebugEnabled())
            m_logAtRest = ScheduledTask(m_environment.scheduler,
                                        m_environment.scheduler.schedule(0.1, [this] { logPositions(); }));
    });
}

CoinStripView::~CoinStripView()
{
    // The callbacks given to it in beginEditing use the strip, so it must stop before the strip
    // goes.
    m_editEvents->stop();
    // Both may live with the strip's parent.
    delete m_lifted;
    // A Done button that is a child of the strip itself is deleted with the strip's other
    // children.
    if (m_doneButton && m_doneButton->parentWidget() != this)
        delete m_doneButton;
}

CoinStripView::AddButtonLook CoinStripView::addButtonLook(double hover)
{
    // Values outside 0 to 1, as an overshooting animation could give, are held at the ends.
    // Halfway, at 0.5, the fill is 0.125, the ring 0.19 and the symbol 0.825.
    const double t = std::clamp(hover, 0.0, 1.0);
    const auto between = [t](double away, double over) { return away + (over - away) * t; };
    return {between(0.09, 0.16), between(0.14, 0.24), between(0.7, 0.95)};
}

double CoinStripView::addButtonHover() const
{
    // The button is made in the constructor before its fader, so a question in between gets the
    // resting look.
    return m_addHover ? m_addHover->value() : 0;
}

bool CoinStripView::reduceMotion() const
{
    // A function given in the environment takes precedence over the desktop's setting. It is asked
    // each time, so a change takes effect at the next use.
    return m_environment.reduceMotion ? m_environment.reduceMotion()
                                      : DesktopAccessibility::current().reduceMotion;
}

std::optional<JiggleMotion> CoinStripView::jiggleOf(const QString& id) const
{
    // The held coin does not jiggle, so its cell keeps still under the lifted copy.
    if (!m_isEditing || reduceMotion() || (m_drag && m_drag->id == id))
        return std::nullopt;
    // The motions are drawn when rearranging begins, so a coin added after that has none and stays
    // still.
    const auto found = m_jiggle.constFind(id);
    return found == m_jiggle.cend() ? std::nullopt : std::optional<JiggleMotion>(*found);
}

bool CoinStripView::isOutlined() const
{
    return m_isEditing && reduceMotion();
}

// Draws one frame of the jiggle and schedules the next, until the mode ends, motion is reduced or
// the strip is hidden. No angle is stored: each cell works its own out from the clock when it
// repaints, so a late frame does not slow the motion.
void CoinStripView::tickJiggle()
{
    if (!m_isEditing || reduceMotion() || !isVisible()) {
        m_jiggleFrame.cancel();
        return;
    }
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    m_badges->update();
    m_jiggleFrame = ScheduledTask(m_environment.scheduler,
                                  m_environment.scheduler.schedule(kJiggleFrame, [this] { tickJiggle(); }));
}

bool CoinStripView::isDoneButtonShown() const
{
    return m_doneButton->isVisible();
}

void CoinStripView::placeDoneButton()
{
    const QPoint topRight = mappedTo(m_doneButton->parentWidget(), QPointF(width(), 0)).toPoint();
    // The button's right edge meets the strip's, and its lower edge overlaps the strip's top by 2
    // points.
    m_doneButton->move(topRight.x() - m_doneButton->width(), topRight.y() - m_doneButton->height() + 2);
    m_doneButton->setVisible(m_isEditing && isVisible());
    m_doneButton->raise();
    if (m_doneButton->isVisible() && log::crypto().isDebugEnabled()) {
        // Where the Done button is on screen (journeys click it).
        const QPoint centre = m_doneButton->mapToGlobal(m_doneButton->rect().center());
        // Layout runs at every change of a drag's target, so the same place is written to the log
        // just once.
        if (centre == m_loggedDone)
            return;
        m_loggedDone = centre;
        qCDebug(log::crypto).noquote()
            << QStringLiteral("Coin strip Done button at %1,%2").arg(centre.x()).arg(centre.y());
    }
}

// The red disc, not the larger circle that takes the clicks, in the strip's coordinates. It starts
// at (32, 0) within the cell, since the centre (39, 7) less the radius 7 gives that corner. The
// jiggle is left out, and a coin without a badge gives an empty rectangle.
QRectF CoinStripView::badgeRect(const QString& id) const
{
    for (const auto& cell : m_cells)
        if (cell && cell->coin().coinId == id && cell->showsBadge())
            return QRectF(QPointF(cell->mapTo(this, QPoint(0, 0))) + kBadgeCentre -
                              QPointF(kBadgeDisc / 2, kBadgeDisc / 2),
                          QSizeF(kBadgeDisc, kBadgeDisc));
    return {};
}

QPointF CoinStripView::slotCentre(int index) const
{
    // The scroll area reaches kOverflow past both ends of the strip, so positions are worked out
    // from that wider view. This formula and the 2 points from the top must match placeCells, or a
    // dropped coin would land beside its cell.
    const double room = CoinStripLayout::leadingRoom(width() + 2 * CoinStripLayout::kOverflow);
    const QPointF inContent(room + index * CoinStripLayout::kPitch + CoinStripLayout::kSlot / 2,
                            2 + CoinStripLayout::kSlot / 2);
    return QPointF(m_content->mapTo(this, QPoint(0, 0))) + inContent;
}

std::optional<QString> CoinStripView::liftedId() const
{
    // A held coin comes before one still settling, as there is a single lifted widget for both.
    if (m_drag)
        return m_drag->id;
    return m_settlingId;
}

QRectF CoinStripView::liftedRect() const
{
    if (!liftedId())
        return {};
    return QRectF(m_liftedCentre - QPointF(22, 22), QSizeF(44, 44));
}

double CoinStripView::liftedRaise() const
{
    return liftedId() ? m_raise->value() : 0;
}

// Makes, moves or removes the lifted copy to match the current state. The faders call it at each
// step, so it must cope with being called when nothing is lifted.
void CoinStripView::placeLifted()
{
    if (!liftedId()) {
        delete m_lifted;
        return;
    }
    if (!m_lifted) {
        QWidget* host = parentWidget() ? parentWidget() : this;
        m_lifted = new LiftedCoin(*this, host);
    }
    QWidget* host = m_lifted->parentWidget();
    // m_liftedCentre is in the strip's coordinates; with a parent as host, the strip's own
    // position is added.
    const QPointF centre =
        host == this ? m_liftedCentre : QPointF(mapTo(host, QPoint(0, 0))) + m_liftedCentre;
    m_lifted->move(static_cast<int>(std::lround(centre.x() - LiftedCoin::kSide / 2.0)),
                   static_cast<int>(std::lround(centre.y() - LiftedCoin::kSide / 2.0)));
    m_lifted->raise();
    m_lifted->show();
    m_lifted->update();
}

void CoinStripView::settleLifted(const QString& id, int target)
{
    // The dropped coin slides from where it was let go into its slot and comes down to its size.
    m_settlingId = id;
    const NotchAnimation settle =
        reduceMotion() ? NotchAnimation::easeInOut(0.2) : NotchAnimation::spring(0.35, 0.68);
    const auto curve = reduceMotion()
                           ? easeOutTiming(0.2)
                           : std::function<double(double)>([settle](double t) { return settle.progress(t); });
    // The slide starts where the pointer left the coin, not at the fader's last value, which may
    // come from an earlier drop.
    m_settleX->jumpTo(m_liftedCentre.x());
    // Landed once both the slide and the coming down are over (either may have nothing to do).
    const auto landed = [this] {
        // Both animations call this when they end, and the first to end finds the other still
        // running. Once the id is cleared, further calls return here.
        if (m_raise->isRunning() || m_settleX->isRunning() || !m_settlingId)
            return;
        m_settlingId.reset();
        placeLifted();
        for (const auto& cell : m_cells)
            if (cell)
                cell->update();
    };
    m_raise->animateTo(0, settle.settleTime(), curve, landed);
    m_settleX->animateTo(slotCentre(target).x(), settle.settleTime(), curve, landed);
    // Covers a drop with nothing left to animate, where the coin would otherwise stay lifted.
    landed();
}

QPointF CoinStripView::mappedTo(const QWidget* other, const QPointF& point) const
{
    if (other == this)
        return point;
    // Goes by screen coordinates, so the other widget need not be an ancestor of the strip.
    const QPoint origin = other->mapFromGlobal(mapToGlobal(QPoint(0, 0)));
    return QPointF(origin) + point;
}

void CoinStripView::moveEvent(QMoveEvent*)
{
    // With a parent, the Done button and the lifted coin are the strip's siblings and do not move
    // along with it.
    placeDoneButton();
    placeLifted();
}

QStringList CoinStripView::ids() const
{
    QStringList list;
    for (const CryptoPrice& item : m_items)
        list.append(item.coinId);
    return list;
}

void CoinStripView::setAddButtonName(const QString& name)
{
    m_addButton->setAccessibleName(name);
    m_addButton->setToolTip(name);
}

void CoinStripView::setItems(std::vector<CryptoPrice> items, const QString& selectedId)
{
    const QStringList before = ids();
    const QString previousSelection = m_selectedId;
    m_items = std::move(items);
    m_selectedId = selectedId;
    // The comparison includes the order, so a pure reordering rebuilds the cells as well. If the
    // ids are the same, cells and items correspond index by index and only their data is replaced.
    if (before != ids()) {
        // A held coin that has left the list ends its drag without saving an order.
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
    // The first alignment jumps straight to the selected coin. If the strip is still hidden,
    // showEvent does it later, when the width is known.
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
        const auto select = [this, id] {
            // The coin is looked up by id at the moment of the press, so the action receives its
            // current price and not the one from when the cell was built.
            for (const CryptoPrice& coin : m_items)
                if (coin.coinId == id && m_actions.select)
                    m_actions.select(coin);
        };
        // A screen reader's press chooses the coin as a click does; its actions rearrange the strip.
        announceCell(cell, this, select);
        cell->press = new StripPressOrDrag(cell, *m_driver, 0.9, select, m_environment.sink,
                                           m_environment.clock, m_environment.scheduler);
        cell->press->onScaleChanged = [cell](double) { cell->update(); };
        cell->installEventFilter(this); // after the press handler, so it sees the events first
        cell->show();
        m_cells.emplace_back(cell);
    }
    // New cells lie above the badge layer and have no position yet; this places them and raises
    // the badges over them again.
    layoutContent();
}

void CoinStripView::layoutContent()
{
    const double visible = width() + 2 * CoinStripLayout::kOverflow;
    m_scroll->setGeometry(static_cast<int>(-CoinStripLayout::kOverflow), 0, static_cast<int>(visible),
                          height());
    const int count = static_cast<int>(m_items.size());
    // Rounded up, so that a fraction of a point is not cut from the end of the content.
    m_content->resize(static_cast<int>(std::ceil(CoinStripLayout::contentWidth(count, visible))), height());
    // The shifts come before the cells: after a drop this clears them, and placeCells then puts
    // each coin on its whole slot.
    followShifts();
    placeCells();
    const double room = CoinStripLayout::leadingRoom(visible);
    m_addButton->move(static_cast<int>(std::lround(room + count * CoinStripLayout::kPitch)), 2);
    m_addButton->setEnabled(!m_isEditing);
    m_addButton->update();
    m_badges->setGeometry(m_content->rect());
    m_badges->raise();
    m_badges->update();
    m_fade->setGeometry(rect());
    m_fade->raise();
    placeDoneButton();
}

int CoinStripView::shiftTarget(int index, const QString& id) const
{
    // The coins between the dragged coin's slot and its target close up towards the slot it left.
    if (!m_drag || id == m_drag->id)
        return 0;
    // With start 1 and target 3, coins 2 and 3 move one slot left. The other way, with start 3 and
    // target 1, coins 1 and 2 move one slot right.
    if (m_drag->start < index && index <= m_drag->target)
        return -1;
    if (m_drag->target <= index && index < m_drag->start)
        return 1;
    return 0;
}

void CoinStripView::followShifts()
{
    if (!m_drag) {
        // A drop puts every coin in its place at once: the saved order takes over from the shifts.
        m_shifts.clear();
        return;
    }
    const NotchAnimation spring = NotchAnimation::spring(0.32, 0.78);
    const bool reduce = reduceMotion();
    const double duration = reduce ? 0.2 : spring.settleTime();
    const auto timing =
        reduce ? easeInOutTiming(0.2)
               : std::function<double(double)>([spring](double t) { return spring.progress(t); });
    for (size_t i = 0; i < m_items.size(); ++i) {
        const QString& id = m_items[i].coinId;
        const int target = shiftTarget(static_cast<int>(i), id);
        auto found = m_shifts.find(id);
        if (found == m_shifts.end()) {
            // A coin gets a fader only when it first has to move. Once it has one, it is also sent
            // back to 0 through it when the target moves away again.
            if (target == 0)
                continue;
            found = m_shifts
                        .emplace(id, std::make_unique<Fader>(m_environment.clock, m_environment.scheduler,
                                                             0.0, [this] { placeCells(); }))
                        .first;
        }
        found->second->animateTo(target, duration, timing);
    }
    // Coins that left the strip meanwhile.
    const QStringList present = ids();
    for (auto it = m_shifts.begin(); it != m_shifts.end();)
        it = present.contains(it->first) ? std::next(it) : m_shifts.erase(it);
}

double CoinStripView::shiftOf(const QString& id) const
{
    const auto found = m_shifts.find(id);
    return found == m_shifts.end() ? 0 : found->second->value();
}

void CoinStripView::placeCells()
{
    const double room = CoinStripLayout::leadingRoom(width() + 2 * CoinStripLayout::kOverflow);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        CoinStripCell* cell = m_cells[i];
        if (!cell)
            continue;
        const QString& id = cell->coin().coinId;
        // The dragged coin's own view keeps its slot (hidden under the lifted coin).
        const double slot = m_drag && id == m_drag->id ? m_drag->start : static_cast<double>(i) + shiftOf(id);
        // The slot may be a fraction while a coin shifts: index 2 with a shift of -0.5 stands
        // halfway between slots 1 and 2.
        cell->move(static_cast<int>(std::lround(room + slot * CoinStripLayout::kPitch)), 2);
    }
    m_badges->update(); // the badges ride on their coins
}

double CoinStripView::scrollOffset() const
{
    return m_driver->currentOffset();
}

void CoinStripView::scrollToCoin(const QString& id, bool animated)
{
    const QStringList list = ids();
    const qsizetype index = list.indexOf(id);
    // An id that is not in the list leaves the scroll position as it is. This also covers a coin
    // removed while a delayed scroll was waiting.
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
    // The button may belong to the strip's parent, so its place is brought into the strip's
    // coordinates, where it lies mostly above y = 0.
    const QWidget* parent = m_doneButton->parentWidget();
    const QPointF topLeft = parent == this ? QPointF(m_doneButton->pos())
                                           : QPointF(mapFromGlobal(parent->mapToGlobal(m_doneButton->pos())));
    return QRectF(topLeft, QSizeF(m_doneButton->size()));
}

void CoinStripView::beginEditing()
{
    if (m_isEditing)
        return;
    m_isEditing = true;
    m_jiggle = JiggleMotion::randomized(ids());
    m_editEvents->start(
        [this] {
            const QPoint local = mapFromGlobal(QCursor::pos());
            // The Done button overlaps the strip by 2 points, and a pointer on that overlap counts
            // as being on the button.
            return rect().contains(local) && !doneButtonRect().contains(local);
        },
        [this] { endEditing(); });
    // Has to follow the change of m_isEditing: it disables the add button and shows the Done
    // button according to it.
    layoutContent();
    update();
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    tickJiggle();
    qCDebug(log::crypto) << "Coin strip rearranging began";
    Q_EMIT editingChanged(true);
}

void CoinStripView::endEditing()
{
    if (!m_isEditing)
        return;
    m_editEvents->stop();
    m_jiggleFrame.cancel();
    // A coin held as the mode ends is dropped at its target.
    if (m_drag)
        released(m_pressedCell);
    m_isEditing = false;
    m_pressedCell.clear();
    layoutContent();
    update();
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
    // Dragging may have scrolled the strip elsewhere, so the selected coin is brought back to the
    // middle.
    scrollToCoin(m_selectedId, true);
    qCDebug(log::crypto) << "Coin strip rearranging ended";
    Q_EMIT editingChanged(false);
}

void CoinStripView::removeCoin(const QString& id)
{
    const QStringList list = ids();
    // The strip keeps at least one coin, and an unknown id is ignored.
    if (!list.contains(id) || list.size() < 2)
        return;
    // The coin to select next is found and copied before the removal, because the remove action
    // may lead to a new list through setItems. Removing the selected coin passes the selection to
    // a neighbour; otherwise the current selection is chosen again.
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
    // A move that changes nothing, such as one beyond the end, is not saved. The strip itself
    // keeps its old order until setItems brings the new one.
    if (moved != list && m_actions.save)
        m_actions.save(moved);
}

int CoinStripView::targetSlot(double globalX) const
{
    if (!m_drag)
        return 0;
    // Counts how far the pointer moved plus how far the content scrolled beneath it. Starting at
    // slot 1, a pointer moved by one pitch over content scrolled by 0.6 pitch has travelled 1.6,
    // which rounds to 2 and gives slot 3.
    const double travel = globalX - m_drag->grabX + (scrollOffset() - m_drag->scrollStart);
    return std::clamp(m_drag->start + static_cast<int>(std::lround(travel / CoinStripLayout::kPitch)), 0,
                      static_cast<int>(m_items.size()) - 1);
}

// While rearranging, a press lifts the coin at once; otherwise it starts the wait for a long
// press, which turns the mode on and then lifts.
void CoinStripView::pressed(CoinStripCell* cell, const QPointF& global)
{
    m_pressedCell = cell;
    m_pressGlobal = global;
    const QString id = cell->coin().coinId;
    const int start = static_cast<int>(ids().indexOf(id));
    if (m_isEditing) {
        // From here the strip alone follows the press. eventFilter consumes the release of a drag,
        // so the press handler would otherwise wait for an end that does not come.
        if (cell->press)
            cell->press->itemDisappeared();
        lift(id, start, global);
        return;
    }
    m_longPress = ScheduledTask(m_environment.scheduler,
                                m_environment.scheduler.schedule(kLongPress, [this, id, start, global] {
                                    // The cells may have been rebuilt or the press ended during
                                    // the wait, so the coin held now must still be the one that
                                    // was pressed.
                                    if (!m_pressedCell || m_pressedCell->coin().coinId != id)
                                        return;
                                    if (m_pressedCell->press)
                                        m_pressedCell->press->itemDisappeared();
                                    beginEditing();
                                    lift(id, start, global);
                                }));
}

void CoinStripView::lift(const QString& id, int start, const QPointF& global)
{
    // A coin still settling from the last drop lands at once.
    if (m_settleX->isRunning())
        m_settleX->finish();
    m_settlingId.reset();
    const QPointF centre = slotCentre(start);
    // The target begins at the coin's own slot, so nothing shifts yet. The pointer, the scroll
    // offset and the coin's centre are kept as they are now, since moved and targetSlot measure
    // from them.
    m_drag = Drag{id, start, start, global.x(), scrollOffset(), centre.x()};
    m_liftedCentre = centre;
    // Drawn in place at its size first, then it rises.
    m_raise->jumpTo(0);
    placeLifted();
    const NotchAnimation rise = NotchAnimation::spring(0.25, 0.7);
    m_raise->animateTo(1, rise.settleTime(), [rise](double t) { return rise.progress(t); });
    layoutContent();
    for (const auto& cell : m_cells)
        if (cell)
            cell->update();
}

void CoinStripView::moved(CoinStripCell*, const QPointF& global)
{
    if (!m_drag)
        return;
    const int target = targetSlot(global.x());
    // The neighbours are laid out again only when the target slot changes, not for each mouse
    // move.
    if (target != m_drag->target) {
        m_drag->target = target;
        layoutContent();
    }
    // The lifted coin follows the pointer.
    m_liftedCentre.setX(m_drag->startX + global.x() - m_drag->grabX);
    placeLifted();
}

void CoinStripView::released(CoinStripCell*)
{
    // This also runs for a plain click, where ending the wait keeps the coin from being lifted
    // after the button is up.
    m_longPress.cancel();
    m_pressedCell.clear();
    if (!m_drag)
        return;
    // The drag is copied and cleared before the layout, so that the layout drops the shifts and
    // places the coins without it.
    const Drag drag = *m_drag;
    m_drag.reset();
    layoutContent();
    const QStringList list = ids();
    const QStringList moved = movingWatchlistId(drag.id, drag.target, list);
    // Settling starts before the save, because the save may lead to rebuilt cells. The settling id
    // then keeps the new cell of this coin hidden under its lifted copy.
    settleLifted(drag.id, drag.target);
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
        // Exact pixels are preferred over wheel steps, and a sideways movement over a vertical
        // one. One ordinary step of 120 moves the strip by one coin.
        double delta = !pixels.isNull()
                           ? (pixels.x() != 0 ? pixels.x() : pixels.y())
                           : (angle.x() != 0 ? angle.x() : angle.y()) / 120.0 * CoinStripLayout::kPitch;
        // Turning the wheel up or left gives a positive delta and moves towards the first coin.
        m_driver->scrollTo(scrollOffset() - delta, false);
        const double now = m_environment.clock.uptime();
        if (m_environment.sink && now - m_lastScrollReport >= 0.3) {
            m_lastScrollReport = now;
            m_environment.sink->handler(StripInteraction::Scrolled);
        }
        // Consumed, or the scroll area would scroll by the same event again.
        return true;
    }
    if (watched == m_content && event->type() == QEvent::MouseButtonPress && m_isEditing) {
        // The part of a remove badge that reaches past its coin.
        const QPointF point = static_cast<QMouseEvent*>(event)->position();
        // The press is in the content's coordinates; taking away the cell's position gives the
        // point in the frame that badgeHit expects.
        for (const auto& cell : m_cells)
            if (cell && cell->badgeHit(point - QPointF(cell->pos()))) {
                removeCoin(cell->coin().coinId);
                return true;
            }
    }
    auto* cell = dynamic_cast<CoinStripCell*>(watched);
    if (!cell)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The badge is tested before the press can lift the coin, since the two overlap.
        if (m_isEditing && cell->badgeHit(mouse->position())) {
            removeCoin(cell->coin().coinId);
            return true;
        }
        pressed(cell, mouse->globalPosition());
        // Outside the rearranging mode the press goes on to the press handler, which turns it into
        // a click or a scroll. A press that lifted the coin stops here.
        return m_isEditing;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_drag) {
            moved(cell, mouse->globalPosition());
            return true;
        }
        // Moving further than the threshold means a scroll and not a long press. The distance adds
        // both directions, so 3 across and 4 down count as 7.
        if (m_longPress.isPending() && m_pressedCell &&
            (mouse->globalPosition() - m_pressGlobal).manhattanLength() > StripPressOrDrag::kMoveThreshold)
            m_longPress.cancel();
        break;
    }
    case QEvent::MouseButtonRelease: {
        // Read before released, which clears the drag. The release of a drag is consumed so that
        // it does not also count as a click on the coin.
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
    // The leading room depends on the width, so the old offset would no longer centre the selected
    // coin.
    scrollToCoin(m_selectedId, false);
}

void CoinStripView::showEvent(QShowEvent*)
{
    // hideEvent clears this flag, so each time the strip appears it starts at the selected coin
    // without an animation.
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
    // The point (22, 22) is the middle of the 44-point button, as it is of each cell above.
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
    m_logAtRest.cancel();
    m_didInitialAlignment = false;
    // Comes before the faders are finished: ending the mode may drop a held coin, and that drop
    // starts the very animations that are brought to their end below.
    endEditing();
    // Nothing moves while nobody looks.
    m_raise->finish();
    m_settleX->finish();
    // As a child of the strip's parent, the button would not disappear together with the strip.
    m_doneButton->hide();
}

} // namespace lumrik
