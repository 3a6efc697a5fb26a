#include "tray/TrayFileDetails.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <sys/stat.h>

namespace lumrik {

TrayFileDetails TrayFileDetails::load(const QString& path)
{
    TrayFileDetails details;
    details.pathExtension = QFileInfo(path).suffix();
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return details;
    details.exists = true;
    details.isDirectory = S_ISDIR(info.st_mode);
    // Folders that stand for one thing (an application bundle) are told by their extension.
    details.isPackage =
        details.isDirectory && details.pathExtension.compare(QLatin1String("app"), Qt::CaseInsensitive) == 0;
    if (!details.isDirectory)
        details.byteCount = static_cast<qint64>(info.st_size);
    details.modified = QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec, Qt::UTC)
                           .addMSecs(info.st_mtim.tv_nsec / 1'000'000);
    return details;
}

QString TrayFileDetails::summary() const
{
    if (!exists)
        return QCoreApplication::translate("lumrik::TrayFileTile", "Not found");
    const QString ext = pathExtension.toUpper();
    if (isDirectory)
        return isPackage && !ext.isEmpty() ? ext
                                           : QCoreApplication::translate("lumrik::TrayFileTile", "Folder");
    const QString size =
        byteCount ? QLocale().formattedDataSize(*byteCount, 1, QLocale::DataSizeSIFormat) : QString();
    if (!ext.isEmpty())
        return size.isEmpty() ? ext : ext + QStringLiteral(" \u00b7 ") + size;
    return size.isEmpty() ? QCoreApplication::translate("lumrik::TrayFileTile", "File") : size;
}

} // namespace lumrik
