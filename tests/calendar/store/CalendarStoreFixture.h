#pragma once

#include "support/QtPrinters.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

#include <ctime>

namespace lumrik {

// What the calendar store's tests share: times in UTC and the zone the fixtures' all-day events are for.
inline QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

class CalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All-day events lie on the local calendar: the fixtures' expectations are for Berlin.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void TearDown() override
    {
        if (m_oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }
    static QString vdir() { return QStringLiteral(LUMRIK_FIXTURES_DIR "/calendar/vdir"); }

    QByteArray m_oldTz;
};

} // namespace lumrik
