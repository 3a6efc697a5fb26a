/*
 * Builds the watchlist card and keeps it in step with the stored list of coin ids. Dragging, keys
 * and search hits end in a write to the settings, and the followed refresh methods then redraw
 * from what is stored. refreshList() handles the coins, the count and the field, while
 * refreshOffers() rebuilds the area under the field from the search model. The selection lives in
 * m_selection, apart from the list's own current item, and m_updatingList keeps the two from
 * overwriting each other during updates made in code.
 */
#include "markets/crypto/ui/WatchlistSettingsGroup.h"

#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/ui/AddCoinSheet.h"
#include "markets/crypto/ui/WatchlistReorderList.h"
#include "markets/crypto/ui/WatchlistSearchRow.h"
#include "markets/data/CoinCatalog.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SettingsTextField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

// Texts in the page's own look: the captions as a group's heading, the rest as its quieter lines.
QLabel* plainText(const QString& text, QWidget* parent, qreal size = 12, QFont::Weight weight = QFont::Normal,
                  double opacity = 0.6)
{
    auto* label = new QLabel(parent);
    SettingsStyle::styleText(label, size, weight, opacity, true);
    label->setText(text);
    return label;
}

// The card's content stands this far in from its sides and from its top and bottom; the search field keeps as
// much space below it as the card's ends.
constexpr int kCardInset = 16;
constexpr int kCardEndInset = 12;

// A status line under the search field: the text (12.5 points, wrapping) after its symbol (12 points, in the
// text's white), which a screen reader leaves out: it hears the text alone. It stands 22 in from the card's
// sides, right under the field's gap, with 14 below it. fieldSpacing: what the card's layout already puts
// between the field and the line.
class StatusLine final : public QLabel {
public:
    static constexpr int kSymbolSide = 12;
    static constexpr int kSpacing = 8;
    static constexpr int kSideInset = 22;
    static constexpr int kBottomInset = 14;

    StatusLine(const QString& text, QString symbol, int fieldSpacing, QWidget* parent)
        : QLabel(parent), m_symbol(std::move(symbol))
    {
        SettingsStyle::styleText(this, 12.5, QFont::Normal, 0.55, true);
        setText(text);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The card's layout already insets the line, so only the differences are added here. The
        // side is 22 − 16 = 6, and a symbol moves the text to 6 + 12 + 8 = 26. With a layout
        // spacing of 8 the top is 12 − 8 = 4; the bottom is 14 − 12 = 2.
        const int side = kSideInset - kCardInset;
        setContentsMargins(side + (m_symbol.isEmpty() ? 0 : kSymbolSide + kSpacing),
                           std::max(0, kCardEndInset - fieldSpacing), side, kBottomInset - kCardEndInset);
    }
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        if (m_symbol.isEmpty())
            return;
        QPainter painter(this);
        // Level with the first line of the text.
        const QMargins margins = contentsMargins();
        const double line = QFontMetricsF(font()).height();
        const QRectF box(margins.left() - kSpacing - kSymbolSide, margins.top() + (line - kSymbolSide) / 2,
                         kSymbolSide, kSymbolSide);
        SettingsStyle::paintSymbol(painter, box, m_symbol, palette().color(QPalette::WindowText),
                                   kSymbolSide);
    }

private:
    QString m_symbol;
};

} // namespace

