#include "notch/ui/NotchView.h"

#include "notch/NotchGeometryModel.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchOutline.h"
#include "notch/TrayAddRequest.h"
#include "notch/TrayDragOutActivity.h"
#include "notch/ui/GuidedTourAnchorProbe.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchMotionFrames.h"
#include "notch/ui/NotchNotificationBannerView.h"
#include "notch/ui/NotchPageStack.h"
#include "notch/ui/PageMotionLayer.h"
#include "platform/Clock.h"
#include "platform/DesktopFiles.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <tuple>

namespace lumrik {

namespace {
// What the view state reads, over the view's own collaborators.
NotchViewServices stateServices(const NotchView::Services& services)
{
    return {.settings = services.settings,
            .fullScreen = services.fullScreen,
            .notifications = services.banners,
            .features = services.features,
            .scheduler = &services.scheduler};
}
} // namespace

NotchView::NotchView(NotchGeometryModel& geometry, NotchViewModel& viewModel, const Services& services,
                     QWidget* parent)
    : QWidget(parent), m_geometry(geometry), m_viewModel(viewModel), m_services(services),
      m_banners(services.banners), m_state(geometry.screenID(), geometry, viewModel, stateServices(services)),
      m_interaction(m_state.interaction()), m_tray(m_state.tray), m_frames(services.scheduler),
      m_animator(services.clock, m_frames),
      m_controller(m_state, {services.clock, services.scheduler, {}, {}}, controllerHost()),
      m_geometrySync(geometry, viewModel,
                     [this](const NotchAnimation& animation, const std::function<void()>& change) {
                         animate(animation, change);
                     }),
      m_followers(NotchContentRegistry::makeFollowers(m_state)), m_bannerReporter(geometry)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    // The shell and the pages inside it take their own clicks; hover and taps on the closed notch are
    // followed on the window (eventFilter), before any page sees the pointer.
    m_shell = new NotchShell(this);
    // The guided tour points at the notch's outline.
    GuidedTourAnchorProbe::mark(m_shell, GuidedTourAnchor::Notch, services.tourAnchors);
    NotchPageStack::Callbacks callbacks;
    // Programs and launchers are shown in their folder, never run.
    callbacks.openTrayFile = [](const QUrl& url) { DesktopFiles::open(url); };
    callbacks.removeTrayFile = [this](const QUrl& url) { m_tray.removeFile(url); };
    callbacks.clearTrayFiles = [this] { m_tray.clear(); };
    callbacks.addTrayFiles = [this](const QList<DroppedItem>& items) { return addTrayFiles(items); };
    callbacks.addConvertedTrayFiles = [this](const QList<QUrl>& urls) { addTrayFileURLs(urls); };
    callbacks.onCompactMusicArtworkHoverChanged = [this](bool on) {
        m_state.isHoveringCompactMusicArtwork.set(on);
    };
    callbacks.onCompactMusicPlaybackControlHoverChanged = [this](bool on) {
        m_state.isHoveringCompactMusicPlaybackControl.set(on);
    };
    callbacks.onCompactMusicPlaybackToggle = [this] {
        // The tap plays or pauses; it must not open the notch too.
        m_state.suppressNextClosedTapOpen.set(true);
        if (const auto& toggle = m_state.links().togglePlayPause)
            toggle();
    };
    callbacks.onCompactTimerToggle = [this] { m_state.suppressNextClosedTapOpen.set(true); };
    callbacks.collapse = [this] { animate(m_state.closeAnimation(), [this] { m_viewModel.collapse(); }); };
    callbacks.openSettingsWindow = m_services.openSettings;
    callbacks.pickColor = m_state.links().pickColor;
    m_pageStack = new NotchPageStack(
        m_viewModel, m_interaction,
        {m_services.settings, m_tray, m_services.clock, m_frames, m_state.features(), m_services.tourAnchors},
        std::move(callbacks));
    m_pageStack->setStripInteractionSink(&m_stripSink);
    // A page that starts moving while the frames are held is snapshot where the frame lays it out, and
    // one that comes in then shows there.
    m_pageStack->motion()->setBeforeViewChange([this] { placeWidgets(); });
    m_pageStack->setClosedSignals([this] { return m_state.closedActivityFlags(); });
    m_shell->setContent(m_pageStack);
    m_pageStack->setViewLinks({&m_state.features(), &m_state.nudge(), [this]() -> const NotchSamples* {
                                   const auto& samples = m_state.shareSamples();
                                   return samples ? &*samples : nullptr;
                               }});
    m_overlay = NotchContentRegistry::makeOverlay(m_state, m_services.clock, m_frames, this);
    m_lockLayer = NotchContentRegistry::makeLockLayer(m_state, m_services.clock, m_frames, m_shell);
    if (m_lockLayer) {
        m_lockLayer->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_lockLayer->raise();
    }
    // The music page's previous, play and next buttons nudge the whole notch.
    m_nudgeEffect = new NotchNudgeEffect(
        m_state.nudge(), NotchNudgeStyle::notchPanel(), m_services.clock, m_frames,
        [this] { return drawnNotchRect(); },
        [this](const QTransform& transform) {
            m_nudgeTransform = transform;
            placeShell();
            reportDrawnRegion();
            updateShadowArea();
        },
        this);
    // The notch's opening and closing are composed frame by frame on its window's surface from the
    // pictures it keeps, the widgets' repaints held.
    m_motionFrames = new NotchMotionFrames(
        *this,
        {.area = [this] { return m_shadowState.area | m_shell->drawnGeometry(); },
         .composable = [this] { return composesMotion(); },
         .compose = [this](QPainter& painter, const QPoint& origin) { paintMotionFrame(painter, origin); }});
    m_animator.onFrame = [this] {
        const auto drawn = [this] {
            return std::tuple(m_shell->drawnGeometry(), m_shell->look(), m_shadowState.area,
                              m_shadowState.opacity, m_banner ? m_banner->geometry() : QRect());
        };
        const auto before = drawn();
        placeShell();
        placeBanner();
        reportDrawnRegion();
        updateShadowArea();
        // A frame that moves nothing by a whole pixel (the last steps of a spring) shows nothing new.
        const bool shows = drawn() != before || m_pageStack->isAnimating();
        m_motionFrames->frame(m_animator.isAnimating(), shows);
    };
    m_stripSink.handler = [this](StripInteraction kind) { m_controller.recordStripInteraction(kind); };
    renderState();
    m_animator.finish();
    m_controller.start();
    // A drag out of the tray kept the notch open; once it ends, a pointer that left closes it. Where the
    // pointer is now decides, not what the window heard: when the drag began only after the pointer had
    // left (a slow machine), the leave came while the button was down and the window never heard of it.
    m_trayDragOutListener = addTrayDragOutEndedListener([this] {
        const QPointF pointer = currentPointer();
        if (rect().contains(pointer.toPoint()))
            pointerMoved(pointer);
        else
            pointerLeft();
        m_controller.closeIfPointerLeft();
    });
}

