#include "notch/ui/NavigationIcon.h"

#include "common/Easing.h"
#include "common/ui/NavigationSymbol.h"
#include "common/ui/PaintedElementAccessible.h"

#include <QAccessibleWidget>
#include <QDateTime>
#include <QEnterEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace lumrik {

namespace {

// Symbols drawn smaller than the rest, with their point size.
double listedSize(const QString& icon)
{
    return icon == QLatin1String("doc.on.clipboard") ? 11.5 : 0;
}

// Seconds since 1 January 2001, the time base of the wobble.
double referenceSeconds()
{
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch() - reference) / 1000.0;
}

} // namespace

NavigationIcon::Look NavigationIcon::look(const QString& icon, bool isSelected, bool isAccessory)
{
    const double listed = listedSize(icon);
    Look result{isAccessory ? 12 : (listed > 0 ? listed : 13), Weight::Regular, 0.5};
    if (isAccessory)
        result.weight = Weight::Medium;
    else if (isSelected)
        result.weight = Weight::Semibold;
    else if (listed > 0)
        result.weight = Weight::Medium;
    result.opacity = isSelected ? 1.0 : (isAccessory ? 0.4 : 0.5);
    return result;
}

namespace {

class IconAccessible final : public QAccessibleWidget {
public:
    explicit IconAccessible(NavigationIcon* icon) : QAccessibleWidget(icon, QAccessible::PageTab) {}
    QAccessible::Role role() const override
    {
        return icon()->opensPage() ? QAccessible::PageTab : QAccessible::Button;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A Tab stop of the open notch, which draws its ring rather than giving Qt's focus.
        state.focusable = true;
        applyKeyboardRing(icon(), state);
        if (icon()->opensPage()) {
            state.selectable = true;
            state.selected = icon()->isSelected();
        }
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            icon()->press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    NavigationIcon* icon() const { return static_cast<NavigationIcon*>(widget()); }
};

QAccessibleInterface* iconAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::NavigationIcon") && object && object->isWidgetType())
        return new IconAccessible(static_cast<NavigationIcon*>(object));
    return nullptr;
}

} // namespace

NavigationIcon::NavigationIcon(const QString& icon, bool isSelected, bool isAccessory, Clock& clock,
                               Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_icon(icon), m_selected(isSelected), m_accessory(isAccessory),
      m_hoverTween(clock, scheduler), m_frameTimer(new QTimer(this))
{
    static const bool installed = [] {
        QAccessible::installFactory(&iconAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
    m_frameTimer->setInterval(16);
    connect(m_frameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void NavigationIcon::setIcon(const QString& icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    update();
}

void NavigationIcon::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void NavigationIcon::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // 108 % under the pointer, over 0.15 s eased in and out (quadratic).
    constexpr double kHoverSeconds = 0.15;
    const double from = m_hoverScale;
    const double to = hovered ? 1.08 : 1.0;
    m_hoverTween.start(
        kHoverSeconds, [](double seconds) { return Easing::inOutQuad(seconds / kHoverSeconds); },
        [this, from, to](double value) {
            m_hoverScale = from + (to - from) * value;
            update();
        });
}

void NavigationIcon::setEditLook(const std::optional<JiggleMotion>& motion, bool outlined)
{
    m_motion = motion;
    m_outlined = outlined;
    if (m_motion)
        m_frameTimer->start();
    else
        m_frameTimer->stop();
    update();
}

bool NavigationIcon::isJiggling() const
{
    return m_frameTimer->isActive();
}

void NavigationIcon::setLiftScale(double scale)
{
    if (m_liftScale == scale)
        return;
    m_liftScale = scale;
    update();
}

void NavigationIcon::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void NavigationIcon::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void NavigationIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    painter.translate(centre);
    if (m_motion) {
        const double t = referenceSeconds();
        painter.translate(0, m_motion->bob(t));
        painter.rotate(m_motion->angle(t));
    }
    const double scale = m_hoverScale * m_liftScale * (m_outlined ? 0.92 : 1.0);
    painter.scale(scale, scale);
    const QRectF disc(-kSize / 2.0, -kSize / 2.0, kSize, kSize);
    painter.setPen(Qt::NoPen);
    if (m_hovered && !m_selected) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.08f));
        painter.drawEllipse(disc);
    }
    if (m_selected) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15f));
        painter.drawEllipse(disc);
    }
    const Look symbolLook = look(m_icon, m_selected, m_accessory);
    const QPixmap symbol = NavigationSymbol::pixmap(
        m_icon, symbolLook.pointSize, QColor::fromRgbF(1, 1, 1, static_cast<float>(symbolLook.opacity)),
        devicePixelRatioF());
    const QSizeF symbolSize(symbolLook.pointSize, symbolLook.pointSize);
    painter.drawPixmap(QRectF(QPointF(-symbolSize.width() / 2, -symbolSize.height() / 2), symbolSize), symbol,
                       QRectF(symbol.rect()));
    if (m_outlined) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.35f), 1));
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace lumrik
