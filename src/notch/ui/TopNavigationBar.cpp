/*
 * Lays out the notch's row of icons and turns mouse input on it into clicks, long presses and
 * drags that reorder the icons. refresh() is the hub: it rereads the model, matches the icon
 * widgets to the layout, then places them, and a drag that changes the order comes back through
 * it. A press is held in m_press until release activates its item or the long press starts
 * rearranging; m_drag then holds the drag, and m_settle the way home. Hit tests run against
 * m_layout, so it has to agree with the icons on show. The bar itself paints the selection disc
 * while it glides between icons.
 */
#include "notch/ui/TopNavigationBar.h"

#include "common/Spring.h"
#include "common/ui/ListedChildrenAccessible.h"
#include "common/ui/PaintedButton.h"
#include "notch/HapticFeedback.h"
#include "notch/ui/GuidedTourAnchorProbe.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NavigationIcon.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/RearrangeDoneButton.h"
#include "notch/ui/RearrangeEditEvents.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QEnterEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace lumrik {

namespace {

// Packs kind and page into one key for m_icons and m_slides: a section of kind 2 and page 3 would
// give 35. Page values have to stay within 0 to 15, or two items could share a key and so one
// icon.
int keyOf(const NotchNavigationItem& item)
{
    return static_cast<int>(item.kind) * 16 + (item.isSection() ? static_cast<int>(item.page) : 0);
}

// The pages of the bar, in its order.
const QList<NotchMode>& pageOrder()
{
    static const QList<NotchMode> order{NotchMode::Crypto,   NotchMode::Stocks, NotchMode::Music,
                                        NotchMode::Calendar, NotchMode::Tray,   NotchMode::Clipboard,
                                        NotchMode::Converter};
    return order;
}

// The widget is taller than this row: sizeHint() adds the Done button's height below it. Icon
// centres, hit tests and the pointer-in-row test use the row's height, not the widget's.
constexpr double kRowHeight = TopNavigationBar::kHeight;
constexpr double kDoneHeight = RearrangeDoneButton::kHeight;
// Room around the Done button's capsule for its spring's overshoot.
constexpr int kDoneRoom = 2;

// The rearrange mode's motions.
const Spring kLift{0.25, 0.7};
const Spring kReorder{0.32, 0.78};
const Spring kSettle{0.35, 0.68};
const Spring kDoneButton{0.3, 0.72};
// The page switch's, which the selection disc glides with (an ease with reduced motion).
const Spring kPageSwitch{0.4, 0.9};
constexpr double kReducedGlideSeconds = 0.2;
constexpr double kReducedDoneSeconds = 0.15;

QPointF centreOf(const QWidget* widget)
{
    return QRectF(widget->geometry()).center();
}

} // namespace

// Fills in what the settings can answer and leaves the other callbacks, such as currentMode and
// showPage, empty for the bar's owner. The lambdas read at call time, so refresh() sees present
// values. They hold the settings by reference, so the settings must outlive the model and its
// copies.
TopNavigationBar::Model TopNavigationBar::Model::fromSettings(SettingsManager& settings)
{
    Model model;
    model.modules = [&settings] { return notchModules(settings); };
    model.arrangement = [&settings] { return settings.notchIconArrangement(); };
    model.storeArrangement = [&settings](const NotchIconArrangement& value) {
        settings.notchIconArrangement.set(value);
    };
    model.separateCryptoAndStocks = [&settings] { return settings.separateCryptoAndStocks(); };
    model.hapticsEnabled = [&settings] { return settings.hapticsEnabled(); };
    model.pageTitle = [&settings](NotchMode page) { return NotchModes::displayTitle(page, settings); };
    return model;
}

TopNavigationBar::TopNavigationBar(Model model, double housingWidth, bool isIsland, Clock& clock,
                                   Scheduler& scheduler, GuidedTourAnchors& tourAnchors, QWidget* parent)
    : QWidget(parent), m_model(std::move(model)), m_housingWidth(housingWidth), m_isIsland(isIsland),
      m_clock(clock), m_scheduler(scheduler), m_tourAnchors(tourAnchors),
      m_editEvents(new RearrangeEditEvents(this)), m_settleTween(clock, scheduler),
      m_lift(clock, scheduler, 0,
             [this] {
                 // A lift of 0 to 1 becomes a scale of 1 to 1.1. The spring may pass its target:
                 // at 1.05 the scale is 1.105, while the shadow is held at full strength. The
                 // check is needed because m_lift lives as long as the bar and the copy lasts for
                 // one drag.
                 if (m_floating) {
                     m_floating->setLiftScale(1 + 0.1 * m_lift.value());
                     m_floating->setLiftShadow(std::clamp(m_lift.value(), 0.0, 1.0));
                 }
             }),
      m_donePresence(clock, scheduler, 0,
                     [this] {
                         if (m_done)
                             m_done->update();
                     }),
      m_glideTween(clock, scheduler)
{
    // A static initialiser runs once per process, so making a second bar does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&makeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    const QSizeF doneSize = RearrangeDoneButton::size();
    m_done = new PaintedButton(
        QSize(static_cast<int>(doneSize.width()) + 2 * kDoneRoom,
              static_cast<int>(doneSize.height()) + 2 * kDoneRoom),
        RearrangeDoneButton::text(),
        [this](QPainter& painter, const QRectF& bounds, bool) { paintDoneButton(painter, bounds); },
        [this] { endRearranging(true); }, this);
    m_done->setToolTip(QString());
    m_done->hide();
    // The guided tour points at the row and at its settings button.
    GuidedTourAnchorProbe::mark(this, GuidedTourAnchor::NavigationRow, m_tourAnchors);
    m_observer.follow([this] { refresh(); });
}

