#include "app/ui/LumrikNotchPanel.h"

#include "app/ui/NotchFramePresenter.h"
#include "common/BrandAssets.h"
#include "common/Easing.h"
#include "common/NotchStateChanges.h"
#include "common/SystemActivity.h"
#include "common/ui/MotionSurface.h"
#include "common/ui/PaintedElementAccessible.h"
#include "lockscreen/LockScreenController.h"
#include "lockscreen/LockScreenSpace.h"
#include "notch/DroppedFiles.h"
#include "notch/LumrikSpaceHost.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/ScreenAddress.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "notch/ui/NotchMotionFrames.h"
#include "notch/ui/NotchPageStack.h"
#include "notch/ui/NotchView.h"
#include "notch/ui/TopNavigationBar.h"
#include "onboarding/GuidedTourController.h"
#include "platform/CompositorPointer.h"
#include "platform/CompositorWatch.h"
#include "platform/DesktopSession.h"
#include "platform/DesktopWindows.h"
#include "platform/HotKeys.h"
#include "platform/InputShape.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/SharedInstance.h"
#include "platform/TopPanels.h"
#include "settings/NotchScreen.h"
#include "settings/SettingsManager.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWindow>

#include <algorithm>

namespace lumrik {

namespace {
// Takes a drop of files as a copy or a link, never as the move its source may propose.
bool acceptKeepingOriginal(QDropEvent* event)
{
    const Qt::DropAction action = keepingDropAction(event->possibleActions());
    if (action == Qt::IgnoreAction)
        return false;
    event->setDropAction(action);
    event->accept();
    return true;
}

int localFileCount(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return 0;
    const QList<QUrl> urls = data->urls();
    return int(std::count_if(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); }));
}
} // namespace

namespace {
// A desktop that places windows by its own rules (sway floats a small one in the middle of the screen) leaves
// an unmanaged window where the program puts it: the notch hangs at the top centre there too. It goes as a
// tooltip-like window, the kind of unmanaged window that such a desktop does not give the keyboard to as
// it shows (wlroots does so for any other).
Qt::WindowFlags panelFlags()
{
    const Qt::WindowFlags hints = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                  Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint;
    if (DesktopSession::placesWindowsItself())
        return Qt::ToolTip | Qt::BypassWindowManagerHint | hints;
    return Qt::Tool | hints;
}
} // namespace

LumrikNotchPanel::LumrikNotchPanel(const QSize& size, const Services& services)
    : QWidget(nullptr, panelFlags()), m_services(services)
{
    setWindowTitle(QStringLiteral("Lumrik Notch"));
    // No switcher or task list shows the panel: it carries no icon.
    setWindowIcon(BrandAssets::noWindowIcon());
    announceAsWindow(this);
    // An alpha channel only where a compositor shows it. Without one the X server would compose a window
    // of another depth than the screen's onto the screen itself at each of its changes, and what lies beneath
    // could never show through the window: the panel paints its pixels around the notch black instead, as
    // the server showed them.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground, m_services.shape.showsTransparency());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAcceptDrops(true);
    setMouseTracking(true);
    resize(size);
    m_keyboardFocus = new NotchKeyboardFocus(
        [this]() -> QList<QWidget*> {
            if (!m_content || !m_content->isExpanded())
                return {};
            NotchPageStack& stack = m_content->pageStack();
            return {static_cast<QWidget*>(stack.navigationBar()), stack.currentPage()};
        },
        this);
    // What moves on its own in a notch at rest (the playing bars) is shown frame by frame, without the
    // widgets' repaint.
    auto presenter = std::make_unique<NotchFramePresenter>(*this);
    NotchFramePresenter* store = presenter.get();
    auto* surface = new MotionSurface(
        *this, std::move(presenter), [store] { return store->shown(); }, m_services.scheduler);
    // The notch's motion handed over to the widgets: they paint all of the window's shape.
    connect(surface, &MotionSurface::layerRemoved, this, [this] { applyVisibleRegion(); });

    connect(&m_services.notchStates, &NotchStateChanges::notchStateChanged, this,
            &LumrikNotchPanel::notchStateDidChange);
    m_activity.followChanges([] { (void)SystemActivity::shared().isSuspended(); },
                             [this] {
                                 if (SystemActivity::shared().isSuspended())
                                     stopPointerTracking();
                                 else
                                     startPointerTracking();
                             });
    // Placed on the lock screen, or off it, and there whether face unlock's camera takes clicks.
    m_lockScreenPlacement.followChanges(
        [] {
            const LockScreenController& lockScreen = LockScreenController::shared();
            if (lockScreen.isOnLockScreen())
                (void)lockScreen.accessory();
        },
        [this] {
            updateLockScreenPlacement();
            scheduleReevaluation();
        });
    connect(&m_services.displays, &ScreenParameterWatcher::changed, this, [this] { refreshScreenMetrics(); });
    m_closedSizeFollower.followChanges([this] { (void)m_services.settings.closedNotchSize(); },
                                       [this] { refreshScreenMetrics(); });

    // A compositor that ends leaves transparent pixels black, one that starts shows them: the drawn shape
    // follows at once, not at the notch's next change.
    CompositorWatch& compositor = m_services.compositor ? *m_services.compositor : CompositorWatch::shared();
    connect(&compositor, &CompositorWatch::compositedChanged, this, [this] {
        followTransparency();
        applyVisibleRegion();
        if (m_content)
            m_content->setShowsAroundOutline(m_services.shape.showsTransparency());
        // Standing aside transparent, the window would show again once nothing composites it.
        if (m_isStandingAside && !m_isAboveLockScreen && !m_services.shape.showsTransparency())
            hide();
    });

    connect(&compositorPointer(), &CompositorPointer::moved, this, &LumrikNotchPanel::compositorPointerMoved);
    connect(&compositorPointer(), &CompositorPointer::inputEnded, this,
            &LumrikNotchPanel::compositorInputEnded);

    // Nothing takes clicks until the first evaluation has said where the notch is.
    m_inputRegion = QRegion();
    startPointerTracking();
}

