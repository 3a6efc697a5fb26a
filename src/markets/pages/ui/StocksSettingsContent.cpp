/*
 * Builds the settings pane for stocks: the followed list with its search field and hits, the
 * closed-notch switch, the refresh interval and the stock alerts. Observers rebuild the followed,
 * result and alert rows from settings, quote store, search and alert store, so click handlers
 * mostly change those sources and leave the redraw to the observers. The search also calls back
 * into the pane, to refresh the hits and to empty the field. Rows are thrown away and made again
 * on a refresh, which is why row pointers are kept only until the next one. Hiding the pane ends
 * the search, and showing it starts it again from the field's text.
 */
#include "markets/pages/ui/StocksSettingsContent.h"

#include "common/Easing.h"
#include "markets/MarketServices.h"
#include "markets/alerts/PriceAlertStore.h"
#include "markets/crypto/ui/CoinAvatar.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CryptoPrice.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockFormatting.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/StocksSettingsEditing.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsButtonStyle.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsFade.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsSwitch.h"
#include "settings/ui/SettingsTextField.h"
#include "settings/ui/SettingsToggleRow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace lumrik {

namespace {

// In a stock row this is where the text starts: 16 of margin, 28 of monogram and 12 of spacing
// make 56. Hits and alerts use the same inset, though their text starts at 52 (monogram of 24) and
// 46 (symbol of 18). Change it together with rowLayout and the monogram's side.
constexpr int kDividerInset = 56;
const QColor kGrey(142, 142, 147);
const QColor kYellow(255, 204, 0);
const QColor kGreen(52, 199, 89);
const QColor kRed(255, 69, 58);

// A letter disc of a symbol.
class Monogram final : public QWidget {
public:
    Monogram(QString symbol, int side, QWidget* parent) : QWidget(parent), m_symbol(std::move(symbol))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        CoinAvatar::paintMonogram(painter, QRectF(rect()), m_symbol, true);
    }

private:
    QString m_symbol;
};

// One symbol in white at an opacity.
class SymbolView final : public QWidget {
public:
    SymbolView(QString name, double opacity, QWidget* parent)
        : QWidget(parent), m_name(std::move(name)), m_opacity(opacity)
    {
        setFixedSize(18, 18);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SettingsStyle::paintSymbol(painter, QRectF(rect()), m_name, SettingsStyle::white(m_opacity), 13);
    }

private:
    QString m_name;
    double m_opacity;
};

