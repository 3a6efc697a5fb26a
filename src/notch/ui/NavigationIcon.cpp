/*
 * Paints one navigation icon and keeps the state that decides its look. Setters store a value and
 * request a repaint; hover and outline instead run through two faders whose current values are
 * read while painting. paintEvent places and turns the icon and adds the lift shadow, and
 * paintFace draws the discs, symbol and ring for both the icon and its shadow. The wobble is a
 * chain of scheduled frames that continues only while a motion is set and the widget is visible.
 * Assistive technologies reach the same state through an accessible interface that the first icon
 * registers.
 */
#include "notch/ui/NavigationIcon.h"

#include "common/ImageBlur.h"
#include "common/ui/PaintedElementAccessible.h"
#include "platform/Clock.h"

#include <QAccessibleWidget>
#include <QDateTime>
#include <QEnterEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Symbols drawn smaller than the rest, with their point size.
double listedSize(const QString& icon)
{
    // Zero means not listed; look() tests for it when choosing both the size and the weight.
    return icon == QLatin1String("doc.on.clipboard") ? 11.5 : 0;
}

// Seconds since 1 January 2001, the time base of the wobble.
double referenceSeconds(const Clock& clock)
{
    // Counted in UTC, so the result does not depend on the local time zone: a clock at midnight
    // UTC on 2 January 2001 gives 86400.0. Icons sharing a clock read the same time base.
    static const qint64 reference = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    return static_cast<double>(clock.now().toMSecsSinceEpoch() - reference) / 1000.0;
}

constexpr double kHoverSeconds = 0.15;
constexpr double kOutlineSeconds = 0.15;

} // namespace

NavigationIcon::Look NavigationIcon::look(const QString& icon, bool isSelected, bool isAccessory)
{
    const double listed = listedSize(icon);
    // Being an accessory outranks being listed. A selected accessory gives 12 points, medium,
    // opacity 1.0: selection brightens it but never makes it semibold. A selected
    // "doc.on.clipboard" gives 11.5 points, semibold, 1.0.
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
    // Asked afresh each time rather than fixed at construction, because setPress() may change
    // opensPage() after this interface was made.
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
    // Press is the sole action offered; it runs the callback given to setPress() and does nothing
    // when there is none.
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
    // The name is the meta-object's, namespace included, so renaming or moving the class means
    // changing this string too. The match is also what makes the static_cast valid. Returning null
    // leaves other objects to Qt's other factories.
    if (className == QLatin1String("lumrik::NavigationIcon") && object && object->isWidgetType())
        return new IconAccessible(static_cast<NavigationIcon*>(object));
    return nullptr;
}

} // namespace

