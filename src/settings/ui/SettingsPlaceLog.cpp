#include "settings/ui/SettingsPlaceLog.h"

#include "platform/Log.h"

#include <QEvent>
#include <QWidget>

namespace lumrik {

namespace {

class PlaceLog : public QObject {
public:
    PlaceLog(QWidget* control, QString name) : QObject(control), m_name(std::move(name))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && log::settings().isDebugEnabled()) {
            auto* control = static_cast<QWidget*>(watched);
            const QPoint centre = control->mapToGlobal(control->rect().center());
            if (centre != m_logged) {
                m_logged = centre;
                qCDebug(log::settings).noquote() << QStringLiteral("Settings control %1 at %2 %3")
                                                        .arg(m_name)
                                                        .arg(centre.x())
                                                        .arg(centre.y());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_name;
    QPoint m_logged{-1, -1};
};

} // namespace

void logPlaceForJourneys(QWidget* control, const QString& name)
{
    if (log::settings().isDebugEnabled())
        new PlaceLog(control, name);
}

} // namespace lumrik
