// What another program's copy hands over: its target names, the copying program, a file list, text. Any
// offer gives local files only, an item whose texts are bounded, and the same decision on exclusion each
// time.
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardItem.h"
#include "platform/ClipboardMonitor.h"
#include "platform/linux/X11ClipboardMonitor.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The input: target names (split at '\1'), the source, the password-manager hint, a uri-list and a text,
// split at NUL bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrik;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> fields = bytes.split('\0');
    const auto field = [&fields](qsizetype i) { return i < fields.size() ? fields.at(i) : QByteArray(); };

    ClipboardContent offer;
    for (const QByteArray& target : field(0).split('\1'))
        offer.targets.append(QString::fromUtf8(target));
    offer.source = QString::fromUtf8(field(1)).trimmed();
    offer.passwordManagerHint = QString::fromUtf8(field(2)).trimmed();
    offer.fileUrls = X11ClipboardMonitor::localFiles(field(3));
    for (const QUrl& url : offer.fileUrls)
        if (!url.isLocalFile())
            std::abort();
    const bool excluded = ClipboardHistory::isExcluded(offer);
    if (ClipboardHistory::isExcluded(offer) != excluded)
        std::abort();
    (void)ClipboardHistory::isPasswordManager(offer.source);

    static const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
    const QString text = QString::fromUtf8(field(4));
    const ClipboardItem item = ClipboardItem::forTextOrLink(text, now);
    if (ClipboardItem::firstLine(text).contains(QLatin1Char('\n')))
        std::abort();
    (void)item.title();
    (void)item.detailLine();
    if (!offer.fileUrls.isEmpty())
        (void)ClipboardItem::forFiles(offer.fileUrls, now).title();
    return 0;
}
