#include "notch/ui/NotchPageStack.h"

#include "activities/ui/ChargingNotificationView.h"
#include "activities/ui/CompactAccessoryView.h"
#include "activities/ui/CompactClockTimerView.h"
#include "activities/ui/MediaKeyNotificationView.h"
#include "calendar/ui/CalendarNotchView.h"
#include "clipboard/ui/ClipboardNotchView.h"
#include "colorpicker/ui/CompactColorPeekView.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/converter/ui/CompactConverterView.h"
#include "markets/converter/ui/ExpandedConverterContent.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/crypto/ui/CryptoDetailView.h"
#include "markets/crypto/ui/CryptoEmptyListView.h"
#include "markets/crypto/ui/MarketsPageView.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StocksPageView.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/CompactMusicView.h"
#include "music/ui/ExpandedMusicContent.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchModules.h"
#include "notch/NotchTrayList.h"
#include "notch/ui/NotchPlaceholderView.h"
#include "notch/ui/PageMotionLayer.h"
#include "notch/ui/TopNavigationBar.h"
#include "power/ui/CompactKeepAwakeView.h"
#include "settings/SettingsManager.h"
#include "tray/ui/ExpandedFileTrayContent.h"

#include <QGraphicsOpacityEffect>
#include <QShowEvent>