TopNavigationBar::~TopNavigationBar()
{
    // Both were given callbacks that use this bar. They are stopped first, so that neither
    // refresh() nor endRearranging() can run while the members are being destroyed.
    m_observer.stop();
    m_editEvents->stop();
}

QAccessibleInterface* TopNavigationBar::makeAccessible(const QString& className, QObject* object)
{
    // Qt offers the factory objects of other classes too, and null leaves those to other
    // factories. The name test has to come before the cast below, since it is what shows that the
    // object is a bar.
    if (className != QLatin1String("lumrik::TopNavigationBar") || !object || !object->isWidgetType())
        return nullptr;
    // Its icons in the order they show, then the Done button while it shows. The lifted copy of a dragged
    // icon is only a picture of the icon the row still holds.
    auto* bar = static_cast<TopNavigationBar*>(object);
    return new ListedChildrenAccessible(bar, [bar](const QList<QAccessibleInterface*>&) {
        QList<QWidget*> widgets;
        for (NavigationIcon* icon : bar->shownIcons())
            widgets.append(icon);
        if (bar->m_done->isVisible())
            widgets.append(bar->m_done);
        QList<QAccessibleInterface*> children;
        for (QWidget* each : widgets)
            if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(each))
                children.append(face);
        return children;
    });
}

// Switches icons that are being rearranged between jiggling and ringed at once. A glide or Done
// button animation already running keeps the curve it started with, because the choice is made
// when it starts.
void TopNavigationBar::setReduceMotion(bool reduceMotion)
{
    if (m_reduceMotion == reduceMotion)
        return;
    m_reduceMotion = reduceMotion;
    updateEditLooks();
}

QSize TopNavigationBar::sizeHint() const
{
    const double width =
        std::min(std::max(m_layout.barWidth(m_housingWidth), NotchNavigationLayout::narrowestBar(m_isIsland)),
                 NotchNavigationLayout::kWidestBar);
    return {static_cast<int>(width), static_cast<int>(kRowHeight + kDoneHeight)};
}

QString TopNavigationBar::pageSymbol(NotchMode page, bool separateCryptoAndStocks)
{
    switch (page) {
    case NotchMode::Crypto:
        // With crypto and stocks joined, the Crypto page takes the same chart symbol that Stocks
        // has; the separate coin symbol is used when both can show as pages of their own.
        return separateCryptoAndStocks ? QStringLiteral("bitcoinsign.circle.fill")
                                       : QStringLiteral("chart.line.uptrend.xyaxis");
    case NotchMode::Stocks:
        return QStringLiteral("chart.line.uptrend.xyaxis");
    case NotchMode::Music:
        return QStringLiteral("music.note");
    case NotchMode::Calendar:
        return QStringLiteral("calendar");
    case NotchMode::Tray:
        return QStringLiteral("tray.full.fill");
    case NotchMode::Clipboard:
        return QStringLiteral("doc.on.clipboard");
    case NotchMode::Converter:
        return QStringLiteral("arrow.left.arrow.right");
    }
    return {};
}

QString TopNavigationBar::symbol(const NotchNavigationItem& item) const
{
    switch (item.kind) {
    case NotchNavigationItem::Kind::Settings:
        return QStringLiteral("gearshape.fill");
    case NotchNavigationItem::Kind::ColorPicker:
        return QStringLiteral("eyedropper");
    case NotchNavigationItem::Kind::Section:
        break;
    }
    return pageSymbol(item.page, m_separate);
}

QString TopNavigationBar::accessibilityTitle(const NotchNavigationItem& item) const
{
    switch (item.kind) {
    case NotchNavigationItem::Kind::Settings:
        return tr("Settings");
    case NotchNavigationItem::Kind::ColorPicker:
        return tr("Color Picker");
    case NotchNavigationItem::Kind::Section:
        break;
    }
    return m_model.pageTitle ? m_model.pageTitle(item.page) : NotchModes::title(item.page);
}

