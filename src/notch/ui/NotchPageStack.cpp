/*
 * Keeps the notch's closed content (a label and an activity) and its open container (navigation
 * bar, page, backdrop) in step with the view model. Observers drive two paths: refreshClosed()
 * compares the closed plan with the widgets that stand, and the open side goes through
 * applyPresentation(), showPage() and updatePageWork(). Most of the content comes from factories
 * in NotchContentRegistry, while this code decides when it is made, updated, kept, animated and
 * deleted. A widget that leaves with a motion is handed to the motion layer before it is deleted
 * or hidden. Closed-mode resyncs called for by an observer wait for the scheduler's next turn.
 */
#include "notch/ui/NotchPageStack.h"

#include "common/ui/ListedChildrenAccessible.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchModules.h"
#include "notch/NotchTrayList.h"
#include "notch/NotchViewModel.h"
#include "notch/ui/NotchPlaceholderView.h"
#include "notch/ui/PageMotionLayer.h"
#include "notch/ui/TopNavigationBar.h"
#include "settings/SettingsManager.h"

#include <QGraphicsOpacityEffect>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace lumrik {

namespace {

// Compares just these three values, so the music hook asks for no resync when anything else in the
// music state changes.
bool sameMusicState(const NotchMusicState& a, const NotchMusicState& b)
{
    return a.isPlaying == b.isPlaying && a.hasNowPlaying == b.hasNowPlaying &&
           a.modeRetentionUntil == b.modeRetentionUntil;
}

// A fade of the closed label as the closed mode changes.
PageTransitionLeg labelFade(bool inserting)
{
    PageTransitionLeg leg;
    // Only the first value differs between the two ends: 0 to 1 coming in, 1 to 0 going out. The
    // other two are equal on both sides, so they hold still throughout.
    leg.from = inserting ? PageSwapEffect{0, 1, 0} : PageSwapEffect{1, 1, 0};
    leg.to = inserting ? PageSwapEffect{1, 1, 0} : PageSwapEffect{0, 1, 0};
    leg.curve = PageMotion::closedModeSpring();
    leg.anchor = PageTransitionLeg::Anchor::Centre;
    return leg;
}

// Ties buildOpen(), which sets the name, to openContentAccessible(), which looks for it. The
// container is a plain QWidget, so it has no class of its own to be known by.
constexpr auto kOpenContentName = "NotchOpenContent";

// Qt asks an installed factory about objects of the whole application, so the class name, the
// widget type and the object name must all match. Returning null leaves the object to Qt's other
// factories.
QAccessibleInterface* openContentAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget") || !object || !object->isWidgetType() ||
        object->objectName() != QLatin1String(kOpenContentName))
        return nullptr;
    // The open notch to assistive technologies: its navigation bar first, then the page below it, as they
    // stand on screen. The bar is raised above the page to be drawn over it, which puts it last among the
    // widgets.
    return new ListedChildrenAccessible(
        static_cast<QWidget*>(object), [](QList<QAccessibleInterface*> children) {
            // A stable partition moves the bar to the front and keeps the order of the rest:
            // backdrop, shade, page, bar becomes bar, backdrop, shade, page. The list is a copy,
            // so the stacking of the widgets stays as it is.
            std::stable_partition(children.begin(), children.end(), [](QAccessibleInterface* child) {
                return qobject_cast<TopNavigationBar*>(child->object()) != nullptr;
            });
            return children;
        });
}

} // namespace

// The values each closed-mode hook saw on its last run. An empty optional means that the hook has
// nothing to compare with, so its next run only records and schedules no resync.
struct NotchPageStack::HookMemory {
    struct SettingsValues {
        NotchDisplayMode displayMode;
        bool cryptoShowInClosedNotch;
        NotchModules modules;
        bool musicAutoDetect;
        // Defaulted, so a field added to this struct takes part in the comparison without further
        // code.
        bool operator==(const SettingsValues&) const = default;
    };
    std::optional<SettingsValues> settings;
    std::optional<NotchMusicState> music;
    std::optional<bool> expanded;
};

