/*
 * Watches a control's paint events and logs its centre when that differs from the last one logged.
 * The watcher belongs to the control and goes with it. The debug level is tested when the watcher
 * would be made, so turning it on later does not start the log for that control.
 */
#include "settings/ui/SettingsPlaceLog.h"

#include "platform/Log.h"

#include <QEvent>
#include <QWidget>

namespace lumrik {

namespace {

class PlaceLog : public QObject {
public:
    PlaceLog(QWidget* control, QString name, QWidget* origin)
        : QObject(control), m_name(std::move(name)), m_origin(origin)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Tested again at each paint, so lowering the level later silences a watcher already made.
        if (event->type() == QEvent::Paint && log::settings().isDebugEnabled()) {
            auto* control = static_cast<QWidget*>(watched);
            // mapTo needs m_origin to be an ancestor of the control. A 40 by 20 control at (100,
            // 50) in it has its own centre at (19, 9) and is logged at 119 59.
            const QPoint centre = m_origin ? control->mapTo(m_origin, control->rect().center())
                                           : control->mapToGlobal(control->rect().center());
            if (centre != m_logged) {
                m_logged = centre;
                qCDebug(log::settings).noquote()
                    << (m_origin ? QStringLiteral("Settings control %1 inside at %2 %3")
                                 : QStringLiteral("Settings control %1 at %2 %3"))
                           .arg(m_name)
                           .arg(centre.x())
                           .arg(centre.y());
            }
        }
        // The event is passed on, so the control still paints itself.
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
    QWidget* m_origin;
    QPoint m_logged{-1, -1};
};

} // namespace

void logPlaceForJourneys(QWidget* control, const QString& name, QWidget* origin)
{
    if (log::settings().isDebugEnabled())
        new PlaceLog(control, name, origin);
}

} // namespace lumrik