LumrikNotchPanel::~LumrikNotchPanel()
{
    m_isNotchExpanded = false;
    followCompositorPointer();
    stopPointerTracking();
    m_activity.stop();
    m_lockScreenPlacement.stop();
    if (m_geometry)
        m_geometry->onFootprintChange = nullptr;
    if (m_hungWindow)
        TopPanels::shared().forgetWindow(m_hungWindow);
    // The content's motion ends as it goes, after this.
    if (MotionSurface* surface = MotionSurface::of(this))
        surface->disconnect(this);
}

void LumrikNotchPanel::setGeometryModel(NotchGeometryModel* model)
{
    if (m_geometry)
        m_geometry->onFootprintChange = nullptr;
    m_geometry = model;
    if (m_geometry)
        m_geometry->onFootprintChange = [this] { scheduleReevaluation(); };
    scheduleReevaluation();
}

std::optional<QString> LumrikNotchPanel::screenID() const
{
    return m_geometry ? m_geometry->screenID() : std::nullopt;
}

bool LumrikNotchPanel::canBecomeKeyWindow() const
{
    return (m_isNotchExpanded || m_isFileDropInteractionActive) &&
           !GuidedTourController::shared().hasModel() && !m_isStandingAside;
}

NotchHitTesting LumrikNotchPanel::hitTesting() const
{
    NotchHitTesting testing;
    testing.windowSize = size();
    const QScreen* current = screen();
    const NotchScreenMetrics metrics =
        m_geometry ? m_geometry->screen()
                   : NotchScreenMetrics::forScreen(current, std::nullopt,
                                                   m_services.settings.notchDisplayPreferences(),
                                                   m_services.settings.closedNotchSize());
    testing.notchHeight = metrics.closedHeightFitting();
    if (metrics.housingWidth)
        testing.notchHeight = std::max(testing.notchHeight, 32.0);
    testing.topInset = metrics.islandTopInset();
    testing.verticalOffset = metrics.islandVerticalOffset();
    if (!metrics.housingWidth)
        testing.menuBarHeight = metrics.notchHeight;
    testing.closedNotchWidth = metrics.closedWidth();
    if (m_geometry) {
        const NotchFootprint& footprint = m_geometry->footprint();
        testing.drawnClosedSize = footprint.closedNotch;
        testing.isClosedNotchTucked = footprint.isClosedNotchTucked;
        testing.drawnOpenWidth = footprint.openNotchWidth;
        // The footprint measures from the top-left corner; the test from the bottom-left one.
        for (const QRectF& banner : footprint.banners)
            testing.bannerRects.push_back(testing.flipped(banner));
        for (const QRectF& item : footprint.menuBarItems)
            testing.menuBarItemRects.push_back(testing.flipped(item));
    }
    return testing;
}

