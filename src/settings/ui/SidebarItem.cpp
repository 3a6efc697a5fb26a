#include "settings/ui/SidebarItem.h"

#include "settings/ui/SettingsStyle.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

namespace {

// An entry to assistive technologies: an item of the sidebar's list, selected while its page shows;
// pressing it shows the page as a click does.
class SidebarItemAccessible final : public QAccessibleWidget {
public:
    explicit SidebarItemAccessible(SidebarItem* item) : QAccessibleWidget(item, QAccessible::ListItem) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = item()->isSelected();
        // The arrows bring the keyboard to every entry; only the chosen one is a Tab stop.
        state.focusable = item()->isEnabled();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (item()->isEnabled())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction()) {
            if (item()->isEnabled())
                item()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    SidebarItem* item() const { return static_cast<SidebarItem*>(widget()); }
};

QAccessibleInterface* sidebarItemAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::SidebarItem"))
        return new SidebarItemAccessible(static_cast<SidebarItem*>(object));
    return nullptr;
}

} // namespace

SidebarItem::SidebarItem(SettingsSection section, QWidget* parent)
    : QAbstractButton(parent), m_section(section)
{
    // Before anything asks for the entry's accessible interface.
    static const bool installed = [] {
        QAccessible::installFactory(&sidebarItemAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setText(SettingsSections::title(section));
    setAccessibleName(text());
    setCursor(Qt::PointingHandCursor);
    // The sidebar is one Tab stop, its chosen entry (setSelected): the arrows move along the entries.
    setFocusPolicy(Qt::NoFocus);
    setFixedHeight(32);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setObjectName(QStringLiteral("sidebar-") + SettingsSections::rawValue(section));
}

void SidebarItem::setSelected(bool selected)
{
    setFocusPolicy(selected ? Qt::TabFocus : Qt::NoFocus);
    if (selected != m_selected && QAccessible::isActive()) {
        m_selected = selected;
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    m_selected = selected;
    update();
}

QSize SidebarItem::sizeHint() const
{
    return {200, 32};
}

void SidebarItem::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hoverFill.setHovered(hovered);
    update();
}

void SidebarItem::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QAbstractButton::enterEvent(event);
}

void SidebarItem::leaveEvent(QEvent* event)
{
    setHovered(false);
    QAbstractButton::leaveEvent(event);
}

void SidebarItem::focusInEvent(QFocusEvent* event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The window (or a menu) gives back the keyboard it had: the ring stays as it was.
        break;
    case Qt::MouseFocusReason:
        m_ringShown = false;
        break;
    default:
        m_ringShown = true;
        break;
    }
    QAbstractButton::focusInEvent(event);
}

bool SidebarItem::event(QEvent* event)
{
    // A key pressed on the entry shows where the keyboard is.
    if (event->type() == QEvent::KeyPress && !m_ringShown) {
        m_ringShown = true;
        update();
    }
    return QAbstractButton::event(event);
}

void SidebarItem::mouseReleaseEvent(QMouseEvent* event)
{
    // The click (and the choice it makes) comes out of the release; the keyboard that came along with it
    // (now, or once the window has it back) shows no ring.
    QAbstractButton::mouseReleaseEvent(event);
    if (window()->focusWidget() == this && m_ringShown) {
        m_ringShown = false;
        update();
    }
}

void SidebarItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    if (const double fill = hoverFill(); fill > 0 && !m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(SettingsStyle::white(0.06 * fill));
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
    }
    const QRectF tile(8, (bounds.height() - 24) / 2, 24, 24);
    SettingsStyle::paintSymbolTile(painter, tile, 7, SettingsSections::symbol(m_section),
                                   SettingsSections::color(m_section), 12, m_selected ? 0.28 : 0.16);
    painter.setFont(SettingsStyle::font(13, m_selected ? QFont::DemiBold : QFont::Medium));
    painter.setPen(SettingsStyle::white(m_selected ? 1.0 : 0.7));
    const QRectF textRect = bounds.adjusted(tile.right() + 10, 0, -8, 0);
    painter.drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(textRect.width())));
    if (showsFocusRing())
        SettingsStyle::paintFocusRing(painter, bounds, bounds.height() / 2);
}

} // namespace lumrik
