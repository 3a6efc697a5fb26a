#pragma once

#include "platform/Expected.h"

#include <QString>
#include <QStringList>

namespace lumrik {

// The program's XDG autostart entry: "<id>.desktop" in "$XDG_CONFIG_HOME/autostart", which desktops read
// at login. An entry in a system folder ("$XDG_CONFIG_DIRS/autostart") counts too; the user's own file
// overrides it, and "Hidden=true" there turns it off.
class AutostartEntry {
public:
    AutostartEntry(QString desktopId, QString executablePath);

    // The file the user's desktop reads for this program.
    QString userFilePath() const;
    // Whether the desktop will start the program at login.
    bool isEnabled() const;
    // Writes or removes the user's entry; the message says why it failed.
    Expected<void, QString> setEnabled(bool enabled);

    // The desktop entry text for an executable, with the path quoted as desktop entries require.
    static QByteArray entryText(const QString& executablePath, bool hidden);
    // Whether a desktop entry's text turns the program off ("Hidden=true" or
    // "X-GNOME-Autostart-enabled=false" in its "[Desktop Entry]" group).
    static bool isHiddenEntry(const QByteArray& text);

private:
    QStringList systemFilePaths() const;

    QString m_desktopId;
    QString m_executablePath;
};

} // namespace lumrik