// A borderless button that draws one small glyph; disabled it fades and takes no clicks. Tab reaches it
// (a click leaves the keyboard where it was) and Space presses it; it draws a ring while it has the keyboard.
class GlyphButton final : public QAbstractButton {
public:
    enum class Glyph { Up, Down, Remove, Trash };
    GlyphButton(Glyph glyph, const QString& help, const QString& name, QWidget* parent)
        : QAbstractButton(parent), m_glyph(glyph)
    {
        setFixedSize(22, 22);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setToolTip(help);
        setAccessibleName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The ring is drawn before the painter's opacity is set, so it keeps its strength when the
        // glyph is pressed or disabled.
        if (hasFocus()) {
            painter.setPen(QPen(SettingsStyle::white(0.5), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
        const double opacity = isEnabled() ? (isDown() ? 0.5 : 1.0) : 0.3;
        // This multiplies with the alpha of the pens below: a disabled arrow ends at 0.3 of a 0.75
        // white, about 0.23.
        painter.setOpacity(opacity);
        const QPointF c = QRectF(rect()).center();
        QPen pen(SettingsStyle::white(0.75), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        switch (m_glyph) {
        case Glyph::Up:
        case Glyph::Down: {
            // y grows downwards, so the sign turns the arrow. In the 22 px square the centre is at
            // 11: for Up the ends lie at 11 + 2.5 = 13.5 and the tip at 11 - 2.5 = 8.5, which
            // points up. Down swaps the two.
            const double dy = m_glyph == Glyph::Up ? -2.5 : 2.5;
            painter.setPen(pen);
            painter.drawPolyline(QPolygonF{QPointF(c.x() - 5, c.y() - dy), QPointF(c.x(), c.y() + dy),
                                           QPointF(c.x() + 5, c.y() - dy)});
            break;
        }
        case Glyph::Remove: {
            // A copy, because kRed is a shared constant and only this disc is slightly
            // see-through.
            QColor red = kRed;
            red.setAlphaF(0.8f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(red);
            painter.drawEllipse(c, 7.5, 7.5);
            painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(c.x() - 3.5, c.y()), QPointF(c.x() + 3.5, c.y()));
            break;
        }
        case Glyph::Trash: {
            pen.setWidthF(1.3);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(QPointF(c.x() - 6, c.y() - 4.5), QPointF(c.x() + 6, c.y() - 4.5));
            painter.drawLine(QPointF(c.x() - 2, c.y() - 6.5), QPointF(c.x() + 2, c.y() - 6.5));
            // The can is left open at the top, since the lid line at the same height already
            // closes it. Its sides lean inwards, from 9 px wide at the lid to 7.2 px at the
            // bottom.
            QPainterPath can;
            can.moveTo(c.x() - 4.5, c.y() - 4.5);
            can.lineTo(c.x() - 3.6, c.y() + 6.5);
            can.lineTo(c.x() + 3.6, c.y() + 6.5);
            can.lineTo(c.x() + 4.5, c.y() - 4.5);
            painter.drawPath(can);
            break;
        }
        }
    }

private:
    Glyph m_glyph;
};

// With debug logging: where a control shows on screen, each time that changes (the journeys read it).
class PlaceLog final : public QObject {
public:
    // The widget is the parent, so callers can create one with new and forget it: the log goes
    // with the control it watches.
    PlaceLog(QWidget* widget, QString name) : QObject(widget), m_name(std::move(name))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && log::settings().isDebugEnabled()) {
            // The cast holds because the constructor installs the filter on a widget and nothing
            // else.
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint centre = widget->mapToGlobal(widget->rect().center());
            if (centre != m_logged) {
                m_logged = centre;
                qCDebug(log::settings).noquote()
                    << "Stocks pane" << m_name << "at" << centre.x() << centre.y();
            }
        }
        // The event is only looked at; returning true here would keep the control from painting.
        return false;
    }

private:
    QString m_name;
    QPoint m_logged{-1, -1};
};

QLabel* text(const QString& value, qreal size, QFont::Weight weight, double opacity, QWidget* parent)
{
    auto* label = new QLabel(parent);
    SettingsStyle::styleText(label, size, weight, opacity);
    label->setText(value);
    return label;
}

// Rows made or removed in a shown pane: every widget up to the scrolled page is laid out again before the
// next paint. Each lays itself out in its old size first and asks its parent to grow only then, a turn
// later; painted in between, the page would show what lies above the rows squeezed (the search field
// jumps up and back).
void settleLayouts(const QWidget& pane)
{
    // The null receiver delivers the waiting layout requests of every object, not just the pane's,
    // because growth is passed on from parent to parent. Call this after the rows are in place;
    // the refresh methods do so from a scope guard. A hidden pane has no next paint to get ready
    // for.
    if (pane.isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// A row added to a shown list shows at once, in the same layout pass as the list around it (left to the
// layout, it would show a turn later).
void addShown(QVBoxLayout* layout, QWidget* row)
{
    layout->addWidget(row);
    row->show();
}

void clear(QVBoxLayout* layout)
{
    // takeAt hands over the layout item, which is deleted here, while its widget is a child of the
    // list and needs its own end. Deletion waits for the event loop because the row may hold the
    // very button whose click is being handled; hiding it first keeps the old row from painting
    // until then. Pointers kept to such rows are stale afterwards, so callers empty their row
    // records too.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Empty parts leave no stray separator: a name with an exchange gives "name · exchange", a name
// with an empty exchange just the name, and nothing but empty parts an empty string.
QString joinedParts(const QStringList& parts)
{
    QStringList present;
    for (const QString& part : parts)
        if (!part.isEmpty())
            present.append(part);
    return present.join(QStringLiteral(" \u00b7 "));
}

QHBoxLayout* rowLayout(QWidget* row, int vertical)
{
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, vertical, 16, vertical);
    layout->setSpacing(12);
    return layout;
}

// The layout comes back without a parent, so the caller must add it to a row's layout, which then
// owns it.
QVBoxLayout* column(QLabel* first, QLabel* second)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(first);
    layout->addWidget(second);
    return layout;
}

} // namespace

// The last value leaves the search source unset; the constructor then takes the quote store's own
// source. The values are matched by position, so their order must follow the fields of Services.
StocksSettingsContent::Services StocksSettingsContent::servicesOver(const MarketServices& markets)
{
    return Services{
        markets.settings, markets.stocks, markets.stockAlerts, markets.stockCatalog, markets.scheduler,
        markets.clock,    nullptr};
}

StocksSettingsContent::StocksSettingsContent(Services services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    // The callbacks reach the field and the result widgets through this, and those are only made
    // further down. The search must therefore not be given a query before the constructor has
    // built them.
    m_search = std::make_unique<AddStockSearch>(AddStockSearch::Environment{
        &m_services.store, m_services.source ? m_services.source : m_services.store.source(),
        &m_services.scheduler, [this] { return m_services.settings.trackedStockSymbols.get(); },
        [this] { refreshResults(); }, [this] { m_field->clear(); }});

    // Your stocks: the followed list, the search field and what the search found.
    m_stocksGroup = new SettingsGroup(tr("Your stocks"), std::nullopt, this);
    // One row of the group: as hits or rows come it grows at once, before the group around it has, so
    // that the list above the field is never squeezed into the old height for a frame (the field would
    // jump up and back).
    auto* stocks = new QWidget;
    auto* stocksLayout = new QVBoxLayout(stocks);
    stocksLayout->setContentsMargins(0, 0, 0, 0);
    stocksLayout->setSpacing(0);
    // With this constraint the layout itself raises the widget's minimum size when its rows
    // change, without waiting for the group around it to make room.
    stocksLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_stocksGroup->addRow(stocks);
    m_list = new QWidget;
    m_listLayout = new QVBoxLayout(m_list);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(0);
    stocksLayout->addWidget(m_list);
    stocksLayout->addWidget(new SettingsDivider(0));
    auto* fieldBox = new QWidget;
    auto* fieldLayout = new QVBoxLayout(fieldBox);
    fieldLayout->setContentsMargins(16, 10, 16, 10);
    m_field = new SettingsTextField(
        tr("Search stocks"), tr("Add by name or symbol, like Apple or 0700.HK"), false, false,
        [this](const QString& query) {
            m_search->setQuery(query);
            refreshResults();
        },
        {}, fieldBox);
    m_field->setObjectName(QStringLiteral("stockSearch"));
    new PlaceLog(m_field, QStringLiteral("search field"));
    // Typed text is passed on by the callback given to the field above. The comparison keeps a
    // text that the search already holds from being set a second time.
    connect(m_field, &QLineEdit::textChanged, this, [this](const QString& query) {
        // Programmatic changes (the field emptied after an add) reach the search too.
        if (query != m_search->query()) {
            m_search->setQuery(query);
            refreshResults();
        }
    });
    fieldLayout->addWidget(m_field);
    stocksLayout->addWidget(fieldBox);
    m_results = new QWidget;
    m_resultsLayout = new QVBoxLayout(m_results);
    m_resultsLayout->setContentsMargins(0, 0, 0, 0);
    m_resultsLayout->setSpacing(0);
    stocksLayout->addWidget(m_results);

    // Stocks in the closed notch, only while stocks are a module of their own.
    m_closedGroup = new SettingsGroup(tr("Stocks in the closed notch"),
                                      tr("Stocks join the coins in the closed notch\u2019s rotation."), this);
    // The lambdas below capture this reference by reference, which binds them to the settings
    // manager and not to the local name. They stay valid after the constructor returns, as long as
    // the manager outlives the pane.
    SettingsManager& settings = m_services.settings;
    m_closedGroup->addRow(new SettingsToggleRow(
        QStringLiteral("rectangle.topthird.inset.filled"), kGreen, tr("Stock prices in the closed notch"),
        tr("A stock and its change in the closed notch"),
        [&settings] { return settings.stocksShowInClosedNotch(); },
        [&settings](bool on) { settings.stocksShowInClosedNotch.set(on); }));

    m_dataGroup = new SettingsGroup(
        tr("Stock market data"),
        tr("Prices come from Yahoo Finance, asked by this computer, with Lumrik\u2019s price service as "
           "backup; they update only while a stock\u2019s market is open. Most markets outside the US are "
           "about 15 minutes behind. The last prices are kept on this computer, so they show offline."),
        this);
    // A stored interval outside the menu (an imported file) shows no choice and stays as it is. Named apart
    // from the coins' interval on the same page, for a screen reader that lists the menus.
    m_interval = new SettingsMenuPicker(
        tr("Stock refresh interval"), [&settings] { return QVariant(settings.stocksRefreshInterval()); },
        [&settings](const QVariant& value) { settings.stocksRefreshInterval.set(value.toDouble()); });
    // The options carry their seconds as doubles, the form in which the picker's setter writes the
    // interval back; the whole number is kept for the plural in the label.
    for (const int seconds : StocksSettingsEditing::kRefreshIntervals)
        m_interval->addOption(tr("%n second(s)", nullptr, seconds), QVariant(double(seconds)));
    m_dataGroup->addRow(new SettingsRow({}, {}, tr("Refresh interval"),
                                        tr("How often to update open markets, and check stock alerts"),
                                        m_interval));

    m_alertsGroup =
        new SettingsGroup(tr("Stock alerts"),
                          tr("Set an alert with the bell on a stock\u2019s page. Alerts follow the "
                             "Price alerts switch on the Price Alerts page."),
                          this);
    m_alerts = new QWidget;
    m_alertsLayout = new QVBoxLayout(m_alerts);
    m_alertsLayout->setContentsMargins(0, 0, 0, 0);
    m_alertsLayout->setSpacing(0);
    m_alertsGroup->addRow(m_alerts);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(22);
    // The order in groups() is the order on the page from top to bottom. All four groups must
    // exist by now, because the list hands out the member pointers as they are.
    for (SettingsGroup* group : groups())
        layout->addWidget(group);

    // The observers start last, since their functions fill widgets made above. What a function
    // reads decides when it runs again, and having one observer per list means that a new price
    // rebuilds the stock rows without touching the alerts.
    m_stocksObserver.follow([this] { refreshStocks(); });
    m_resultsObserver.follow([this] { refreshResults(); });
    m_alertsObserver.follow([this] { refreshAlerts(); });
    m_enabledObserver.follow([this] {
        const bool on = m_services.settings.effectiveStocksEnabled();
        m_closedGroup->setVisible(m_services.settings.separateCryptoAndStocks());
        for (SettingsGroup* group : groups()) {
            auto* dim = qobject_cast<QGraphicsOpacityEffect*>(group->graphicsEffect());
            // A widget holds one graphics effect and owns it, so the dimming effect is made once
            // and found again on later runs. It starts at full opacity: with stocks on, the first
            // run finds nothing to change, and with stocks off the group fades down from there.
            if (!dim) {
                dim = new QGraphicsOpacityEffect(group);
                dim->setOpacity(1.0);
                group->setGraphicsEffect(dim);
            }
            // Both the enabled state and the opacity must have arrived before a group is skipped.
            // A change of the separate-modules setting thus starts no fade on settled groups,
            // while a run in the middle of one, say at 0.7 on the way to 1.0, goes on from 0.7
            // without a jump.
            if (group->isEnabled() == on && dim->opacity() == (on ? 1.0 : SettingsStyle::kDisabledOpacity))
                continue;
            group->setEnabled(on);
            SettingsFade::of(*group).start(*dim, dim->opacity(), on ? 1.0 : SettingsStyle::kDisabledOpacity,
                                           0.15, &Easing::outCubic);
        }
    });
}

StocksSettingsContent::~StocksSettingsContent()
{
    // The search's callbacks use this pane, so it is cancelled while the members and the field
    // they touch still exist.
    m_search->cancel();
}

QList<SettingsGroup*> StocksSettingsContent::groups() const
{
    return {m_stocksGroup, m_closedGroup, m_dataGroup, m_alertsGroup};
}

// Empty as long as the list has rows: refreshStocks clears the text on each run and sets it only
// when no symbol is followed.
QString StocksSettingsContent::emptyListText() const
{
    return m_emptyList;
}

QString StocksSettingsContent::emptyAlertsText() const
{
    return m_emptyAlerts;
}

QStringList StocksSettingsContent::resultTexts() const
{
    return m_resultTexts;
}

void StocksSettingsContent::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The search starts again for what the field holds.
    if (m_search->query() != m_field->text()) {
        // hideEvent empties the query but leaves the field alone. With "app" in the field the
        // query is empty on return, differs from the text and is set to "app" again; an empty
        // field matches and starts nothing.
        m_search->setQuery(m_field->text());
        refreshResults();
    }
}

void StocksSettingsContent::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Leaving the page ends the search: no pause waits and no answer is taken while hidden.
    if (!m_search->trimmedQuery().isEmpty()) {
        m_search->setQuery({});
        refreshResults();
    }
}