NotchController::WindowPointer LumrikNotchPanel::windowPointer() const
{
    return {[this] { return isPressHeld(); }, [this] { return isFileDragTargetingCompactNotch(); },
            [this] { return isFileDragApproachingNotch(); }};
}

void LumrikNotchPanel::setPressHeld(bool held)
{
    if (m_isPressHeld.set(held) && !held)
        scheduleReevaluation();
}

void LumrikNotchPanel::setFileDragTargetingCompactNotch(bool targeting)
{
    m_isFileDragTargetingCompactNotch.set(targeting);
}

void LumrikNotchPanel::setFileDragApproachingNotch(bool approaching)
{
    m_isFileDragApproachingNotch.set(approaching);
}

void LumrikNotchPanel::dragMoved()
{
    const NotchPointerDecision decision =
        m_pointerTracking.throttle(NotchPointerEvent::Dragged, m_services.clock.uptime());
    switch (decision.kind) {
    case NotchPointerDecision::Kind::EvaluateNow:
        scheduleReevaluation();
        break;
    case NotchPointerDecision::Kind::EvaluateLater:
        m_trailingDragEvaluation =
            ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(decision.delay, [this] {
                m_pointerTracking.trailingEvaluationRan(m_services.clock.uptime());
                reevaluateMouseHandling();
            }));
        break;
    case NotchPointerDecision::Kind::Skip:
        break;
    }
}

void LumrikNotchPanel::startPointerTracking()
{
    if (m_isTrackingPointer || m_isClosedForGood || SystemActivity::shared().isSuspended())
        return;
    m_isTrackingPointer = true;
    scheduleReevaluation();
}

void LumrikNotchPanel::stopPointerTracking()
{
    m_isTrackingPointer = false;
    m_reevaluation.cancel();
    m_isReevaluationScheduled = false;
    m_trailingDragEvaluation.cancel();
}

void LumrikNotchPanel::scheduleReevaluation()
{
    if (!m_isTrackingPointer || m_isReevaluationScheduled)
        return;
    m_isReevaluationScheduled = true;
    m_reevaluation = ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this] {
        m_isReevaluationScheduled = false;
        reevaluateMouseHandling();
    }));
}

void LumrikNotchPanel::reevaluateMouseHandling()
{
    if (!m_isTrackingPointer || m_isAboveLockScreen)
        return;
    const bool buttonsDown = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!buttonsDown) {
        m_requiresMouseUpToRearm = false;
        setPressHeld(false);
    }
    const double now = m_services.clock.uptime();
    const bool suppressed = m_fileDragSuppressionUntil && now < *m_fileDragSuppressionUntil;
    const bool fileDragActive = m_isFileDragInside && !suppressed && !m_requiresMouseUpToRearm;

    NotchHitTesting::States states{m_isNotchExpanded, fileDragActive,
                                   m_isFileDragTargetingCompactNotch.peek(), m_isFileDropInteractionActive};
    const NotchHitTesting testing = hitTesting();
    // The test works with y growing upward: flip the pointer within the window.
    const QPointF local = QPointF(QCursor::pos()) - QPointF(pos());
    const QPointF pointer(local.x(), height() - local.y());
    const NotchHitTesting::Result result = testing.hitTest(states, pointer, QRectF(QPointF(0, 0), size()));
    setFileDragTargetingCompactNotch(result.isFileDragTargetingCompactNotch);
    setFileDragApproachingNotch(result.isFileDragApproachingNotch);

    std::optional<QRegion> region;
    if (m_isStandingAside)
        region = QRegion();
    else if (m_isPressHeld.peek() && m_isNotchExpanded)
        region = std::nullopt; // a press that began in the open notch keeps the mouse until released
    else
        region = testing.interactiveRegion(states);
    applyInputRegion(region);
}

void LumrikNotchPanel::applyInputRegion(const std::optional<QRegion>& region)
{
    if (region == m_inputRegion)
        return;
    m_inputRegion = region;
    if (QWindow* window = windowHandle())
        m_services.shape.setInputRegion(window, region);
}

void LumrikNotchPanel::setDrawnRegion(const QRegion& region)
{
    if (m_drawnRegion == region)
        return;
    m_drawnRegion = region;
    applyVisibleRegion();
}

namespace {

// region widened by left and right pixels to its sides and bottom pixels downwards (every row and column of
// it moved so far): where an outline that grows so from its top edge may be a few frames on.
QRegion widened(const QRegion& region, int left, int right, int bottom)
{
    QRegion wide;
    for (const QRect& rect : region)
        wide += rect.adjusted(-left, 0, right, bottom);
    return wide;
}

} // namespace

