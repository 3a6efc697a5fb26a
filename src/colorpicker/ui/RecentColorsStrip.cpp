#include "colorpicker/ui/RecentColorsStrip.h"

#include "colorpicker/ColorPickerController.h"
#include "colorpicker/ui/ColorSwatch.h"
#include "common/ui/NotchSymbol.h"
#include "platform/Log.h"
#include "settings/SettingsManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace lumrik {

RecentColorsStrip::RecentColorsStrip(Services services, QWidget* parent)
    : QWidget(parent), m_services(std::move(services))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Recent Colors"));
    m_observer.follow([this] {
        const QList<RecentColor> colors =
            m_services.history ? m_services.history->visibleColors() : QList<RecentColor>{};
        if (m_services.text && !colors.isEmpty())
            (void)m_services.text(colors.first().color); // follows the copy format
        m_colors = colors;
        if (m_hovered && *m_hovered >= m_colors.size())
            m_hovered.reset();
        updateGeometry();
        update();
    });
}

RecentColorsStrip::~RecentColorsStrip() = default;

RecentColorsStrip::Services RecentColorsStrip::sharedServices()
{
    Services services;
    services.history = &ColorHistory::shared();
    services.text = [](const PickedColor& color) {
        return color.text(SettingsManager::shared().colorPickerFormat());
    };
    services.writeTransient = [](const QString& text) {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            writeTransientString(text, *clipboard);
    };
    services.showPeek = [](const PickedColor& color) { ColorPickerController::shared().showPeek(color); };
    services.scheduler = &TimerScheduler::shared();
    return services;
}

bool RecentColorsStrip::isAvailable(const SettingsManager& settings, const ColorHistory& history)
{
    return settings.colorPickerShowInNotch() && !history.visibleColors().isEmpty();
}

QList<RecentColor> RecentColorsStrip::colors() const
{
    return m_colors;
}

QList<QRectF> RecentColorsStrip::itemRects() const
{
    QList<QRectF> rects;
    for (qsizetype i = 0; i < m_colors.size(); ++i)
        rects.append(QRectF(static_cast<double>(i) * (kItemSize + kSpacing), 0, kItemSize, kItemSize));
    return rects;
}

QSize RecentColorsStrip::sizeHint() const
{
    const auto count = static_cast<double>(m_colors.size());
    return {static_cast<int>(count * kItemSize + std::max(0.0, count - 1) * kSpacing),
            static_cast<int>(kItemSize)};
}

QColor RecentColorsStrip::confirmationColor(const PickedColor& color)
{
    return color.luma() > 0.6 ? QColor(Qt::black) : QColor(Qt::white);
}

QString RecentColorsStrip::toolTipFor(const PickedColor& color) const
{
    return m_services.text ? m_services.text(color) : color.hexText();
}

void RecentColorsStrip::copyAgain(const PickedColor& picked)
{
    // A copy: the history's change below replaces the list the argument may come from.
    const PickedColor color = picked;
    if (m_services.writeTransient)
        m_services.writeTransient(toolTipFor(color));
    if (m_services.history)
        m_services.history->add(color);
    if (m_services.showPeek)
        m_services.showPeek(color);
    setConfirmed(color);
    // A newer click restarts the second from itself.
    m_confirmTask.cancel();
    if (m_services.scheduler)
        m_confirmTask =
            ScheduledTask(*m_services.scheduler, m_services.scheduler->schedule(kConfirmationSeconds, [this] {
                m_confirmTask = {};
                setConfirmed(std::nullopt);
            }));
}

void RecentColorsStrip::togglePin(const PickedColor& picked)
{
    const PickedColor color = picked;
    if (m_services.history)
        m_services.history->togglePin(color);
}

QMenu* RecentColorsStrip::makePinMenu(const RecentColor& entry, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const PickedColor color = entry.color;
    QAction* action = menu->addAction(entry.isPinned ? tr("Unpin") : tr("Pin"));
    connect(action, &QAction::triggered, this, [this, color] { togglePin(color); });
    return menu;
}