namespace lumrik {

namespace {

std::optional<CryptoPrice> shownPrice(const CryptoViewModel& viewModel)
{
    const auto& prices = viewModel.store().cryptos();
    if (prices.empty())
        return std::nullopt;
    const int index = viewModel.clampedShownIndex();
    if (index >= 0 && index < static_cast<int>(prices.size()))
        return prices[static_cast<size_t>(index)];
    return prices.front();
}

bool sameMusicState(const NotchMusicState& a, const NotchMusicState& b)
{
    return a.isPlaying == b.isPlaying && a.hasNowPlaying == b.hasNowPlaying &&
           a.modeRetentionUntil == b.modeRetentionUntil;
}

// A fade of the closed label as the closed mode changes.
PageTransitionLeg labelFade(bool inserting)
{
    PageTransitionLeg leg;
    leg.from = inserting ? PageSwapEffect{0, 1, 0} : PageSwapEffect{1, 1, 0};
    leg.to = inserting ? PageSwapEffect{1, 1, 0} : PageSwapEffect{0, 1, 0};
    leg.curve = PageMotion::closedModeSpring();
    leg.anchor = PageTransitionLeg::Anchor::Centre;
    return leg;
}

} // namespace

struct NotchPageStack::HookMemory {
    struct SettingsValues {
        NotchDisplayMode displayMode;
        bool cryptoShowInClosedNotch;
        NotchModules modules;
        bool musicAutoDetect;
        bool operator==(const SettingsValues&) const = default;
    };
    std::optional<SettingsValues> settings;
    std::optional<NotchMusicState> music;
    std::optional<bool> expanded;
};

NotchPageStack::NotchPageStack(CryptoViewModel& viewModel, NotchInteractionController& interaction,
                               const Services& services, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel), m_interaction(interaction), m_services(services),
      m_callbacks(std::move(callbacks)),
      m_closedMode(services.settings, services.clock, services.scheduler,
                   ClosedModeSelection::Host{
                       [this] { return m_viewModel.currentMode(); },
                       [this](NotchMode mode) { m_viewModel.setCurrentMode(mode); },
                       [this] { return isExpanded(); },
                       [this] { return m_musicState(); },
                       [this] { resyncClosedMode(); },
                   }),
      m_closedSignals([] { return ClosedNotchSignals{}; }), m_musicState([player = &services.musicPlayer] {
          return NotchMusicState{player->isPlaying(), player->nowPlaying().has_value(),
                                 player->modeRetentionUntil()};
      }),
      m_closed(new QWidget(this)), m_motion(new PageMotionLayer(services.clock, services.scheduler, this)),
      m_hooks(std::make_unique<HookMemory>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_closed->setAttribute(Qt::WA_TranslucentBackground);
    m_closed->hide();
    m_motion->hide();
    m_closedObserver.follow([this] { refreshClosed(); });
    followOpenSide();
    followClosedModeHooks();
}

NotchPageStack::~NotchPageStack()
{
    m_closedObserver.stop();
    m_pageObserver.stop();
    m_trayObserver.stop();
    m_editingObserver.stop();
    m_settingsHook.stop();
    m_musicHook.stop();
    m_collapseHook.stop();
    // The open content leaves while the stack is whole (its bar reports the end of a rearrange mode to
    // the stack's controller), not later while the widget base closes the window.
    removeOpen();
}

bool NotchPageStack::isExpanded() const
{
    return m_viewModel.presentation() == NotchPresentation::Expanded;
}

// Plain values ----------------------------------------------------------------------------------------

void NotchPageStack::setHousingWidth(double width)
{
    if (m_housingWidth == width)
        return;
    m_housingWidth = width;
    if (auto* crypto = qobject_cast<CompactCryptoView*>(m_label.data()))
        crypto->setHousingWidth(width);
    if (auto* converter = qobject_cast<CompactConverterView*>(m_label.data()))
        converter->setHousingWidth(width);
    if (auto* placeholder = qobject_cast<NotchPlaceholderView*>(m_label.data()))
        placeholder->setHousingWidth(width);
    if (auto* placeholder = qobject_cast<NotchPlaceholderView*>(m_activity.data()))
        placeholder->setHousingWidth(width);
    if (m_navigationBar)
        rebuildNavigationBar();
    placeGlow();
}

void NotchPageStack::setClosedContentWidth(double width)
{
    if (m_closedContentWidth == width)
        return;
    m_closedContentWidth = width;
    refreshClosed();
}

void NotchPageStack::setClosedLabelFrame(const ClosedLabelFrame& frame)
{
    if (m_labelFrame == frame)
        return;
    m_labelFrame = frame;
    refreshClosed();
}

void NotchPageStack::setClosedWingFit(ClosedWingFit fit)
{
    if (m_wingFit == fit)
        return;
    m_wingFit = fit;
    refreshClosed();
}

void NotchPageStack::setClosedLayout(const ClosedNotchLayout& layout)
{
    if (m_closedLayout == layout)
        return;
    m_closedLayout = layout;
    if (auto* music = qobject_cast<CompactMusicView*>(m_label.data()))
        music->setClosedLayout(layout);
    if (auto* crypto = qobject_cast<CompactCryptoView*>(m_label.data()))
        crypto->setClosedLayout(layout);
}

void NotchPageStack::setIsland(bool isIsland)
{
    if (m_isIsland == isIsland)
        return;
    m_isIsland = isIsland;
    if (auto* crypto = qobject_cast<CompactCryptoView*>(m_label.data()))
        crypto->setIsland(isIsland);
    if (auto* music = qobject_cast<ExpandedMusicContent*>(m_page.data()))
        music->setIsland(isIsland);
    if (m_navigationBar)
        rebuildNavigationBar();
    layoutChildren();
}

void NotchPageStack::setTucked(bool tucked)
{
    m_tucked = tucked;
    if (m_closed)
        m_closed->setProperty("isNotchTucked", tucked);
    if (auto* crypto = qobject_cast<CompactCryptoView*>(m_label.data()))
        crypto->setTucked(tucked);
    if (auto* music = qobject_cast<CompactMusicView*>(m_label.data()))
        music->setTucked(tucked);
}

void NotchPageStack::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    if (auto* music = qobject_cast<CompactMusicView*>(m_label.data()))
        music->setReduceMotion(reduceMotion);
    if (auto* converter = qobject_cast<CompactConverterView*>(m_label.data()))
        converter->setReduceMotion(reduceMotion);
    if (auto* music = qobject_cast<ExpandedMusicContent*>(m_page.data()))
        music->setReduceMotion(reduceMotion);
    if (auto* clipboard = qobject_cast<ClipboardNotchView*>(m_page.data()))
        clipboard->setMotion(m_services.clock, m_services.scheduler, reduceMotion);
}

void NotchPageStack::setShareSamplesActive(bool active)
{
    m_shareSamples = active;
}

void NotchPageStack::setPresentationCurve(const PageMotionCurve& curve)
{
    m_presentationCurve = curve;
}

