#include "notch/ui/NotchKeyboardFocus.h"

#include "common/ui/KeyboardRingElement.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/Log.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaEnum>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace lumrik {

namespace {

bool isShown(const QAccessible::State& state)
{
    return !state.invalid && !state.disabled && !state.invisible && !state.offscreen;
}

QString pressActionOf(QAccessibleInterface* control)
{
    QAccessibleActionInterface* actions = control->actionInterface();
    if (!actions)
        return {};
    const QStringList names = actions->actionNames();
    for (const QString& name :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        if (names.contains(name))
            return name;
    return {};
}

// A slider (the playing track's position): a stop whose value the arrow keys move.
bool isAdjustable(QAccessibleInterface* control)
{
    QAccessibleActionInterface* actions = control->actionInterface();
    return control->role() == QAccessible::Slider && actions &&
           actions->actionNames().contains(QAccessibleActionInterface::increaseAction());
}

// A spin box (a value stepped with the arrow keys, such as a time): a stop of its own, though nothing
// presses it; its arrows are its owner's.
bool isSpinBox(QAccessibleInterface* control)
{
    QAccessibleActionInterface* actions = control->actionInterface();
    return control->role() == QAccessible::SpinBox && actions &&
           actions->actionNames().contains(QAccessibleActionInterface::increaseAction());
}

// A control Tab stops at: one that is pressed or toggled, a slider or a spin box.
bool isStop(QAccessibleInterface* control)
{
    return !pressActionOf(control).isEmpty() || isAdjustable(control) || isSpinBox(control);
}

// A field the user types into: it takes the real keyboard focus rather than a ring.
bool takesTyping(const QWidget* widget)
{
    return widget && (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
           widget->testAttribute(Qt::WA_InputMethodEnabled);
}

// The part of a widget that its ancestors leave on screen, in global coordinates.
QRect visibleRect(const QWidget* widget)
{
    QRect visible(widget->mapToGlobal(QPoint()), widget->size());
    for (const QWidget* ancestor = widget->parentWidget(); ancestor && !visible.isEmpty();
         ancestor = ancestor->parentWidget())
        visible &= QRect(ancestor->mapToGlobal(QPoint()), ancestor->size());
    return visible;
}

// The ask of moveRingWithin, sent to the owner: the ring's filter on the owner takes it.
class RingMoveEvent final : public QEvent {
public:
    explicit RingMoveEvent(int target) : QEvent(type()), element(target) {}
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    const int element;
};

// The ask of handRingOn, sent to the control with the ring: the ring's filter on it takes it.
class RingHandEvent final : public QEvent {
public:
    explicit RingHandEvent(QWidget* to) : QEvent(type()), target(to) {}
    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    const QPointer<QWidget> target;
};
// The scroll area whose viewport holds a widget (the list it is a control of), if any.
QScrollArea* scrollAreaOf(const QWidget* widget)
{
    for (QWidget* ancestor = widget ? widget->parentWidget() : nullptr; ancestor;
         ancestor = ancestor->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(ancestor->parentWidget());
            area && area->viewport() == ancestor)
            return area;
    return nullptr;
}

// Where a widget stands for the ring, in global coordinates: the part of it that its ancestors leave on
// screen, or all of it inside a scroll area that shows (the ring scrolls it into view).
QRect reachableRect(const QWidget* widget)
{
    if (const QScrollArea* area = scrollAreaOf(widget); area && !visibleRect(area->viewport()).isEmpty())
        return QRect(widget->mapToGlobal(QPoint()), widget->size());
    return visibleRect(widget);
}

// An element of a group that the arrows can bring the ring to, drawn now or scrolled out of sight.
bool inGroup(QAccessibleInterface* element)
{
    if (!element || element->object())
        return false;
    const QAccessible::State state = element->state();
    return !state.invalid && !state.disabled && !state.invisible && !pressActionOf(element).isEmpty();
}

// The element of a group that Tab stops at: the one with the ring, else the checked one, else the first.
int groupEntry(QAccessibleInterface* node, const QWidget* owner,
               const std::optional<NotchKeyboardFocus::Stop>& focused)
{
    if (focused && focused->widget == owner && focused->element >= 0 &&
        focused->element < node->childCount() && inGroup(node->child(focused->element)))
        return focused->element;
    int first = -1;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* element = node->child(i);
        if (!inGroup(element))
            continue;
        if (element->state().checked)
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

// Scrolls what a control stands on into view in the scroll areas around it, the nearest first.
void bringIntoView(const NotchKeyboardFocus::Stop& stop, QAccessibleInterface* control)
{
    QWidget* widget = stop.widget;
    QRect place(QPoint(), widget->size());
    if (stop.element >= 0 && control)
        place = QRect(widget->mapFromGlobal(control->rect().topLeft()), control->rect().size());
    for (QScrollArea* area = scrollAreaOf(widget); area; area = scrollAreaOf(area)) {
        QWidget* content = area->widget();
        if (!content || !content->isAncestorOf(widget))
            break;
        // Each way only as far as it takes to show it whole (its start where it is larger than the view).
        const QRect inContent(widget->mapTo(content, place.topLeft()), place.size());
        const auto reveal = [](QScrollBar* bar, int start, int length, int view) {
            if (start + length > bar->value() + view)
                bar->setValue(start + length - view);
            if (start < bar->value())
                bar->setValue(start);
        };
        reveal(area->horizontalScrollBar(), inContent.left(), inContent.width(), area->viewport()->width());
        reveal(area->verticalScrollBar(), inContent.top(), inContent.height(), area->viewport()->height());
        place = QRect(widget->mapTo(area, place.topLeft()), place.size());
        widget = area;
    }
}

struct Entry {
    QRect rect;
    bool isWidget = false;
    QList<NotchKeyboardFocus::Stop> stops;
};

// The controls under one accessible node, widgets in reading order (rows from the top, then from the
// left) and after them the elements the owner paints, in the order the owner lists them (of a group, the
// one Tab stops at).
void collect(QAccessibleInterface* node, QWidget* owner,
             const std::optional<NotchKeyboardFocus::Stop>& focused, QList<NotchKeyboardFocus::Stop>& out)
{
    std::vector<Entry> entries;
    const QRect ownerVisible = reachableRect(owner);
    const int groupStop = isKeyboardRingGroup(owner) ? groupEntry(node, owner, focused) : -1;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child)
            continue;
        Entry entry;
        if (QObject* object = child->object()) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (!widget || !widget->isVisible() || !widget->isEnabled())
                continue;
            entry.rect = reachableRect(widget);
            if (entry.rect.isEmpty())
                continue;
            entry.isWidget = true;
            if (isShown(child->state()) && (isStop(child) || takesTyping(widget)))
                entry.stops.append({widget, -1});
            collect(child, widget, focused, entry.stops);
        } else if (isKeyboardRingGroup(owner)) {
            if (i != groupStop)
                continue;
            entry.rect = child->rect();
            entry.stops.append({owner, i});
        } else {
            entry.rect = child->rect();
            if (!isShown(child->state()) || !isStop(child) || !entry.rect.intersects(ownerVisible))
                continue;
            entry.stops.append({owner, i});
        }
        if (!entry.stops.isEmpty())
            entries.push_back(std::move(entry));
    }
    // Widgets of one row (centres within 12 pixels) read from the left.
    const auto key = [](const Entry& entry) {
        return std::make_tuple(!entry.isWidget, entry.isWidget ? entry.rect.center().y() / 12 : 0,
                               entry.isWidget ? entry.rect.left() : 0);
    };
    std::stable_sort(entries.begin(), entries.end(),
                     [&key](const Entry& a, const Entry& b) { return key(a) < key(b); });
    for (const Entry& entry : entries)
        out.append(entry.stops);
}

} // namespace