// ---- actions ----

void StocksSettingsContent::moveStock(const QString& symbol, int offset)
{
    // The stock is found by its symbol and not by the row's index, so the move starts from where
    // the stock stands now. An offset of -1 moves it up and +1 down. When there is no new order to
    // store, the setting is left untouched. The rows are not changed here; the stocks observer
    // rebuilds them from the new list.
    SettingsManager& settings = m_services.settings;
    if (const auto list = StocksSettingsEditing::moved(settings.trackedStockSymbols(), symbol, offset))
        settings.trackedStockSymbols.set(*list);
}

void StocksSettingsContent::removeStock(const QString& symbol)
{
    m_services.store.remove(symbol);
}

bool StocksSettingsContent::addStock(const StockInfo& info)
{
    return m_search->add(StockSearchResult{info});
}

// A stock without a quote gives no value instead of zero, so an unknown price can't be taken for a
// real one.
std::optional<double> StocksSettingsContent::currentPrice(const QString& symbol) const
{
    const auto& quotes = m_services.store.quotes();
    const auto quote = quotes.constFind(symbol);
    if (quote == quotes.constEnd())
        return std::nullopt;
    return quote->price;
}

// The price goes along as a function, so it comes from the quotes held when the switch is pressed
// and not from when the row was drawn. The result tells the row's switch whether it may stay on.
bool StocksSettingsContent::setAlertActive(const PriceAlert& alert, bool on)
{
    return StocksSettingsEditing::setAlertActive(
        m_services.alerts, alert, on, [this](const QString& symbol) { return currentPrice(symbol); });
}

