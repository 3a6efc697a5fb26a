#include "calendar/store/CalendarStore.h"

#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/FileContent.h"
#include "calendar/store/FolderScan.h"
#include "calendar/store/ICalendarReader.h"

#include <QDir>

namespace lumrik {

using calendarstore::holdsCalendarFiles;
using calendarstore::parseText;
using calendarstore::readCollection;
using calendarstore::ReadWindow;

bool CalendarStore::isAvailable()
{
    return LUMRIK_HAVE_LIBICAL != 0;
}

QStringList CalendarStore::collections(const QStringList& roots)
{
    QStringList found;
    for (const QString& root : roots) {
        const QDir dir(root);
        if (!dir.exists() || !dir.isReadable())
            continue;
        if (holdsCalendarFiles(dir.absolutePath())) {
            found.append(dir.absolutePath());
            continue;
        }
        for (const QString& entry :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name))
            found.append(dir.absoluteFilePath(entry));
    }
    return found;
}

CalendarStoreRead CalendarStore::read(const QStringList& roots, const QDateTime& from, const QDateTime& to,
                                      const QStringList& ownAddresses, const CalendarReadControl& control)
{
    CalendarStoreRead result;
    for (const QString& root : roots) {
        const QDir dir(root);
        if (!dir.exists() || !dir.isReadable())
            continue;
        ++result.readableRoots;
        // A root is watched too, so that a new collection in it is seen.
        if (!result.folders.contains(dir.absolutePath()))
            result.folders.append(dir.absolutePath());
    }
    // In UTC: comparing with a time in local time converts it anew each time.
    const ReadWindow window{from.toUTC(), to.toUTC(), ownAddresses};
    const quint32 pass = control.cache ? control.cache->beginPass() : 0;
    for (const QString& collection : collections(roots)) {
        readCollection(collection, window, control, result);
        if (result.cancelled)
            return result;
    }
    if (control.cache)
        control.cache->forgetUnseen(pass);
    return result;
}

std::vector<CalendarStoreEvent> CalendarStore::parse(const QByteArray& text, const QDateTime& from,
                                                     const QDateTime& to, const QStringList& ownAddresses,
                                                     const QString& fileName)
{
    return parseText(text, from, to, ownAddresses, fileName, {}).events;
}

} // namespace lumrik