void NotchPageStack::setClosedSignals(std::function<ClosedNotchSignals()> signals)
{
    m_closedSignals = signals ? std::move(signals) : [] { return ClosedNotchSignals{}; };
    m_closedObserver.follow([this] { refreshClosed(); });
}

void NotchPageStack::setMusicState(std::function<NotchMusicState()> music)
{
    if (!music)
        return;
    m_musicState = std::move(music);
    m_hooks->music.reset();
    followClosedModeHooks();
}

void NotchPageStack::setMusicGlow(std::optional<MusicGlowSource> source)
{
    if (m_glowSource == source)
        return;
    m_glowSource = std::move(source);
    placeGlow();
}

void NotchPageStack::setMusicLinks(MusicLinks links)
{
    m_musicLinks = std::move(links);
    if (auto* music = qobject_cast<CompactMusicView*>(m_label.data()))
        music->setCoverFlight(m_musicLinks.coverFlight);
}

void NotchPageStack::placeGlow()
{
    if (!m_open)
        return;
    if (!m_glow) {
        m_glow = new MusicPageGlow(m_open);
        m_glow->setTiming(m_services.clock, m_services.scheduler);
        m_shade = new HousingShade(m_open);
        m_shade->lower();
        m_glow->lower();
    }
    m_glow->setGeometry(m_open->rect());
    m_glow->setGlow(m_glowSource ? std::optional<QPointF>(m_glowSource->artworkBounds.center())
                                 : std::nullopt,
                    m_glowSource ? m_glowSource->tint : std::nullopt);
    const bool shade = showsHousingShade(m_glowSource.has_value(), m_isIsland, m_housingWidth);
    m_shade->setGeometry(housingShadeRect(m_housingWidth, width()).toRect());
    m_shade->setVisible(shade);
}

PageMotionCurve NotchPageStack::presentationCurve() const
{
    if (m_presentationCurve)
        return *m_presentationCurve;
    return m_reduceMotion ? PageMotion::reducedMotionSpring() : PageMotion::contentSpring();
}

// Layout ----------------------------------------------------------------------------------------------

QRectF NotchPageStack::pageRect() const
{
    const NotchMode mode = m_shownKey ? m_shownKey->mode : m_viewModel.currentMode();
    const double top = openPageTopInset(m_isIsland);
    return {0, top, static_cast<double>(width()), openPageHeight(mode)};
}

QRectF NotchPageStack::navigationBarRect() const
{
    const double height = m_navigationBar ? m_navigationBar->sizeHint().height() : TopNavigationBar::kHeight;
    return {0, navigationBarTopInset(m_isIsland), static_cast<double>(width()), height};
}

QRectF NotchPageStack::closedContentRect() const
{
    const double w = m_closedContentWidth > 0 ? m_closedContentWidth : width();
    return {(width() - w) / 2, 0, w, m_viewModel.closedNotchHeight()};
}

void NotchPageStack::layoutChildren()
{
    m_closed->setGeometry(closedContentRect().toRect());
    const QRect closed = m_closed->rect();
    if (m_label) {
        const double labelWidth = m_labelFrame.width > 0 ? m_labelFrame.width : closed.width();
        m_label->setGeometry(
            QRectF((closed.width() - labelWidth) / 2, 0, labelWidth, closed.height()).toRect());
    }
    if (m_activity)
        m_activity->setGeometry(closed);
    if (m_open) {
        m_open->setGeometry(rect());
        if (m_navigationBar)
            m_navigationBar->setGeometry(navigationBarRect().toRect());
        if (m_page)
            m_page->setGeometry(pageRect().toRect());
        placeGlow();
    }
    m_motion->setGeometry(rect());
}

void NotchPageStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

// Closed content --------------------------------------------------------------------------------------