void StocksSettingsContent::deleteAlert(const PriceAlert& alert)
{
    m_services.alerts.remove(alert.id);
}

// ---- rows ----

void StocksSettingsContent::refreshStocks()
{
    // Declared first so that it runs last, after the rows are in, and on the early return for an
    // empty list as well.
    const auto settle = qScopeGuard([this] { settleLayouts(*this); });
    const QStringList symbols = m_services.settings.trackedStockSymbols();
    m_services.store.quotes(); // prices follow the quotes
    clear(m_listLayout);
    m_stockRows.clear();
    m_emptyList.clear();
    if (symbols.isEmpty()) {
        m_emptyList = tr("No stocks yet");
        addShown(m_listLayout, new SettingsRow(QStringLiteral("chart.line.uptrend.xyaxis"), kGrey,
                                               m_emptyList, tr("Search below to add one."), nullptr, m_list));
        return;
    }
    // Every stored symbol shows, also past the 30 an add allows.
    for (qsizetype i = 0; i < symbols.size(); ++i) {
        if (i > 0)
            addShown(m_listLayout, new SettingsDivider(kDividerInset, m_list));
        addShown(m_listLayout, stockRow(symbols.at(i), i, symbols.size()));
    }
}

QWidget* StocksSettingsContent::stockRow(const QString& symbol, qsizetype index, qsizetype count)
{
    auto* row = new QWidget(m_list);
    QHBoxLayout* layout = rowLayout(row, 9);
    layout->addWidget(new Monogram(symbol, 28, row));
    const auto info = m_services.catalog.info(symbol);
    QLabel* name =
        text(info ? joinedParts({info->name, info->exchange}) : QString(), 12, QFont::Normal, 0.55, row);
    // The stretch of 1 gives the texts all spare width, which pushes the price and the buttons to
    // the right edge.
    layout->addLayout(column(text(symbol, 13.5, QFont::DemiBold, 1.0, row), name), 1);
    layout->addSpacing(8);
    QLabel* price = text({}, 12, QFont::Medium, 0.6, row);
    const auto& quotes = m_services.store.quotes();
    if (const auto quote = quotes.constFind(symbol); quote != quotes.constEnd())
        price->setText(StockFormatting::price(quote->price, quote->currency, QLocale()));
    // Without a quote the label stays empty and is hidden, so it takes no room in the row; the
    // row's record still points to it.
    price->setVisible(!price->text().isEmpty());
    layout->addWidget(price);

    auto* up = new GlyphButton(GlyphButton::Glyph::Up, tr("Move up"), tr("Move %1 up").arg(symbol), row);
    auto* down =
        new GlyphButton(GlyphButton::Glyph::Down, tr("Move down"), tr("Move %1 down").arg(symbol), row);
    auto* remove =
        new GlyphButton(GlyphButton::Glyph::Remove, tr("Remove"), tr("Remove %1").arg(symbol), row);
    // These states are set once per row. That is enough because a changed order or length of the
    // followed list rebuilds all the rows, with new indexes and a new count.
    up->setEnabled(StocksSettingsEditing::canMove(index, count, -1));
    down->setEnabled(StocksSettingsEditing::canMove(index, count, +1));
    connect(up, &QAbstractButton::clicked, this, [this, symbol] { moveStock(symbol, -1); });
    connect(down, &QAbstractButton::clicked, this, [this, symbol] { moveStock(symbol, +1); });
    connect(remove, &QAbstractButton::clicked, this, [this, symbol] { removeStock(symbol); });
    layout->addWidget(up);
    layout->addWidget(down);
    layout->addWidget(remove);
    // These are plain pointers into the row, good until the next refreshStocks clears the list.
    m_stockRows.append({symbol, name, price, up, down, remove});
    return row;
}

