/*
 * Gives assistive technologies an interface for widgets and painted shapes that would otherwise
 * read as plain widgets or not at all. Announcing a widget enters it in a table, and one factory,
 * installed at the first announcement, turns the entry into an interface when Qt asks. An owner of
 * painted elements lists its child widgets first and then the elements that exist at that moment.
 * It makes an element's interface when first asked for it and keeps its id until the owner goes or
 * the role at that place changes. The keyboard ring is a property on the widget, read back when a
 * button's state is asked for.
 */
#include "common/ui/PaintedElementAccessible.h"

#include "common/ui/ListedChildrenAccessible.h"

#include <QApplication>
#include <QWindow>

#include <unordered_map>
#include <utility>

namespace lumrik {

namespace {

// The widgets announced without a factory of their class: a button with its press, a text, or a widget of
// stacked layers (a window) in its role.
struct Announced {
    enum class Kind { button, text, layers };
    Kind kind = Kind::button;
    // Read for a button alone; the other kinds leave it empty.
    std::function<void()> press;
    QAccessible::Role role = QAccessible::Button;
};

// Keyed by the widget's address, so an entry must go when its widget does: a later object at the
// same address would otherwise be read as the old one. announce() ties the erasure to destroyed().
std::unordered_map<const QObject*, Announced>& announcedWidgets()
{
    static std::unordered_map<const QObject*, Announced> widgets;
    return widgets;
}

// Qt calls this for objects of every class, so the address is looked up first and anything not
// announced gets nullptr, which lets Qt go on to its other factories.
QAccessibleInterface* announcedAccessible(const QString&, QObject* object)
{
    const auto found = announcedWidgets().find(object);
    if (found == announcedWidgets().end() || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const Announced& announced = found->second;
    switch (announced.kind) {
    case Announced::Kind::button:
        return new SelfDrawnButtonAccessible(widget, announced.press);
    case Announced::Kind::text:
        return new QAccessibleWidget(widget, announced.role);
    case Announced::Kind::layers:
        break;
    }
    // The children are passed on unchanged; the role alone tells a window from other layers.
    return new ListedChildrenAccessible(
        widget, [](QList<QAccessibleInterface*> children) { return children; }, announced.role);
}

// Whether the interface a widget has already is the one its announcement gives.
bool isAnnounced(QAccessibleInterface& existing, const Announced& announced)
{
    // A button and layers are known by their class, which a plain interface in the same role would
    // lack. A text has no class of its own here, so its role decides.
    switch (announced.kind) {
    case Announced::Kind::button:
        return dynamic_cast<SelfDrawnButtonAccessible*>(&existing) != nullptr;
    case Announced::Kind::text:
        return existing.role() == announced.role;
    case Announced::Kind::layers:
        break;
    }
    return existing.role() == announced.role && dynamic_cast<ListedChildrenAccessible*>(&existing) != nullptr;
}

void announce(QWidget* widget, Announced announced)
{
    // A static initialiser runs once, so the factory is installed once however many widgets are
    // announced.
    static const bool installed = [] {
        QAccessible::installFactory(&announcedAccessible);
        return true;
    }();
    (void)installed;
    // Announcing a widget again replaces its entry. The destroyed() connection is made only for a
    // new entry, so repeated announcements do not pile up connections.
    const auto [place, added] = announcedWidgets().insert_or_assign(widget, std::move(announced));
    if (added)
        QObject::connect(widget, &QObject::destroyed, [widget] { announcedWidgets().erase(widget); });
    // A name set before may have made the widget's plain interface already: it makes way for this one.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    // Qt keeps an interface once made and would go on returning the plain one. Deleting it makes
    // the next query go through the factory, which finds the entry stored above.
    if (existing && !isAnnounced(*existing, place->second))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void announceAsButton(QWidget* widget, std::function<void()> press)
{
    announce(widget, {Announced::Kind::button, std::move(press), QAccessible::Button});
}

void announceAsText(QWidget* widget)
{
    announce(widget, {Announced::Kind::text, {}, QAccessible::StaticText});
}

void announceAsWindow(QWidget* window)
{
    announce(window, {Announced::Kind::layers, {}, QAccessible::Window});
}

void announceAsLayers(QWidget* widget, QAccessible::Role role)
{
    announce(widget, {Announced::Kind::layers, {}, role});
}

namespace {

// The ring is kept as a dynamic property, so it goes with its widget and needs no table.
const char* const kKeyboardRing = "lumrikKeyboardRing";

} // namespace

void setKeyboardRing(QWidget* widget, bool on)
{
    // Writes only on a change, so setting the same value twice sends no property event. Turning
    // the ring off stores an invalid QVariant, which removes the property.
    if (widget && hasKeyboardRing(widget) != on)
        widget->setProperty(kKeyboardRing, on ? QVariant(true) : QVariant());
}

bool hasKeyboardRing(const QWidget* widget)
{
    return widget && widget->property(kKeyboardRing).toBool();
}

void applyKeyboardRing(const QWidget* widget, QAccessible::State& state)
{
    // Without a ring the state stays as the caller filled it, so focus reported by Qt itself is
    // kept.
    if (!hasKeyboardRing(widget))
        return;
    state.focusable = true;
    // The ring is the focus only while no field of the window holds the keyboard itself (a search field the
    // ringed button opened): a screen reader meets one focused control at a time.
    const QWidget* holder = QApplication::focusWidget();
    // With a search field as holder, for example, the ringed button stays focusable but does not
    // read as focused; with the window itself as holder, it does.
    state.focused = !holder || holder == widget || holder == widget->window();
}

PaintedElementAccessible::PaintedElementAccessible(QWidget* owner, Description description)
    : m_owner(owner), m_description(std::move(description))
{}

bool PaintedElementAccessible::isValid() const
{
    // The owner is tested first: it is a QPointer, null once the widget is deleted, and exists()
    // is then not called. An element without exists counts as there for as long as its owner.
    return m_owner && (!m_description.exists || m_description.exists());
}

QWindow* PaintedElementAccessible::window() const
{
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QString PaintedElementAccessible::text(QAccessible::Text kind) const
{
    if (!isValid())
        return {};
    // A text function left unset reads as an empty string.
    const auto read = [](const std::function<QString()>& text) { return text ? text() : QString(); };
    switch (kind) {
    case QAccessible::Name:
        return read(m_description.name);
    case QAccessible::Value:
        return read(m_description.value);
    case QAccessible::Help:
    case QAccessible::Description:
        return read(m_description.help);
    default:
        return {};
    }
}

QRect PaintedElementAccessible::rect() const
{
    if (!isValid() || !m_description.rect)
        return {};
    const QRect local = m_description.rect();
    // Only the corner is mapped, as the size is the same in both coordinate systems. With the
    // owner's corner at (100, 50) on screen, a 20 by 20 rect at (10, 5) reads as 20 by 20 at (110,
    // 55).
    return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PaintedElementAccessible::state() const
{
    QAccessible::State state;
    // Returns before the code below, which uses the owner without testing it again.
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // Drawn by a widget that is hidden, it is not on screen either.
    if (!m_owner->isVisible()) {
        state.invisible = true;
        state.offscreen = true;
    }
    if (m_description.selected) {
        state.selectable = true;
        state.selected = m_description.selected();
    }
    if (m_description.checked) {
        state.checkable = true;
        state.checked = m_description.checked();
    }
    if (m_description.enabled && !m_description.enabled())
        state.disabled = true;
    if (m_description.shown && !m_description.shown()) {
        state.invisible = true;
        state.offscreen = true;
    }
    // An element scrolled out of the owner's area is off screen but not invisible. A null rect
    // intersects nothing and so counts as off screen too.
    if (m_description.rect && !m_description.rect().intersects(m_owner->rect()))
        state.offscreen = true;
    // Taken from the flag setKeyboardFocus() sets, since a painted element has no widget of its
    // own that could hold Qt's focus.
    state.focused = m_keyboardFocus;
    // Reached by a keyboard's ring (the open notch's Tab): focusable, as a widget with a focus policy is.
    state.focusable = m_keyboardFocus || bool(m_description.keyboardFocus);
    return state;
}

bool PaintedElementAccessible::setKeyboardFocus(QAccessibleInterface& control, bool focused)
{
    // The result tells whether the control is a painted element, not whether anything changed:
    // setting the same focus twice answers true both times but calls the description once.
    auto* element = dynamic_cast<PaintedElementAccessible*>(&control);
    if (!element)
        return false;
    if (element->m_keyboardFocus == focused)
        return true;
    // Set before the callback, so that a state read from within it already has the new focus.
    element->m_keyboardFocus = focused;
    if (element->m_owner && element->m_description.keyboardFocus)
        element->m_description.keyboardFocus(focused);
    return true;
}

void* PaintedElementAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the caller gets a void pointer and reads it as an action interface, which
    // is the second base and lies at another address than the object's start. An element with
    // nothing to run offers no action interface.
    return type == QAccessible::ActionInterface && (m_description.press || !m_description.actions.empty())
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
}

QStringList PaintedElementAccessible::actionNames() const
{
    QStringList names;
    if (m_description.press)
        names.append(pressAction());
    if (!isValid())
        return names;
    for (const Description::NamedAction& action : m_description.actions)
        if (const QString name = action.name ? action.name() : QString(); !name.isEmpty())
            names.append(name);
    return names;
}

void PaintedElementAccessible::doAction(const QString& name)
{
    if (!isValid())
        return;
    // The press comes first, so a further action that bears the same name is not reached while a
    // press is set.
    if (name == pressAction() && m_description.press) {
        m_description.press();
        return;
    }
    // Names are read again here, so a name that has changed since it was listed no longer matches.
    // The first match runs alone, even when two actions share a name.
    for (const Description::NamedAction& action : m_description.actions)
        if (action.run && action.name && !name.isEmpty() && action.name() == name) {
            action.run();
            return;
        }
}

// The base is initialised before the members, so checked is tested for the role before it is moved
// into m_checked.
SelfDrawnButtonAccessible::SelfDrawnButtonAccessible(QWidget* button, std::function<void()> press,
                                                     std::function<bool()> checked,
                                                     QAccessible::Role checkedRole)
    : QAccessibleWidget(button, checked ? checkedRole : QAccessible::Button), m_press(std::move(press)),
      m_checked(std::move(checked))
{}

QAccessible::State SelfDrawnButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = !widget()->isEnabled();
    // Comes after the base state, which knows only Qt's own focus and not the ring.
    applyKeyboardRing(widget(), state);
    if (m_checked) {
        state.checkable = true;
        state.checked = m_checked();
    }
    return state;
}

QStringList SelfDrawnButtonAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    // Prepended to stand as the default action, ahead of those the base class offers.
    if (widget()->isEnabled())
        names.prepend(m_checked ? toggleAction() : pressAction());
    return names;
}

void SelfDrawnButtonAccessible::doAction(const QString& name)
{
    // Both names are taken whether or not the button is checkable. While disabled the request ends
    // here and is not handed to the base class.
    if (name == pressAction() || name == toggleAction()) {
        if (widget()->isEnabled() && m_press)
            m_press();
        return;
    }
    QAccessibleWidget::doAction(name);
}

PaintedElementsOwner::PaintedElementsOwner(QWidget* owner, QAccessible::Role role, std::function<int()> count,
                                           std::function<Element(int)> element)
    : QAccessibleWidget(owner, role), m_count(std::move(count)), m_make(std::move(element))
{}

PaintedElementsOwner::PaintedElementsOwner(QWidget* owner, QAccessible::Role role,
                                           std::vector<Element> elements)
    : QAccessibleWidget(owner, role), m_elements(std::move(elements))
{
    // The count is captured by value and m_make stays empty, which is how element() tells a fixed
    // set from a list.
    const int count = static_cast<int>(m_elements.size());
    m_count = [count] { return count; };
}

PaintedElementsOwner::~PaintedElementsOwner()
{
    // The elements' interfaces are registered with Qt and held here by id, so they are deleted
    // through Qt. A place without an id was never asked for.
    for (const auto& id : m_children)
        if (id)
            QAccessible::deleteAccessibleInterface(*id);
}

// The index must be at least 0 and below m_count(); callers check this. The reference holds only
// until the cache grows, and the cache does not shrink when the list does.
const PaintedElementsOwner::Element& PaintedElementsOwner::description(int index) const
{
    // Descriptions of a list are made once per index: each reads its element at that index afresh.
    while (static_cast<int>(m_elements.size()) <= index)
        m_elements.push_back(m_make(static_cast<int>(m_elements.size())));
    return m_elements[static_cast<size_t>(index)];
}

// Returns places in the owner's list, not child positions: of four elements with the second gone,
// it gives 0, 2 and 3. Once the widget is gone the count is not asked for.
std::vector<int> PaintedElementsOwner::shown() const
{
    std::vector<int> indices;
    const int count = widget() ? m_count() : 0;
    for (int i = 0; i < count; ++i)
        if (const Element& element = description(i); !element.exists || element.exists())
            indices.push_back(i);
    return indices;
}

QAccessibleInterface* PaintedElementsOwner::element(int index) const
{
    if (static_cast<int>(m_children.size()) <= index)
        m_children.resize(static_cast<size_t>(index) + 1);
    auto& id = m_children[static_cast<size_t>(index)];
    // A place of a list that now holds another kind of control (a pin where a row was, after a row above it
    // went) is read anew, with that control's role and states.
    if (m_make && static_cast<int>(m_elements.size()) > index) {
        // Made again only to compare roles; with the same role the cached description stays and so
        // does the registered interface.
        Element now = m_make(index);
        if (now.role != m_elements[static_cast<size_t>(index)].role) {
            m_elements[static_cast<size_t>(index)] = std::move(now);
            // The id is cleared as it is taken out, so the block below registers a new interface
            // instead of looking up a deleted one.
            if (id)
                QAccessible::deleteAccessibleInterface(*std::exchange(id, std::nullopt));
        }
    }
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new PaintedElementAccessible(widget(), description(index)));
    return QAccessible::accessibleInterface(*id);
}

void PaintedElementsOwner::tellChanged(QWidget* owner, int index, QAccessible::Event kind)
{
    if (!owner || !QAccessible::isActive())
        return;
    // Gives null when the widget's interface is of another class, and nothing is then told.
    auto* read = dynamic_cast<PaintedElementsOwner*>(QAccessible::queryAccessibleInterface(owner));
    if (!read || index < 0 || index >= read->m_count())
        return;
    if (const Element& element = read->description(index); element.exists && !element.exists())
        return;
    QAccessibleEvent event(read->element(index), kind);
    QAccessible::updateAccessibility(&event);
}

int PaintedElementsOwner::childCount() const
{
    return static_cast<int>(accessibleChildWidgets(*this).size() + shown().size());
}

// Child widgets take the first positions. With two of them and elements 0, 2 and 3 shown, child 3
// is position 1 among the elements, which is element 2.
QAccessibleInterface* PaintedElementsOwner::child(int index) const
{
    if (index < 0)
        return nullptr;
    const QList<QAccessibleInterface*> widgets = accessibleChildWidgets(*this);
    if (index < widgets.size())
        return widgets.at(index);
    const std::vector<int> elements = shown();
    const auto at = static_cast<size_t>(index - widgets.size());
    return at < elements.size() ? element(elements[at]) : nullptr;
}

// The reverse of child(): in the same case element 2 gives 2 + 1 = 3. An element with no id has no
// interface yet, so it cannot be the child asked about. An unknown child gives -1.
int PaintedElementsOwner::indexOfChild(const QAccessibleInterface* child) const
{
    const std::vector<int> elements = shown();
    for (size_t i = 0; i < elements.size(); ++i) {
        const size_t index = static_cast<size_t>(elements[i]);
        if (index < m_children.size() && m_children[index] &&
            child == QAccessible::accessibleInterface(*m_children[index]))
            return static_cast<int>(accessibleChildWidgets(*this).size() + i);
    }
    return static_cast<int>(accessibleChildWidgets(*this).indexOf(child));
}

QAccessibleInterface* PaintedElementsOwner::childAt(int x, int y) const
{
    // The child widgets stand over what the owner draws itself, unless they let clicks through.
    const QList<QAccessibleInterface*> widgets = accessibleChildWidgets(*this);
    if (QAccessibleInterface* child = clickableChildWidgetAt(*this, widgets, x, y))
        return child;
    // Where rects overlap, the element earlier in the list wins; one without a rect cannot be hit.
    for (const int index : shown()) {
        const auto& rect = description(index).rect;
        if (!rect)
            continue;
        const QRect local = rect();
        if (QRect(widget()->mapToGlobal(local.topLeft()), local.size()).contains(x, y))
            return element(index);
    }
    // Comes last, so a child widget that lets clicks through does not hide a painted element
    // beneath it.
    return accessibleChildWidgetAt(*this, widgets, x, y);
}

} // namespace lumrik
