/*
 * Fades a widget in or out through an opacity effect and a child animation named "fade", which a
 * later call looks up by that name to learn where the widget is headed.
 */
#include "support/ui/SupportFade.h"

#include "platform/DesktopAccessibility.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QWidget>

namespace lumrik {

void fadeVisible(QWidget* widget, bool visible)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    auto* running =
        widget->findChild<QPropertyAnimation*>(QStringLiteral("fade"), Qt::FindDirectChildrenOnly);
    // A widget fading out is not hidden yet, but its end value of 0 makes it count as gone, so a
    // call to show it turns it round.
    const bool shownNow = !widget->isHidden() && !(running && running->endValue().toDouble() == 0.0);
    if (shownNow == visible)
        return;
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    // Deleting a running animation emits no finished signal, so an interrupted fade-out cannot
    // hide the widget afterwards.
    delete running;
    auto* animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setObjectName(QStringLiteral("fade"));
    animation->setDuration(DesktopAccessibility::current().reduceMotion ? 150 : 200);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(visible ? 0.0 : effect->opacity());
    animation->setEndValue(visible ? 1.0 : 0.0);
    if (visible) {
        effect->setOpacity(0.0);
        widget->show();
    } else {
        QObject::connect(animation, &QPropertyAnimation::finished, widget, [widget] { widget->hide(); });
    }
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace lumrik
