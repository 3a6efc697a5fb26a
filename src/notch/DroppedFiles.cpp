#include "notch/DroppedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QSet>

namespace lumrik {

Qt::DropAction keepingDropAction(Qt::DropActions offered)
{
    if (offered.testFlag(Qt::CopyAction))
        return Qt::CopyAction;
    if (offered.testFlag(Qt::LinkAction))
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

QList<DroppedItem> droppedFileItems(const QMimeData* data)
{
    QList<DroppedItem> items;
    if (!data || !data->hasUrls())
        return items;
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            items.push_back({QVariant(url), std::nullopt});
    return items;
}

std::optional<QUrl> droppedItemURL(const QVariant& item)
{
    if (!item.isValid())
        return std::nullopt;
    switch (item.metaType().id()) {
    case QMetaType::QUrl: {
        const QUrl url = item.toUrl();
        if (url.isLocalFile())
            return url;
        return std::nullopt;
    }
    case QMetaType::QByteArray: {
        const QUrl url = QUrl::fromEncoded(item.toByteArray().trimmed());
        if (url.isLocalFile())
            return url;
        return std::nullopt;
    }
    case QMetaType::QString: {
        const QString text = item.toString();
        const QUrl url(text);
        if (url.isLocalFile())
            return url;
        // Any other text stands for a path.
        return QUrl::fromLocalFile(text);
    }
    default:
        return std::nullopt;
    }
}

QUrl standardizedFileURL(const QUrl& url)
{
    QString path = url.toLocalFile();
    if (path.isEmpty())
        return url;
    const bool trailing = path.size() > 1 && path.endsWith(QLatin1Char('/'));
    path = QDir::cleanPath(path);
    if (trailing && path != QLatin1String("/"))
        path += QLatin1Char('/');
    return QUrl::fromLocalFile(path);
}

namespace {
QString lastPathComponent(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? trimmed : trimmed.mid(slash + 1);
}

QString extensionOf(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? QString() : name.mid(dot + 1);
}

QString withoutExtension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot <= 0 ? name : name.left(dot);
}

bool isGenericName(const QString& name)
{
    static const QStringList exact{QStringLiteral("pdf document"), QStringLiteral("document"),
                                   QStringLiteral("file"),         QStringLiteral("image"),
                                   QStringLiteral("picture"),      QStringLiteral("photo"),
                                   QStringLiteral("attachment"),   QStringLiteral("untitled"),
                                   QStringLiteral("unknown"),      QStringLiteral("item")};
    static const QStringList prefixes{QStringLiteral("pdf document "), QStringLiteral("document "),
                                      QStringLiteral("image "),        QStringLiteral("photo "),
                                      QStringLiteral("attachment "),   QStringLiteral("item "),
                                      QStringLiteral("file ")};
    // "Untitled .txt" is as generic as "Untitled.txt".
    const QString stem = withoutExtension(lastPathComponent(name)).trimmed().toLower();
    if (exact.contains(stem))
        return true;
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const QString& p) { return stem.startsWith(p); });
}
} // namespace

std::optional<QString> trayDisplayName(const std::optional<QString>& suggestedName, const QUrl& url)
{
    const QString own = lastPathComponent(url.path());
    const auto ownName = [&]() -> std::optional<QString> {
        if (own.isEmpty() || own == QLatin1String("/"))
            return std::nullopt;
        return own;
    };
    const QString suggested = suggestedName.value_or(QString()).trimmed();
    if (suggested.isEmpty() || isGenericName(suggested))
        return ownName();
    QString name = lastPathComponent(suggested);
    if (name.isEmpty())
        return ownName();
    const QString extension = extensionOf(own);
    if (extensionOf(name).isEmpty() && !extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

QList<ResolvedDroppedFile> resolveDroppedFiles(const QList<DroppedItem>& items)
{
    QList<ResolvedDroppedFile> files;
    QSet<QString> seen;
    for (const DroppedItem& item : items) {
        const auto url = droppedItemURL(item.item);
        if (!url)
            continue;
        const QUrl standardized = standardizedFileURL(*url);
        const QString path = standardized.toLocalFile();
        if (seen.contains(path))
            continue;
        seen.insert(path);
        files.push_back({standardized, trayDisplayName(item.suggestedName, standardized)});
    }
    return files;
}

} // namespace lumrik