// The lambdas given to m_closedMode and m_musicState only capture the stack here and read it when
// they are called. Until setters replace them, the closed signals are empty ones and the music
// state comes from the registry.
NotchPageStack::NotchPageStack(NotchViewModel& viewModel, NotchInteractionController& interaction,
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
      m_closedSignals([] { return ClosedNotchSignals{}; }),
      m_musicState([this] { return NotchContentRegistry::musicState(*this); }), m_closed(new QWidget(this)),
      m_motion(new PageMotionLayer(services.clock, services.scheduler, this)),
      m_labelOpacityTween(services.clock, services.scheduler), m_hooks(std::make_unique<HookMemory>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_closed->setAttribute(Qt::WA_TranslucentBackground);
    // Hidden until refreshClosed() finds a plan to build; it also shows the widget then.
    m_closed->hide();
    m_motion->hide();
    // The observers start last, when the widgets and the hook memory they work on exist.
    m_closedObserver.follow([this] { refreshClosed(); });
    followOpenSide();
    followClosedModeHooks();
}

NotchPageStack::~NotchPageStack()
{
    // Stopped before anything is taken down: removeOpen() changes state that is followed here,
    // such as the rearrange mode, and a callback must not meet a stack that is half gone.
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
    // Has to follow removeOpen(), which may just have set the page aside without a parent. No
    // other widget would delete it then.
    dropKeptPage();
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
    updateContent(NotchContentChange::HousingWidth);
    // The bar gets the housing width and the island flag through its constructor, so a change of
    // either means a new bar instead of an update.
    if (m_navigationBar)
        rebuildNavigationBar();
    placeBackdrop();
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
    updateContent(NotchContentChange::ClosedLayout);
}

void NotchPageStack::setIsland(bool isIsland)
{
    if (m_isIsland == isIsland)
        return;
    m_isIsland = isIsland;
    updateContent(NotchContentChange::Island);
    if (m_navigationBar)
        rebuildNavigationBar();
    // The island flag changes the top insets of bar and page and has a say in the housing shade,
    // so everything is placed again; with the notch open this includes placeBackdrop().
    layoutChildren();
}

// Unlike the setters above, this passes the value on even when it is unchanged. refreshClosed()
// writes the same property again from m_tucked.
void NotchPageStack::setTucked(bool tucked)
{
    m_tucked = tucked;
    if (m_closed)
        m_closed->setProperty("isNotchTucked", tucked);
    updateContent(NotchContentChange::Tucked);
}

void NotchPageStack::setReduceMotion(bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    if (m_navigationBar)
        m_navigationBar->setReduceMotion(reduceMotion);
    updateContent(NotchContentChange::ReduceMotion);
}

// While this is on, resyncClosedMode() returns at once and leaves both the mode and the footprint
// alone.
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
    // An empty function is replaced by one that reports no signals, so closedInputs() can call
    // m_closedSignals without a check.
    m_closedSignals = signals ? std::move(signals) : [] { return ClosedNotchSignals{}; };
    // Followed anew so that the observation covers what the new function reads, not what the old
    // one read.
    m_closedObserver.follow([this] { refreshClosed(); });
}

void NotchPageStack::setMusicState(std::function<NotchMusicState()> music)
{
    // An empty function is ignored and the present source stays, which keeps m_musicState
    // callable.
    if (!music)
        return;
    m_musicState = std::move(music);
    // Forgets what the old source said. Otherwise a mere difference between two sources would
    // count as a change in the music and schedule a resync. The other two memories stay, since
    // their sources are the same.
    m_hooks->music.reset();
    followClosedModeHooks();
}

void NotchPageStack::setBackdropSource(std::any source)
{
    // A std::any cannot be compared with another, so only the step from empty to empty is skipped.
    // Any source that holds a value is applied again, even if it is the one already set.
    if (!source.has_value() && !m_backdropSource.has_value())
        return;
    m_backdropSource = std::move(source);
    placeBackdrop();
}

void NotchPageStack::setViewLinks(ViewLinks links)
{
    m_viewLinks = std::move(links);
    updateContent(NotchContentChange::ViewLinks);
}