NotchKeyboardFocus::NotchKeyboardFocus(std::function<QList<QWidget*>()> roots, QObject* parent)
    : QObject(parent), m_roots(std::move(roots))
{}

NotchKeyboardFocus::~NotchKeyboardFocus()
{
    tellPaintedElement(nullptr);
    if (m_focused && m_focused->widget) {
        m_focused->widget->removeEventFilter(this);
        setKeyboardRing(m_focused->widget, false);
        setKeyboardRingElement(m_focused->widget, -1);
    }
}

void NotchKeyboardFocus::tellPaintedElement(QAccessibleInterface* control)
{
    if (m_toldElement)
        if (QAccessibleInterface* told = QAccessible::accessibleInterface(m_toldElement))
            PaintedElementAccessible::setKeyboardFocus(*told, false);
    m_toldElement = 0;
    if (control && PaintedElementAccessible::setKeyboardFocus(*control, true))
        m_toldElement = QAccessible::uniqueId(control);
}

QAccessibleInterface* NotchKeyboardFocus::accessible(const Stop& stop)
{
    if (!stop.widget)
        return nullptr;
    QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(stop.widget);
    if (!widget || stop.element < 0)
        return widget;
    return stop.element < widget->childCount() ? widget->child(stop.element) : nullptr;
}

