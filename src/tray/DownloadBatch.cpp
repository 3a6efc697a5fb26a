/*
 * Keeps the list of finished downloads behind a banner and words its title and subtitle. add
 * maintains the order, the uniqueness by URL and the limit that the other methods rely on when
 * they read files; file names pass through OutsideText::forOneLine before they enter a text.
 */
#include "tray/DownloadBatch.h"

#include "common/OutsideText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeDatabase>

namespace lumrik {

void DownloadBatch::add(const QList<FinishedDownload>& added, bool appending)
{
    if (!appending)
        files.clear();
    for (const FinishedDownload& file : added) {
        files.removeIf([&](const FinishedDownload& f) { return f.url == file.url; });
        files.push_back(file);
    }
    // Trimmed from the front after the adding: 15 files and 8 new ones make 23, and the 3 oldest
    // go.
    while (files.size() > kCapacity)
        files.removeFirst();
}

QList<QUrl> DownloadBatch::urls() const
{
    QList<QUrl> urls;
    for (const FinishedDownload& file : files)
        urls.push_back(file.url);
    return urls;
}

QString DownloadBatch::title() const
{
    if (files.size() == 1)
        return QCoreApplication::translate("DownloadBatch", "%1 downloaded")
            .arg(OutsideText::forOneLine(files.first().url.fileName()));
    return QCoreApplication::translate("DownloadBatch", "%n files downloaded", nullptr, int(files.size()));
}

QString DownloadBatch::subtitle() const
{
    qint64 total = 0;
    for (const FinishedDownload& file : files)
        total += file.size;
    const QString size = QLocale().formattedDataSize(total, 1, QLocale::DataSizeSIFormat);
    static const QString separator = QStringLiteral(" \u00B7 ");
    if (files.size() < 2) {
        if (files.isEmpty())
            return size;
        // Matched by the name's extension alone, so the file is not opened; an unknown extension
        // gives the default type, and the size then stands alone.
        const QMimeType type =
            QMimeDatabase().mimeTypeForFile(files.first().url.fileName(), QMimeDatabase::MatchExtension);
        if (type.isDefault() || type.comment().isEmpty())
            return size;
        return size + separator + type.comment();
    }
    QStringList names;
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        names.push_back(OutsideText::forOneLine(it->url.fileName()));
    return size + separator + names.join(QStringLiteral(", "));
}

} // namespace lumrik