WatchlistSettingsGroup::WatchlistSettingsGroup(SettingsManager& settings, WatchlistFocusRequest& focus,
                                               CustomCoinStore& customCoins, Clock& clock,
                                               Scheduler& scheduler, const MarketLogos& logos,
                                               WatchlistSearchModel::Search search, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_focus(focus), m_customCoins(customCoins), m_logos(logos),
      m_search(std::make_unique<WatchlistSearchModel>(scheduler, std::move(search))),
      m_count(plainText({}, this)),
      m_list(new WatchlistReorderList(clock, scheduler, logos, customCoins, this)),
      m_empty(plainText(tr("No coins yet. Add one below to see it in your notch."), this)),
      m_field(new SettingsTextField(tr("Add coin"), tr("Add coin by name or symbol"), false, false, {}, {},
                                    this)),
      m_offers(new QWidget(this)), m_offersLayout(new QVBoxLayout(m_offers))
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(6, 0, 6, 0);
    QLabel* caption = plainText(tr("WATCHLIST"), this, 11, QFont::Bold, 0.55);
    QFont captionFont = caption->font();
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    caption->setFont(captionFont);
    SettingsStyle::styleText(m_count, 11, QFont::Medium, 0.55);
    header->addWidget(caption);
    header->addStretch(1);
    header->addWidget(m_count);

    m_list->setObjectName(QStringLiteral("watchlist"));
    m_list->setAccessibleName(tr("Watchlist"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both filters are needed: key presses are handled for the list itself, while painting is seen
    // on its viewport.
    m_list->installEventFilter(this);
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &WatchlistReorderList::commitRequested, this, [this](const QStringList& order) {
        // The list shows the whole stored watchlist; an order that is not a rearrangement of it is refused.
        const QStringList stored = m_settings.trackedCryptoIds();
        const QStringList merged = reorderedWatchlist(stored, order);
        if (merged != stored)
            m_settings.trackedCryptoIds.set(merged);
    });
    // Follows a current item chosen in the list by the user. Changes made by refreshList() and
    // setSelection() are skipped, or rebuilding the list would overwrite the selection that is
    // about to be restored.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (m_updatingList)
            return;
        m_selection = item ? std::optional<QString>(item->data(Qt::UserRole).toString()) : std::nullopt;
        m_list->setSelectedId(m_selection);
    });
    connect(m_list, &WatchlistReorderList::moveRequested, this, &WatchlistSettingsGroup::move);
    connect(m_list, &WatchlistReorderList::removeRequested, this, &WatchlistSettingsGroup::remove);

    m_field->setObjectName(QStringLiteral("watchlistSearch"));
    m_field->setAccessibleName(tr("Add coin"));
    m_field->setClearButtonEnabled(true);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_search->setQuery(text); });
    // Return adds the highlighted hit, as a click on its row would; nothing while none is highlighted.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (WatchlistSearchRow* row = highlightedRow())
            row->click();
    });
    m_offersLayout->setContentsMargins(0, 0, 0, 0);
    m_offersLayout->setSpacing(2);

    auto* card = new SettingsGroup(std::nullopt, tr("Drag coins to reorder them. Search finds coins on major "
                                                    "exchanges and tokens on decentralized exchanges."));
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(kCardInset, kCardEndInset, kCardInset, kCardEndInset);
    contentLayout->addWidget(m_list);
    contentLayout->addWidget(m_empty);
    contentLayout->addWidget(m_field);
    contentLayout->addWidget(m_offers);
    card->addRow(content);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(header);
    layout->addWidget(card);

    // Followed last, because the callbacks use the widgets built above. refreshOffers() also reads
    // the spacing of the layout that holds m_offers, which it finds only once m_offers sits in the
    // card's content.
    m_listObserver.follow([this] { refreshList(); });
    m_offersObserver.follow([this] { refreshOffers(); });
    // The Finance page dims the whole group while the crypto module is off.
}

WatchlistSettingsGroup::~WatchlistSettingsGroup()
{
    // The destructor body runs before any member is destroyed, so the search is cancelled while
    // the model and its observer still exist.
    m_search->cancel();
}

QString WatchlistSettingsGroup::countText(int count)
{
    // A stored list above the limit still reads as full: 31 coins give "30 of 30".
    return tr("%1 of %2").arg(std::min(count, kMaxWatchlistCoins)).arg(kMaxWatchlistCoins);
}