void NotchKeyboardFocus::moveRingWithin(QWidget* owner, int element)
{
    if (!owner || element < 0)
        return;
    RingMoveEvent move(element);
    QCoreApplication::sendEvent(owner, &move);
}

void NotchKeyboardFocus::handRingOn(QWidget* from, QWidget* to)
{
    if (!from || !to || from == to)
        return;
    RingHandEvent hand(to);
    QCoreApplication::sendEvent(from, &hand);
}

QWidget* NotchKeyboardFocus::holdingLayer() const
{
    if (!m_roots)
        return nullptr;
    for (QWidget* root : m_roots()) {
        if (!root || !root->isVisible())
            continue;
        for (QWidget* layer : root->findChildren<QWidget*>())
            if (holdsKeyboardRing(layer))
                return layer;
    }
    return nullptr;
}

QList<NotchKeyboardFocus::Stop> NotchKeyboardFocus::chain() const
{
    QList<Stop> stops;
    if (!m_roots)
        return stops;
    // A sheet over the page holds the ring: its controls alone, as a modal dialog's.
    QWidget* layer = holdingLayer();
    for (QWidget* root : layer ? QList<QWidget*>{layer} : m_roots()) {
        if (!root || !root->isVisible())
            continue;
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(root)) {
            if (isShown(node->state()) && isStop(node))
                stops.append({root, -1});
            collect(node, root, m_focused, stops);
        }
    }
    return stops;
}

std::optional<NotchKeyboardFocus::Stop> NotchKeyboardFocus::focused() const
{
    if (!m_focused || !m_focused->widget || !chain().contains(*m_focused))
        return std::nullopt;
    return m_focused;
}

bool NotchKeyboardFocus::step(bool forward)
{
    followHoldingLayer();
    const QList<Stop> stops = chain();
    if (stops.isEmpty()) {
        focus(std::nullopt);
        return false;
    }
    const int size = static_cast<int>(stops.size());
    int at = m_focused ? static_cast<int>(stops.indexOf(*m_focused)) : -1;
    int next = 0;
    if (at < 0 && m_layer)
        // Into a sheet that just came (its opener is outside it): from its first control, or its last.
        next = forward ? 0 : size - 1;
    else if (at >= 0)
        next = forward ? at + 1 : at - 1;
    else if (m_index >= 0)
        // The focused control went (a row removed, the page changed): go on from where it stood.
        next = forward ? m_index : m_index - 1;
    else
        next = forward ? 0 : size - 1;
    next = ((next % size) + size) % size;
    return focusAt(next);
}

bool NotchKeyboardFocus::enter()
{
    followHoldingLayer();
    const QList<Stop> stops = chain();
    if (stops.isEmpty())
        return false;
    int at = 0;
    for (int i = 0; i < stops.size(); ++i) {
        QAccessibleInterface* control = accessible(stops.at(i));
        if (control && control->role() == QAccessible::PageTab && control->state().selected) {
            at = i;
            break;
        }
    }
    return focusAt(at);
}

bool NotchKeyboardFocus::focusAt(int index)
{
    const QList<Stop> stops = chain();
    if (stops.isEmpty())
        return false;
    const int size = static_cast<int>(stops.size());
    index = std::clamp(index, 0, size - 1);
    m_index = index;
    focus(stops.at(index));
    // The role and the place only: a control's name may be what the user copied.
    if (QAccessibleInterface* control = accessible(stops.at(index)))
        qCDebug(log::notch).noquote()
            << QStringLiteral("Keyboard focus on %1 %2 of %3")
                   .arg(QString::fromLatin1(
                       QMetaEnum::fromType<QAccessible::Role>().valueToKey(control->role())))
                   .arg(index + 1)
                   .arg(size);
    return true;
}