// Works out the row afresh from the model and leaves m_layout alone, so a drag can compare a
// candidate with what is stored. The tray counts as enabled while it holds at least one file; the
// other pages follow the modules. Without callbacks the tray counts as empty, and default modules
// and the default arrangement are used.
NotchNavigationLayout TopNavigationBar::layout() const
{
    const NotchModules modules = m_model.modules ? m_model.modules() : NotchModules{};
    QList<NotchMode> enabled;
    for (NotchMode page : pageOrder()) {
        const bool on = page == NotchMode::Tray ? (m_model.trayFileCount && m_model.trayFileCount() > 0)
                                                : modules.isAvailable(page);
        if (on)
            enabled.push_back(page);
    }
    const NotchIconArrangement arrangement =
        m_model.arrangement ? m_model.arrangement() : NotchIconArrangement::defaultArrangement();
    const NotchIconArrangement visible = NotchIconArrangement::visibleItems(
        enabled, modules.colorPicker, arrangement.leading, arrangement.trailing);
    return NotchNavigationLayout::balanced(visible.leading, visible.trailing, m_isIsland, m_housingWidth);
}

// The order matters: icons are made and placed before the glide is started, because the glide
// takes its starting point from the geometry of the icon selected before.
void TopNavigationBar::refresh()
{
    m_layout = layout();
    const std::optional<NotchMode> before = m_currentMode;
    m_currentMode = m_model.currentMode ? std::optional<NotchMode>(m_model.currentMode()) : std::nullopt;
    m_separate = m_model.separateCryptoAndStocks && m_model.separateCryptoAndStocks();
    // One icon per visible item; icons of items no longer shown go away.
    std::map<int, NavigationIcon*> kept;
    for (const auto& item : m_layout.leading + m_layout.trailing) {
        const int key = keyOf(item);
        NavigationIcon* icon = nullptr;
        // A reused icon is taken out of m_icons, so what remains there after the loop is exactly
        // the icons without an item. Reuse keeps the widget where it is, which lets a slide under
        // way go on through a refresh.
        if (auto found = m_icons.find(key); found != m_icons.end()) {
            icon = found->second;
            m_icons.erase(found);
        } else {
            icon = new NavigationIcon(symbol(item), false, item.kind == NotchNavigationItem::Kind::Settings,
                                      m_clock, m_scheduler, this);
            // The bar has to receive the mouse itself, since presses, long presses and drags are
            // worked out in its own handlers.
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (item.kind == NotchNavigationItem::Kind::Settings)
                GuidedTourAnchorProbe::mark(icon, GuidedTourAnchor::SettingsButton, m_tourAnchors);
            icon->show();
        }
        icon->setIcon(symbol(item));
        icon->setSelected(item.isSection() && m_currentMode == item.page);
        icon->setAccessibleName(accessibilityTitle(item));
        icon->setPress([this, item] { activate(item); }, item.isSection());
        kept[key] = icon;
    }
    for (auto& [key, icon] : m_icons)
        delete icon;
    m_icons = std::move(kept);
    // What the bar offers, once per change (journeys read it).
    QStringList names;
    for (const auto& item : m_layout.leading + m_layout.trailing)
        names.append(accessibilityTitle(item));
    if (const QString offered = names.join(QStringLiteral(", ")); offered != m_loggedItems) {
        m_loggedItems = offered;
        qCDebug(log::notch).noquote() << QStringLiteral("Navigation bar: %1").arg(offered);
    }
    updateEditLooks();
    placeIcons();
    // On the first refresh there is no earlier mode, so the selection appears in place without a
    // glide. When the mode stays the same, a glide is ended here if the icon it was heading for
    // has just been deleted.
    if (before && before != m_currentMode)
        glideSelection(before, m_currentMode);
    else if (m_glide && !iconFor(m_glide->to))
        endGlide();
    updateGeometry();
    update();
}