ClosedContentInputs NotchPageStack::closedInputs() const
{
    const SettingsManager& settings = m_services.settings;
    ClosedContentInputs inputs;
    inputs.isExpanded = isExpanded();
    inputs.wingFit = m_wingFit;
    inputs.closedPage = m_viewModel.closedNotchPage();
    inputs.currentMode = m_viewModel.currentMode();
    inputs.widthPreference = settings.closedNotchWidth();
    inputs.showNowPlayingExpansion = m_services.musicPlayer.showNowPlayingExpansion();
    inputs.cryptoEnabled = settings.cryptoEnabled();
    inputs.cryptoShowInClosedNotch = settings.cryptoShowInClosedNotch();
    inputs.effectiveStocksShowInClosedNotch = settings.effectiveStocksShowInClosedNotch();
    inputs.activity = closedNotchActivity(m_closedSignals());
    return inputs;
}

QWidget* NotchPageStack::makeLabel(ClosedLabelContent label)
{
    switch (label) {
    case ClosedLabelContent::None:
        return nullptr;
    case ClosedLabelContent::Music: {
        auto* music = new CompactMusicView(
            m_services.musicPlayer, m_services.settings, m_callbacks.onCompactMusicArtworkHoverChanged,
            m_callbacks.onCompactMusicPlaybackControlHoverChanged, m_callbacks.onCompactMusicPlaybackToggle,
            {m_services.clock, m_services.scheduler});
        music->setClosedLayout(m_closedLayout);
        music->setWingFit(m_labelFrame.fit);
        music->setTucked(m_tucked);
        music->setReduceMotion(m_reduceMotion);
        music->setCoverFlight(m_musicLinks.coverFlight);
        return music;
    }
    case ClosedLabelContent::Crypto: {
        auto* crypto =
            new CompactCryptoView(m_viewModel, m_services.settings.cryptoShowChange(),
                                  {m_services.settings, m_services.clock, m_services.scheduler, nullptr, {}});
        crypto->setHousingWidth(m_housingWidth);
        crypto->setWingFit(m_wingFit);
        crypto->setClosedLayout(m_closedLayout);
        crypto->setIsland(m_isIsland);
        crypto->setTucked(m_tucked);
        crypto->setReduceMotion(m_reduceMotion);
        return crypto;
    }
    case ClosedLabelContent::Converter: {
        ConverterViewModel* model = m_services.converter ? &m_services.converter() : nullptr;
        if (!model) {
            if (!m_ownConverter)
                m_ownConverter = ConverterViewModel::makeShared();
            model = m_ownConverter.get();
        }
        auto* converter = new CompactConverterView(*model, m_services.clock, m_services.scheduler);
        converter->setReduceMotion(m_reduceMotion);
        converter->setHousingWidth(m_housingWidth);
        converter->setWingFit(m_wingFit);
        return converter;
    }
    }
    return nullptr;
}

QWidget* NotchPageStack::makeActivity(ClosedActivity activity,
                                      const std::optional<AccessoryActivity>& accessory)
{
    NotchPlaceholderView* view = nullptr;
    switch (activity) {
    case ClosedActivity::ColorPeek:
        view = new CompactColorPeekView;
        break;
    case ClosedActivity::Timer:
        view = new CompactClockTimerView(m_callbacks.onCompactMusicPlaybackControlHoverChanged,
                                         m_callbacks.onCompactTimerToggle);
        break;
    case ClosedActivity::Brightness:
        view = new MediaKeyNotificationView(MediaKeyNotificationView::Kind::Brightness);
        break;
    case ClosedActivity::Volume:
        view = new MediaKeyNotificationView(MediaKeyNotificationView::Kind::Volume);
        break;
    case ClosedActivity::Accessory:
        view = new CompactAccessoryView(accessory.value_or(AccessoryActivity{}), m_housingWidth);
        break;
    case ClosedActivity::Charging:
        view = new ChargingNotificationView;
        break;
    case ClosedActivity::KeepAwake:
        view = new CompactKeepAwakeView;
        break;
    }
    if (view)
        view->setHousingWidth(m_housingWidth);
    return view;
}