void LumrikNotchPanel::applyVisibleRegion(bool again)
{
    QWindow* window = windowHandle();
    if (!window || !m_drawnRegion)
        return;
    // With a compositor transparent pixels show what lies beneath: the whole window stays drawn and its
    // edges smooth. Without one they show black, so only the notch as drawn is part of the window.
    const bool composited = m_services.shape.showsTransparency();
    auto* surface = MotionSurface::of(this);
    // Frames are kept inside the outline only while the shape runs ahead of it: a shape that is the
    // outline cuts them there already, and plain rectangles keep their painting on the fast paths.
    const auto paintInside = [&](bool ahead) {
        if (surface)
            surface->setPaintable(ahead ? std::optional<QRegion>(*m_drawnRegion) : std::nullopt);
    };
    std::optional<QRegion> visible;
    if (!composited) {
        visible = *m_drawnRegion;
        // While the notch's motion is shown in frames that paint inside its outline alone (the widgets
        // repaint nothing, the window has no background of its own), a shape wider than the outline shows
        // the screen beneath between the two. An outline that only grows keeps a shape set a few frames
        // ahead of it until it reaches the shape's edge; one that gives up pixels has them go back to what
        // lies beneath at once, and at rest the shape is the outline again.
        const bool aheadAllowed = surface && m_content && m_content->motionFrames().isHolding();
        const QRegion& shown = m_shapedOutline ? *m_shapedOutline : QRegion();
        const bool grows = m_shapedOutline && (shown - *m_drawnRegion).isEmpty();
        if (aheadAllowed && grows && m_visibleRegion) {
            if ((*m_drawnRegion - *m_visibleRegion).isEmpty()) {
                m_shapedOutline = m_drawnRegion;
                paintInside(*m_visibleRegion != *m_drawnRegion);
                return; // still inside the shape
            }
            const QRect before = shown.boundingRect();
            const QRect now = m_drawnRegion->boundingRect();
            const int left = std::max(0, before.left() - now.left());
            const int right = std::max(0, now.right() - before.right());
            const int bottom = std::max(0, now.bottom() - before.bottom());
            // No further than the open notch and the few pixels the outline passes it by as it settles: at
            // rest the shape gives the screen beneath back only about its corners.
            const QRect open = m_content->openNotchRect()
                                   .toAlignedRect()
                                   .translated(m_content->pos())
                                   .adjusted(-kSettlingOvershoot, 0, kSettlingOvershoot, kSettlingOvershoot);
            visible = (widened(*m_drawnRegion, kShapeAheadFrames * left, kShapeAheadFrames * right,
                               kShapeAheadFrames * bottom) &
                       (open & rect())) |
                      *m_drawnRegion;
        }
    }
    m_shapedOutline = m_drawnRegion;
    paintInside(visible && *visible != *m_drawnRegion);
    if (visible == m_visibleRegion && !again)
        return;
    m_visibleRegion = visible;
    m_services.shape.setVisibleRegion(window, visible);
}

void LumrikNotchPanel::followTransparency()
{
    const bool alpha = m_services.shape.showsTransparency();
    if (alpha == testAttribute(Qt::WA_TranslucentBackground))
        return;
    // The window's depth, and its store's, are chosen as they are made: both are made anew.
    const bool shown = isVisible();
    if (QWindow* window = windowHandle()) {
        if (m_isAboveLockScreen) {
            if (LockScreenSpace* space = LockScreenSpace::shared())
                space->release(window);
        } else if (auto* overlay = LumrikSpaceHost::shared().overlaySpace()) {
            overlay->remove(window);
        }
        if (shown)
            hide();
        destroy();
        // The window goes without word of it leaving the screen: the new one is shown anew, in a new frame
        // that compositors must be asked about again.
        m_isExposed = false;
        m_shadowAsk = {};
    }
    setAttribute(Qt::WA_TranslucentBackground, alpha);
    if (!shown)
        return;
    show();
    if (m_isAboveLockScreen) {
        if (LockScreenSpace* space = LockScreenSpace::shared())
            space->adopt(windowHandle());
    } else if (auto* overlay = LumrikSpaceHost::shared().overlaySpace()) {
        overlay->add(windowHandle());
    }
    if (!m_isStandingAside)
        raise();
}

