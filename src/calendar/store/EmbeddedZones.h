#pragma once

#include <QByteArray>
#include <QString>
#include <QTimeZone>

#include <map>

#if LUMRIK_HAVE_LIBICAL
#include <libical/ical.h>

namespace lumrik::calendarstore {

// The VTIMEZONEs of one file, owned for the length of its parse. They are made into libical zones only when
// a time names one the system does not know (most name a system zone, which is used instead).
class EmbeddedZones {
public:
    EmbeddedZones(icalcomponent* calendar, QString fileName);
    ~EmbeddedZones();
    EmbeddedZones(const EmbeddedZones&) = delete;
    EmbeddedZones& operator=(const EmbeddedZones&) = delete;

    icaltimezone* find(const QByteArray& tzid) const;
    // The system zone of a TZID.
    QTimeZone named(const QByteArray& tzid) const;
    // The file's name in log lines.
    const QString& fileName() const { return m_fileName; }

private:
    void make() const;

    icalcomponent* m_calendar;
    QString m_fileName;
    mutable bool m_made = false;
    mutable std::map<QString, icaltimezone*> m_zones;
};

} // namespace lumrik::calendarstore

#endif