void NotchPageStack::refreshClosed()
{
    const ClosedContentPlan plan = closedPlan();
    const bool animated = isVisible();
    if (!plan.isBuilt) {
        if (m_closedBuilt) {
            if (animated && m_closed->isVisible())
                m_motion->playRemoval(m_closed, closedContentTransition(m_reduceMotion).removal,
                                      presentationCurve());
            delete m_label;
            delete m_activity;
            m_labelKind.reset();
            m_activityKind.reset();
            m_activityAccessory.reset();
            m_closedBuilt = false;
        }
        m_motion->cancel(m_closed); // a closing still under way must not bring it back
        m_closed->hide();
        return;
    }
    // The label follows the closed page; it stays in place, at opacity 0, under an activity.
    if (m_labelKind != plan.label) {
        if (m_label && m_closedBuilt && animated && m_closed->isVisible())
            m_motion->playRemoval(m_label, labelFade(false), PageMotion::closedModeSpring());
        delete m_label;
        m_label = makeLabel(plan.label);
        m_labelKind = plan.label;
        if (m_label) {
            m_label->setParent(m_closed);
            m_label->show();
        }
    } else if (auto* crypto = qobject_cast<CompactCryptoView*>(m_label.data())) {
        crypto->setShowsChange(m_services.settings.cryptoShowChange());
        crypto->setWingFit(m_wingFit);
        crypto->setIsland(m_isIsland);
    } else if (auto* converter = qobject_cast<CompactConverterView*>(m_label.data())) {
        converter->setWingFit(m_wingFit);
    }
    std::optional<AccessoryActivity> accessory;
    if (plan.activity == ClosedActivity::Accessory) {
        AccessoryActivityCenter& center =
            m_services.accessoryActivity ? *m_services.accessoryActivity : AccessoryActivityCenter::shared();
        accessory = center.current();
    }
    const std::optional<QUuid> accessoryID =
        accessory ? std::optional<QUuid>(accessory->id) : std::optional<QUuid>();
    if (m_activityKind != plan.activity || m_activityAccessory != accessoryID) {
        delete m_activity;
        m_activity = plan.activity ? makeActivity(*plan.activity, accessory) : nullptr;
        m_activityKind = plan.activity;
        m_activityAccessory = accessoryID;
        if (m_activity) {
            m_activity->setParent(m_closed);
            m_activity->setProperty("closedWingFit", static_cast<int>(m_wingFit));
            m_activity->show();
        }
    }
    if (m_label) {
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_label->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_label);
            m_label->setGraphicsEffect(effect);
        }
        effect->setOpacity(plan.labelOpacity);
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents, !plan.labelTakesClicks);
        m_label->setProperty("isClosedLabelCovered", plan.isLabelCovered);
        m_label->setProperty("closedWingFit", static_cast<int>(m_labelFrame.fit));
    }
    m_closed->setProperty("isNotchTucked", m_tucked);
    m_closed->raise();
    layoutChildren();
    if (!m_closedBuilt) {
        m_closedBuilt = true;
        m_closed->show();
        if (animated)
            m_motion->playInsertion(m_closed, closedContentTransition(m_reduceMotion).insertion,
                                    presentationCurve());
    }
}

// Open container --------------------------------------------------------------------------------------

NotchPageStack::PageKey NotchPageStack::pageKey() const
{
    const SettingsManager& settings = m_services.settings;
    const NotchMode mode = m_viewModel.currentMode();
    std::optional<CryptoPrice> price;
    if (mode == NotchMode::Crypto)
        price = shownPrice(m_viewModel);
    const OpenPageKind kind =
        openPageKind(mode, settings.cryptoEnabled(), settings.separateCryptoAndStocks(), price.has_value());
    return {mode, kind, kind == OpenPageKind::CryptoDetail ? price->coinId : QString()};
}

OpenPageKind NotchPageStack::expectedPageKind() const
{
    return pageKey().kind;
}

