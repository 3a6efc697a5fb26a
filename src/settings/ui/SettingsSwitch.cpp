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
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    if (hasFocus())
        SettingsStyle::paintFocusRing(painter, QRectF(rect()), radius);
}

void SettingsSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        dimWhileDisabled(this);
    QAbstractButton::changeEvent(event);
}

} // namespace lumrik