NotchController::Host NotchView::controllerHost()
{
    NotchController::Host host;
    host.animate = [this](const NotchAnimation& animation, std::function<void()> change) {
        animate(animation, change);
    };
    host.pointerLocation = [this] { return currentPointer(); };
    host.edgePeekRect = [this] { return std::optional<QRectF>(edgePeekRect()); };
    host.isFileDragInProgress = [this] { return m_isFileDragInProgress(); };
    host.dragFileCount = [this] { return m_dragFileCount(); };
    host.isTrayDragOutActive = [] { return isTrayDragOutActive(); };
    host.addTrayFiles = [this](const QList<QUrl>& urls) { return addTrayFileURLs(urls); };
    host.requestKeyboard = [this] { KeyboardRequestEvent::send(window(), true); };
    host.window = m_services.window;
    return host;
}

NotchView::~NotchView()
{
    removeTrayDragOutEndedListener(m_trayDragOutListener);
    if (m_repaintWindow)
        m_repaintWindow->removeEventFilter(this);
    m_renderTracking.cancel();
    m_animator.onFrame = nullptr;
    delete m_motionFrames;
    m_motionFrames = nullptr;
    m_controller.viewDisappeared();
    for (const auto& follower : m_followers)
        follower->disappear();
    // The page stack and the banner read the view state and the controller: they go before them.
    delete m_banner;
    m_banner = nullptr;
    delete m_overlay;
    m_overlay = nullptr;
    delete m_lockLayer;
    m_lockLayer = nullptr;
    delete m_nudgeEffect;
    m_nudgeEffect = nullptr;
    m_pageStack->setViewLinks({});
    delete m_shell;
    m_shell = nullptr;
}

bool NotchView::isExpanded() const
{
    return m_viewModel.presentation() == NotchPresentation::Expanded;
}

bool NotchView::isClosedFileDragTargeted() const
{
    return !isExpanded() && m_interaction.isFileDragTargeted();
}

QRectF NotchView::closedNotchRect() const
{
    const QSizeF size = m_state.drawnClosedNotchSize().value_or(m_lastClosedSize);
    return QRectF((width() - size.width()) / 2, m_geometry.screen().islandTopInset(), size.width(),
                  size.height());
}

QRectF NotchView::openNotchRect() const
{
    const double w = m_state.navigationLayout();
    return QRectF((width() - w) / 2, m_geometry.screen().islandTopInset(), w, m_state.openHeight() + 12);
}

QRectF NotchView::drawnNotchRect() const
{
    const double w = m_animator.value(NotchAnimator::Width);
    const double h = m_animator.value(NotchAnimator::Height);
    const double top =
        m_animator.value(NotchAnimator::TopInset) + m_animator.value(NotchAnimator::TuckOffset);
    return QRectF((width() - w) / 2, top, w, h);
}

double NotchView::bannerTopInset() const
{
    return m_controller.bannerTopInset();
}

void NotchView::animate(const NotchAnimation& animation, const std::function<void()>& change)
{
    const std::optional<NotchAnimation> outer = m_transaction;
    m_transaction = animation;
    change();
    m_transaction = outer;
}