// The clock and scheduler are kept by reference, here and for the faders, so both must outlive the
// icon.
NavigationIcon::NavigationIcon(const QString& icon, bool isSelected, bool isAccessory, Clock& clock,
                               Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_scheduler(scheduler), m_icon(icon), m_selected(isSelected),
      m_accessory(isAccessory), m_hover(clock, scheduler, 0, [this] { update(); }),
      m_outline(clock, scheduler, 0, [this] { update(); })
{
    // A static initialiser, so the factory is installed once for all icons.
    static const bool installed = [] {
        QAccessible::installFactory(&iconAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setFixedSize(kSize, kSize);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover);
}

void NavigationIcon::setIcon(const QString& icon)
{
    if (m_icon == icon)
        return;
    m_icon = icon;
    update();
}

// The change shows at the next paint, without a fade. On a hovered icon the hover disc goes at
// once, since hoverDiscOpacity() is 0 while selected, but the 108 % growth stays.
void NavigationIcon::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void NavigationIcon::setSelectionDiscShown(bool shown)
{
    if (m_selectionDisc == shown)
        return;
    m_selectionDisc = shown;
    update();
}

void NavigationIcon::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    // The faint disc and the growth to 108 % come and go together, over 0.15 s eased in and out.
    m_hover.animateTo(hovered ? 1 : 0, kHoverSeconds, easeInOutTiming(kHoverSeconds));
}

void NavigationIcon::setEditLook(const std::optional<JiggleMotion>& motion, bool outlined)
{
    // Stored first, because scheduleJiggleFrame() reads it. When a frame is already pending, the
    // new motion is simply picked up by the next paint.
    m_motion = motion;
    m_outline.animateTo(outlined ? 1 : 0, kOutlineSeconds, easeOutTiming(kOutlineSeconds));
    if (m_motion)
        scheduleJiggleFrame();
    else
        m_jiggleFrame.cancel();
    // Needed when the motion is taken away: no further frame comes, and this repaint sets the icon
    // upright again.
    update();
}

void NavigationIcon::scheduleJiggleFrame()
{
    // At most 60 frames a second, only while the icon wobbles and shows.
    if (!m_motion || !isVisible() || m_jiggleFrame.isPending())
        return;
    // Each frame books the next one, so the chain ends by itself once the motion is gone or the
    // icon is hidden. The pending check above keeps a second chain from starting beside it.
    m_jiggleFrame = ScheduledTask(m_scheduler, m_scheduler.schedule(1.0 / 60, [this] {
        update();
        scheduleJiggleFrame();
    }));
}

void NavigationIcon::setLiftScale(double scale)
{
    if (m_liftScale == scale)
        return;
    m_liftScale = scale;
    update();
}

void NavigationIcon::setLiftShadow(double amount)
{
    if (m_shadow == amount)
        return;
    m_shadow = amount;
    update();
}

void NavigationIcon::setShadowRoom()
{
    // The widget grows right and down from its top-left corner: 26 becomes 50 points, and the
    // icon's centre moves from 13 to 25 within it. A caller that wants the icon to stay in place
    // has to move the widget by 12.
    setFixedSize(kSize + 2 * kShadowRoom, kSize + 2 * kShadowRoom);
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

void NavigationIcon::hideEvent(QHideEvent* event)
{
    m_jiggleFrame.cancel();
    QWidget::hideEvent(event);
}

void NavigationIcon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Takes up the wobble that hideEvent() stopped; without a motion this does nothing.
    scheduleJiggleFrame();
}

void NavigationIcon::paintFace(QPainter& painter, double scale) const
{
    // Scaling works about the origin, so the caller must have moved the painter to the icon's
    // centre already.
    painter.scale(scale, scale);
    const QRectF disc(-kSize / 2.0, -kSize / 2.0, kSize, kSize);
    painter.setPen(Qt::NoPen);
    // This disc needs an unselected icon and the next a selected one, so the two never add up.
    if (const double hoverDisc = hoverDiscOpacity(); hoverDisc > 0) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, static_cast<float>(hoverDisc)));
        painter.drawEllipse(disc);
    }
    if (showsSelectionDisc()) {
        painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.15f));
        painter.drawEllipse(disc);
    }
    const Look symbolLook = look(m_icon, m_selected, m_accessory);
    const QPixmap symbol = NavigationSymbol::pixmap(
        m_icon, symbolLook.pointSize, QColor::fromRgbF(1, 1, 1, static_cast<float>(symbolLook.opacity)),
        // Drawn grown (hovered, lifted) from a picture made for the largest size, so it stays sharp.
        devicePixelRatioF() * (scale > 1 ? 1.1 : 1.0), symbolLook.weight);
    // The target is measured in points and the source in the picture's pixels. At ratio 2 a
    // 13-point symbol has 26 pixels, or 29 when grown (13 × 2.2 = 28.6, rounded up), and both fill
    // the same 13 points.
    const QSizeF symbolSize(symbolLook.pointSize, symbolLook.pointSize);
    painter.drawPixmap(QRectF(QPointF(-symbolSize.width() / 2, -symbolSize.height() / 2), symbolSize), symbol,
                       QRectF(symbol.rect()));
    if (const double outline = m_outline.value(); outline > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, static_cast<float>(0.35 * outline)), 1));
        // Inset by half the pen's width, so the stroke's outer edge meets the 26-point disc
        // instead of passing it.
        painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void NavigationIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre(width() / 2.0, height() / 2.0);
    painter.translate(centre);
    if (m_motion) {
        const double t = referenceSeconds(m_clock);
        // The bob comes before the rotation, so it stays vertical while the icon turns about its
        // own centre.
        painter.translate(0, m_motion->bob(t));
        painter.rotate(m_motion->angle(t));
    }
    // The factors multiply: a lifted icon (1.1) with a full outline (0.92) and no hover is drawn
    // at 1.012.
    const double scale = hoverScale() * m_liftScale * (1 - 0.08 * m_outline.value());
    if (m_shadow > 0) {
        // The lifted icon's shadow: its own picture in black at 0.5, blurred 6 points and 3 points down.
        const double ratio = devicePixelRatioF();
        QImage shade((size() * ratio), QImage::Format_ARGB32_Premultiplied);
        shade.setDevicePixelRatio(ratio);
        shade.fill(Qt::transparent);
        {
            QPainter face(&shade);
            face.setRenderHint(QPainter::Antialiasing);
            face.translate(centre);
            paintFace(face, scale);
            // Back to the whole image for the fill. SourceIn then keeps the coverage of the face
            // and replaces its colour with the shadow's.
            face.resetTransform();
            face.setCompositionMode(QPainter::CompositionMode_SourceIn);
            face.fillRect(QRectF(QPointF(0, 0), QSizeF(size())), QColor::fromRgbF(0, 0, 0, 0.5f));
        }
        blurImage(shade, 6 * m_shadow * ratio);
        painter.save();
        // The shade already has the icon at its centre, so drawing it under the icon's own
        // transform would shift it twice. The shadow therefore does not bob or turn with the
        // wobble.
        painter.resetTransform();
        painter.setOpacity(m_shadow);
        painter.drawImage(QPointF(0, 3 * m_shadow), shade);
        painter.restore();
    }
    paintFace(painter, scale);
}

} // namespace lumrik
