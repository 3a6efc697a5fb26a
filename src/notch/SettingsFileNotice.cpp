#include "notch/SettingsFileNotice.h"

#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QDir>

namespace lumrik {

namespace {
QString shownPath(const QString& path)
{
    // The home folder as "~": shorter on the banner, and the user's name stays out of screenshots.
    const QString home = QDir::homePath();
    const QString native = QDir::toNativeSeparators(path);
    if (!home.isEmpty() && path.startsWith(home + QLatin1Char('/')))
        return QStringLiteral("~") + QDir::toNativeSeparators(path.mid(home.size()));
    return native;
}

NotchNotification warningNotice()
{
    NotchNotification notice(QStringLiteral("settingsFile"));
    notice.icon =
        NotchNotification::SymbolIcon{QStringLiteral("exclamationmark.bubble.fill"), QColor(255, 159, 10)};
    notice.subtitleLineLimit = 2;
    notice.duration = std::chrono::seconds(10);
    notice.priority = NotchNotification::Priority::High;
    notice.sound = NotchNotification::Sound::None;
    return notice;
}
} // namespace

NotchNotification fileSaveNotice(const QString& path, const QString& reason, FileWriteFailures::Kind kind)
{
    NotchNotification notice = warningNotice();
    switch (kind) {
    case FileWriteFailures::Kind::Settings:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "Settings could not be saved");
        break;
    case FileWriteFailures::Kind::Cache:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "A cache could not be saved");
        notice.subtitle =
            QCoreApplication::translate("SettingsFileNotice", "The previous copy is kept: %1").arg(reason);
        return notice;
    case FileWriteFailures::Kind::File:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "A file could not be saved");
        break;
    }
    notice.subtitle = QCoreApplication::translate("SettingsFileNotice", "%1 was kept as it was: %2")
                          .arg(shownPath(path), reason);
    return notice;
}

std::optional<NotchNotification> settingsFileNotice(const UserDefaults& defaults)
{
    NotchNotification notice = warningNotice();
    switch (defaults.fileProblem()) {
    case UserDefaults::FileProblem::None:
        return std::nullopt;
    case UserDefaults::FileProblem::MovedAside:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "Settings could not be read");
        notice.subtitle =
            QCoreApplication::translate("SettingsFileNotice", "Kept as %1; starting from defaults")
                .arg(shownPath(defaults.movedAsidePath()));
        break;
    case UserDefaults::FileProblem::Restored:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "Settings could not be read");
        notice.subtitle =
            QCoreApplication::translate("SettingsFileNotice", "Kept as %1; the last good settings are back")
                .arg(shownPath(defaults.movedAsidePath()));
        break;
    case UserDefaults::FileProblem::NotSaved:
        notice.title = QCoreApplication::translate("SettingsFileNotice", "Settings will not be saved");
        notice.subtitle =
            defaults.runsOnGoodCopy()
                ? QCoreApplication::translate(
                      "SettingsFileNotice",
                      "%1 is not a file Lumrik can write; the last good settings are used")
                      .arg(shownPath(defaults.filePath()))
                : QCoreApplication::translate("SettingsFileNotice", "%1 is not a file Lumrik can write")
                      .arg(shownPath(defaults.filePath()));
        break;
    }
    return notice;
}

} // namespace lumrik