void LumrikNotchPanel::keepCompositorShadowOff(int attempt)
{
    // A tenth of a second apart, for at most five seconds after the window is shown.
    constexpr double kAskAgainSeconds = 0.1;
    constexpr int kAsks = 50;
    m_shadowAsk = {};
    if (!m_filteredWindow || !m_isExposed)
        return;
    const bool heard = desktop().keepCompositorShadowOff(m_filteredWindow);
    if (heard || attempt + 1 >= kAsks || !m_services.shape.showsTransparency())
        return;
    m_shadowAsk =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kAskAgainSeconds, [this, attempt] {
            keepCompositorShadowOff(attempt + 1);
        }));
}

DesktopWindows& LumrikNotchPanel::desktop() const
{
    return m_services.windows ? *m_services.windows : DesktopWindows::shared();
}

void LumrikNotchPanel::setAcceptsFocus(bool accepts)
{
    if (QWindow* window = windowHandle();
        window && window->flags().testFlag(Qt::WindowDoesNotAcceptFocus) == accepts)
        window->setFlag(Qt::WindowDoesNotAcceptFocus, !accepts);
}

void LumrikNotchPanel::rememberActiveWindow()
{
    const std::optional<quint64> active = desktop().activeWindow();
    const QWindow* window = windowHandle();
    if (active && (!window || *active != window->winId()))
        m_previousActiveWindow = active;
}

bool LumrikNotchPanel::takeKeyboardForPress(const QPoint& position)
{
    QWidget* target = childAt(position);
    while (target && target != this &&
           !(target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus))
        target = target->parentWidget();
    if (!target || target == this)
        return false;
    return takeKeyboard(target);
}

bool LumrikNotchPanel::takeKeyboard(QWidget* target)
{
    if (!m_isNotchExpanded || !canBecomeKeyWindow())
        return false;
    m_keyboardWantedOnOpen = false;
    if (!m_holdsKeyboard) {
        rememberActiveWindow();
        m_holdsKeyboard = true;
        m_keyboardForNotch = !target || target == this;
        setAcceptsFocus(true);
    }
    // The window itself asks for the keyboard only for the open-notch shortcut: the request carries the
    // shortcut's press time, which Qt never saw (a window manager that prevents focus stealing would
    // otherwise weigh Qt's older time against the focused window's and refuse). A press on a field was
    // Qt's own event: its time is Qt's latest.
    HotKeys& keys = m_services.hotKeys ? *m_services.hotKeys : HotKeys::shared();
    if (target == this && keys.lastPressTime() != 0 && windowHandle())
        desktop().activateOwn(windowHandle(), keys.lastPressTime());
    else
        activateWindow();
    if (target && target != this)
        target->setFocus(Qt::OtherFocusReason);
    else if (m_keyboardForNotch)
        enterKeyboardRing();
    return true;
}

void LumrikNotchPanel::enterKeyboardRing(int tries)
{
    // The shortcut's keyboard lands at once on the shown page's icon (or the page's first control), not on
    // nothing until the first Tab; a page still being laid out gets it as soon as it has a control (asked
    // again for a second at most: a page without controls waits for the first Tab).
    m_ringEntry.cancel();
    if (m_keyboardFocus->focused() || m_keyboardFocus->enter() || tries <= 1)
        return;
    m_ringEntry = ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0.05, [this, tries] {
        if (m_holdsKeyboard && m_keyboardForNotch)
            enterKeyboardRing(tries - 1);
    }));
}

void LumrikNotchPanel::returnKeyboard()
{
    const bool held = m_holdsKeyboard || isActiveWindow();
    m_holdsKeyboard = false;
    m_keyboardForNotch = false;
    m_keyboardWantedOnOpen = false;
    m_ringEntry.cancel();
    m_keyboardFocus->clear();
    setAcceptsFocus(false);
    if (!held)
        return;
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    if (m_previousActiveWindow)
        desktop().activate(*m_previousActiveWindow, windowHandle());
}

void LumrikNotchPanel::notchStateDidChange(const std::optional<QString>& display, bool open)
{
    if (!addressesScreen(display, screenID()))
        return;
    if (open) {
        m_isNotchExpanded = !m_isStandingAside;
        followCompositorPointer();
        if (!m_isStandingAside) {
            // Opening takes the keyboard only when the shortcut asked for it while the notch opened (who
            // has it is noted when a press takes it).
            if (m_keyboardWantedOnOpen)
                takeKeyboard(this);
            scheduleReevaluation();
            return;
        }
    } else {
        m_isNotchExpanded = false;
        followCompositorPointer();
    }
    returnKeyboard();
    scheduleReevaluation();
}

