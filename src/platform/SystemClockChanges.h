#pragma once

#include <QObject>

namespace lumrik {

// Tells when the wall clock was set (by hand or by time synchronisation jumping it) or the time zone
// changed, so that services which computed "today" can compute it again.
class SystemClockChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void clockChanged();
    void timeZoneChanged();
};

} // namespace lumrik