// Passes a change on to whatever content stands. The update function of a factory is optional, and
// content without one is left as it is.
void NotchPageStack::updateContent(NotchContentChange change)
{
    // The label and the activity view follow their closed content, the page its kind.
    if (m_label && m_labelKind) {
        if (const NotchContentFactory* factory = NotchContentRegistry::label(*m_labelKind);
            factory && factory->update)
            factory->update(m_label, *this, change);
    }
    if (m_activity && m_activityKind) {
        if (const NotchContentFactory* factory = NotchContentRegistry::activity(*m_activityKind);
            factory && factory->update)
            factory->update(m_activity, *this, change);
    }
    if (m_page && m_pageKind) {
        if (const NotchContentFactory* factory = NotchContentRegistry::page(*m_pageKind);
            factory && factory->update)
            factory->update(m_page, *this, change);
    }
    // A kept page would miss what it follows: the next open builds it afresh.
    if (m_keptPage && m_keptKey) {
        // A page whose factory has no update function would not have heard of the change on screen
        // either, so it may stay kept. With an update function, or with its factory gone, it is
        // dropped.
        if (const NotchContentFactory* factory = NotchContentRegistry::page(m_keptKey->kind);
            !factory || factory->update)
            dropKeptPage();
    }
}

void NotchPageStack::placeBackdrop()
{
    if (!m_open)
        return;
    const NotchBackdropFactory* factory = NotchContentRegistry::backdrop();
    if (!m_shade) {
        // Made with each open container: the backdrop lowest, the housing shade over it.
        if (factory)
            m_backdrop = factory->make(*this, m_open);
        m_shade = new HousingShade(m_open);
        // lower() sends a widget to the very bottom, so the one lowered last ends up lowest. The
        // shade goes first and the backdrop second; the other way round, the backdrop would cover
        // the shade.
        m_shade->lower();
        if (m_backdrop)
            m_backdrop->lower();
    }
    if (m_backdrop && factory) {
        m_backdrop->setGeometry(m_open->rect());
        factory->show(m_backdrop, m_backdropSource);
    }
    // Asks whether there is a source, not whether a backdrop widget was made.
    const bool shade = showsHousingShade(m_backdropSource.has_value(), m_isIsland, m_housingWidth);
    m_shade->setGeometry(housingShadeRect(m_housingWidth, width()).toRect());
    m_shade->setVisible(shade);
}

PageMotionCurve NotchPageStack::presentationCurve() const
{
    // A curve set from outside wins, even over reduced motion; without one the stack picks its
    // own.
    if (m_presentationCurve)
        return *m_presentationCurve;
    return m_reduceMotion ? PageMotion::reducedMotionSpring() : PageMotion::contentSpring();
}

// Layout ----------------------------------------------------------------------------------------------

QRectF NotchPageStack::pageRect() const
{
    // The shown page decides before the current mode does. While the mode has changed but
    // showPage() has not run yet, a resize still gives the old page its own height.
    const NotchMode mode = m_shownKey ? m_shownKey->mode : m_viewModel.currentMode();
    const double top = openPageTopInset(m_isIsland);
    return {0, top, static_cast<double>(width()), openPageHeight(mode)};
}

QRectF NotchPageStack::navigationBarRect() const
{
    // The constant stands in for the height as long as there is no bar to ask.
    const double height = m_navigationBar ? m_navigationBar->sizeHint().height() : TopNavigationBar::kHeight;
    return {0, navigationBarTopInset(m_isIsland), static_cast<double>(width()), height};
}

QRectF NotchPageStack::closedContentRect() const
{
    // A width of 0 or less means the stack's full width. In a stack 600 wide, a closed width of
    // 200 starts at x = 200, and a closed width of 0 gives x = 0 and 600 across.
    const double w = m_closedContentWidth > 0 ? m_closedContentWidth : width();
    return {(width() - w) / 2, 0, w, m_viewModel.closedNotchHeight()};
}