CompositorPointer& LumrikNotchPanel::compositorPointer() const
{
    if (m_services.pointer)
        return *m_services.pointer;
    // The session's, one for every panel.
    return sharedInstance<CompositorPointer>(
        [] { return CompositorPointer::make(SystemClock::shared(), TimerScheduler::shared()); });
}

void LumrikNotchPanel::followCompositorPointer()
{
    const bool wanted = m_isNotchExpanded && !m_isClosedForGood;
    if (wanted == m_isFollowingCompositorPointer)
        return;
    m_isFollowingCompositorPointer = wanted;
    if (wanted) {
        m_hearing.startFollowing(m_services.clock.uptime());
        compositorPointer().addWatcher();
    } else {
        m_hearing.stopFollowing();
        m_unheardCheck.cancel();
        m_compositorPlace.reset();
        m_compositorRecheck.cancel();
        compositorPointer().removeWatcher();
    }
}

bool LumrikNotchPanel::mayLeaveByCompositor() const
{
    return m_isFollowingCompositorPointer && m_content && !QApplication::activePopupWidget() &&
           !m_isPressHeld.peek() && !m_isFileDragInside;
}

void LumrikNotchPanel::pointerLeftUnheard()
{
    m_hearing.leftUnheard(QCursor::pos());
    m_content->pointerLeft();
}

bool LumrikNotchPanel::isOverInputRegion(const QPoint& position) const
{
    const QPoint local = mapFromGlobal(position);
    return m_inputRegion ? m_inputRegion->contains(local) : rect().contains(local);
}

void LumrikNotchPanel::compositorPointerMoved(const QPoint& position)
{
    if (m_isFollowingCompositorPointer)
        m_compositorPlace = position;
    if (!mayLeaveByCompositor() || isOverInputRegion(position))
        return;
    if (QCursor::pos() == position)
        m_content->pointerLeft();
    else
        pointerLeftUnheard();
}

void LumrikNotchPanel::compositorInputEnded(double secondsAgo)
{
    if (!mayLeaveByCompositor())
        return;
    // What X has for the window is read first: its events may still wait behind the compositor's word.
    const double lastInputFrom = m_services.clock.uptime() - secondsAgo;
    m_unheardCheck =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this, lastInputFrom] {
            if (mayLeaveByCompositor() && m_hearing.isUnheard(lastInputFrom))
                pointerLeftUnheard();
        }));
}

void LumrikNotchPanel::followContent(NotchView* view)
{
    m_content = view;
    view->setShowsAroundOutline(m_services.shape.showsTransparency());
    followFileDropInteraction([view] { return view->controller().isFileDropInteractionShown(); });
    connect(view, &NotchView::fileDragSuppressionRequested, this, &LumrikNotchPanel::suppressFileDrag);
}

void LumrikNotchPanel::followFileDropInteraction(std::function<bool()> shown)
{
    m_fileDropInteraction.follow([this, shown = std::move(shown)] {
        const bool active = shown && shown();
        if (active == m_isFileDropInteractionActive)
            return;
        m_isFileDropInteractionActive = active;
        scheduleReevaluation();
    });
}

void LumrikNotchPanel::suppressFileDrag(double seconds)
{
    m_fileDragSuppressionUntil = m_services.clock.uptime() + seconds;
    m_requiresMouseUpToRearm = true;
    m_isFileDragInside = false;
    setFileDragTargetingCompactNotch(false);
    setFileDragApproachingNotch(false);
    scheduleReevaluation();
}

void LumrikNotchPanel::refreshScreenMetrics()
{
    if (!m_geometry)
        return;
    const NotchScreenMetrics fresh = NotchScreenMetrics::forScreen(
        notchScreen(m_geometry->screenID()), std::nullopt, m_services.settings.notchDisplayPreferences(),
        m_services.settings.closedNotchSize());
    m_geometry->setScreen(fresh);
    scheduleReevaluation();
}