NotchView::Frame NotchView::derive() const
{
    Frame frame;
    const NotchViewState& state = m_state;
    const NotchScreenMetrics& metrics = m_geometry.screen();
    const SettingsManager& settings = m_services.settings;
    frame.expanded = isExpanded();
    frame.island = metrics.isIsland();
    const bool lockHidden = state.links().lockPhase().isHidden();
    const bool compactDrop = state.showsCompactFileDrop();
    const bool approach = state.showsFileDragApproach();
    const bool enlarged = state.isEnlarged();
    const double openWidth = state.navigationLayout();
    const double sideInset = state.sideInset();

    // The drawn shape: the content frame with the side insets, and while open the extra insets.
    QSizeF size;
    if (frame.expanded) {
        size = QSizeF(state.contentWidth().value_or(openWidth) + 2 * sideInset + (frame.island ? 0 : 24),
                      state.openHeight() + 12);
    } else {
        size = state.drawnClosedNotchSize().value_or(QSizeF(metrics.closedWidth(), state.closedHeight()));
    }
    frame.notch = QRectF((width() - size.width()) / 2, metrics.islandTopInset(), size.width(), size.height());

    NotchShell::Look& look = frame.look;
    look.outline = state.outline();
    look.liquidGlass = settings.notchBackground() == NotchBackground::LiquidGlass;
    look.showsGlass = state.showsGlass();
    look.topLineInset = enlarged ? 19 : 6;
    look.sideInset = sideInset;
    // While the lock-screen phase shows, its picture stands in the notch in place of the pages.
    look.contentOpacity = compactDrop || (!lockHidden && m_lockLayer) ? 0 : 1;
    look.chooserTopInset = state.fileDropTopInset();
    if (compactDrop) {
        CompactFileDropChooser chooser;
        chooser.trayCount = static_cast<int>(m_tray.files().size());
        chooser.dragFileCount = state.dragFileCount();
        chooser.statusMessage = state.fileDropStatusMessage();
        chooser.settledDestination = state.dropSettleDestination();
        chooser.isTrayTargeted = m_interaction.isTrayDropTargeted();
        look.chooser = chooser;
    }
    const NotchShadowStyle shadow = state.shadowStyle();
    frame.shadowColor = shadow.color;
    frame.shadowRadius = shadow.radius;
    frame.shadowOffset = shadow.y;

    const bool hasActivity = state.hasClosedActivity();
    NotchPlacementMotion& motion = frame.motion;
    motion.presentation = m_viewModel.presentation();
    motion.presentationMotion = frame.expanded ? state.openAnimation() : state.closeAnimation();
    motion.isCompactFileDropVisible = compactDrop;
    motion.isPeekingForFile = approach;
    motion.closedHasContent = hasActivity;
    motion.contentWidthAnimation = hasActivity ? state.pointerSpring() : state.closeAnimation();
    motion.openNotchWidth = openWidth;
    motion.closedContentWidth = state.wingContentWidth();
    motion.pointerSpring = state.pointerSpring();
    motion.lockPhase = state.links().lockPhase();
    motion.lockPresentation = state.links().lockPresentation();
    motion.lockMorph = state.lockMorph();

    const bool lifted = state.isTuckLifted();
    frame.tuck = FullScreenTuck{lifted, lifted && state.isHeldAtHousing(),
                                state.closedHeight() + 12 + metrics.islandTopInset(), state.reduceMotion(),
                                state.hoverSettings().animationSpeed};

    const auto& current = m_banners.queue().current;
    if (current && lockHidden)
        frame.banner = current;
    frame.bannerTakesPointer = !m_interaction.isGuidedTourActive();

    frame.sync.drawnClosedNotchSize = state.drawnClosedNotchSize();
    frame.sync.isClosedNotchTucked = state.shouldTuck();
    frame.sync.drawnOpenNotchWidth = frame.expanded ? std::optional<double>(openWidth) : std::nullopt;
    frame.sync.showsNotificationBanner = frame.banner.has_value();
    frame.sync.menuBarItems = state.menuBarItemRects();

    const NotchMode mode = m_viewModel.currentMode();
    if (lockHidden) {
        if (frame.expanded) {
            frame.pricesOnScreen = mode == NotchMode::Crypto || mode == NotchMode::Converter;
        } else if (settings.closedNotchWidth() != ClosedNotchWidthPreference::ActivitiesOnly &&
                   !state.shouldTuck()) {
            const auto page = m_viewModel.closedNotchPage();
            frame.pricesOnScreen =
                page == NotchMode::Converter ||
                (page == NotchMode::Crypto && settings.cryptoEnabled() && settings.cryptoShowInClosedNotch());
        }
    }
    // The stock quote store refreshes only while a view shows stocks.
    frame.stocksOnScreen = m_controller.stocksOnScreen();

    // What the page stack is handed.
    frame.housingWidth = frame.island ? 126 : metrics.housingWidth.value_or(180);
    frame.wingContentWidth = state.wingContentWidth();
    frame.labelFrame = state.pageWingFit();
    frame.wingFit = state.closedWingFit();
    frame.closedLayout = state.closedNotchLayout();
    frame.reduceMotion = state.reduceMotion();

    // The overlay's flying cover: allowed, where the closed row's cover rests, and how long a flight may
    // last.
    NotchOverlayInputs& flight = frame.overlay;
    flight.enabled = state.allowsCoverFlight();
    flight.fallback = state.showsClosedMusicArtwork() ? 0 : 1;
    flight.row = {frame.wingFit, frame.closedLayout, frame.wingContentWidth, metrics.islandTopInset()};
    flight.openWidth = openWidth;
    flight.maximumFlight = 1.5 / std::max(state.hoverSettings().animationSpeed, 0.5);

    NotchLockLayerInputs& lock = frame.lock;
    lock.shown = !lockHidden;
    const QSizeF housing = metrics.housingSize();
    lock.metrics = {housing.width(), housing.height(), frame.island};
    lock.reduceMotion = frame.reduceMotion;
    lock.liquidGlass = look.liquidGlass;
    lock.animationSpeed = state.hoverSettings().animationSpeed;
    lock.morph = state.lockMorph();
    return frame;
}