void NotchPageStack::layoutChildren()
{
    m_closed->setGeometry(closedContentRect().toRect());
    const QRect closed = m_closed->rect();
    if (m_label) {
        // Label coordinates are relative to m_closed. With 200 of closed width and a label frame
        // of 120, the label starts at x = 40. A frame wider than the closed content gives a
        // negative x, and the parent clips both ends evenly.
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
        placeBackdrop();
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
    // Read afresh on every call with nothing cached, so the inputs describe the state of that
    // moment.
    const SettingsManager& settings = m_services.settings;
    ClosedContentInputs inputs;
    inputs.isExpanded = isExpanded();
    inputs.wingFit = m_wingFit;
    inputs.closedPage = m_viewModel.closedNotchPage();
    inputs.currentMode = m_viewModel.currentMode();
    inputs.widthPreference = settings.closedNotchWidth();
    inputs.showNowPlayingExpansion = NotchContentRegistry::showsNowPlayingExpansion(*this);
    inputs.cryptoEnabled = settings.cryptoEnabled();
    inputs.cryptoShowInClosedNotch = settings.cryptoShowInClosedNotch();
    inputs.effectiveStocksShowInClosedNotch = settings.effectiveStocksShowInClosedNotch();
    inputs.activity = closedNotchActivity(m_closedSignals());
    return inputs;
}

// Null when nothing is registered for the label. refreshClosed() remembers the kind all the same,
// so it does not ask again until the plan names another label or the closed content has been
// cleared.
QWidget* NotchPageStack::makeLabel(ClosedLabelContent label)
{
    const NotchContentFactory* factory = NotchContentRegistry::label(label);
    return factory ? factory->make(*this) : nullptr;
}

QWidget* NotchPageStack::makeActivity(ClosedActivity activity)
{
    const NotchContentFactory* factory = NotchContentRegistry::activity(activity);
    return factory ? factory->make(*this) : nullptr;
}

// Brings the closed widgets to the current plan and replaces only what differs, so it can run for
// any change of signals, mode, settings or size. Without a plan to build it clears up and returns
// early. Motions play only while the stack is visible; otherwise the result is put in place at
// once.
void NotchPageStack::refreshClosed()
{
    const ClosedContentPlan plan = closedPlan();
    const bool animated = isVisible();
    if (!plan.isBuilt) {
        if (m_closedBuilt) {
            // Has to come before the activity is deleted and m_closed is hidden, so that the
            // leaving content is still whole when the motion layer is given it.
            if (animated && m_closed->isVisible())
                m_motion->playRemoval(m_closed, closedContentTransition(m_reduceMotion).removal,
                                      presentationCurve());
            delete m_activity;
            m_activityKind.reset();
            m_activityAccessory.reset();
            m_closedBuilt = false;
        }
        // A label that may wait for the next closing does so, hidden with the closed content; any other
        // goes (and a kept one too once the notch is closed without wings).
        const NotchContentFactory* factory =
            m_labelKind ? NotchContentRegistry::label(*m_labelKind) : nullptr;
        const bool keeps = m_label && isExpanded() && factory && factory->keptWhileOpen;
        // The flag makes sure that the label hears LabelKept once per stay. Later refreshes while
        // the notch is open find it set and do nothing.
        if (keeps && !m_labelKept) {
            m_labelKept = true;
            if (factory->update)
                factory->update(m_label, *this, NotchContentChange::LabelKept);
        } else if (!keeps) {
            delete m_label;
            m_labelKind.reset();
            m_labelKept = false;
        }
        m_motion->cancel(m_closed); // a closing still under way must not bring it back
        m_closed->hide();
        return;
    }
    // The label follows the closed page; it stays in place, at opacity 0, under an activity.
    const bool returned = std::exchange(m_labelKept, false);
    // A kept label is used again only if the closed page still calls for the same kind, and is
    // then told LabelReturned. If the kind changed while the notch was open, the label is replaced
    // without a fade, because m_closedBuilt is still false at this point. A change of kind while
    // closed and visible does fade the old label out.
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
    } else if (m_label && m_labelKind) {
        if (const NotchContentFactory* factory = NotchContentRegistry::label(*m_labelKind);
            factory && factory->update)
            factory->update(m_label, *this,
                            returned ? NotchContentChange::LabelReturned : NotchContentChange::ClosedRefresh);
    }
    std::optional<QUuid> accessoryID;
    if (plan.activity) {
        // Tells two activities of one kind apart, so that a new subject gets a new view. Without
        // an identity function the ID stays empty and the kind alone decides.
        if (const NotchContentFactory* factory = NotchContentRegistry::activity(*plan.activity);
            factory && factory->identity)
            accessoryID = factory->identity(*this);
    }
    // Activities that bring a transition of their own play it while the closed notch stays on screen.
    const bool activityMoves = animated && m_closedBuilt && m_closed->isVisible();
    // Remembered here and set in motion further down, because the new view has no proper geometry
    // until layoutChildren() has run.
    QWidget* insertedActivity = nullptr;
    if (m_activityKind != plan.activity || m_activityAccessory != accessoryID) {
        if (const NotchContentFactory* factory =
                m_activityKind ? NotchContentRegistry::activity(*m_activityKind) : nullptr;
            m_activity && activityMoves && factory && factory->transition) {
            PageTransitionLeg removal = factory->transition(m_reduceMotion).removal;
            // A view still coming in leaves from where its entrance has got to.
            if (const std::optional<PageSwapEffect> now = m_motion->effectOf(m_activity))
                removal.from = *now;
            if (removal.moves())
                m_motion->playRemoval(m_activity, removal, PageMotion::closedModeSpring());
        }
        // The address of the view may come back for the next one: its entrance must not go on.
        if (m_activity)
            m_motion->cancel(m_activity);
        delete m_activity;
        m_activity = plan.activity ? makeActivity(*plan.activity) : nullptr;
        if (m_activity && activityMoves)
            insertedActivity = m_activity;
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
        // The effect lives on the label, so a label without one is new. It takes its opacity at
        // once: a fresh QGraphicsOpacityEffect starts at 0.7, and a fade from there would show a
        // jump.
        const bool labelIsNew = !effect;
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_label);
            m_label->setGraphicsEffect(effect);
        }
        fadeLabel(effect, plan.labelOpacity, !labelIsNew && activityMoves);
        // To Qt a label at opacity 0 is still a visible widget and would go on taking the mouse,
        // so the plan says separately whether clicks reach it.
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents, !plan.labelTakesClicks);
        m_label->setProperty("isClosedLabelCovered", plan.isLabelCovered);
        m_label->setProperty("closedWingFit", static_cast<int>(m_labelFrame.fit));
    }
    m_closed->setProperty("isNotchTucked", m_tucked);
    m_closed->raise();
    layoutChildren();
    if (const NotchContentFactory* factory =
            insertedActivity && plan.activity ? NotchContentRegistry::activity(*plan.activity) : nullptr;
        factory && factory->transition) {
        const PageTransitionLeg insertion = factory->transition(m_reduceMotion).insertion;
        if (insertion.moves())
            m_motion->playInsertion(insertedActivity, insertion, PageMotion::closedModeSpring());
    }
    // Set only now, because the steps above read the flag to tell a first build from a change in
    // place. On a first build the closed content comes in as a whole, without separate motions for
    // label and activity.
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
    const std::optional<QString> subject = NotchContentRegistry::subject(mode, *this);
    const OpenPageKind kind =
        openPageKind(mode, settings.cryptoEnabled(), settings.separateCryptoAndStocks(), subject.has_value());
    // The subject enters the key only for the crypto detail page; for other kinds a change of
    // subject leaves the key equal and the page in place. The dereference relies on openPageKind()
    // choosing CryptoDetail only when it was told that there is a subject.
    return {mode, kind, kind == OpenPageKind::CryptoDetail ? *subject : QString()};
}