// Rebuilds the area from scratch out of the query, the followed list and the search's state, so
// the observer, the search, the field and the show and hide events can all call it in any order.
// The first case that fits wins: no query, full list, hits, then a message for the state.
void StocksSettingsContent::refreshResults()
{
    const auto settle = qScopeGuard([this] {
        settleLayouts(*this);
        // With debug logging: where the hits' Add buttons are laid out, drawn or not. The hits open below the
        // field, maybe past the bottom of the window, where nothing of them is drawn (nor logged as drawn):
        // a journey learns they are there and scrolls them into view, as a person would.
        if (isVisible() && log::settings().isDebugEnabled()) {
            for (auto add = m_addButtons.cbegin(); add != m_addButtons.cend(); ++add) {
                const QPoint centre = add.value()->mapToGlobal(add.value()->rect().center());
                qCDebug(log::settings).noquote()
                    << "Stocks pane add" << add.key() << "laid out at" << centre.x() << centre.y();
            }
        }
    });
    // Read before the early return below, so the observer running this has looked at the followed
    // list even while the field is empty.
    const QStringList followed = m_services.settings.trackedStockSymbols();
    clear(m_resultsLayout);
    m_resultTexts.clear();
    m_addButtons.clear();
    // The trimmed query counts: a field with only spaces shows no results area and no "No
    // matches".
    const bool shown = !m_search->trimmedQuery().isEmpty();
    m_results->setVisible(shown);
    if (!shown)
        return;
    // Messages are recorded beside the titles of hits, so resultTexts() holds whatever the area
    // says at the moment.
    const auto message = [this](const QString& icon, const QString& title,
                                const std::optional<QString>& sub) {
        addShown(m_resultsLayout, new SettingsRow(icon, kGrey, title, sub, nullptr, m_results));
        m_resultTexts.append(title);
    };
    // A full list offers no hits at all, so nothing can be added past 30.
    if (followed.size() >= StockQuoteStore::kMaxFollowed) {
        // A stored list longer than the maximum counts as full too. This comes before the hits, so
        // results already found are not shown either.
        message(QStringLiteral("lock.fill"), tr("Your list is full"), tr("Remove a stock to add another."));
        return;
    }
    // Hits show whatever state the search is in; the messages below are only for a search that has
    // none to offer.
    const auto& hits = m_search->results();
    if (!hits.empty()) {
        for (const StockSearchResult& hit : hits) {
            // A divider goes before the first hit as well, to part it from the search field above.
            // The stock and alert lists have dividers only between rows.
            addShown(m_resultsLayout, new SettingsDivider(kDividerInset, m_results));
            addShown(m_resultsLayout, resultRow(hit, followed.contains(hit.info.symbol)));
        }
        return;
    }
    switch (m_search->state()) {
    case AddStockSearch::State::Searching:
        message(QStringLiteral("magnifyingglass"), tr("Searching\u2026"), std::nullopt);
        break;
    case AddStockSearch::State::Failed:
        message(QStringLiteral("magnifyingglass"), tr("Search isn\u2019t available right now"), std::nullopt);
        break;
    case AddStockSearch::State::Idle:
    case AddStockSearch::State::Done:
        message(QStringLiteral("magnifyingglass"), tr("No matches"), std::nullopt);
        break;
    }
}