void NotchPageStack::followOpenSide()
{
    m_pageObserver.follow([this] {
        const bool expanded = isExpanded();
        std::optional<PageKey> key;
        if (expanded)
            key = pageKey();
        if (m_appliedExpanded != expanded) {
            const bool animated = m_appliedExpanded.has_value() && isVisible();
            m_appliedExpanded = expanded;
            applyPresentation(expanded, animated);
        } else if (key && key != m_shownKey) {
            // Another page swaps in with the page motion; another form of the same page replaces it.
            showPage(*key, isVisible() && m_shownKey && m_shownKey->mode != key->mode);
        }
        if (key)
            updateChartTask(*key);
    });
    m_trayObserver.follow([this] {
        const QList<QUrl> files = m_services.tray.files();
        const QMap<QString, QString> names = m_services.tray.preferredNames();
        const bool keyboard = isExpanded() && !m_interaction.isEditingNavigation();
        if (auto* tray = qobject_cast<ExpandedFileTrayContent*>(m_page.data())) {
            tray->setFiles(files, names);
            tray->setKeyboardActive(keyboard);
        }
    });
    // The rearrange mode is bound both ways: the bar reports it, and a change made elsewhere reaches it.
    m_editingObserver.follow([this] {
        const bool editing = m_interaction.isEditingNavigation();
        if (!m_navigationBar || m_navigationBar->isEditing() == editing)
            return;
        if (editing)
            m_navigationBar->beginRearranging();
        else
            m_navigationBar->endRearranging(false);
    });
}

void NotchPageStack::applyPresentation(bool expanded, bool animated)
{
    if (expanded) {
        buildOpen();
        if (animated && m_open)
            m_motion->playInsertion(m_open, expandedContentTransition(m_isIsland, m_reduceMotion).insertion,
                                    presentationCurve());
        return;
    }
    if (m_open && animated) {
        m_motion->finishAll();
        m_motion->playRemoval(m_open, expandedContentTransition(m_isIsland, m_reduceMotion).removal,
                              presentationCurve());
    }
    removeOpen();
}

void NotchPageStack::buildOpen()
{
    if (m_open)
        return;
    m_open = new QWidget(this);
    m_open->setAttribute(Qt::WA_TranslucentBackground);
    m_open->setGeometry(rect());
    rebuildNavigationBar();
    showPage(pageKey(), false);
    placeGlow();
    m_open->show();
    m_motion->raise();
}

void NotchPageStack::removeOpen()
{
    if (m_chartTask)
        m_chartTask->cancel();
    m_chartTask.reset();
    m_chartTaskID.reset();
    m_chartStart.cancel();
    if (m_navigationBar)
        m_navigationBar->notchCollapsed();
    delete m_open;
    m_navigationBar = nullptr;
    m_shownKey.reset();
    m_pageKind.reset();
    m_glowSource.reset();
    m_interaction.isHoveringList = false;
}

void NotchPageStack::rebuildNavigationBar()
{
    if (!m_open)
        return;
    delete m_navigationBar;
    TopNavigationBar::Model model = TopNavigationBar::Model::fromSettings(m_services.settings);
    model.currentMode = [this] { return m_viewModel.currentMode(); };
    model.trayFileCount = [this] { return static_cast<int>(m_services.tray.files().size()); };
    model.showPage = [this](NotchMode mode) {
        performPageSwap(m_reduceMotion, std::nullopt, [this, mode] {
            if (m_viewModel.currentMode() != mode)
                m_viewModel.setCurrentMode(mode);
            m_viewModel.updateExpandedFootprint();
        });
    };
    model.collapse = m_callbacks.collapse;
    model.openSettingsWindow = m_callbacks.openSettingsWindow;
    model.pickColor = m_callbacks.pickColor;
    m_navigationBar =
        new TopNavigationBar(std::move(model), m_housingWidth, m_isIsland, m_services.scheduler, m_open);
    connect(m_navigationBar, &TopNavigationBar::hoveringChanged, this,
            [this](bool hovering) { m_interaction.isHoveringSidebar = hovering; });
    connect(m_navigationBar, &TopNavigationBar::editingChanged, this,
            [this](bool editing) { m_interaction.isEditingNavigation.set(editing); });
    m_navigationBar->setGeometry(navigationBarRect().toRect());
    m_navigationBar->raise();
    m_navigationBar->show();
}

