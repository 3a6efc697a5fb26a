#include "markets/crypto/ui/CryptoWatchlistHost.h"

#include "common/ui/ListedChildrenAccessible.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/AddCoinSheet.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "settings/SettingsManager.h"

#include <QAccessible>
#include <QTimer>

namespace lumrik {

namespace {

// The watchlist to assistive technologies: its child widgets, without an add-coin sheet on its way out.
QAccessibleInterface* hostAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("lumrik::CryptoWatchlistHost") || !object || !object->isWidgetType())
        return nullptr;
    return new ListedChildrenAccessible(static_cast<QWidget*>(object),
                                        [](QList<QAccessibleInterface*> children) { return children; });
}

} // namespace

CryptoWatchlistHost::CryptoWatchlistHost(CryptoViewModel& viewModel, Environment environment, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_environment(std::move(environment)),
      m_presentation(m_environment.clock, m_environment.scheduler,
                     [this](double presence) { setSheetPresence(presence); })
{
    static const bool accessible = [] {
        QAccessible::installFactory(&hostAccessible);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TranslucentBackground);
    // The choices run on the next turn: a page swap they cause may delete the coin that was clicked.
    MarketStripActions actions;
    // They reach the view model, which outlives the page, so a removal that swaps the page still selects.
    CryptoViewModel* model = &m_viewModel;
    SettingsManager* store = &m_environment.settings;
    actions.select = [model](const CryptoPrice& coin) {
        QTimer::singleShot(0, model, [model, coin] { model->showCoin(coin); });
    };
    actions.save = [model, store](const QStringList& order) {
        QTimer::singleShot(0, model, [model, store, order] {
            store->trackedCryptoIds.set(reorderedWatchlist(store->trackedCryptoIds(), order));
            const std::optional<QString> selected = model->selectedCryptoId();
            model->reloadWatchlist(selected);
        });
    };
    actions.remove = [model, store](const QString& id) {
        QTimer::singleShot(0, model, [model, store, id] {
            store->trackedCryptoIds.set(removingWatchlistId(id, store->trackedCryptoIds()));
            const std::optional<QString> selected = model->selectedCryptoId();
            model->reloadWatchlist(selected);
        });
    };
    SettingsManager& settings = m_environment.settings;
    m_strip = new CoinStripView(
        {m_environment.clock,
         m_environment.scheduler,
         m_environment.logos,
         m_environment.customCoins,
         m_environment.sink,
         [&settings] { return settings.hapticsEnabled(); },
         {}},
        std::move(actions), [this] { openSheet(); }, this);
    m_observer.follow([this] { refresh(); });
    m_focusObserver.follow([this, request = &m_environment.focus] {
        request->serial();
        QTimer::singleShot(0, this, [this] { m_viewModel.takeFocusRequest(); });
    });
}

CryptoWatchlistHost::~CryptoWatchlistHost() = default;

AddCoinSheet* CryptoWatchlistHost::sheet() const
{
    return m_sheet.data();
}

void CryptoWatchlistHost::refresh()
{
    const std::vector<CryptoPrice>& coins = m_viewModel.store().cryptos();
    const std::optional<QString>& selected = m_viewModel.selectedCryptoId();
    QString selectedId = selected.value_or(QString());
    if (!selected) {
        const int index = m_viewModel.clampedShownIndex();
        if (index >= 0 && index < static_cast<int>(coins.size()))
            selectedId = coins[static_cast<size_t>(index)].coinId;
    }
    const QStringList before = m_strip->ids();
    m_strip->setItems(coins, selectedId);
    if (before != m_strip->ids())
        QTimer::singleShot(0, this, [this] { m_viewModel.takeFocusRequest(); });
}

void CryptoWatchlistHost::openSheet()
{
    if (m_sheet)
        return;
    // A sheet still leaving goes at once; the new one comes from where it was.
    delete m_leavingSheet;
    m_sheet = new AddCoinSheet(
        m_environment.settings, m_environment.focus, m_environment.customCoins, m_environment.scheduler,
        m_environment.logos, [this] { closeSheet(); }, m_environment.search, this);
    m_sheet->panel()->setMotion(m_environment.clock, m_environment.scheduler);
    m_sheet->panel()->setReduceMotion(m_presentation.reduceMotion());
    layoutChildren();
    m_sheet->show();
    m_sheet->raise();
    // The user asked for the panel: its field takes the keyboard now.
    m_sheet->panel()->takeKeyboard();
    Q_EMIT sheetShown(true);
    m_presentation.presentLayer(true, nullptr, isVisible());
}

void CryptoWatchlistHost::closeSheet(bool atOnce)
{
    if (!m_sheet)
        return;
    m_sheet->panel()->releaseKeyboard();
    // The sheet may be closing itself from one of its own handlers: it goes once they returned and it has
    // left, taking no clicks meanwhile; nor is it there for a screen reader any more.
    m_sheet->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setLeftOutOfAccessibility(m_sheet, true);
    m_leavingSheet = m_sheet;
    m_sheet.clear();
    Q_EMIT sheetShown(false);
    m_presentation.presentLayer(false, m_leavingSheet, isVisible() && !atOnce);
}

void CryptoWatchlistHost::setSheetPresence(double presence)
{
    if (AddCoinSheet* sheet = m_sheet ? m_sheet.data() : m_leavingSheet.data())
        m_presentation.applyOverlayLook(sheet, presence, QRectF(rect()), height());
    LayerLookEffect::apply(m_strip, OverlayPresentation::behindLook(presence), QPointF(width() / 2.0, 0));
    Q_EMIT sheetPresence(presence);
}

void CryptoWatchlistHost::layoutChildren()
{
    m_strip->setGeometry(0, height() - m_strip->height() - 4, width(), m_strip->height());
    for (AddCoinSheet* sheet : {m_sheet.data(), m_leavingSheet.data()})
        if (sheet)
            sheet->setGeometry(rect());
}

void CryptoWatchlistHost::resizeEvent(QResizeEvent*)
{
    layoutChildren();
}

} // namespace lumrik
