#include "common/ui/PaintedElementAccessible.h"

#include <QWindow>

namespace lumrik {

PaintedElementAccessible::PaintedElementAccessible(QWidget* owner, Description description)
    : m_owner(owner), m_description(std::move(description))
{}

bool PaintedElementAccessible::isValid() const
{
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
    return QRect(m_owner->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State PaintedElementAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    if (m_description.selected) {
        state.selectable = true;
        state.selected = m_description.selected();
    }
    if (m_description.rect && !m_description.rect().intersects(m_owner->rect()))
        state.offscreen = true;
    return state;
}

void* PaintedElementAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface && m_description.press
               ? static_cast<QAccessibleActionInterface*>(this)
               : nullptr;
}

QStringList PaintedElementAccessible::actionNames() const
{
    return m_description.press ? QStringList{pressAction()} : QStringList{};
}

void PaintedElementAccessible::doAction(const QString& name)
{
    if (name == pressAction() && m_description.press && isValid())
        m_description.press();
}

SinglePaintedElementOwner::SinglePaintedElementOwner(QWidget* owner, QAccessible::Role role,
                                                     PaintedElementAccessible::Description element)
    : QAccessibleWidget(owner, role), m_element(std::move(element))
{}

SinglePaintedElementOwner::~SinglePaintedElementOwner()
{
    if (m_child)
        QAccessible::deleteAccessibleInterface(*m_child);
}

bool SinglePaintedElementOwner::shown() const
{
    return !m_element.exists || m_element.exists();
}

int SinglePaintedElementOwner::childCount() const
{
    return QAccessibleWidget::childCount() + (shown() ? 1 : 0);
}

QAccessibleInterface* SinglePaintedElementOwner::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    if (index != widgets || !shown())
        return nullptr;
    if (!m_child)
        m_child = QAccessible::registerAccessibleInterface(new PaintedElementAccessible(widget(), m_element));
    return QAccessible::accessibleInterface(*m_child);
}

int SinglePaintedElementOwner::indexOfChild(const QAccessibleInterface* child) const
{
    if (m_child && child == QAccessible::accessibleInterface(*m_child))
        return shown() ? QAccessibleWidget::childCount() : -1;
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* SinglePaintedElementOwner::childAt(int x, int y) const
{
    if (shown() && m_element.rect) {
        const QRect local = m_element.rect();
        if (QRect(widget()->mapToGlobal(local.topLeft()), local.size()).contains(x, y))
            return child(QAccessibleWidget::childCount());
    }
    return QAccessibleWidget::childAt(x, y);
}

} // namespace lumrik