void TopNavigationBar::glideSelection(std::optional<NotchMode> from, std::optional<NotchMode> to)
{
    // The disc sets out from where it shows now (mid-glide, or on the icon selected before) towards the
    // newly selected icon, which leaves the disc to the bar until it arrives; it never follows a dragged
    // icon.
    NavigationIcon* target = to ? iconFor(NotchNavigationItem::section(*to)) : nullptr;
    // Read before m_glide is reset below, since the position is worked out from it. A glide that
    // is interrupted also gives the disc back to the icon it was heading for, which would
    // otherwise keep it hidden.
    std::optional<QPointF> start = glidingDiscCentre();
    double startScale = 1;
    if (m_glide) {
        startScale = m_glide->fromScale;
        if (NavigationIcon* previous = iconFor(m_glide->to))
            previous->setSelectionDiscShown(true);
    } else if (NavigationIcon* old = from ? iconFor(NotchNavigationItem::section(*from)) : nullptr) {
        start = centreOf(old);
        startScale = old->hoverScale();
    }
    m_glideTween.stop();
    m_glide.reset();
    // The target is null whenever the new mode is empty, so the first test guards the uses of *to
    // after it. Returning here leaves the new icon to draw its own disc, because that is switched
    // off further down.
    if (!target || !start || (m_drag && m_drag->item == NotchNavigationItem::section(*to)) ||
        target == m_floating) {
        update();
        return;
    }
    m_glide = Glide{NotchNavigationItem::section(*to), *start, startScale, 0};
    target->setSelectionDiscShown(false);
    const NotchAnimation curve =
        m_reduceMotion ? NotchAnimation::easeInOut(kReducedGlideSeconds) : kPageSwitch.animation();
    m_glideTween.start(
        curve.settleTime(), [curve](double t) { return curve.progress(t); },
        [this](double value) {
            if (m_glide)
                m_glide->progress = value;
            update();
        },
        [this] { endGlide(); });
}

void TopNavigationBar::endGlide()
{
    // Runs when the tween finishes, but also early, when the target icon is dragged or disappears.
    // Giving the disc back to the icon goes with clearing m_glide, so that the disc is not left
    // undrawn.
    m_glideTween.stop();
    if (!m_glide)
        return;
    if (NavigationIcon* icon = iconFor(m_glide->to))
        icon->setSelectionDiscShown(true);
    m_glide.reset();
    update();
}

std::optional<QPointF> TopNavigationBar::glidingDiscCentre() const
{
    if (!m_glide)
        return std::nullopt;
    const NavigationIcon* target = iconFor(m_glide->to);
    if (!target)
        return std::nullopt;
    // Measured to where the target icon is now, so the disc still lands on it if the icon moves
    // meanwhile. From x = 100 towards 160, a progress of 0.5 gives 130.
    return m_glide->from + (centreOf(target) - m_glide->from) * m_glide->progress;
}

QList<NavigationIcon*> TopNavigationBar::shownIcons() const
{
    QList<NavigationIcon*> icons;
    for (const auto& item : m_layout.leading + m_layout.trailing)
        if (NavigationIcon* icon = iconFor(item))
            icons.append(icon);
    return icons;
}

NavigationIcon* TopNavigationBar::iconFor(const NotchNavigationItem& item) const
{
    const auto found = m_icons.find(keyOf(item));
    return found == m_icons.end() ? nullptr : found->second;
}

std::optional<QPointF> TopNavigationBar::iconCentre(const NotchNavigationItem& item) const
{
    // Layout offsets count from the bar's middle: in a bar 600 wide, an offset of −200 is x = 100.
    // The result is empty when the layout has no offset for the item, and callers have to allow
    // for that.
    const auto offset = m_layout.iconOffset(item, m_housingWidth);
    if (!offset)
        return std::nullopt;
    return QPointF(width() / 2.0 + *offset, kRowHeight / 2);
}

void TopNavigationBar::placeIcons()
{
    for (const auto& item : m_layout.leading + m_layout.trailing) {
        NavigationIcon* icon = iconFor(item);
        const auto centre = iconCentre(item);
        if (!icon || !centre)
            continue;
        QPointF position = *centre;
        // m_settle stays set after its animation is over, so the tween is asked too; once it has
        // stopped, the icon is placed like the others again.
        if (m_settle && m_settle->item == item && m_settleTween.isRunning())
            continue; // the settle animation places it
        const QPoint target =
            QPointF(position.x() - NavigationIcon::kSize / 2.0, position.y() - NavigationIcon::kSize / 2.0)
                .toPoint();
        const bool dragged = m_drag && m_drag->item == item;
        // The dragged item's own icon is hidden while the floating copy stands for it, yet it is
        // still moved to its slot below. This line also brings it back, on the first placement
        // after m_drag is reset.
        icon->setVisible(!dragged);
        const int key = keyOf(item);
        if (const auto running = m_slides.find(key); running != m_slides.end()) {
            // placeIcons() runs on each mouse move of a drag. A slide already heading for the
            // right slot is left alone, as starting it again on each move would hold the icon back
            // near its start. A slide to an outdated slot is dropped, and a new one sets out from
            // where the icon is now.
            if (running->second.to == target && running->second.tween->isRunning())
                continue;
            m_slides.erase(running);
        }
        if (m_drag && !dragged && icon->pos() != target) {
            // While an icon is dragged the others slide to their new slots on the reorder spring.
            auto tween = std::make_unique<FrameTween>(m_clock, m_scheduler);
            const QPointF from = icon->pos();
            tween->start(
                kReorder.settleTime(), [](double seconds) { return kReorder.progress(seconds); },
                [moved = QPointer<NavigationIcon>(icon), from, target](double value) {
                    if (moved)
                        moved->move((from + (QPointF(target) - from) * value).toPoint());
                });
            m_slides[key] = Slide{target, std::move(tween)};
        } else {
            icon->move(target);
        }
    }
    if (m_floating && m_drag) {
        // The grab offset keeps the copy under the same spot of the pointer: at x = 130, taken 5
        // right of its centre, it is centred on 125. Half the copy's own width is used rather than
        // the icon size, as it has been given room for a shadow.
        const QPointF centre = m_drag->location - m_drag->grab;
        const double half = m_floating->width() / 2.0;
        m_floating->move(QPointF(centre.x() - half, centre.y() - half).toPoint());
        m_floating->raise();
    }
}