void RecentColorsStrip::setConfirmed(std::optional<PickedColor> color)
{
    if (color == m_confirmed)
        return;
    m_confirmed = color;
    qCDebug(log::colorPicker).noquote()
        << QStringLiteral("Strip check mark: %1").arg(color ? color->hexText() : QStringLiteral("none"));
    update();
    if (onConfirmationChanged)
        onConfirmationChanged();
}

std::optional<int> RecentColorsStrip::indexAt(const QPointF& point) const
{
    const QList<QRectF> rects = itemRects();
    for (qsizetype i = 0; i < rects.size(); ++i)
        if (rects.at(i).contains(point))
            return static_cast<int>(i);
    return std::nullopt;
}

void RecentColorsStrip::setHovered(std::optional<int> index)
{
    if (index == m_hovered)
        return;
    if (m_hovered && onHover)
        onHover(std::nullopt);
    m_hovered = index;
    if (m_hovered && onHover)
        onHover(m_colors.at(*m_hovered).color);
}

void RecentColorsStrip::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(indexAt(event->position()));
}

void RecentColorsStrip::leaveEvent(QEvent* event)
{
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void RecentColorsStrip::mousePressEvent(QMouseEvent* event)
{
    m_pressed = indexAt(event->position());
    if (event->button() == Qt::RightButton && m_pressed) {
        QMenu* menu = makePinMenu(m_colors.at(*m_pressed), this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        qCDebug(log::colorPicker).noquote()
            << QStringLiteral("Strip pin menu for %1").arg(m_colors.at(*m_pressed).color.hexText());
        menu->popup(event->globalPosition().toPoint());
        m_pressed.reset();
    }
    event->accept();
}

void RecentColorsStrip::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<int> pressed = std::exchange(m_pressed, std::nullopt);
    if (event->button() != Qt::LeftButton || !pressed || indexAt(event->position()) != pressed)
        return;
    copyAgain(m_colors.at(*pressed).color);
}

void RecentColorsStrip::hideEvent(QHideEvent* event)
{
    // The check mark belongs to the strip on screen.
    m_confirmTask.cancel();
    setConfirmed(std::nullopt);
    setHovered(std::nullopt);
    QWidget::hideEvent(event);
}

bool RecentColorsStrip::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<int> index = indexAt(help->pos()))
            QToolTip::showText(help->globalPos(), toolTipFor(m_colors.at(*index).color), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void RecentColorsStrip::paintEvent(QPaintEvent*)
{
    if (log::colorPicker().isDebugEnabled()) {
        // Where each dot shows on the screen, once per change (journeys find the dots by these lines).
        QStringList places;
        const QList<QRectF> items = itemRects();
        for (qsizetype i = 0; i < items.size(); ++i) {
            const QPoint centre = mapToGlobal(items.at(i).center().toPoint());
            places << QStringLiteral("Recent colour %1 at %2 %3")
                          .arg(m_colors.at(i).color.hexText())
                          .arg(centre.x())
                          .arg(centre.y());
        }
        if (places != m_loggedPlaces) {
            m_loggedPlaces = places;
            for (const QString& place : places)
                qCDebug(log::colorPicker).noquote() << place;
        }
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QRectF> rects = itemRects();
    for (qsizetype i = 0; i < rects.size(); ++i) {
        const RecentColor& entry = m_colors.at(i);
        const QRectF item = rects.at(i);
        const QRectF dot(item.center().x() - kSwatchSize / 2, item.center().y() - kSwatchSize / 2,
                         kSwatchSize, kSwatchSize);
        ColorSwatch::paint(painter, dot, entry.color);
        if (m_confirmed == entry.color)
            NotchSymbol::paint(painter, dot, QStringLiteral("checkmark"), confirmationColor(entry.color), 8);
        if (entry.isPinned) {
            // The pin badge at the dot's top-trailing corner, moved 2 points out.
            const QRectF badge(dot.right() - 4, dot.top() - 4, 6, 6);
            NotchSymbol::paint(painter, badge, QStringLiteral("pin.fill"), Qt::white, 6);
        }
    }
}

} // namespace lumrik