void NotchKeyboardFocus::moveTo(const Stop& stop)
{
    focus(stop);
    if (const int at = static_cast<int>(chain().indexOf(stop)); at >= 0)
        focusAt(at);
}

bool NotchKeyboardFocus::moveAlong(int key)
{
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    const QList<Stop> stops = chain();
    // A field with the keyboard keeps its arrows, but for Down in one that leads a list: that goes to the
    // list's first control (an empty list leaves it in the field).
    if (QWidget* field = QApplication::focusWidget(); field && takesTyping(field)) {
        if (key != Qt::Key_Down || !stops.contains(Stop{field, -1}))
            return false;
        for (const Stop& control : stops) {
            QScrollArea* list = control.widget ? scrollAreaOf(control.widget) : nullptr;
            if (list && isKeyboardRingList(list) && keyboardRingLeader(list) == field) {
                // Into the sheet the field is in as Tab would go, its opener noted.
                followHoldingLayer();
                moveTo(control);
                return true;
            }
        }
        return false;
    }
    const std::optional<Stop> stop = focused();
    // Inside a group: to the element before or after, also one out of sight; at its ends the ring stays.
    if (stop && stop->element >= 0 && isKeyboardRingGroup(stop->widget)) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(stop->widget);
        const int step = back ? -1 : 1;
        for (int i = stop->element + step; node && i >= 0 && i < node->childCount(); i += step) {
            if (inGroup(node->child(i))) {
                moveTo({stop->widget, i});
                break;
            }
        }
        return true;
    }
    // Along a list: at its ends the ring stays (the list does not scroll away from it), and Up on its first
    // control goes back to the field that leads it.
    QScrollArea* list = stop && stop->widget ? scrollAreaOf(stop->widget) : nullptr;
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || !list || !isKeyboardRingList(list))
        return false;
    QList<Stop> controls;
    for (const Stop& control : stops)
        if (control.widget && scrollAreaOf(control.widget) == list)
            controls.append(control);
    const int at = static_cast<int>(controls.indexOf(*stop)) + (back ? -1 : 1);
    if (at >= 0 && at < controls.size())
        moveTo(controls.at(at));
    else if (QWidget* leader = keyboardRingLeader(list); at < 0 && leader && stops.contains(Stop{leader, -1}))
        moveTo({leader, -1});
    return true;
}

bool NotchKeyboardFocus::pressFocused()
{
    const std::optional<Stop> stop = focused();
    if (!stop || (stop->element < 0 && takesTyping(stop->widget)))
        return false;
    QAccessibleInterface* control = accessible(*stop);
    const QString action = control ? pressActionOf(control) : QString();
    if (action.isEmpty())
        return false;
    auto pressed = std::make_shared<Pressed>(Pressed{
        QAccessible::uniqueId(control), control->text(QAccessible::Name), bool(control->state().checked)});
    control->actionInterface()->doAction(action);
    followPressed(*pressed);
    // What the press changes may be laid out on the next turn of the event loop.
    QTimer::singleShot(0, this, [this, pressed] { followPressed(*pressed); });
    return true;
}