void NotchView::renderState()
{
    if (m_isRendering) {
        m_renderAgain = true;
        return;
    }
    m_isRendering = true;
    // A change that the application of one render causes is rendered at once, a few passes at most.
    for (int pass = 0; pass < 4; ++pass) {
        m_renderAgain = false;
        Frame frame;
        m_renderTracking = withObservationTracking([&] { frame = derive(); }, [this] { renderState(); });
        runUntracked([&] { apply(frame); });
        if (!m_renderAgain)
            break;
    }
    m_isRendering = false;
}

void NotchView::apply(const Frame& frame)
{
    std::optional<NotchAnimation> animation = m_transaction;
    if (m_frame) {
        if (auto bound = frame.motion.animation(m_frame->motion))
            animation = bound;
    } else {
        animation.reset(); // the first render lands at once
    }
    m_animator.setTarget(NotchAnimator::Width, frame.notch.width(), animation);
    m_animator.setTarget(NotchAnimator::Height, frame.notch.height(), animation);
    m_animator.setTarget(NotchAnimator::TopInset, frame.notch.top(), animation);
    const NotchOutline& outline = frame.look.outline;
    m_animator.setTarget(NotchAnimator::FlareRadius, outline.flareRadius, animation);
    m_animator.setTarget(NotchAnimator::FootRadius, outline.footRadius, animation);
    m_animator.setTarget(NotchAnimator::Island, outline.island, animation);
    m_animator.setTarget(NotchAnimator::IslandCornerRadius, outline.islandCornerRadius, animation);
    m_animator.setTarget(NotchAnimator::ContentOpacity, frame.look.contentOpacity, animation);
    m_animator.setTarget(NotchAnimator::ShadowOpacity, frame.look.showsGlass ? 0 : 1, animation);
    const std::optional<NotchAnimation> tuckAnimation =
        m_frame && m_frame->tuck.isLifted != frame.tuck.isLifted ? std::optional(frame.tuck.animation())
                                                                 : animation;
    m_animator.setTarget(NotchAnimator::TuckOffset, frame.tuck.offset(), tuckAnimation);
    m_animator.setTarget(NotchAnimator::Opacity, frame.tuck.opacity(), tuckAnimation);
    // The chooser's card springs into its highlight and its confirmation while it is shown (under reduced
    // motion it changes at once); it comes and goes as it stands.
    const std::optional<CompactFileDropChooser>& chooser = frame.look.chooser;
    const bool chooserStays = chooser && m_frame && m_frame->look.chooser && !frame.reduceMotion;
    const auto cardSpring = [chooserStays](const NotchAnimation& spring) {
        return chooserStays ? std::optional(spring) : std::nullopt;
    };
    m_animator.setTarget(NotchAnimator::ChooserHighlight, chooser && chooser->isTrayTargeted ? 1 : 0,
                         cardSpring(CompactFileDropChooser::highlightSpring()));
    m_animator.setTarget(NotchAnimator::ChooserConfirmation, chooser && chooser->isConfirmed() ? 1 : 0,
                         cardSpring(CompactFileDropChooser::confirmationSpring()));
    m_frame = frame;
    if (frame.sync.drawnClosedNotchSize)
        m_lastClosedSize = *frame.sync.drawnClosedNotchSize;

    m_pageStack->setHousingWidth(frame.housingWidth);
    m_pageStack->setClosedContentWidth(frame.wingContentWidth);
    m_pageStack->setClosedLabelFrame(frame.labelFrame);
    m_pageStack->setClosedWingFit(frame.wingFit);
    m_pageStack->setClosedLayout(frame.closedLayout);
    m_pageStack->setIsland(frame.island);
    m_pageStack->setTucked(frame.tuck.isNotchTucked());
    m_pageStack->setReduceMotion(frame.reduceMotion);
    m_nudgeEffect->setReduceMotion(frame.reduceMotion);
    if (m_overlay) {
        if (m_overlay->geometry() != rect())
            m_overlay->setGeometry(rect());
        m_overlay->follow(frame.expanded ? 0 : 1, animation, frame.overlay);
    }
    if (m_lockLayer)
        m_lockLayer->follow(frame.lock);

    m_geometrySync.update(frame.sync);
    for (const auto& follower : m_followers)
        follower->update(frame.pricesOnScreen, frame.stocksOnScreen, frame.island);
    showBanner(frame.banner);
    if (m_banner)
        m_banner->setAttribute(Qt::WA_TransparentForMouseEvents, !frame.bannerTakesPointer);
    placeShell();
    placeBanner();
    reportDrawnRegion();
    updateShadowArea();
}

void NotchView::setDrawnRegionHandler(std::function<void(const QRegion&)> handler)
{
    m_drawnRegionHandler = std::move(handler);
    m_lastDrawnRegion = drawnRegion();
    if (m_drawnRegionHandler)
        m_drawnRegionHandler(m_lastDrawnRegion);
}

