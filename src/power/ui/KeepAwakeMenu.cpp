/*
 * Makes the tray's keep-awake submenu as a snapshot: the title, the check mark and the Turn Off
 * item come from the controller's session at the time of the call and do not follow it afterwards.
 * Clicks go back through the settings and the controller, which the handlers hold by reference, so
 * both must outlive the menu.
 */
#include "power/ui/KeepAwakeMenu.h"

#include "common/ui/NotchSymbol.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

namespace lumrik::KeepAwakeMenu {

QString title(const std::optional<KeepAwakeSession>& session, const QDateTime& now)
{
    if (!session)
        return QCoreApplication::translate("KeepAwakeMenu", "Keep Awake");
    // A session without a count of minutes is open-ended and reads just "On"; 45 minutes give "45m
    // left".
    const std::optional<qint64> minutes = session->remainingMinutes(now);
    if (!minutes)
        return QCoreApplication::translate("KeepAwakeMenu", "Keep Awake · On");
    //: The time keep-awake has left, e.g. "Keep Awake · 45m left"
    return QCoreApplication::translate("KeepAwakeMenu", "Keep Awake · %1 left")
        .arg(keepAwakeMinutesText(*minutes));
}

QMenu* make(KeepAwakeController& controller, SettingsManager& settings, const QDateTime& now, QWidget* parent)
{
    auto* menu = new QMenu(title(controller.session(), now), parent);
    menu->setObjectName(QStringLiteral("keepAwakeMenu"));
    menu->setIcon(
        NotchSymbol::icon(QStringLiteral("cup.and.saucer.fill"), menu->palette().color(QPalette::Text), 32));
    if (controller.isActive()) {
        menu->addAction(QCoreApplication::translate("KeepAwakeMenu", "Turn Off"), menu,
                        [&controller] { controller.stop(KeepAwakeStopReason::TurnedOff); });
        menu->addSeparator();
    }
    for (KeepAwakeDuration duration :
         {KeepAwakeDuration::FifteenMinutes, KeepAwakeDuration::OneHour, KeepAwakeDuration::TwoHours,
          KeepAwakeDuration::UntilTime, KeepAwakeDuration::Indefinitely}) {
        QAction* item = menu->addAction(keepAwakeDurationTitle(duration, settings.keepAwakeUntilMinute()));
        item->setData(rawValue(duration));
        item->setCheckable(true);
        item->setChecked(controller.session() && controller.session()->duration == duration);
        // Triggered fires for the checked item too, so choosing the running duration starts it
        // afresh. The menu is the connection's context: the handler goes with it.
        QObject::connect(item, &QAction::triggered, menu, [&controller, &settings, duration] {
            settings.keepAwakeDuration.set(duration);
            controller.begin(duration);
        });
    }
    return menu;
}

} // namespace lumrik::KeepAwakeMenu