QWidget* NotchPageStack::makePage(const PageKey& key)
{
    const QRectF area = pageRect();
    switch (key.kind) {
    case OpenPageKind::ModulesOff:
        return new NotchPlaceholderView(tr("All modules are off"), tr("Turn on a module in Settings."));
    case OpenPageKind::CryptoDetail: {
        if (const auto price = shownPrice(m_viewModel)) {
            const CryptoHeroBand::Services band{m_services.clock, m_services.scheduler, m_reduceMotion,
                                                m_services.settings.cryptoShowChange()};
            return new CryptoDetailView(
                *price, m_viewModel, band, [this](bool hovering) { m_interaction.isHoveringList = hovering; },
                CryptoWatchlistHost::Environment{m_services.settings, m_services.clock, m_services.scheduler,
                                                 m_stripSink});
        }
        return new CryptoEmptyListView(m_viewModel, m_services.settings, m_services.scheduler);
    }
    case OpenPageKind::CryptoEmptyList:
        return new CryptoEmptyListView(m_viewModel, m_services.settings, m_services.scheduler);
    case OpenPageKind::Markets:
        return new MarketsPageView(MarketsPageView::Environment{
            m_viewModel,
            m_services.stocks ? *m_services.stocks : StockQuoteStore::shared(),
            m_services.settings,
            MarketsSelection::shared(),
            {m_services.clock, m_services.scheduler, m_reduceMotion, m_services.settings.cryptoShowChange()},
            m_services.scheduler,
            m_stripSink,
            [this](bool hovering) { m_interaction.isHoveringList = hovering; },
            {},
            {},
            {}});
    case OpenPageKind::Music: {
        ExpandedMusicContent::Hooks hooks;
        hooks.glow = [this](std::optional<MusicGlowSource> source) { setMusicGlow(std::move(source)); };
        hooks.hoveringList = [this](bool hovering) { m_interaction.isHoveringList = hovering; };
        hooks.volume = m_services.volume;
        hooks.outputs = m_services.outputs;
        hooks.choosingOutput = [this](bool choosing) { m_interaction.isChoosingAudioOutput.set(choosing); };
        hooks.coverFlight = m_shareSamples ? nullptr : m_musicLinks.coverFlight;
        hooks.nudge = m_musicLinks.nudge;
        hooks.shareSamples = m_musicLinks.shareSamples;
        hooks.clock = &m_services.clock;
        auto* page = new ExpandedMusicContent(m_services.musicPlayer, m_services.settings,
                                              m_services.scheduler, std::move(hooks));
        page->setIsland(m_isIsland);
        page->setReduceMotion(m_reduceMotion);
        return page;
    }
    case OpenPageKind::Converter: {
        ConverterViewModel* converter = m_services.converter ? &m_services.converter() : nullptr;
        if (!converter) {
            if (!m_ownConverter)
                m_ownConverter = ConverterViewModel::makeShared();
            converter = m_ownConverter.get();
        }
        auto* page =
            new ExpandedConverterContent(*converter, m_services.clock, m_services.scheduler,
                                         [this](bool hovering) { m_interaction.isHoveringList = hovering; });
        page->setReduceMotion(m_reduceMotion);
        page->setStripEnvironment(m_stripSink,
                                  m_services.settings.notchBackground() == NotchBackground::LiquidGlass);
        return page;
    }
    case OpenPageKind::Tray: {
        ExpandedFileTrayContent::Actions actions;
        actions.isHoveringList = [this](bool hovering) { m_interaction.isHoveringList = hovering; };
        actions.openFile = m_callbacks.openTrayFile;
        actions.removeFile = m_callbacks.removeTrayFile;
        actions.clearAll = m_callbacks.clearTrayFiles;
        actions.addFiles = m_callbacks.addTrayFiles;
        return new ExpandedFileTrayContent(m_services.tray.files(), m_services.tray.preferredNames(),
                                           isExpanded() && !m_interaction.isEditingNavigation.peek(),
                                           std::move(actions));
    }
    case OpenPageKind::Clipboard: {
        auto* page = new ClipboardNotchView;
        page->setMotion(m_services.clock, m_services.scheduler, m_reduceMotion);
        return page;
    }
    case OpenPageKind::Calendar:
        return new CalendarNotchView(area.width(), area.height(), m_services.clock, m_services.scheduler);
    case OpenPageKind::Stocks:
        return new StocksPageView(
            m_services.stocks ? *m_services.stocks : StockQuoteStore::shared(), m_services.settings,
            m_viewModel,
            {m_services.clock, m_services.scheduler, m_reduceMotion, m_services.settings.cryptoShowChange()});
    }
    return nullptr;
}