void NotchKeyboardFocus::followPressed(Pressed& pressed)
{
    if (!m_focused || !m_focused->widget || pressed.control != m_focusedId)
        return;
    QAccessibleInterface* control = QAccessible::accessibleInterface(pressed.control);
    if (!control || !control->isValid())
        return;
    if (m_focused->element >= 0) {
        // An element of a list that moved with the press (a pinned copy goes to the top): the ring goes with
        // it, and stays on the control pressed.
        QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(m_focused->widget);
        const int now = owner ? owner->indexOfChild(control) : -1;
        if (now >= 0 && now != m_focused->element) {
            m_focused->element = now;
            setKeyboardRingElement(m_focused->widget, now);
            m_index = static_cast<int>(chain().indexOf(*m_focused));
            m_focused->widget->update();
        }
    }
    // The control pressed keeps the focus; what it says now is told (a pin that became "Unpin"), its name
    // before its state, so that the state is heard with the new name.
    if (const QString name = control->text(QAccessible::Name); name != pressed.name) {
        pressed.name = name;
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (const bool checked = control->state().checked; checked != pressed.checked) {
        pressed.checked = checked;
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void NotchKeyboardFocus::clear()
{
    focus(std::nullopt);
    m_index = -1;
    if (m_layer)
        m_layer->removeEventFilter(this);
    m_layer = nullptr;
    m_opener.reset();
}

void NotchKeyboardFocus::followHoldingLayer()
{
    QWidget* layer = holdingLayer();
    if (layer == m_layer)
        return;
    if (m_layer) {
        // The sheet has gone (or is leaving): the ring goes back to the control that opened it.
        m_layer->removeEventFilter(this);
        m_layer = nullptr;
        const std::optional<Stop> opener = std::exchange(m_opener, std::nullopt);
        if (!layer && opener && chain().contains(*opener)) {
            // Told afresh, also when the ring never left it (the sheet's field had the keyboard).
            focus(std::nullopt);
            focusAt(static_cast<int>(chain().indexOf(*opener)));
        }
    }
    if (layer) {
        m_layer = layer;
        m_opener = m_focused;
        layer->installEventFilter(this);
    }
}

bool NotchKeyboardFocus::handleKey(const QKeyEvent& key)
{
    if (key.type() != QEvent::KeyPress)
        return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) {
        step(true);
        return true;
    }
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier)) {
        step(false);
        return true;
    }
    if (adjustFocused(key))
        return true;
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
                       key.key() == Qt::Key_Down;
    if (arrow && modifiers == Qt::NoModifier)
        return moveAlong(key.key());
    const bool presses =
        key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!presses || modifiers != Qt::NoModifier || key.isAutoRepeat())
        return false;
    // A field that took the keyboard by itself (the search a ringed button opened) types them, and submits
    // with Return: the control with the ring reads as unfocused meanwhile and is not pressed.
    if (m_focused && m_focused->widget)
        if (const QWidget* holder = m_focused->widget->window()->focusWidget();
            holder && holder != m_focused->widget && takesTyping(holder))
            return false;
    return pressFocused();
}

bool NotchKeyboardFocus::adjustFocused(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool up = key.key() == Qt::Key_Right || key.key() == Qt::Key_Up;
    const bool down = key.key() == Qt::Key_Left || key.key() == Qt::Key_Down;
    if ((!up && !down) || modifiers != Qt::NoModifier)
        return false;
    const std::optional<Stop> stop = focused();
    QAccessibleInterface* control = stop ? accessible(*stop) : nullptr;
    if (!control || !isAdjustable(control))
        return false;
    control->actionInterface()->doAction(up ? QAccessibleActionInterface::increaseAction()
                                            : QAccessibleActionInterface::decreaseAction());
    return true;
}

std::optional<QRect> NotchKeyboardFocus::focusedRect() const
{
    // Read at every paint of the focused widget: only the focused control is asked, not the chain.
    const std::optional<Stop>& stop = m_focused;
    if (!stop || !stop->widget)
        return std::nullopt;
    if (stop->element < 0)
        return stop->widget->rect();
    QAccessibleInterface* control = accessible(*stop);
    if (!control || !isShown(control->state()))
        return std::nullopt;
    const QRect global = control->rect();
    return QRect(stop->widget->mapFromGlobal(global.topLeft()), global.size());
}