// Sets the look for both states: outside the rearrange mode each icon gets no motion and no ring,
// which clears the earlier look. So it has to run after a change of m_editing, m_drag or
// m_reduceMotion. The dragged item gets no motion.
void TopNavigationBar::updateEditLooks()
{
    for (const auto& item : m_layout.leading + m_layout.trailing) {
        NavigationIcon* icon = iconFor(item);
        if (!icon)
            continue;
        // With reduced motion the icons stand still inside an outline ring.
        std::optional<JiggleMotion> motion;
        if (m_editing && !m_reduceMotion && !(m_drag && m_drag->item == item) && m_jiggle.contains(item))
            motion = m_jiggle.value(item);
        icon->setEditLook(motion, m_editing && m_reduceMotion);
    }
}

void TopNavigationBar::openColorPickerMenu(const QPoint& at)
{
    QMenu* menu = NotchContentRegistry::makeColorPickerMenu(this);
    if (!menu)
        return;
    // popup() returns while the menu is still open, so the menu deletes itself on closing and no
    // pointer to it is kept.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
    // Journeys find the menu and its rows by this line.
    QStringList rows;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            rows << action->text();
    qCDebug(log::app).noquote() << QStringLiteral("Color picker menu at %1 %2: %3")
                                       .arg(menu->geometry().center().x())
                                       .arg(menu->geometry().center().y())
                                       .arg(rows.join(QStringLiteral(" | ")));
}

void TopNavigationBar::activate(const NotchNavigationItem& item)
{
    switch (item.kind) {
    case NotchNavigationItem::Kind::ColorPicker:
        if (m_model.pickColor)
            m_model.pickColor();
        return;
    case NotchNavigationItem::Kind::Settings:
        openSettings();
        return;
    case NotchNavigationItem::Kind::Section:
        if (m_model.showPage)
            m_model.showPage(item.page);
        return;
    }
}

void TopNavigationBar::openSettings()
{
    // Collapsing takes this bar down with the open notch, so both run from copies once the click that
    // asked for them is over. The settings window is asked for even when the bar is gone by then.
    auto collapse = m_model.collapse;
    auto open = m_model.openSettingsWindow;
    m_scheduler.schedule(0, [collapse] {
        if (collapse)
            collapse();
    });
    m_scheduler.schedule(0.3, [open] {
        if (open)
            open();
    });
}

void TopNavigationBar::startLongPress(const NotchNavigationItem& item)
{
    m_longPress = ScheduledTask(m_scheduler, m_scheduler.schedule(0.5, [this, item] {
        // The press may have ended, moved or lost its item during the half second, and then
        // nothing starts. The drag begins at the present location rather than the start, since up
        // to 4 points of travel do not count as moving.
        if (!m_press || m_press->item != item || m_press->moved)
            return;
        // The mode comes first, so that the icons already have their edit look when the drag
        // starts. The same press goes on as the drag, without a second click.
        beginRearranging();
        beginIconDrag(item, m_press->location);
    }));
}

void TopNavigationBar::beginRearranging()
{
    if (m_editing)
        return;
    // The random motions are picked once per rearranging and kept, so the refreshes that a drag
    // causes do not change how an icon jiggles.
    m_jiggle = JiggleMotion::randomized(NotchIconArrangement::canonicalOrder());
    m_editing = true;
    if (m_model.hapticsEnabled && m_model.hapticsEnabled())
        HapticFeedback::performLevelChange();
    // The first callback tells whether the pointer is over the row, as kept by the move, enter and
    // leave handlers; the second ends the mode with haptics.
    m_editEvents->start([this] { return m_pointerInRow; }, [this] { endRearranging(true); });
    // Escape ends the mode: the row needs the keyboard while it lasts.
    KeyboardRequestEvent::send(this, true);
    updateEditLooks();
    showDoneButton(true);
    update();
    Q_EMIT editingChanged(true);
}