void NotchPageStack::showPage(const PageKey& key, bool animated)
{
    if (!m_open)
        return;
    const PageTransition transition = pageSwapTransition(m_reduceMotion);
    if (m_page) {
        if (animated) {
            m_motion->finishAll();
            m_motion->playRemoval(m_page, transition.removal, PageMotion::pageSwapSpring());
        }
        delete m_page;
    }
    m_shownKey = key;
    m_pageKind = key.kind;
    if (key.mode != NotchMode::Music)
        setMusicGlow(std::nullopt); // only the music page lights the notch
    m_page = makePage(key);
    if (!m_page)
        return;
    m_page->setParent(m_open);
    m_page->setGeometry(pageRect().toRect());
    m_page->show();
    if (m_navigationBar)
        m_navigationBar->raise();
    if (animated)
        m_motion->playInsertion(m_page, transition.insertion, PageMotion::pageSwapSpring());
}

void NotchPageStack::updateChartTask(const PageKey& key)
{
    std::optional<QString> id;
    if (key.kind == OpenPageKind::CryptoDetail)
        id = cryptoChartTaskID(key.coinId, m_viewModel.chosenTimeRange(),
                               m_viewModel.store().displayCurrencyCode());
    if (id == m_chartTaskID)
        return;
    if (m_chartTask)
        m_chartTask->cancel();
    m_chartTask.reset();
    m_chartStart.cancel();
    m_chartTaskID = id;
    if (!id)
        return;
    auto task = ChartTask::make();
    m_chartTask = task;
    const QString coinId = key.coinId;
    // Started on the next turn, outside the observation of the page.
    m_chartStart = ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this, task, coinId] {
        CryptoViewModel* viewModel = &m_viewModel;
        viewModel->waitSinceOpened(kChartLoadAfterOpening, task, [viewModel, task, coinId] {
            for (const CryptoPrice& price : viewModel->store().cryptos()) {
                if (price.coinId == coinId) {
                    viewModel->loadChartWithRetry(price, viewModel->chosenTimeRange(), task);
                    return;
                }
            }
        });
    }));
}

// Motion ----------------------------------------------------------------------------------------------

bool NotchPageStack::isAnimating() const
{
    return m_motion->isPlaying();
}

void NotchPageStack::finishAnimations()
{
    m_motion->finishAll();
}

// The closed-mode rule --------------------------------------------------------------------------------

void NotchPageStack::resyncClosedMode()
{
    if (m_shareSamples)
        return;
    performPageSwap(m_reduceMotion, PageMotion::closedModeSpring(), [this] {
        m_closedMode.syncClosedMode();
        m_viewModel.updateExpandedFootprint();
    });
}

void NotchPageStack::scheduleResync()
{
    // Runs on the next turn, outside the observation that noticed the change.
    m_resyncTask =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this] { resyncClosedMode(); }));
}

void NotchPageStack::followClosedModeHooks()
{
    m_settingsHook.follow([this] {
        const SettingsManager& settings = m_services.settings;
        const HookMemory::SettingsValues values{settings.notchDisplayMode(),
                                                settings.cryptoShowInClosedNotch(), notchModules(settings),
                                                settings.musicAutoDetect()};
        if (m_hooks->settings && *m_hooks->settings != values)
            scheduleResync();
        m_hooks->settings = values;
    });
    m_musicHook.follow([this] {
        const NotchMusicState music = m_musicState();
        const bool follows = m_closedMode.followsMusicAutomatically();
        if (m_hooks->music && !sameMusicState(*m_hooks->music, music) && follows)
            scheduleResync();
        m_hooks->music = music;
    });
    m_collapseHook.follow([this] {
        const bool expanded = isExpanded();
        if (m_hooks->expanded && *m_hooks->expanded != expanded && !expanded &&
            m_closedMode.followsMusicAutomatically())
            scheduleResync();
        m_hooks->expanded = expanded;
    });
}

void NotchPageStack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        resyncClosedMode();
}

void NotchPageStack::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        m_closedMode.stop();
        m_resyncTask.cancel();
    }
}

} // namespace lumrik