std::optional<QString> WatchlistSettingsGroup::selectionAfterDelete(const QString& selected,
                                                                    const QStringList& list)
{
    // The index is taken before the removal, so it then points at the coin that moved up. From a,
    // b, c, removing b (index 1) selects c; removing c (index 2) is capped to 1 and selects b. A
    // coin that is not in the list leaves the selection as it was.
    const qsizetype index = list.indexOf(selected);
    if (index < 0)
        return selected;
    const QStringList rest = removingWatchlistId(selected, list);
    if (rest.isEmpty())
        return std::nullopt;
    return rest.at(std::min(rest.size() - 1, index));
}

std::optional<QString> WatchlistSettingsGroup::selectionAfterArrow(const std::optional<QString>& selected,
                                                                   const QStringList& list, int step)
{
    if (list.isEmpty())
        return selected;
    // Without a usable selection the start lies just outside the list, so the first step lands on
    // an end: down goes from −1 to 0, up goes from the size to the last coin. The clamp below
    // makes the selection stop at the ends instead of wrapping round.
    qsizetype current = selected ? list.indexOf(*selected) : -1;
    if (current < 0)
        current = step > 0 ? -1 : list.size();
    return list.at(std::clamp<qsizetype>(current + step, 0, list.size() - 1));
}

void WatchlistSettingsGroup::setPrices(std::function<std::vector<CryptoPrice>()> prices)
{
    // The prices are read inside the followed callback, so a change to them runs it again and
    // hands the list a lookup over a new snapshot. The lookup shares ownership of its snapshot,
    // which therefore lives as long as the lookup does. Where an id occurs twice, the first price
    // is used.
    m_pricesObserver.follow([this, prices = std::move(prices)] {
        // A copy, so the rows never read a list that changed under them.
        auto byId = std::make_shared<std::vector<CryptoPrice>>(prices());
        m_list->setPrices([byId](const QString& id) -> std::optional<CryptoPrice> {
            for (const CryptoPrice& price : *byId)
                if (price.coinId == id)
                    return price;
            return std::nullopt;
        });
    });
}

void WatchlistSettingsGroup::setSelection(const std::optional<QString>& id)
{
    m_selection = id;
    m_list->setSelectedId(id);
    // The guard matters here because id may refer to m_selection itself, as it does when
    // refreshList() calls. Clearing the current item would otherwise reach the handler, reset
    // m_selection and so empty id before the loop looks for its row.
    m_updatingList = true;
    m_list->setCurrentItem(nullptr);
    for (int i = 0; i < m_list->count(); ++i)
        if (id && m_list->item(i)->data(Qt::UserRole).toString() == *id)
            m_list->setCurrentRow(i);
    m_updatingList = false;
}

void WatchlistSettingsGroup::refreshList()
{
    const QStringList ids = m_settings.trackedCryptoIds();
    m_count->setText(countText(static_cast<int>(ids.size())));
    m_count->setAccessibleName(tr("%1 of %2 coins")
                                   .arg(std::min<qsizetype>(ids.size(), kMaxWatchlistCoins))
                                   .arg(kMaxWatchlistCoins));
    // The guard is a plain flag, not a counter. It is cleared before setSelection() runs below,
    // since that method sets and clears it for itself.
    m_updatingList = true;
    m_list->setIds(ids);
    m_updatingList = false;
    m_list->setVisible(!ids.isEmpty());
    m_empty->setVisible(ids.isEmpty());
    const bool full = ids.size() >= kMaxWatchlistCoins;
    m_field->setPlaceholderText(full ? tr("Watchlist is full") : tr("Add coin by name or symbol"));
    // Text left in the field keeps it enabled even when the list is full, so the text can still be
    // cleared.
    m_field->setEnabled(!full || !m_field->text().isEmpty());
    // Drops a selection whose coin was removed elsewhere. remove() picks the neighbour before it
    // writes, so that selection is still in the list and survives this test.
    if (m_selection && !ids.contains(*m_selection))
        m_selection.reset();
    setSelection(m_selection);
}

QString WatchlistSettingsGroup::statusSymbol() const
{
    // StatusLine declares no Q_OBJECT, so qobject_cast cannot tell it from a plain QLabel;
    // dynamic_cast can.
    for (int i = 0; i < m_offersLayout->count(); ++i)
        if (const auto* line = dynamic_cast<const StatusLine*>(m_offersLayout->itemAt(i)->widget()))
            return line->symbol();
    return {};
}

