#include "notch/ui/ClosedCompactWings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The level ring is decoration: the content it stands in says the level in its own name or value, so
// screen readers pass over the ring.
class LevelRingAccessible final : public QAccessibleWidget {
public:
    explicit LevelRingAccessible(QWidget* ring) : QAccessibleWidget(ring) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

QAccessibleInterface* levelRingAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumrik::ClosedLevelRing") && object && object->isWidgetType())
        return new LevelRingAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ClosedCompactWings::ClosedCompactWings(QWidget* leading, QWidget* trailing, const ClosedNotchLayout& layout,
                                       QWidget* parent)
    : QWidget(parent), m_leading(leading), m_trailing(trailing), m_layout(layout)
{
    setAttribute(Qt::WA_TranslucentBackground);
    for (QWidget* wing : {m_leading, m_trailing}) {
        if (wing)
            wing->setParent(this);
    }
    setMinimumHeight(static_cast<int>(std::ceil(m_layout.notchHeight)));
    place();
}

void ClosedCompactWings::setLayout(const ClosedNotchLayout& layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    setMinimumHeight(static_cast<int>(std::ceil(m_layout.notchHeight)));
    place();
}

QRectF ClosedCompactWings::leadingBox() const
{
    const double side = m_layout.wingBoxSide();
    const double height = m_layout.notchHeight;
    return {0, (height - side) / 2, side, side};
}

QRectF ClosedCompactWings::trailingBox() const
{
    const double side = m_layout.wingBoxSide();
    const double height = m_layout.notchHeight;
    return {width() - side, (height - side) / 2, side, side};
}

void ClosedCompactWings::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

bool ClosedCompactWings::event(QEvent* event)
{
    // A hidden widget gets its resize event only when shown; its wings are placed on every geometry change.
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void ClosedCompactWings::place()
{
    // Each content is centred in its box at its own size hint, never larger than the box.
    const auto fit = [](QWidget* wing, const QRectF& box) {
        if (!wing)
            return;
        QSizeF size = wing->sizeHint().isValid() ? QSizeF(wing->sizeHint()) : box.size();
        size = size.boundedTo(box.size());
        wing->setGeometry(QRectF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2,
                                 size.width(), size.height())
                              .toRect());
    };
    fit(m_leading, leadingBox());
    fit(m_trailing, trailingBox());
}

ClosedLevelRing::ClosedLevelRing(double fraction, const QColor& tint, const ClosedNotchLayout& layout,
                                 QWidget* parent)
    : QWidget(parent), m_fraction(std::clamp(fraction, 0.0, 1.0)), m_tint(tint), m_layout(layout)
{
    static const bool installed = [] {
        QAccessible::installFactory(&levelRingAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClosedLevelRing::setFraction(double fraction)
{
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    if (clamped == m_fraction)
        return;
    m_fraction = clamped;
    update();
}

void ClosedLevelRing::setLayout(const ClosedNotchLayout& layout)
{
    if (m_layout == layout)
        return;
    m_layout = layout;
    updateGeometry();
    update();
}

QSize ClosedLevelRing::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(m_layout.levelRingSide()));
    return {side, side};
}

void ClosedLevelRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = m_layout.levelRingSide();
    const QRectF frame((width() - side) / 2, (height() - side) / 2, side, side);
    // 1.25 points of padding, then a circle stroked 2.5 wide (its diameter is side − 2.5).
    const QRectF circle = frame.adjusted(1.25, 1.25, -1.25, -1.25);
    QPen track(QColor::fromRgbF(1, 1, 1, 0.16f), 2.5);
    track.setCapStyle(Qt::FlatCap);
    painter.setPen(track);
    painter.drawEllipse(circle);
    if (m_fraction <= 0)
        return;
    QPen level(m_tint, 2.5);
    level.setCapStyle(Qt::RoundCap);
    painter.setPen(level);
    if (m_fraction >= 1) {
        painter.drawEllipse(circle);
        return;
    }
    // From the top, clockwise (Qt angles run counter-clockwise in 1/16 degrees).
    painter.drawArc(circle, 90 * 16, -static_cast<int>(std::lround(m_fraction * 360 * 16)));
}

} // namespace lumrik