// Reached from the Done button, from the edit events and from hiding the bar, so it has to cope
// with a mode that is not on: it then returns before the signal and the haptics. m_editing is
// cleared before the looks are updated, since they are derived from it.
void TopNavigationBar::endRearranging(bool haptic)
{
    m_editEvents->stop();
    // The mouse button may still be down. Without an item, its release activates nothing and a
    // long press still waiting does not start.
    if (m_press)
        m_press->item.reset();
    if (m_drag)
        endIconDrag();
    if (!m_editing)
        return;
    m_editing = false;
    KeyboardRequestEvent::send(this, false);
    updateEditLooks();
    showDoneButton(false);
    update();
    if (haptic && m_model.hapticsEnabled && m_model.hapticsEnabled())
        HapticFeedback::performLevelChange();
    Q_EMIT editingChanged(false);
}

std::optional<NotchNavigationItem> TopNavigationBar::draggedItem() const
{
    return m_drag ? std::optional<NotchNavigationItem>(m_drag->item) : std::nullopt;
}

void TopNavigationBar::beginIconDrag(const NotchNavigationItem& item, QPointF point)
{
    const auto centre = iconCentre(item);
    if (!centre)
        return;
    // A new drag cuts short the way home of the last one. The stopped tween can no longer shrink
    // that icon, so its scale is reset by hand, and with m_settle empty placeIcons() puts it in
    // its slot.
    m_settleTween.stop();
    if (m_settle)
        if (NavigationIcon* settling = iconFor(m_settle->item))
            settling->setLiftScale(1.0);
    m_settle.reset();
    // The grab is the pointer's distance from the slot's centre: a press at x = 205 on an icon
    // centred at 200 gives 5. Subtracting it later keeps the copy from jumping under the pointer.
    m_drag = Drag{item, point - *centre, point};
    // The disc does not glide to a dragged icon; the copy made below is given the selected look
    // itself.
    if (m_glide && m_glide->to == item)
        endGlide();
    delete m_floating;
    // The copy that follows the pointer, with room for its shadow; it takes no clicks, and the bar's
    // interface leaves it out (the row's icon stands for it).
    m_floating =
        new NavigationIcon(symbol(item), item.isSection() && m_currentMode == item.page,
                           item.kind == NotchNavigationItem::Kind::Settings, m_clock, m_scheduler, this);
    m_floating->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_floating->setShadowRoom();
    m_floating->show();
    updateEditLooks();
    placeIcons();
    // It rises from the row's look: to 110 % with its shadow, on the lift spring.
    m_lift.jumpTo(0);
    m_lift.animateTo(1, kLift.settleTime(), [](double t) { return kLift.progress(t); });
}

void TopNavigationBar::moveDraggedIcon(const NotchNavigationItem& item, double x)
{
    // Compared with the stored arrangement, not with the row last drawn. Many moves stay within
    // the same slot, and returning then avoids a store and a full refresh on each of them.
    const NotchNavigationLayout current = layout();
    const NotchNavigationLayout candidate = current.placing(item, x, m_housingWidth);
    if (candidate == current)
        return;
    commitArrangement(candidate);
}

void TopNavigationBar::commitArrangement(const NotchNavigationLayout& edited)
{
    // The edited layout holds just the icons on show, while the stored arrangement can also place
    // hidden ones, such as an empty tray. The edit is therefore applied to the stored value
    // instead of replacing it.
    const NotchIconArrangement stored =
        m_model.arrangement ? m_model.arrangement() : NotchIconArrangement::defaultArrangement();
    if (m_model.storeArrangement)
        m_model.storeArrangement(stored.committingEdit(edited.leading, edited.trailing));
    // The observer redraws from the stored arrangement; a store that does not notify still moves the icons.
    refresh();
}