QStringList WatchlistSettingsGroup::offeredTexts() const
{
    QStringList texts;
    for (int i = 0; i < m_offersLayout->count(); ++i) {
        QWidget* widget = m_offersLayout->itemAt(i)->widget();
        // Status lines are labels too, so a message is returned as its text. So is the "Popular"
        // caption, which comes before the names of the suggested coins.
        if (auto* row = qobject_cast<WatchlistSearchRow*>(widget))
            texts.append(row->hit().name);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->text());
    }
    return texts;
}

WatchlistSearchRow* WatchlistSettingsGroup::highlightedRow() const
{
    for (int i = 0; i < m_offersLayout->count(); ++i)
        if (auto* row = qobject_cast<WatchlistSearchRow*>(m_offersLayout->itemAt(i)->widget());
            row && row->isHighlighted())
            return row;
    return nullptr;
}

void WatchlistSettingsGroup::refreshOffers()
{
    // The stored ids and the search state are read before any return, so each run reads the same
    // sources whichever branch it ends in.
    const QStringList ids = m_settings.trackedCryptoIds();
    const QString q = m_search->query().trimmed();
    const QList<CoinSearchResult> results = m_search->results();
    const WatchlistSearchModel::Status status = m_search->status();
    // A click on a row leads through add() to the changes followed here, so a row may still be
    // handling its click when it is replaced. deleteLater() keeps it alive until control is back
    // in the event loop, and hide() takes it off the screen at once. takeAt() hands over the
    // layout item, which does not own the widget and is deleted separately.
    while (QLayoutItem* item = m_offersLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    const auto message = [this](const QString& text, const QString& symbol) {
        const QLayout* card = m_offers->parentWidget() ? m_offers->parentWidget()->layout() : nullptr;
        m_offersLayout->addWidget(new StatusLine(text, symbol, card ? card->spacing() : 0, m_offers));
    };
    QList<CoinSearchResult> offers;
    // A full list comes before everything else: neither hits nor popular coins are offered,
    // whatever the query is.
    if (ids.size() >= kMaxWatchlistCoins) {
        message(watchlistFullMessage(), QStringLiteral("checkmark.circle"));
        return;
    }
    // Counts code points instead of UTF-16 units, so an emoji stored as a surrogate pair counts as
    // one character. A query that is too short but not empty matches neither branch and leaves the
    // area blank.
    if (q.toUcs4().size() >= WatchlistSearchModel::kShortestQuery) {
        // Results already there stay on show while a search runs; the message appears only when
        // there is nothing to list.
        if (status == WatchlistSearchModel::Status::Searching && results.isEmpty()) {
            message(tr("Searching\u2026"), {});
            return;
        }
        // The statuses left over here have a message of their own. Idle, Done and a search that
        // already has results go on to the rows.
        if (status != WatchlistSearchModel::Status::Idle && status != WatchlistSearchModel::Status::Done &&
            status != WatchlistSearchModel::Status::Searching) {
            message(AddCoinSheet::message(status, q), AddCoinSheet::messageIcon(status));
            return;
        }
        offers = results.mid(0, kShownResults);
    } else if (q.isEmpty()) {
        offers = AddCoinSheet::matches({}, builtInCoins(), ids).mid(0, kPopular);
        if (!offers.isEmpty()) {
            QLabel* label = plainText(tr("Popular"), m_offers, 11, QFont::DemiBold, 0.55);
            label->setContentsMargins(4, 8, 4, 2);
            m_offersLayout->addWidget(label);
        }
    }
    // The hit the Return key of the field would add is highlighted.
    std::optional<QString> highlighted;
    // Picks the first hit that is not watched yet: if the first is watched and the second is not,
    // the second is highlighted. Popular coins belong to an empty query and get no highlight, so
    // Return in an empty field adds nothing.
    if (!q.isEmpty())
        for (const CoinSearchResult& coin : std::as_const(offers))
            if (!ids.contains(coin.id)) {
                highlighted = coin.id;
                break;
            }
    for (const CoinSearchResult& coin : std::as_const(offers)) {
        // Names from the search are plain text: the row draws them, never reads markup.
        auto* row = new WatchlistSearchRow(
            {coin.id, coin.name, coin.symbol, coin.detail, coin.thumbURL}, ids.contains(coin.id),
            highlighted == coin.id, m_logos, [this, coin] { add(coin); }, m_offers);
        m_offersLayout->addWidget(row);
    }
}

void WatchlistSettingsGroup::add(const CoinSearchResult& coin)
{
    // When nothing was added the text stays, so the search remains on show. Clearing it after a
    // success also resets the query through textChanged.
    if (!addToWatchlist(coin.id, coin.name, coin.symbol, m_settings, m_focus, m_customCoins))
        return;
    m_field->clear();
}

void WatchlistSettingsGroup::removeSelected()
{
    if (m_selection)
        remove(*m_selection);
}

void WatchlistSettingsGroup::remove(const QString& coin)
{
    const QString id = coin; // coin may be the selection itself, which changes below
    const QStringList ids = m_settings.trackedCryptoIds();
    if (!ids.contains(id))
        return;
    // The new selection must be set before the write. The refresh that follows the write drops a
    // selection missing from the stored list, and the neighbour would then not be chosen.
    if (m_selection == id)
        m_selection = selectionAfterDelete(id, ids);
    m_settings.trackedCryptoIds.set(removingWatchlistId(id, ids));
}

void WatchlistSettingsGroup::move(const QString& id, int index)
{
    const QStringList ids = m_settings.trackedCryptoIds();
    const QStringList moved = movingWatchlistId(id, index, ids);
    // Only a real change is written. A move past either end is clamped, so moving the first coin
    // up leaves the list equal and ends here.
    if (moved != ids)
        m_settings.trackedCryptoIds.set(moved);
}

bool WatchlistSettingsGroup::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the paint event still goes on to the viewport. The position is logged when it
    // differs from the last one logged, not at every repaint.
    if (event->type() == QEvent::Paint && watched == m_list->viewport() && m_list->count() > 0 &&
        log::settings().isDebugEnabled()) {
        // Where the first coin's row is drawn on the screen (journeys click it).
        const QPoint row = m_list->viewport()->mapToGlobal(m_list->visualItemRect(m_list->item(0)).center());
        if (row != m_loggedRow) {
            m_loggedRow = row;
            qCDebug(log::settings).noquote() << "Watchlist drawn; its first row at" << row;
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape is consumed only while there is text to clear; in an empty field it passes on as
    // usual.
    if (watched == m_field && key->key() == Qt::Key_Escape && !m_field->text().isEmpty()) {
        m_field->clear();
        return true;
    }
    if (watched != m_list)
        return QWidget::eventFilter(watched, event);
    const QStringList ids = m_settings.trackedCryptoIds();
    switch (key->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Returning false leaves the key to the list. Once a selected coin is removed, the key is
        // consumed.
        if (!m_selection || !ids.contains(*m_selection))
            return false;
        removeSelected();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ids.isEmpty())
            return false;
        // With Alt the key is consumed even when no coin is selected, so the list does not move
        // its own current item instead. A coin at index 2 goes to 1 with Up and to 3 with Down.
        if (key->modifiers() & Qt::AltModifier) {
            // Alt+arrow moves the selected coin one place.
            if (m_selection && ids.contains(*m_selection))
                move(*m_selection,
                     static_cast<int>(ids.indexOf(*m_selection)) + (key->key() == Qt::Key_Up ? -1 : 1));
            return true;
        }
        // Consumed as well, at the ends too, so that the list does not step a second time from the
        // row just selected.
        setSelection(selectionAfterArrow(m_selection, ids, key->key() == Qt::Key_Up ? -1 : 1));
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

} // namespace lumrik
