#include "settings/ui/SettingsSwitch.h"

#include "common/Palette.h"
#include "common/ui/CheckableButtonAccessible.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsStyle.h"

#include <QEvent>
#include <QPainter>

namespace lumrik {

SettingsSwitch::SettingsSwitch(QWidget* parent) : QAbstractButton(parent)
{
    // A screen reader's Toggle clicks the switch, as the pointer and Space do.
    CheckableButtonAccessible::serve(staticMetaObject);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

QSize SettingsSwitch::sizeHint() const
{
    return {38, 22};
}

void SettingsSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? QColor(Palette::accentCrimson) : SettingsStyle::white(0.18));
    painter.drawRoundedRect(track, radius, radius);
    // With the keyboard: a solid ring two points wide along the edge, a dark line inside it, and the knob a
    // point smaller, so that the ring stands apart from the track and the knob whatever the switch's state.
    const bool ringed = hasFocus();
    const qreal inset = ringed ? 3 : 2;
    if (ringed) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), radius - 0.5, radius - 0.5);
        painter.setPen(QPen(QColor(0, 0, 0, 160), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), radius - 2, radius - 2);
        painter.setPen(Qt::NoPen);
    }
    const qreal knob = track.height() - 2 * inset;
    const qreal x = isChecked() ? track.right() - inset - knob : track.left() + inset;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + inset, knob, knob));
}

void SettingsSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        dimWhileDisabled(this);
    QAbstractButton::changeEvent(event);
}

} // namespace lumrik
