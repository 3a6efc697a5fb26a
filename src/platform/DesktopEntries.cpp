/*
 * Finds desktop entries by id, reads single keys out of them and starts their programs. Lookups by
 * id go through locate, which turns away an id that is no plain name before it becomes part of a
 * path; this also covers ids read from the mimeapps.list files. The readers take a file line by
 * line up to a fixed bound and keep no result, so each call reads the files again. launch chains
 * locate, execArguments and startDetachedQuietly, and fails as soon as one of them comes back
 * empty or false.
 */
#include "platform/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace lumrik::DesktopEntries {

namespace {

// The most bytes one readLine takes; the rest of a longer line comes with the next call and counts
// as another line. Together with kLineCount this bounds a pass over a file at 4096 x 20000 bytes,
// about 82 MB.
constexpr qint64 kLineLimit = 4096;
constexpr int kLineCount = 20000;
constexpr qint64 kIconFileLimit = 4 * 1024 * 1024;

// Both spellings of an id lead to the same file name.
QString withSuffix(const QString& id)
{
    return id.endsWith(QStringLiteral(".desktop")) ? id : id + QStringLiteral(".desktop");
}

// The values of key in a group of an ini-like file ("a.desktop;b.desktop;"), in order.
QStringList listedIn(const QString& path, const QString& group, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inGroup = false;
    for (int lines = 0; lines < kLineCount && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(kLineLimit)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // The whole trimmed line has to match, and the header of another group ends the one
            // being read.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        // A position of 0 is an empty key and -1 a line without "=", so both are passed over. The
        // first line that has the key decides; later ones are not merged in.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

QStringList execArguments(const QString& desktopFile)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inEntry = false;
    for (int lines = 0; lines < kLineCount && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(kLineLimit)).trimmed();
        // The action groups of an entry file have Exec lines of their own; inEntry keeps those
        // from being taken for the entry's.
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.startsWith(QStringLiteral("Exec="))) {
            // Splits at spaces and honours double quotes: "/opt/My App/app" --new %U gives three
            // arguments, the path without its quotes, --new and %U. The last is then dropped as a
            // field code, since there is no file to put in its place.
            QStringList arguments = QProcess::splitCommand(line.mid(5));
            arguments.removeIf([](const QString& argument) {
                return argument.size() == 2 && argument.startsWith(QLatin1Char('%'));
            });
            return arguments;
        }
    }
    return {};
}

bool isValidID(const QString& id)
{
    // No slash may occur and the first character is neither a dot nor a dash, so "../x", "-x" and
    // an empty id fail.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]*$"));
    return plainName.match(id).hasMatch();
}

QString locate(const QString& id)
{
    if (!isValidID(id))
        return {};
    // The user's applications folder is searched before the system's, so a user's own copy of an
    // entry wins over the installed one.
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, withSuffix(id));
}

namespace {

// A key's value in the [Desktop Entry] group of an installed entry (untranslated); none when it is not
// installed or the value is empty.
std::optional<QString> entryValue(const QString& id, const QString& key)
{
    const QString path = locate(id);
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // With the "=" in the prefix, a translated line such as "Name[de]=" does not match "Name".
    const QString prefix = key + QLatin1Char('=');
    bool inEntry = false;
    for (int lines = 0; lines < kLineCount && !file.atEnd(); ++lines) {
        const QString line = QString::fromUtf8(file.readLine(kLineLimit)).trimmed();
        if (line.startsWith(QLatin1Char('[')))
            inEntry = line == QStringLiteral("[Desktop Entry]");
        else if (inEntry && line.startsWith(prefix)) {
            const QString value = line.mid(prefix.size()).trimmed();
            // The first line with the key ends the search, even when its value is empty.
            return value.isEmpty() ? std::nullopt : std::optional(value);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> displayName(const QString& id)
{
    return entryValue(id, QStringLiteral("Name"));
}

std::optional<QString> iconName(const QString& id)
{
    return entryValue(id, QStringLiteral("Icon"));
}

QImage icon(const QString& id, int pixels)
{
    const std::optional<QString> name = iconName(id);
    if (!name || pixels <= 0)
        return {};
    const QSize side(pixels, pixels);
    if (QDir::isAbsolutePath(*name)) {
        // A file of the entry's choosing: read only when it is a plain file of a sensible size, and decoded
        // straight to the size asked for.
        const QFileInfo file(*name);
        if (!file.isFile() || file.size() > kIconFileLimit)
            return {};
        QImageReader reader(file.filePath());
        // Not every image format tells its size before decoding; without one the image is decoded
        // at its own size. Otherwise it is fitted into the square with its proportions kept: 256 x
        // 128 asked for at 64 becomes 64 x 32.
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(size.scaled(side, Qt::KeepAspectRatio));
        return reader.read();
    }
    const QIcon themed = QIcon::fromTheme(*name);
    // The way through a pixmap is what needs the GUI application.
    return themed.isNull() ? QImage() : themed.pixmap(side).toImage();
}

std::optional<QString> defaultFor(const QString& mimeType)
{
    // The order in which the files are added is their precedence, since the search below stops at
    // the first match.
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << folder + QStringLiteral("/mimeapps.list");
    const QStringList applications = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    for (const QString& folder : applications)
        lists << folder + QStringLiteral("/mimeapps.list");
    // An id that is listed but not installed is passed over: with "a.desktop;b.desktop;" and only
    // b installed, the answer is "b.desktop". The id is returned as the file spells it, suffix
    // included, which the other functions here accept.
    for (const QString& list : lists)
        for (const QString& id : listedIn(list, QStringLiteral("Default Applications"), mimeType))
            if (!locate(id).isEmpty())
                return id;
    // Reached only when no mimeapps.list names an installed entry for the type.
    for (const QString& folder : applications)
        for (const QString& id :
             listedIn(folder + QStringLiteral("/mimeinfo.cache"), QStringLiteral("MIME Cache"), mimeType))
            if (!locate(id).isEmpty())
                return id;
    return std::nullopt;
}

bool launch(const QString& id)
{
    const QString file = locate(id);
    if (file.isEmpty())
        return false;
    QStringList arguments = execArguments(file);
    if (arguments.isEmpty())
        return false;
    // What is left after this are the program's arguments alone.
    const QString program = arguments.takeFirst();
    return startDetachedQuietly(program, arguments);
}

bool startDetachedQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // The started program outlives this local QProcess. True means that it was started, not that
    // it went on to do its work.
    return process.startDetached();
}

} // namespace lumrik::DesktopEntries