QRegion NotchView::drawnRegion() const
{
    QRegion region;
    if (m_shell && !m_shell->isHidden()) {
        region = m_shell->outlineRegion().translated(m_shell->drawnGeometry().topLeft());
    }
    if (m_banner && !m_banner->isHidden()) {
        // The capsule's region is built once per size; a moving banner only moves it.
        if (m_bannerRegion.size != m_banner->size()) {
            const QRectF frame(QPointF(), QSizeF(m_banner->size()));
            QPainterPath capsule;
            capsule.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
            m_bannerRegion = {m_banner->size(), QRegion(capsule.toFillPolygon().toPolygon())};
        }
        region += m_bannerRegion.region.translated(m_banner->pos());
    }
    return region;
}

void NotchView::reportDrawnRegion()
{
    if (!m_drawnRegionHandler)
        return;
    QRegion region = drawnRegion();
    if (region == m_lastDrawnRegion)
        return;
    m_lastDrawnRegion = region;
    m_drawnRegionHandler(m_lastDrawnRegion);
}

void NotchView::placeShell()
{
    if (!m_frame)
        return;
    const QRectF drawn = drawnNotchRect();
    NotchShell::Look look = m_frame->look;
    look.outline.flareRadius = m_animator.value(NotchAnimator::FlareRadius);
    look.outline.footRadius = m_animator.value(NotchAnimator::FootRadius);
    look.outline.island = m_animator.value(NotchAnimator::Island);
    look.outline.islandCornerRadius = m_animator.value(NotchAnimator::IslandCornerRadius);
    look.opacity = m_animator.value(NotchAnimator::Opacity);
    look.contentOpacity = m_animator.value(NotchAnimator::ContentOpacity);
    if (look.chooser) {
        look.chooser->highlightMotion = m_animator.value(NotchAnimator::ChooserHighlight);
        look.chooser->confirmationMotion = m_animator.value(NotchAnimator::ChooserConfirmation);
    }
    // The outline's radii are on their way to the target's.
    const NotchOutline& target = m_frame->look.outline;
    look.moving = look.outline.flareRadius != target.flareRadius ||
                  look.outline.footRadius != target.footRadius || look.outline.island != target.island ||
                  look.outline.islandCornerRadius != target.islandCornerRadius;
    const double inset = look.sideInset + (m_frame->expanded && !m_frame->island ? 12 : 0);
    // A nudge stretches or squeezes the drawn shape while the content stays where it is; meanwhile the
    // outline is drawn as a moving one.
    look.moving = look.moving || !m_nudgeTransform.isIdentity();
    if (look.moving) {
        // A moving outline is drawn with whole-pixel radii; its region and look take the same radii, so
        // the last frames of a motion, which move by less than a pixel, draw and send nothing.
        look.outline.flareRadius = std::round(look.outline.flareRadius);
        look.outline.footRadius = std::round(look.outline.footRadius);
        look.outline.islandCornerRadius = std::round(look.outline.islandCornerRadius);
    }
    const QRect rest = drawn.toAlignedRect();
    const QRect shape =
        m_nudgeTransform.isIdentity() ? rest : m_nudgeTransform.mapRect(drawn).toAlignedRect();
    const QRect content = QRectF(inset, 0, std::max(drawn.width() - 2 * inset, 0.0),
                                 std::max(drawn.height() - (m_frame->expanded ? 12 : 0), 0.0))
                              .toRect()
                              .translated(rest.topLeft() - shape.topLeft());
    m_lockRect = QRect(rest.topLeft() - shape.topLeft(), rest.size());
    // While the frames are composed from pictures the widgets stay where they are: the frame is drawn,
    // and they take its place once the frames hand back (placeWidgets), before the window repaints.
    if (m_motionFrames && m_motionFrames->isHolding()) {
        m_shell->placeDrawn(shape, look, content);
    } else {
        m_shell->place(shape, look, content);
        placeLockLayer();
    }
    m_shell->setVisible(look.opacity > 0.001);
}

void NotchView::placeLockLayer()
{
    if (m_lockLayer && m_lockLayer->geometry() != m_lockRect)
        m_lockLayer->setGeometry(m_lockRect);
}

void NotchView::placeWidgets()
{
    m_shell->applyPlacement();
    placeLockLayer();
}

void NotchView::showBanner(const std::optional<NotchNotification>& notification)
{
    const std::optional<QUuid> id = notification ? std::optional(notification->id()) : std::nullopt;
    if (id == m_bannerId)
        return;
    m_bannerId = id;
    // Leaving: the settle spring; arriving or replaced: the swap spring.
    const NotchAnimation spring =
        id ? NotchAnimation::spring(0.5, 0.8, 0) : NotchAnimation::spring(0.32, 1.0, 0);
    if (!notification) {
        m_animator.setTarget(NotchAnimator::BannerReveal, 0, spring);
        return;
    }
    if (m_banner) {
        m_banner->setNotification(*notification);
    } else {
        NotchNotificationBannerView::Handlers handlers;
        handlers.onOpen = [this] { m_controller.openBanner(); };
        handlers.onDismiss = [this] { m_controller.dismissBanner(); };
        handlers.onAction = [this] { m_controller.performBannerAction(); };
        handlers.onSecondaryAction = [this](int index) { m_controller.performSecondaryBannerAction(index); };
        handlers.onHoverChange = [this](bool hovering) { m_controller.bannerHoverChanged(hovering); };
        NotchNotificationBannerView::Environment environment;
        environment.colorsPriceChanges = m_services.settings.cryptoShowChange();
        environment.coinLogo = m_state.links().coinLogo;
        m_banner = new NotchNotificationBannerView(*notification, handlers, environment, m_services.clock,
                                                   m_frames, this);
        m_banner->lower(); // behind the notch column
        m_banner->show();
    }
    m_animator.setTarget(NotchAnimator::BannerReveal, 1, spring);
}

