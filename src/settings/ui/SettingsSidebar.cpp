#include "settings/ui/SettingsSidebar.h"

#include "common/Easing.h"
#include "common/Spring.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsPlaceLog.h"
#include "settings/ui/SettingsStyle.h"
#include "settings/ui/SidebarItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace lumrik {

namespace {

constexpr Spring kGlideSpring{0.4, 0.8};

} // namespace

SettingsSidebar::SettingsSidebar(Clock& clock, Scheduler& scheduler,
                                 std::function<void(SettingsSection)> select, QWidget* parent)
    : QWidget(parent), m_select(std::move(select)), m_glide(clock, scheduler)
{
    setFixedWidth(kWidth);
    setMouseTracking(true);
    // The entries' hover eases run on the sidebar's clock.
    SettingsMotion::provide(*this, clock, scheduler);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 40, 12, 0);
    layout->setSpacing(12);
    for (const QList<SettingsSection>& group : SettingsSections::sidebarGroups()) {
        auto* rows = new QVBoxLayout;
        rows->setSpacing(1);
        for (SettingsSection section : group) {
            auto* item = new SidebarItem(section, this);
            connect(item, &SidebarItem::clicked, this, [this, section] {
                if (m_select)
                    m_select(section);
            });
            rows->addWidget(item);
            item->installEventFilter(this);
            m_items << item;
            logPlaceForJourneys(item, QStringLiteral("sidebar.") +
                                          SettingsSections::rawValue(section).remove(QLatin1Char(' ')));
        }
        layout->addLayout(rows);
    }
    layout->addStretch(1);
    setSelection(SettingsSection::General, false);
}

void SettingsSidebar::followPointer(std::optional<QPoint> position)
{
    for (SidebarItem* entry : m_items)
        entry->setHovered(position && entry->isVisible() && entry->geometry().contains(*position));
}

void SettingsSidebar::leaveEvent(QEvent* event)
{
    followPointer(std::nullopt);
    QWidget::leaveEvent(event);
}

void SettingsSidebar::mouseMoveEvent(QMouseEvent* event)
{
    followPointer(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void SettingsSidebar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    window()->installEventFilter(this); // once per window: Qt keeps a filter only once
}

bool SettingsSidebar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        if (auto* entry = qobject_cast<SidebarItem*>(watched); entry && m_items.contains(entry))
            return handleKey(entry, *static_cast<QKeyEvent*>(event));
    }
    // The window lost the pointer or the keyboard, or hides: no entry stays hovered.
    if (watched == window() && (event->type() == QEvent::Leave || event->type() == QEvent::WindowDeactivate ||
                                event->type() == QEvent::Hide))
        followPointer(std::nullopt);
    return QWidget::eventFilter(watched, event);
}

bool SettingsSidebar::handleKey(SidebarItem* entry, const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    QList<SidebarItem*> shown;
    for (SidebarItem* item : m_items) {
        if (item->isVisible() && item->isEnabled())
            shown << item;
    }
    const qsizetype at = shown.indexOf(entry);
    if (at < 0)
        return false;
    qsizetype to = at;
    switch (key.key()) {
    case Qt::Key_Up:
        to = std::max<qsizetype>(at - 1, 0);
        break;
    case Qt::Key_Down:
        to = std::min<qsizetype>(at + 1, shown.size() - 1);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        to = 0;
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        to = shown.size() - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As Space does: the entry's page (the arrows have chosen it already).
        entry->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // A list's entries stand one below the other: the sideways arrows keep the keyboard where it is.
        return true;
    default:
        return false;
    }
    // A list chooses the entry the arrows come to, and the keyboard goes with it (setSelection).
    if (SidebarItem* target = shown.at(to); target != entry && m_select)
        m_select(target->section());
    return true;
}

SidebarItem* SettingsSidebar::item(SettingsSection section) const
{
    for (SidebarItem* item : m_items) {
        if (item->section() == section)
            return item;
    }
    return nullptr;
}

QRectF SettingsSidebar::targetRect() const
{
    const SidebarItem* selected = item(m_selection);
    return selected ? QRectF(selected->geometry()) : QRectF();
}

void SettingsSidebar::setSelection(SettingsSection section, bool animated)
{
    m_selection = section;
    // The window's keyboard, also while another window is active (a click that activates the window comes
    // before the window gets the keyboard back, which then goes where the window had it).
    const QWidget* keyboard = window()->focusWidget();
    const bool hadKeyboard = std::any_of(m_items.cbegin(), m_items.cend(),
                                         [keyboard](const SidebarItem* item) { return item == keyboard; });
    for (SidebarItem* item : m_items)
        item->setSelected(item->section() == section);
    // The keyboard stays on the chosen entry, the sidebar's one Tab stop.
    if (SidebarItem* chosen = item(section); hadKeyboard && chosen && chosen != keyboard)
        chosen->setFocus(Qt::TabFocusReason);
    const QRectF target = targetRect();
    m_glide.stop();
    if (!animated || !isVisible() || m_highlight.isEmpty()) {
        m_highlight = target;
        update();
        return;
    }
    const bool reduceMotion = m_accessibility().reduceMotion;
    // Without reduced motion, the highlight glides on a lightly damped spring (response 0.4 s, damping 0.8)
    // that settles with a small overshoot; under reduced motion a 0.1 s ease-out.
    const double duration = reduceMotion ? 0.1 : kGlideSpring.settleTime();
    const QRectF from = m_highlight;
    m_glide.start(
        duration,
        [duration, reduceMotion](double t) {
            return reduceMotion ? Easing::outQuad(t / duration) : kGlideSpring.progress(t);
        },
        [this, from, target](double value) {
            m_highlight =
                QRectF(from.x() + (target.x() - from.x()) * value, from.y() + (target.y() - from.y()) * value,
                       from.width() + (target.width() - from.width()) * value,
                       from.height() + (target.height() - from.height()) * value);
            update();
        });
}

void SettingsSidebar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!isGliding())
        m_highlight = targetRect();
}

void SettingsSidebar::paintEvent(QPaintEvent*)
{
    if (m_highlight.isEmpty())
        m_highlight = targetRect();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double radius = m_highlight.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(SettingsStyle::white(0.14));
    painter.drawRoundedRect(m_highlight, radius, radius);
    painter.setPen(QPen(SettingsStyle::white(0.12), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(m_highlight.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
}

} // namespace lumrik