QWidget* StocksSettingsContent::resultRow(const StockSearchResult& hit, bool followed)
{
    const StockInfo& info = hit.info;
    auto* row = new QWidget(m_results);
    QHBoxLayout* layout = rowLayout(row, 8);
    layout->addWidget(new Monogram(info.symbol, 24, row));
    // Names from the search are plain text.
    const QString title = info.name.isEmpty() ? info.symbol : info.symbol + QStringLiteral("  ") + info.name;
    QLabel* detail =
        text(joinedParts({info.exchange, StockKinds::displayName(info.kind)}), 11.5, QFont::Normal, 0.5, row);
    layout->addLayout(column(text(title, 13, QFont::Medium, 1.0, row), detail), 1);
    layout->addSpacing(8);
    m_resultTexts.append(title);
    // A followed stock gets a tick in place of the button, so m_addButtons holds only hits that
    // can still be added.
    if (followed) {
        QLabel* check = text(QStringLiteral("\u2713"), 13, QFont::DemiBold, 0.5, row);
        check->setAccessibleName(tr("Followed"));
        layout->addWidget(check);
    } else {
        QPushButton* add = SettingsButtonStyle::make(tr("Add"), SettingsButtonStyle::Kind::Secondary);
        add->setParent(row);
        add->setAccessibleName(tr("Add %1").arg(info.symbol));
        // The capture copies the stock, because info refers into the search's results, which the
        // next answer or an emptied query may replace while the button is still there.
        connect(add, &QPushButton::clicked, this, [this, info] { addStock(info); });
        layout->addWidget(add);
        m_addButtons.insert(info.symbol, add);
        new PlaceLog(add, QStringLiteral("add ") + info.symbol);
    }
    return row;
}