void NotchView::placeBanner()
{
    if (!m_banner)
        return;
    const double reveal = m_animator.value(NotchAnimator::BannerReveal);
    if (reveal <= 0.001 && !m_bannerId) {
        m_bannerReporter.disappear();
        m_banner->hide();
        m_banner->deleteLater();
        m_banner = nullptr;
        return;
    }
    m_banner->setAvailableWidth(std::max(0, width() - 2 * kBannerSideMargin));
    const QSize hint = m_banner->sizeHint();
    const double maxHeight = std::min<double>(height(), kMaxRootHeight);
    const double top = bannerTopInset();
    const double h = std::min<double>(hint.height(), std::max(maxHeight - top, 0.0));
    // The banner grows out of the notch while it fades in: tucked up by a little, never slid whole
    // under the notch (its middle, the title, would be covered while its ends showed beside it).
    const auto emergence = NotchNotificationBannerView::EmergeFromNotch{kBannerTuck}.effect(
        reveal, m_frame && m_frame->reduceMotion);
    m_banner->setEmergence(emergence);
    const QRectF frame((width() - hint.width()) / 2.0, top + emergence.offsetY, hint.width(), h);
    m_banner->setGeometry(frame.toRect());
    m_bannerReporter.report(QRectF(m_banner->geometry()));
}

void NotchView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    renderState();
    m_animator.finish();
}

NotchHitTesting NotchView::defaultHitTesting() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    NotchHitTesting testing;
    testing.windowSize = size();
    testing.notchHeight = metrics.closedHeightFitting();
    testing.topInset = metrics.islandTopInset();
    testing.verticalOffset = metrics.islandVerticalOffset();
    testing.closedNotchWidth = metrics.closedWidth();
    const NotchFootprint& footprint = m_geometry.footprint();
    testing.drawnClosedSize = footprint.closedNotch;
    testing.drawnOpenWidth = footprint.openNotchWidth;
    return testing;
}

void NotchView::pointerMoved(const QPointF& location)
{
    if (auto watch = m_interaction.colorPickHoverWatch)
        watch->check();
    NotchHitTesting testing = m_hitTesting ? m_hitTesting() : defaultHitTesting();
    NotchHitTesting::States states;
    states.isNotchExpanded = isExpanded();
    // A banner under the closed notch takes clicks but opens nothing: the notch would push the banner
    // away from a pointer aiming at it. Below the open notch it keeps the notch open, for the same reason.
    if (!states.isNotchExpanded)
        testing.bannerRects.clear();
    const QPointF flipped(location.x(), testing.windowSize.height() - location.y());
    const bool inside = testing.hitTest(states, flipped, QRectF(QPointF(0, 0), testing.windowSize)).hit;
    if (inside == m_isPointerInside)
        return;
    m_isPointerInside = inside;
    m_controller.hover().handleHover(inside);
}

void NotchView::pointerLeft()
{
    // Out of the window the pointer hovers none of its lists: a list that went away under the pointer (a
    // picker's row chosen) was never told that it was left, and would hold the notch open. A menu that
    // opens takes the pointer from the window too, but the pointer still rests on the list.
    const bool heldByList = !QApplication::activePopupWidget() &&
                            (m_interaction.isHoveringList || m_interaction.isHoveringSidebar);
    if (heldByList) {
        m_interaction.isHoveringList = false;
        m_interaction.isHoveringSidebar = false;
    }
    if (!m_isPointerInside && !(heldByList && isExpanded()))
        return;
    m_isPointerInside = false;
    m_controller.hover().handleHover(false);
}

void NotchView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QWidget* top = this->window(); top != this && top != m_repaintWindow) {
        if (m_repaintWindow)
            m_repaintWindow->removeEventFilter(this);
        m_repaintWindow = top;
        top->installEventFilter(this);
    }
    QWindow* window = this->window()->windowHandle();
    if (!window || window == m_pointerWindow)
        return;
    if (m_pointerWindow)
        m_pointerWindow->removeEventFilter(this);
    m_pointerWindow = window;
    window->installEventFilter(this);
}

bool NotchView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_repaintWindow && event->type() == QEvent::UpdateRequest) {
        // The window repaints its widgets: once the frames have handed back, the widgets stand where the
        // last frame drew the notch (while they are held, the repaint waits for them).
        if (!m_motionFrames || !m_motionFrames->isHolding())
            placeWidgets();
        return QWidget::eventFilter(watched, event);
    }
    if (watched != m_pointerWindow)
        return QWidget::eventFilter(watched, event);
    // Only watched: every event goes on to the widget under the pointer.
    switch (event->type()) {
    case QEvent::Enter:
        pointerMoved(mapFrom(window(), static_cast<QEnterEvent*>(event)->position()));
        break;
    case QEvent::MouseMove:
        pointerMoved(mapFrom(window(), static_cast<QMouseEvent*>(event)->position()));
        break;
    case QEvent::Leave:
        pointerLeft();
        break;
    case QEvent::MouseButtonRelease:
        // A click on the closed notch (the open notch's pages take their own clicks). The tap is
        // handled on the next turn, after the widget under the pointer has had the release.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && m_isPointerInside &&
            !isExpanded())
            m_controller.handleClosedTap();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool NotchView::isPageEnabled(NotchMode mode) const
{
    return m_controller.canShowPage(mode);
}

