/*
 * Fades a widget in or out and reports which of the two states it is heading for. Both functions
 * rely on the widget's SettingsFade: a running fade towards 0 counts as hidden, so a call to show
 * it again in the middle of that fade is not ignored.
 */
#include "settings/ui/FadeVisible.h"

#include "common/Easing.h"
#include "platform/DesktopAccessibility.h"
#include "settings/ui/SettingsFade.h"

#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace lumrik {

bool isFadeShown(const QWidget* widget)
{
    const SettingsFade* fade = SettingsFade::find(*widget);
    return !widget->isHidden() && !(fade && fade->isRunning() && fade->target() == 0.0);
}

void fadeVisible(QWidget* widget, bool visible)
{
    if (isFadeShown(widget) == visible)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    SettingsFade& fade = SettingsFade::of(*widget);
    const double seconds = DesktopAccessibility::current().reduceMotion ? 0.15 : 0.2;
    if (visible) {
        fade.stop();
        effect->setOpacity(0.0);
        widget->show();
        fade.start(*effect, 0.0, 1.0, seconds, &Easing::outCubic);
    } else {
        // Starts from the opacity drawn now, so hiding a half-shown widget does not jump.
        fade.start(*effect, effect->opacity(), 0.0, seconds, &Easing::outCubic, [widget] { widget->hide(); });
    }
}

} // namespace lumrik