void LumrikNotchPanel::updateLockScreenPlacement()
{
    if (m_isClosedForGood)
        return;
    const bool onLockScreen = LockScreenController::shared().isOnLockScreen();
    if (onLockScreen == m_isAboveLockScreen && !onLockScreen)
        return;
    if (onLockScreen != m_isAboveLockScreen) {
        LockScreenSpace* space = LockScreenSpace::shared();
        if (!space)
            return;
        m_isAboveLockScreen = onLockScreen;
        if (!onLockScreen) {
            space->release(windowHandle());
            if (auto* overlay = LumrikSpaceHost::shared().overlaySpace())
                overlay->add(windowHandle());
            if (!m_isStandingAside)
                raise();
            applyInputRegion(QRegion());
            return;
        }
        space->adopt(windowHandle());
    }
    const bool takesClicks =
        LockScreenController::shared().isOnLockScreen() &&
        LockScreenController::shared().accessory() == LockScreenController::Accessory::FaceID;
    applyInputRegion(takesClicks && !m_isStandingAside ? std::nullopt : std::optional<QRegion>(QRegion()));
}

void LumrikNotchPanel::standAside()
{
    if (m_isStandingAside || m_isClosedForGood)
        return;
    m_isStandingAside = true;
    m_isNotchExpanded = false;
    followCompositorPointer();
    applyInputRegion(QRegion());
    returnKeyboard();
    // A fade in from a rejoin just before would otherwise bring the window back.
    m_rejoinFade.stop();
    setWindowOpacity(0);
    // Under a compositor the window only turns transparent and stays mapped: hidden, it would come back in
    // a new frame of the window manager's, which a compositor that draws client shadows (xcompmgr -c) may
    // shadow whole, on screen and in the picture a pick takes. Without one, transparency shows nothing.
    if (!m_isAboveLockScreen && !m_services.shape.showsTransparency())
        hide();
}

void LumrikNotchPanel::rejoin()
{
    if (!m_isStandingAside || m_isClosedForGood)
        return;
    m_isStandingAside = false;
    if (!m_isAboveLockScreen) {
        if (isHidden()) {
            show();
            if (auto* overlay = LumrikSpaceHost::shared().overlaySpace())
                overlay->add(windowHandle());
        }
        raise();
    }
    // Over 0.18 s, evenly.
    constexpr double kRejoinSeconds = 0.18;
    const double from = windowOpacity();
    m_rejoinFade.start(
        kRejoinSeconds, [](double t) { return Easing::linear(t / kRejoinSeconds); },
        [this, from](double value) { setWindowOpacity(from + (1.0 - from) * value); });
    scheduleReevaluation();
}

void LumrikNotchPanel::closeForGood()
{
    m_isClosedForGood = true;
    followCompositorPointer();
    stopPointerTracking();
    if (m_hungWindow)
        TopPanels::shared().forgetWindow(std::exchange(m_hungWindow, 0));
    if (m_isAboveLockScreen) {
        m_isAboveLockScreen = false;
        if (LockScreenSpace* space = LockScreenSpace::shared())
            space->release(windowHandle());
    }
    const auto children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        child->deleteLater();
    close();
}

bool LumrikNotchPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Every press and release in the panel passes here before it reaches the widget under the pointer
    // (which may take it): the press state and the keyboard follow them all.
    if (watched == m_filteredWindow) {
        // A place X keeps for a pointer that has left, under the window as it grows: no pointer came in.
        if (!hear(*event))
            return true;
        if (event->type() == QEvent::Expose) {
            // Shown anew, in a new frame of the window manager's: compositors look at that frame again.
            const bool exposed = m_filteredWindow->isExposed();
            const bool shownAnew = exposed && !m_isExposed;
            m_isExposed = exposed;
            if (shownAnew)
                keepCompositorShadowOff(0);
            else if (!exposed)
                m_shadowAsk = {};
        } else if (event->type() == QEvent::MouseMove) {
            scheduleReevaluation();
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton && m_isNotchExpanded)
                setPressHeld(true);
            takeKeyboardForPress(press->position().toPoint());
        } else if (event->type() == QEvent::KeyPress && m_holdsKeyboard) {
            // Before the widget with the focus: Tab walks the notch's controls rather than Qt's chain.
            if (handleKey(*static_cast<QKeyEvent*>(event)))
                return true;
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            // After the release has reached its widget.
            m_pressRelease = ScheduledTask(m_services.scheduler,
                                           m_services.scheduler.schedule(0, [this] { setPressHeld(false); }));
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool LumrikNotchPanel::hear(const QEvent& event)
{
    std::optional<QPoint> place;
    const bool entered = event.type() == QEvent::Enter;
    switch (event.type()) {
    case QEvent::Enter:
        place = static_cast<const QEnterEvent&>(event).globalPosition().toPoint();
        break;
    case QEvent::MouseMove:
        place = static_cast<const QMouseEvent&>(event).globalPosition().toPoint();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return true;
    }
    if (!m_hearing.hear(m_services.clock.uptime(), place, entered))
        return false;
    // X's word on the pointer may come after the compositor's newer one that has it elsewhere.
    if (place && m_compositorPlace && !isOverInputRegion(*m_compositorPlace) &&
        !m_compositorRecheck.isPending())
        m_compositorRecheck =
            ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(kCompositorWordStands, [this] {
                if (m_compositorPlace)
                    compositorPointerMoved(*m_compositorPlace);
            }));
    return true;
}