void NotchView::revealPage(NotchMode mode)
{
    m_controller.revealPage(mode);
}

void NotchView::dropColorPickHoverWatch()
{
    if (m_interaction.colorPickHoverWatch) {
        m_interaction.colorPickHoverWatch->stop();
        m_interaction.colorPickHoverWatch.reset();
    }
}

void NotchView::colorPickStarting()
{
    m_controller.hover().cancelPendingWork();
    dropColorPickHoverWatch();
    if (isExpanded() || m_interaction.isHovering()) {
        m_interaction.isHovering.set(false);
        if (isExpanded())
            m_viewModel.collapse();
    }
}

void NotchView::colorPickReturned()
{
    dropColorPickHoverWatch();
    if (!m_state.links().lockPhase().isHidden())
        return;
    m_interaction.colorPickHoverWatch =
        std::make_shared<ColorPickHoverWatch>([this] { checkPointerAfterColorPick(currentPointer()); });
    checkPointerAfterColorPick(currentPointer());
}

QPointF NotchView::currentPointer() const
{
    return m_pointerLocation ? m_pointerLocation() : QPointF(mapFromGlobal(QCursor::pos()));
}

QSizeF NotchView::drawnClosedSize() const
{
    const NotchScreenMetrics& metrics = m_geometry.screen();
    return m_geometry.footprint().closedNotch.value_or(
        QSizeF(metrics.closedWidth(), metrics.closedContentHeight()));
}

QRectF NotchView::edgePeekRect() const
{
    const QSizeF closed = drawnClosedSize();
    const double h = m_geometry.screen().islandTopInset() + closed.height() + 4;
    return QRectF((width() - closed.width() - 8) / 2, 0, closed.width() + 8, h);
}

void NotchView::checkPointerAfterColorPick(const QPointF& location)
{
    const QSizeF closed = drawnClosedSize();
    const double h = m_geometry.screen().islandTopInset() + closed.height();
    const QRectF rect((width() - closed.width()) / 2, 0, closed.width(), h);
    if (isExpanded() || m_interaction.isHovering())
        return;
    if (NotchHitTesting::contains(rect, location)) {
        m_isPointerInside = true;
        m_controller.hover().handleHover(true);
    }
}

bool NotchView::handleDrop(const QMimeData* mime)
{
    if (isTrayDragOutActive())
        return false;
    const QList<DroppedItem> items = droppedFileItems(mime);
    if (!isExpanded())
        return m_interaction.isFileDragTargeted() && handleCompactFileDrop(items);
    return m_viewModel.currentMode() == NotchMode::Tray && addTrayFiles(items);
}

bool NotchView::handleCompactFileDrop(const QList<DroppedItem>& items)
{
    if (isExpanded())
        return false;
    // The chooser stays while the drop settles into the tray.
    m_state.dropSettleDestination.set(CompactFileDropDestination::Tray);
    if (items.isEmpty()) {
        showFileDropStatus(tr("Could not read dropped files"));
        startSettleTimer();
        return true;
    }
    completeCompactFileDrop(resolveDroppedFiles(items));
    qCDebug(log::notch) << "File drop taken into the tray:" << items.size() << "items";
    return true;
}

void NotchView::completeCompactFileDrop(const QList<ResolvedDroppedFile>& files)
{
    // The tray never takes back its own drag-out exports.
    const QList<ResolvedDroppedFile> kept = NotchTrayList::acceptableFiles(files, m_trayExportFolder, false);
    if (kept.isEmpty())
        showFileDropStatus(tr("Could not read dropped files"));
    else
        showFileDropStatus(m_tray.addResolvedFiles(kept));
    qCDebug(log::notch) << "Tray took" << kept.size() << "dropped files; it holds" << m_tray.files().size();
    startSettleTimer();
}

void NotchView::startSettleTimer()
{
    // Not kept: every drop runs its own settle step.
    QPointer<NotchView> self(this);
    m_services.scheduler.schedule(kSettleDelay, [self] {
        if (self)
            self->finishFileDrop();
    });
}

void NotchView::finishFileDrop()
{
    m_state.dropSettleDestination.set(std::nullopt);
    m_interaction.isFileDragTargeted.set(false);
    m_interaction.clearFileDrag();
    m_interaction.fileDropCooldownUntil.set(
        m_services.clock.now().addMSecs(static_cast<qint64>(kDropCooldown * 1000)));
    m_controller.hover().cancelPendingWork();
    m_interaction.isHovering.set(false);
    Q_EMIT fileDragSuppressionRequested(kDropCooldown);
}

void NotchView::showFileDropStatus(const QString& message)
{
    // The status line lives in the view state (the controller clears it when the view goes away).
    m_state.fileDropStatusMessage.set(message);
    NotchViewState& state = m_state;
    m_state.statusMessageTask =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kStatusLifetime, [&state] {
            state.fileDropStatusMessage.set(std::nullopt);
        }));
}