void TopNavigationBar::endIconDrag()
{
    if (!m_drag)
        return;
    const Drag drag = *m_drag;
    // If the item has left the layout during the drag, home falls back to the middle of the row at
    // the pointer's x.
    const auto home = iconCentre(drag.item).value_or(QPointF(drag.location.x(), kRowHeight / 2));
    // The slot's icon takes over where the copy was, as large as it was, drawn over its neighbours.
    const double raised = 1 + 0.1 * m_lift.value();
    m_lift.jumpTo(0);
    m_drag.reset();
    delete m_floating;
    m_floating = nullptr;
    // How far the copy's centre was from home: pointer 250, grab 5 and home 200 give 45. The
    // settle tween is not running yet, so placeIcons() below still shows the icon in its slot
    // before the tween takes it over.
    m_settle = Settle{drag.item, drag.location - drag.grab - home};
    updateEditLooks();
    placeIcons();
    if (NavigationIcon* icon = iconFor(drag.item)) {
        icon->raise();
        icon->setLiftScale(raised);
    }
    // Home on the settle spring, shrinking back to its size.
    m_settleTween.start(
        kSettle.settleTime(), [](double seconds) { return kSettle.progress(seconds); },
        [this, raised](double value) {
            if (!m_settle)
                return;
            // Falls from 1 to 0: with an offset of 45 and a raised scale of 1.1, a value of 0.8
            // leaves the icon 9 points away at scale 1.02. Home is looked up again for each frame,
            // so the icon lands correctly even if the row changes meanwhile.
            const double remaining = 1.0 - value;
            const auto resting = iconCentre(m_settle->item);
            if (NavigationIcon* icon = iconFor(m_settle->item); icon && resting) {
                const QPointF centre = *resting + m_settle->offset * remaining;
                icon->move(QPointF(centre.x() - NavigationIcon::kSize / 2.0,
                                   centre.y() - NavigationIcon::kSize / 2.0)
                               .toPoint());
                icon->setLiftScale(1.0 + (raised - 1.0) * remaining);
            }
        });
}

void TopNavigationBar::placeDoneButton()
{
    // Hung from the row: its top 2 points above the row's bottom edge, 4 (island) or 14 (notch) in from the
    // trailing end.
    const QSizeF size = RearrangeDoneButton::size();
    const double trailing = m_isIsland ? 4 : 14;
    // The widget is larger than the capsule by kDoneRoom on each side, so that is taken off as
    // well. In an island bar 600 wide, a capsule 50 wide starts at 546 and its widget at 544.
    m_done->move(
        QPointF(width() - trailing - size.width() - kDoneRoom, kRowHeight - 2 - kDoneRoom).toPoint());
}

void TopNavigationBar::showDoneButton(bool shown)
{
    // It grows from half its size out of its top centre as it fades in, on its own spring, and goes the
    // same way; with reduced motion it only fades, over 0.15 s.
    const double target = shown ? 1 : 0;
    // Compared with the target, not the value now, so asking again for the same state does not
    // restart the animation, while a change of mind halfway turns it round.
    if (m_donePresence.target() == target)
        return;
    if (shown) {
        placeDoneButton();
        m_done->show();
        m_done->raise();
    }
    // Passed for both directions; the test lets it hide the button after a fade out and not after
    // a fade in. Until then the button has to stay visible in order to be painted.
    const auto hideWhenGone = [this] {
        if (m_donePresence.value() <= 0)
            m_done->hide();
    };
    if (m_reduceMotion)
        m_donePresence.animateTo(target, kReducedDoneSeconds, easeOutTiming(kReducedDoneSeconds),
                                 hideWhenGone);
    else
        m_donePresence.animateTo(
            target, kDoneButton.settleTime(), [](double t) { return kDoneButton.progress(t); }, hideWhenGone);
}

void TopNavigationBar::paintDoneButton(QPainter& painter, const QRectF& bounds) const
{
    const double presence = m_donePresence.value();
    if (presence <= 0)
        return;
    const QRectF capsule = bounds.adjusted(kDoneRoom, kDoneRoom, -kDoneRoom, -kDoneRoom);
    painter.save();
    painter.setOpacity(painter.opacity() * std::min(presence, 1.0));
    if (!m_reduceMotion) {
        // A presence of 0.5 gives scale 0.75, and an overshoot to 1.04 gives 1.02, which the room
        // around the capsule takes up; the opacity is capped at 1. Scaling about the top centre
        // keeps the upper edge in place.
        const double scale = 0.5 + 0.5 * presence;
        painter.translate(capsule.center().x(), capsule.top());
        painter.scale(scale, scale);
        painter.translate(-capsule.center().x(), -capsule.top());
    }
    RearrangeDoneButton::paint(painter, capsule);
    painter.restore();
}