void StocksSettingsContent::refreshAlerts()
{
    const auto settle = qScopeGuard([this] { settleLayouts(*this); });
    const std::vector<PriceAlert>& alerts = m_services.alerts.alerts();
    clear(m_alertsLayout);
    m_alertRows.clear();
    m_emptyAlerts.clear();
    if (alerts.empty()) {
        m_emptyAlerts = tr("No stock alerts");
        addShown(m_alertsLayout,
                 new SettingsRow(QStringLiteral("bell"), kYellow, m_emptyAlerts,
                                 tr("Get told when a stock crosses a price"), nullptr, m_alerts));
        return;
    }
    for (size_t i = 0; i < alerts.size(); ++i) {
        if (i > 0)
            addShown(m_alertsLayout, new SettingsDivider(kDividerInset, m_alerts));
        addShown(m_alertsLayout, alertRow(alerts[i]));
    }
}

QWidget* StocksSettingsContent::alertRow(const PriceAlert& alert)
{
    auto* row = new QWidget(m_alerts);
    QHBoxLayout* layout = rowLayout(row, 9);
    // Being on and having fired are separate. Being on sets how bright the arrow and title are;
    // having fired picks the title's wording and whether the detail line shows.
    const bool on = alert.isActive;
    const QString arrow = alert.direction == PriceAlert::Direction::above
                              ? QStringLiteral("arrow.up.right")
                              : QStringLiteral("arrow.down.right");
    layout->addWidget(new SymbolView(arrow, on ? 0.8 : 0.35, row));

    const QString target = formatPrice(alert.currency, alert.targetPrice);
    const bool fired = alert.isTriggered();
    QLabel* title = text(fired ? PriceAlert::firedTitle(alert.symbol, target, alert.direction)
                               : PriceAlert::summaryText(alert.symbol, target, alert.direction),
                         13, QFont::Medium, on ? 1.0 : 0.55, row);
    // The text is worked out from the clock when the row is built and stays as it is until the
    // alerts are refreshed again.
    QLabel* detail = text(fired ? alert.detailText(referenceSeconds(m_services.clock.now())) : QString(),
                          11.5, QFont::Normal, 0.5, row);
    detail->setVisible(fired);
    layout->addLayout(column(title, detail), 1);
    layout->addSpacing(8);

    auto* toggle = new SettingsSwitch(row);
    toggle->setAccessibleName(tr("Alert on"));
    toggle->setChecked(on);
    // The handlers keep a copy, since the alert passed in belongs to the store's list, which can
    // change while the row is on screen.
    const PriceAlert copy = alert;
    // Only a press sends clicked, so setting the switch back below does not call this handler
    // again. The switch is still there after the alert changed, even if its row was replaced
    // meanwhile, because clear() puts off the deletion.
    connect(toggle, &QAbstractButton::clicked, this, [this, copy, toggle](bool checked) {
        // A refused switch-on leaves the switch showing the alert as off.
        if (!setAlertActive(copy, checked))
            toggle->setChecked(false);
    });
    layout->addWidget(toggle);
    auto* remove = new GlyphButton(GlyphButton::Glyph::Trash, tr("Delete alert"), tr("Delete alert"), row);
    connect(remove, &QAbstractButton::clicked, this, [this, copy] { deleteAlert(copy); });
    layout->addWidget(remove);
    m_alertRows.append({alert.id, title, detail, toggle, remove});
    return row;
}

} // namespace lumrik