bool NotchView::addTrayFiles(const QList<DroppedItem>& items)
{
    // The tray's own files dragged out never come back in.
    if (items.isEmpty() || isTrayDragOutActive())
        return false;
    const QList<ResolvedDroppedFile> kept =
        NotchTrayList::acceptableFiles(resolveDroppedFiles(items), m_trayExportFolder, false);
    if (!kept.isEmpty())
        showFileDropStatus(m_tray.addResolvedFiles(kept));
    return true;
}

bool NotchView::addTrayFileURLs(const QList<QUrl>& urls)
{
    QString status;
    if (!m_tray.addFileURLs(urls, m_trayExportFolder, &status))
        return false;
    qCDebug(log::notch) << "Tray took" << urls.size() << "files; it holds" << m_tray.files().size();
    showFileDropStatus(status);
    return true;
}

NotchShadowLayer::Style NotchView::shadowStyle() const
{
    return {m_frame->shadowColor, m_frame->shadowRadius, m_frame->shadowOffset,
            m_animator.value(NotchAnimator::ShadowOpacity)};
}

bool NotchView::showsShadow() const
{
    if (m_showsAroundOutline || !m_frame || m_shell->look().liquidGlass)
        return true;
    // Within the outline a black shadow shows nothing under the shell's black body: premultiplied, what
    // the body and its content leave of the pixels there is black whether they lie over it or over
    // nothing.
    const QColor& color = m_frame->shadowColor;
    return color.alpha() > 0 && (color.red() != 0 || color.green() != 0 || color.blue() != 0);
}

void NotchView::setShowsAroundOutline(bool shows)
{
    if (shows == m_showsAroundOutline)
        return;
    m_showsAroundOutline = shows;
    updateShadowArea();
}

void NotchView::updateShadowArea()
{
    ShadowState state;
    if (m_frame && !m_shell->isHidden()) {
        state.style = shadowStyle();
        state.outline = m_shell->look().outline;
        state.opacity = m_shell->look().opacity;
        state.moving = m_shell->look().moving;
        // Where the shadow does not show, only the notch itself is drawn.
        const QRect shell = m_shell->drawnGeometry();
        state.area =
            showsShadow() ? NotchShadowLayer::bounds(QRectF(shell), state.style).toAlignedRect() : shell;
    }
    if (state == m_shadowState)
        return;
    // One rectangle: the layer is then drawn with plain copies (a ragged region splits each copy into
    // spans that the raster engine hands to its thread pool).
    update(state.area.united(m_shadowState.area));
    m_shadowState = state;
}

bool NotchView::ShadowState::operator==(const ShadowState& other) const
{
    const NotchOutline& a = outline;
    const NotchOutline& b = other.outline;
    return area == other.area && style == other.style && opacity == other.opacity && moving == other.moving &&
           a.flareRadius == b.flareRadius && a.footRadius == b.footRadius && a.island == b.island &&
           a.islandCornerRadius == b.islandCornerRadius && a.omitsFlares == b.omitsFlares;
}

bool NotchView::composesMotion() const
{
    if (!m_frame || !m_shell->isVisible())
        return false;
    const NotchShell::Look& look = m_shell->look();
    if (look.liquidGlass || look.chooser)
        return false;
    // Only the shell shows, with nothing in it but the pages in motion and its own overlay (no lock-screen
    // picture, banner or flying cover).
    const auto onlyVisible = [](const QWidget& parent, std::initializer_list<const QWidget*> allowed) {
        for (const QObject* object : parent.children()) {
            const auto* child = qobject_cast<const QWidget*>(object);
            if (child && !child->isHidden() &&
                std::find(allowed.begin(), allowed.end(), child) == allowed.end())
                return false;
        }
        return true;
    };
    if (!onlyVisible(*this, {m_shell}))
        return false;
    const QWidget* overlay = m_shell->overlay();
    if (!onlyVisible(*m_shell, {m_pageStack, overlay}))
        return false;
    return m_pageStack->isHidden() || onlyVisible(*m_pageStack, {m_pageStack->motion()});
}

void NotchView::paintMotionFrame(QPainter& painter, const QPoint& origin)
{
    if (!m_frame || !m_shell->isVisible())
        return;
    // As paintEvent and the shell's widgets paint it: the shadowed outline, then the shell over it.
    const NotchShell::Look& look = m_shell->look();
    const QRect shell = m_shell->drawnGeometry().translated(origin);
    if (showsShadow()) {
        painter.save();
        painter.setOpacity(look.opacity);
        m_shadow.paint(painter, look.outline, QRectF(shell), shadowStyle(), look.moving,
                       !look.liquidGlass && look.opacity >= 1);
        painter.restore();
    }
    const PageMotionLayer* motion = m_pageStack->motion();
    m_shell->paintFrame(painter, shell.topLeft(), [motion](QPainter& content) {
        if (!motion->isHidden()) {
            content.translate(motion->pos());
            motion->paintGhosts(content);
        }
    });
}

void NotchView::paintEvent(QPaintEvent*)
{
    if (!m_frame || !m_shell->isVisible() || !showsShadow())
        return;
    // The shadowed outline behind the notch (transparent while the glass shows).
    QPainter painter(this);
    const NotchShell::Look& look = m_shell->look();
    painter.setOpacity(look.opacity);
    // The shell paints its plain body over the outline: opaque unless it fades or shows the glass.
    m_shadow.paint(painter, look.outline, QRectF(m_shell->geometry()), shadowStyle(), look.moving,
                   !look.liquidGlass && look.opacity >= 1);
}

} // namespace lumrik