bool LumrikNotchPanel::handleKey(QKeyEvent& key)
{
    // A field or the navigation bar's rearrange mode that holds the focus takes its own Escape.
    QWidget* focused = focusWidget();
    const std::optional<NotchKeyboardFocus::Stop> ringed = m_keyboardFocus->focused();
    const bool fieldFocused = focused && focused != this && !(ringed && ringed->widget == focused);
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier && !fieldFocused) {
        // A sheet or card over the page that holds the ring's control closes first, as Escape in its field
        // closes it: the key goes to that control and up through the widgets around it.
        if (ringed && ringed->widget && ringed->widget != this) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(ringed->widget, &escape);
            if (escape.isAccepted())
                return true;
        }
        if (m_content && m_content->isExpanded())
            m_content->controller().toggleNotch();
        return true;
    }
    return m_keyboardFocus->handleKey(key);
}

bool LumrikNotchPanel::event(QEvent* event)
{
    if (event->type() == KeyboardRequestEvent::type()) {
        auto* request = static_cast<KeyboardRequestEvent*>(event);
        if (!request->wanted()) {
            if (m_keyboardForNotch && m_holdsKeyboard && request->target() != this) {
                // A field done with its keys (a search closed): Tab and Escape go on in the notch.
                if (QWidget* focused = focusWidget(); focused && focused != this)
                    focused->clearFocus();
            } else {
                returnKeyboard();
            }
        } else if (!takeKeyboard(request->target()) && request->target() == this)
            // The shortcut opens the notch and asks for the keyboard at once: it is taken once open.
            m_keyboardWantedOnOpen = !m_isStandingAside && !GuidedTourController::shared().hasModel();
        return true;
    }
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (const int files = localFileCount(drag->mimeData()); files > 0 && acceptKeepingOriginal(drag)) {
            m_dragFileCount = files;
            if (!m_isFileDragInside) {
                m_isFileDragInside = true;
                scheduleReevaluation();
            } else {
                dragMoved();
            }
            return true;
        }
        break;
    }
    case QEvent::DragLeave:
    case QEvent::Drop:
        if (m_isFileDragInside) {
            m_isFileDragInside = false;
            scheduleReevaluation();
        }
        if (event->type() == QEvent::Drop && m_dropHandler) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (keepingDropAction(drop->possibleActions()) != Qt::IgnoreAction &&
                m_dropHandler(drop->mimeData())) {
                acceptKeepingOriginal(drop);
                return true;
            }
        }
        break;
    case QEvent::Paint:
        // Without an alpha channel, transparent pixels are black, as the server showed them: the notch's
        // edges are drawn over black each time, not over what an earlier paint left there.
        if (!testAttribute(Qt::WA_TranslucentBackground)) {
            QPainter painter(this);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(static_cast<QPaintEvent*>(event)->rect(), Qt::black);
        }
        break;
    case QEvent::Show:
        // Sent before the window is mapped: the window manager reads the hints as it maps it.
        if (QWindow* window = windowHandle()) {
            desktop().keepOffTaskbars(window);
            // The notch draws its own shadow; a compositor's would darken the whole window's rectangle.
            desktop().keepCompositorShadowOff(window);
            // Over the top panels or below them, as the window manager stacks this window and them.
            if (!m_isClosedForGood && m_hungWindow != window->winId()) {
                if (m_hungWindow)
                    TopPanels::shared().forgetWindow(m_hungWindow);
                m_hungWindow = window->winId();
                TopPanels::shared().followWindow(m_hungWindow);
            }
            if (m_filteredWindow != window) {
                if (m_filteredWindow)
                    m_filteredWindow->removeEventFilter(this);
                m_filteredWindow = window;
                window->installEventFilter(this);
            }
            m_services.shape.setInputRegion(window, m_inputRegion);
            applyVisibleRegion(true);
        }
        scheduleReevaluation();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::MouseMove:
        scheduleReevaluation();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

} // namespace lumrik
