#include "platform/AutostartEntry.h"

#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumrik {

namespace {

constexpr qint64 kMaxEntrySize = 64 * 1024;

QString autostartFile(const QString& configFolder, const QString& desktopId)
{
    return QDir(configFolder).filePath(QStringLiteral("autostart/") + desktopId + QStringLiteral(".desktop"));
}

// An argument of an Exec line: quoted, with the characters that stay special inside quotes escaped.
QString quotedExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A literal percent sign is written twice in an Exec line.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

AutostartEntry::AutostartEntry(QString desktopId, QString executablePath)
    : m_desktopId(std::move(desktopId)), m_executablePath(std::move(executablePath))
{}

QString AutostartEntry::userFilePath() const
{
    return autostartFile(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                         m_desktopId);
}

QStringList AutostartEntry::systemFilePaths() const
{
    QStringList paths;
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : folders.mid(1)) // the first is the user's own folder
        paths << autostartFile(folder, m_desktopId);
    return paths;
}

QByteArray AutostartEntry::entryText(const QString& executablePath, bool hidden)
{
    QByteArray text = "[Desktop Entry]\n"
                      "Type=Application\n"
                      "Name=Lumrik\n"
                      "Comment=Open Lumrik when you log in\n";
    text += "Exec=" + quotedExecArgument(executablePath).toUtf8() + '\n';
    // Once the program is removed (a package uninstalled), desktops skip the entry instead of failing to
    // start it at every login.
    QString tryExec = executablePath;
    tryExec.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text += "TryExec=" + tryExec.toUtf8() + '\n';
    text += "Icon=com.quorvanta.app\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=";
    text += hidden ? "false\n" : "true\n";
    text += hidden ? "Hidden=true\n" : "Hidden=false\n";
    return text;
}

bool AutostartEntry::isHiddenEntry(const QByteArray& text)
{
    bool inEntryGroup = false;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            inEntryGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntryGroup)
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if (key == "Hidden" && value == "true")
            return true;
        if (key == "X-GNOME-Autostart-enabled" && value == "false")
            return true;
    }
    return false;
}

bool AutostartEntry::isEnabled() const
{
    if (const auto user = readFileBytes(userFilePath(), kMaxEntrySize))
        return !isHiddenEntry(*user);
    for (const QString& path : systemFilePaths()) {
        if (const auto system = readFileBytes(path, kMaxEntrySize))
            return !isHiddenEntry(*system);
    }
    return false;
}

Expected<void, QString> AutostartEntry::setEnabled(bool enabled)
{
    const QString path = userFilePath();
    bool systemEntryOn = false;
    for (const QString& systemPath : systemFilePaths()) {
        if (const auto system = readFileBytes(systemPath, kMaxEntrySize)) {
            systemEntryOn = !isHiddenEntry(*system);
            break;
        }
    }
    if (enabled || systemEntryOn) {
        // Off while a system entry is on: our own entry hides it.
        if (auto written = writeFileAtomically(path, entryText(m_executablePath, !enabled)); !written)
            return unexpected(written.error().message);
        return {};
    }
    QFile file(path);
    if (file.exists() && !file.remove())
        return unexpected(file.errorString());
    return {};
}

} // namespace lumrik