void NotchKeyboardFocus::focus(const std::optional<Stop>& stop)
{
    if (m_focused == stop)
        return;
    if (m_focused && m_focused->widget) {
        QWidget* previous = m_focused->widget;
        previous->removeEventFilter(this);
        setKeyboardRing(previous, false);
        setKeyboardRingElement(previous, -1);
        if (m_focused->element < 0 && previous->hasFocus())
            previous->clearFocus();
        previous->update();
    }
    m_focused = stop;
    m_focusedId = 0;
    if (!stop || !stop->widget) {
        tellPaintedElement(nullptr);
        return;
    }
    QWidget* widget = stop->widget;
    if (stop->element < 0 && takesTyping(widget)) {
        widget->setFocus(Qt::TabFocusReason);
    } else {
        // A widget with the ring (a segment, a plain push button) takes Qt's focus as well, so that its own
        // interface reads it as focused and focusable (Tab reaches it; a click still leaves the keyboard
        // where it was); an element a widget paints leaves Qt's focus with nothing in the window.
        if (stop->element < 0) {
            if (widget->focusPolicy() == Qt::NoFocus)
                widget->setFocusPolicy(Qt::TabFocus);
            widget->setFocus(Qt::TabFocusReason);
        } else if (QWidget* holder = widget->window()->focusWidget(); holder && holder != widget->window())
            holder->clearFocus();
        widget->installEventFilter(this);
        // A screen reader reads the control with the ring as the focused one.
        if (stop->element < 0)
            setKeyboardRing(widget, true);
        else
            setKeyboardRingElement(widget, stop->element);
        widget->update();
    }
    QAccessibleInterface* control = accessible(*stop);
    m_focusedId = control ? QAccessible::uniqueId(control) : 0;
    bringIntoView(*stop, control);
    tellPaintedElement(stop->element >= 0 ? control : nullptr);
    if (control) {
        // A painted element is read by its place among its owner's: what stands there may have changed
        // (the card where Clear stood) without a word to assistive technologies, which then speak the name
        // they read before. Its name is told again as it takes the focus.
        if (stop->element >= 0) {
            QAccessibleEvent named(control, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        QAccessibleEvent event(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

bool NotchKeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == RingMoveEvent::type()) {
        if (m_focused && m_focused->element >= 0 && watched == m_focused->widget.data()) {
            const Stop target{m_focused->widget, static_cast<RingMoveEvent*>(event)->element};
            if (const qsizetype at = chain().indexOf(target); at >= 0 && target != *m_focused)
                focusAt(static_cast<int>(at));
        }
        return true;
    }
    if (event->type() == RingHandEvent::type()) {
        if (m_focused && m_focused->element < 0 && watched == m_focused->widget.data())
            if (const Stop target{static_cast<RingHandEvent*>(event)->target, -1};
                target.widget && chain().contains(target))
                moveTo(target);
        return true;
    }
    if (m_layer && watched == m_layer.data() && event->type() == QEvent::Hide) {
        // Once the sheet has left (and the ring inside it has let go), back to its opener.
        QTimer::singleShot(0, this, [this] { followHoldingLayer(); });
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Paint && m_focused && watched == m_focused->widget.data()) {
        // The widget paints itself, then the ring goes over it.
        watched->event(event);
        paintRing(*m_focused->widget);
        return true;
    }
    if (event->type() == QEvent::Hide && m_focused && watched == m_focused->widget.data()) {
        QList<QPointer<QWidget>> around;
        for (QWidget* ancestor = m_focused->widget->parentWidget(); ancestor;
             ancestor = ancestor->parentWidget())
            around.append(ancestor);
        focus(std::nullopt);
        // Once the page has settled, the ring goes on to a control that stands where it was (the next tile
        // after a removed one, or the one before it when the next is outside the card it was in), rather
        // than leaving a screen reader with nothing focused.
        QTimer::singleShot(0, this, [this, around] {
            // A field that has the keyboard meanwhile (one typed into as the list it answers was rebuilt)
            // keeps it: the screen reader has it as the focus.
            const QWidget* holder = QApplication::focusWidget();
            if (m_focused || m_index < 0 || (holder && takesTyping(holder)))
                return;
            const QList<Stop> stops = chain();
            const auto within = [&stops](int index, const QWidget* ancestor) {
                return index >= 0 && index < stops.size() && stops.at(index).widget &&
                       (stops.at(index).widget == ancestor || ancestor->isAncestorOf(stops.at(index).widget));
            };
            // The nearest of the widgets around it that holds one of the two.
            int at = m_index;
            for (const QPointer<QWidget>& ancestor : around) {
                if (!ancestor)
                    continue;
                if (within(at, ancestor))
                    break;
                if (within(at - 1, ancestor)) {
                    at -= 1;
                    break;
                }
            }
            focusAt(at);
        });
    }
    return QObject::eventFilter(watched, event);
}

void NotchKeyboardFocus::paintRing(QWidget& widget)
{
    const std::optional<QRect> rect = focusedRect();
    if (!rect)
        return;
    const QRectF ring = QRectF(*rect).intersected(QRectF(widget.rect())).adjusted(1, 1, -1, -1);
    if (ring.isEmpty())
        return;
    const double radius = std::min(ring.height() / 2, 8.0);
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 217), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring, radius, radius);
}

} // namespace lumrik
