#include "common/LaunchAtLogin.h"

#include "platform/AutostartEntry.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumrik {

LaunchAtLogin::LaunchAtLogin(AutostartEntry& entry, bool isAvailable)
    : m_entry(entry), m_isAvailable(isAvailable)
{
    refresh();
}

bool LaunchAtLogin::isInstalledExecutable(const QString& executablePath)
{
    if (executablePath.isEmpty())
        return false;
    const QFileInfo info(executablePath);
    if (!info.isExecutable() || info.absoluteDir().dirName() != QStringLiteral("bin"))
        return false;
    // An install lays out the desktop entry in the same prefix; a build folder or a copy of the bare
    // program has none beside it.
    const QFileInfo entry(info.absoluteDir().filePath(QStringLiteral("../share/applications/") + desktopId() +
                                                      QStringLiteral(".desktop")));
    return entry.isFile();
}

bool LaunchAtLogin::isOn() const
{
    const Status current = m_status.get();
    return current == Status::enabled || current == Status::requiresApproval;
}

void LaunchAtLogin::refresh()
{
    if (!m_isAvailable)
        return;
    m_status.set(m_entry.isEnabled() ? Status::enabled : Status::notRegistered);
}

void LaunchAtLogin::setEnabled(bool enabled)
{
    if (!m_isAvailable || enabled == isOn())
        return;
    m_errorMessage.set(std::nullopt);
    if (const auto changed = m_entry.setEnabled(enabled); !changed) {
        qCCritical(log::app, "Launch at login %s failed: %s", enabled ? "register" : "unregister",
                   qUtf8Printable(changed.error()));
        m_errorMessage.set(
            enabled ? QCoreApplication::translate(
                          "LaunchAtLogin",
                          "Lumrik could not add itself to your login items. You can add it in %1.")
                          .arg(paneName())
                    : QCoreApplication::translate(
                          "LaunchAtLogin",
                          "Lumrik could not remove itself from your login items. You can remove it in %1.")
                          .arg(paneName()));
    }
    refresh();
}

QString LaunchAtLogin::paneName()
{
    return QCoreApplication::translate("LaunchAtLogin", "your desktop's Startup Applications settings");
}

QString LaunchAtLogin::subtitleNormal()
{
    return QCoreApplication::translate("LaunchAtLogin", "Open Lumrik automatically when you log in");
}

QString LaunchAtLogin::subtitleWaiting()
{
    return QCoreApplication::translate("LaunchAtLogin", "Waiting for your approval. Allow Lumrik in %1.")
        .arg(paneName());
}

QString LaunchAtLogin::subtitle() const
{
    if (const auto message = m_errorMessage.get())
        return *message;
    if (m_status.get() == Status::requiresApproval)
        return subtitleWaiting();
    return subtitleNormal();
}

} // namespace lumrik