// Tells which page the present state calls for, also while the notch is closed and no page exists.
OpenPageKind NotchPageStack::expectedPageKind() const
{
    return pageKey().kind;
}

void NotchPageStack::followOpenSide()
{
    // The page key is worked out only while expanded, so a closed notch does not follow the
    // settings and subjects that choose a page.
    m_pageObserver.follow([this] {
        const bool expanded = isExpanded();
        std::optional<PageKey> key;
        if (expanded)
            key = pageKey();
        // m_appliedExpanded is empty on the first run, so the starting state is applied without
        // motion whichever it is. Opening already shows the right page through buildOpen(); the
        // other branch handles page changes while the notch stays open.
        if (m_appliedExpanded != expanded) {
            const bool animated = m_appliedExpanded.has_value() && isVisible();
            m_appliedExpanded = expanded;
            applyPresentation(expanded, animated);
        } else if (key && key != m_shownKey) {
            // Another page swaps in with the page motion; another form of the same page replaces it.
            showPage(*key, isVisible() && m_shownKey && m_shownKey->mode != key->mode);
        }
        // Runs after the page has been put in place, and also when the key is unchanged, since the
        // ID of the work can change under the same page.
        if (key)
            updatePageWork(*key);
    });
    m_trayObserver.follow([this] {
        // What the tray page shows, read whatever the page: the tray's files and names, and whether the
        // keyboard reaches them.
        (void)m_services.tray.files();
        (void)m_services.tray.preferredNames();
        if (isExpanded())
            (void)m_interaction.isEditingNavigation();
        // The reads above come before this test, so the tray stays followed even while there is no
        // page to update.
        if (m_page && m_pageKind) {
            if (const NotchContentFactory* factory = NotchContentRegistry::page(*m_pageKind);
                factory && factory->update)
                factory->update(m_page, *this, NotchContentChange::Tray);
        }
    });
    // The rearrange mode is bound both ways: the bar reports it, and a change made elsewhere reaches it.
    m_editingObserver.follow([this] {
        const bool editing = m_interaction.isEditingNavigation();
        // Ends the round trip. When the bar itself reported the change, it already agrees with the
        // controller and nothing is sent back to it.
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
        // Brings a page swap or an entrance still under way to its end first, so the closing
        // motion starts from settled content.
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
    // The static makes the installation happen once per process, however many stacks open and
    // however often.
    static const bool accessible = [] {
        QAccessible::installFactory(&openContentAccessible);
        return true;
    }();
    (void)accessible;
    m_open = new QWidget(this);
    // Set before the container is shown, since the accessibility factory recognises it by this
    // name alone.
    m_open->setObjectName(QLatin1String(kOpenContentName));
    m_open->setAttribute(Qt::WA_TranslucentBackground);
    m_open->setGeometry(rect());
    // The bar comes before the page because showPage() raises an existing bar above the page it
    // adds. The motion layer is raised at the end, as the new container is its younger sibling and
    // would otherwise lie over it.
    rebuildNavigationBar();
    showPage(pageKey(), false);
    placeBackdrop();
    m_open->show();
    m_motion->raise();
}

void NotchPageStack::removeOpen()
{
    // Work stops before the page is put aside or deleted. Clearing the ID as well makes
    // updatePageWork() start the work again at the next opening, even for the same page.
    if (m_cancelPageWork)
        m_cancelPageWork();
    m_cancelPageWork = {};
    m_chartTaskID.reset();
    m_pageWorkStart.cancel();
    if (m_navigationBar)
        m_navigationBar->notchCollapsed();
    // Must run before the container is deleted, which would take the page with it, and before
    // m_shownKey is cleared, since the key says which page is being kept.
    keepPage();
    delete m_open;
    m_navigationBar = nullptr;
    m_shownKey.reset();
    m_pageKind.reset();
    m_backdropSource.reset();
    // The bar and the page go without a leave of the pointer (a window opened over them, the notch
    // closed under it): what they said of the pointer goes with them, or the notch stays open for good.
    m_interaction.isHoveringList = false;
    m_interaction.isHoveringSidebar = false;
}

void NotchPageStack::keepPage()
{
    dropKeptPage();
    const NotchContentFactory* factory =
        m_page && m_shownKey ? NotchContentRegistry::page(m_shownKey->kind) : nullptr;
    // Pages opt in through keepKey. Any other page stays a child of the container and is deleted
    // with it by removeOpen().
    if (!factory || !factory->keepKey)
        return;
    // Hidden first: the page stops its work and lets go of what it presented while it shows. Out of the
    // stack, so that neither assistive technologies nor the keyboard meet it while the notch is closed.
    m_page->hide();
    // From here on no parent owns the page; m_keptPage does, until takeKeptPage() hands it back or
    // dropKeptPage() deletes it.
    m_page->setParent(nullptr);
    m_keptPage = m_page;
    m_keptKey = m_shownKey;
    // A stamp of what the page was built from. takeKeptPage() asks for it again and reuses the
    // page only if the two are equal.
    m_keptBuild = factory->keepKey(*this);
    m_page = nullptr;
}

// Gives the kept page back if both its key and its build stamp still match, otherwise null. Either
// way nothing remains kept: a page kept for one coin is deleted when the notch opens on another.
QWidget* NotchPageStack::takeKeptPage(const PageKey& key)
{
    QWidget* page = nullptr;
    if (m_keptPage && m_keptKey == key) {
        const NotchContentFactory* factory = NotchContentRegistry::page(key.kind);
        if (factory && factory->keepKey && factory->keepKey(*this) == m_keptBuild)
            page = m_keptPage;
    }
    // Let go before dropKeptPage() runs, which would delete the page being returned. It then has
    // only the key and the stamp left to clear.
    if (page)
        m_keptPage = nullptr;
    dropKeptPage();
    return page;
}

// Can be called with nothing kept, since deleting null does nothing.
void NotchPageStack::dropKeptPage()
{
    delete m_keptPage;
    m_keptKey.reset();
    m_keptBuild.clear();
}

void NotchPageStack::rebuildNavigationBar()
{
    if (!m_open)
        return;
    delete m_navigationBar;
    // The old bar goes without reporting that the pointer left it, so its hover is cleared here.
    // The new bar reports its own.
    m_interaction.isHoveringSidebar = false;
    TopNavigationBar::Model model = TopNavigationBar::Model::fromSettings(m_services.settings);
    // The mode and the file count are handed over as functions, so the bar can ask for the current
    // value, while the part taken from the settings is read once, when the bar is built.
    model.currentMode = [this] { return m_viewModel.currentMode(); };
    model.trayFileCount = [this] { return static_cast<int>(m_services.tray.files().size()); };
    model.showPage = [this](NotchMode mode) {
        // Choosing the page that is already shown does not set the mode again, but the footprint
        // is still worked out.
        if (m_viewModel.currentMode() != mode)
            m_viewModel.setCurrentMode(mode);
        m_viewModel.updateExpandedFootprint();
    };
    model.collapse = m_callbacks.collapse;
    model.openSettingsWindow = m_callbacks.openSettingsWindow;
    model.pickColor = m_callbacks.pickColor;
    m_navigationBar = new TopNavigationBar(std::move(model), m_housingWidth, m_isIsland, m_services.clock,
                                           m_services.scheduler, m_services.tourAnchors, m_open);
    m_navigationBar->setReduceMotion(m_reduceMotion);
    connect(m_navigationBar, &TopNavigationBar::hoveringChanged, this,
            [this](bool hovering) { m_interaction.isHoveringSidebar = hovering; });
    connect(m_navigationBar, &TopNavigationBar::editingChanged, this,
            [this](bool editing) { m_interaction.isEditingNavigation.set(editing); });
    m_navigationBar->setGeometry(navigationBarRect().toRect());
    m_navigationBar->raise();
    m_navigationBar->show();
}

// The page for no active module is built here and needs no registration. Other kinds may give
// null, which showPage() accepts by leaving the space below the bar empty.
QWidget* NotchPageStack::makePage(const PageKey& key)
{
    if (key.kind == OpenPageKind::ModulesOff)
        return new NotchPlaceholderView(tr("All modules are off"), tr("Turn on a module in Settings."));
    const NotchContentFactory* factory = NotchContentRegistry::page(key.kind);
    return factory ? factory->make(*this) : nullptr;
}

void NotchPageStack::showPage(const PageKey& key, bool animated)
{
    if (!m_open)
        return;
    const PageTransition transition = pageSwapTransition(m_reduceMotion);
    if (m_page) {
        if (animated) {
            // A swap still playing is finished first, so quick changes of page do not pile up
            // motions.
            m_motion->finishAll();
            m_motion->playRemoval(m_page, transition.removal, PageMotion::pageSwapSpring());
        }
        // A page swapped out while the notch is open is deleted; only the page standing at closing
        // can be kept.
        delete m_page;
    }
    // Set before pageRect() is used below, which takes the page's height from it. It is also set
    // when no page can be made, so the observer does not try again on each run.
    m_shownKey = key;
    m_pageKind = key.kind;
    // Only the page of the backdrop's mode lights the notch.
    if (const NotchBackdropFactory* backdrop = NotchContentRegistry::backdrop();
        !backdrop || key.mode != backdrop->mode)
        setBackdropSource({});
    m_page = takeKeptPage(key);
    if (!m_page)
        m_page = makePage(key);
    if (!m_page)
        return;
    m_page->setParent(m_open);
    m_page->setGeometry(pageRect().toRect());
    m_page->show();
    // A newly added child lies above its siblings, so the bar has to be raised over the page
    // again.
    if (m_navigationBar)
        m_navigationBar->raise();
    if (animated)
        m_motion->playInsertion(m_page, transition.insertion, PageMotion::pageSwapSpring());
}

// Keeps at most one piece of work for the page, named by an ID. The same ID leaves running work
// alone, a new one replaces it, and an empty one only stops it.
void NotchPageStack::updatePageWork(const PageKey& key)
{
    const NotchContentFactory* factory = NotchContentRegistry::page(key.kind);
    std::optional<QString> id;
    if (factory && factory->workID)
        id = factory->workID(*this, key.coinId);
    if (id == m_chartTaskID)
        return;
    if (m_cancelPageWork)
        m_cancelPageWork();
    m_cancelPageWork = {};
    // Covers work that is scheduled but not started, for which there is no cancel function yet;
    // the call above covers work already started.
    m_pageWorkStart.cancel();
    m_chartTaskID = id;
    // An ID can only have come from the factory, so factory is not null past the first test.
    if (!id || !factory->startWork)
        return;
    const QString subject = key.coinId;
    auto start = factory->startWork;
    // Started on the next turn, outside the observation of the page.
    m_pageWorkStart =
        ScheduledTask(m_services.scheduler, m_services.scheduler.schedule(0, [this, start, subject] {
            m_cancelPageWork = start(*this, subject);
        }));
}

// Motion ----------------------------------------------------------------------------------------------

bool NotchPageStack::isAnimating() const
{
    // Counts the motion layer only. The label's opacity runs on a tween of its own, which
    // finishAnimations() ends separately.
    return m_motion->isPlaying();
}

void NotchPageStack::fadeLabel(QGraphicsOpacityEffect* effect, double opacity, bool animated)
{
    // The label fades out beneath an activity as the activity comes in, on the same spring, and back
    // when it goes.
    if (animated && m_labelOpacityTween.isRunning() && m_labelOpacityTarget == opacity)
        return;
    m_labelOpacityTween.stop();
    m_labelOpacityTarget = opacity;
    // Read from the effect rather than from the last target, so a fade that turns round halfway
    // continues from the opacity on screen.
    const double from = effect->opacity();
    if (!animated || from == opacity) {
        effect->setOpacity(opacity);
        return;
    }
    const PageMotionCurve curve = PageMotion::closedModeSpring();
    // The effect is deleted along with its label, which can happen while the tween runs.
    QPointer<QGraphicsOpacityEffect> faded(effect);
    m_labelOpacityTween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [faded, from, opacity](double progress) {
            // The clamp catches a spring that overshoots: from 1 to 0, a progress of 1.1 would
            // give -0.1 and is held at 0. Within range, 0.4 to 1 at progress 0.5 gives 0.7.
            if (faded)
                faded->setOpacity(std::clamp(from + (opacity - from) * progress, 0.0, 1.0));
        });
}

void NotchPageStack::finishAnimations()
{
    m_motion->finishAll();
    m_labelOpacityTween.finish();
}

// The closed-mode rule --------------------------------------------------------------------------------

void NotchPageStack::resyncClosedMode()
{
    if (m_shareSamples)
        return;
    // The mode first, since the footprint is worked out from the view model after the sync may
    // have changed it.
    m_closedMode.syncClosedMode();
    m_viewModel.updateExpandedFootprint();
}

// The task is held in a member so that hideEvent() can cancel a resync that has not run yet.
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
        // Recorded on every run, changed or not, so the next comparison is with the latest values.
        m_hooks->settings = values;
    });
    m_musicHook.follow([this] {
        const NotchMusicState music = m_musicState();
        // Asked before the condition, which can stop early, so that each run reads it, including
        // the first one with no music remembered.
        const bool follows = m_closedMode.followsMusicAutomatically();
        if (m_hooks->music && !sameMusicState(*m_hooks->music, music) && follows)
            scheduleResync();
        m_hooks->music = music;
    });
    m_collapseHook.follow([this] {
        const bool expanded = isExpanded();
        // Only the step from open to closed counts: a first run, an opening or an unchanged state
        // schedules nothing.
        if (m_hooks->expanded && *m_hooks->expanded != expanded && !expanded &&
            m_closedMode.followsMusicAutomatically())
            scheduleResync();
        m_hooks->expanded = expanded;
    });
}

void NotchPageStack::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, such as a window being restored; only a show
    // by the program itself resyncs. It can run directly, since no hook's observation is under way
    // here.
    if (!event->spontaneous())
        resyncClosedMode();
}

void NotchPageStack::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        // Stops the closed-mode rule and any waiting resync while hidden. The next show by the
        // program resyncs straight away, so nothing needs to be remembered.
        m_closedMode.stop();
        m_resyncTask.cancel();
    }
}

} // namespace lumrik