void TopNavigationBar::paintEvent(QPaintEvent*)
{
    // Where each page icon shows on the screen, once per change (journeys find the icons by these lines).
    // Only with the log on: the bar is painted on every frame of the notch's motion.
    if (log::notch().isDebugEnabled()) {
        QStringList places;
        for (const auto& item : m_layout.leading + m_layout.trailing)
            if (const NavigationIcon* icon = iconFor(item); icon && icon->isVisible()) {
                const QPoint centre = icon->mapToGlobal(icon->rect().center());
                places.append(QStringLiteral("Navigation icon %1 at %2 %3")
                                  .arg(accessibilityTitle(item))
                                  .arg(centre.x())
                                  .arg(centre.y()));
            }
        if (places != m_loggedPlaces) {
            m_loggedPlaces = places;
            for (const QString& place : places)
                qCDebug(log::notch).noquote() << place;
        }
    }
    // The selection disc on its way between two icons, behind them.
    if (const auto centre = glidingDiscCentre()) {
        // A centre is returned only when both the glide and its target icon exist, so neither is
        // tested again here. The size runs from the scale at the start to the target's hover scale
        // now: from 1 to 1.2, halfway is 1.1.
        const NavigationIcon* target = iconFor(m_glide->to);
        const double scale =
            m_glide->fromScale + (target->hoverScale() - m_glide->fromScale) * m_glide->progress;
        const double radius = NavigationIcon::kSize / 2.0 * scale;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15f));
        painter.drawEllipse(*centre, radius, radius);
    }
}

void TopNavigationBar::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // The bar reaches below the row to make space for the Done button. Presses in that part are
    // passed on to the parent instead of being swallowed.
    if (point.y() > kRowHeight) {
        event->ignore();
        return;
    }
    const auto hit = m_layout.item(m_housingWidth, point.x() - width() / 2.0);
    if (event->button() == Qt::RightButton) {
        // A secondary click on the eyedropper opens its menu (not while rearranging); a plain click picks.
        if (!m_editing && hit && hit->kind == NotchNavigationItem::Kind::ColorPicker)
            openColorPickerMenu(event->globalPosition().toPoint());
        return;
    }
    // Stored even when no icon was hit; the release then finds an empty item and does nothing.
    // While rearranging, the drag begins with the press itself; otherwise the long press has to
    // run out first.
    m_press = Press{hit, point, point, false};
    if (!hit)
        return;
    if (m_editing)
        beginIconDrag(*hit, point);
    else
        startLongPress(*hit);
}

void TopNavigationBar::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    // Mouse tracking is on, so this is kept up to date without a button held. It is finer than
    // entering and leaving, which count the part below the row as well.
    m_pointerInRow = QRectF(0, 0, width(), kRowHeight).contains(point);
    if (!m_press)
        return;
    m_press->location = point;
    // Travel of (3, 2) is about 3.6 points and still counts as a press held in place; (3, 3) is
    // about 4.2 and cancels the long press. Once set, the flag stays, even if the pointer comes
    // back.
    if (!m_press->moved && std::hypot(point.x() - m_press->start.x(), point.y() - m_press->start.y()) > 4) {
        m_press->moved = true;
        if (!m_drag)
            m_longPress.cancel();
    }
    if (m_drag) {
        m_drag->location = point;
        // The slot is chosen by the copy's centre, not by the pointer: in a bar 600 wide, a
        // pointer at 420 with a grab of 5 gives 115 from the middle. placeIcons() has to follow
        // even when the order is unchanged, because it moves the copy.
        moveDraggedIcon(m_drag->item, point.x() - width() / 2.0 - m_drag->grab.x());
        placeIcons();
    }
}

void TopNavigationBar::mouseReleaseEvent(QMouseEvent* event)
{
    m_longPress.cancel();
    // Copied and cleared first, so that none of the returns below leaves a press behind. Releasing
    // a drag ends the drag but not the rearrange mode.
    const std::optional<Press> press = m_press;
    m_press.reset();
    if (m_drag) {
        endIconDrag();
        return;
    }
    if (m_editing)
        return;
    if ((event->modifiers() & Qt::ControlModifier) || !press || !press->item)
        return;
    const QPointF point = event->position();
    if (!QRectF(0, 0, width(), kRowHeight).contains(point))
        return;
    const auto hit = m_layout.item(m_housingWidth, point.x() - width() / 2.0);
    // A click counts when it ends on the item it began on, even if the pointer moved in between.
    // The pressed item is known to be set here, so equality means that the hit is set too.
    if (hit == press->item)
        activate(*hit);
}

void TopNavigationBar::enterEvent(QEnterEvent* event)
{
    m_pointerInRow = true;
    Q_EMIT hoveringChanged(true);
    QWidget::enterEvent(event);
}

void TopNavigationBar::leaveEvent(QEvent* event)
{
    m_pointerInRow = false;
    Q_EMIT hoveringChanged(false);
    QWidget::leaveEvent(event);
}

void TopNavigationBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Slots and the Done button are derived from the width, so both are placed again whenever it
    // changes.
    placeIcons();
    placeDoneButton();
}

void TopNavigationBar::hideEvent(QHideEvent* event)
{
    // Cancelled first, so that a waiting long press cannot start the rearrange mode on a hidden
    // bar. A mode or drag under way then ends without haptics.
    m_longPress.cancel();
    endRearranging(false);
    QWidget::hideEvent(event);
}

} // namespace lumrik
