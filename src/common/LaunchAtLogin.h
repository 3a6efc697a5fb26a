#pragma once

#include "platform/Observation.h"

#include <QString>

#include <optional>

namespace lumrik {

class AutostartEntry;

// Whether the program opens when the user logs in: the observable model behind the "Startup" settings
// group and the onboarding switch, over the program's XDG autostart entry. Only an installed program
// (one in a "bin" folder whose prefix holds its desktop entry) offers it; a copy run from a build folder
// shows it unavailable.
// GUI thread only.
class LaunchAtLogin {
public:
    enum class Status { notRegistered, enabled, requiresApproval, notFound };

    // The desktop entry id of the program: its installed entry, icon and autostart file are named after it.
    static QString desktopId() { return QStringLiteral("com.quorvanta.app"); }

    LaunchAtLogin(AutostartEntry& entry, bool isAvailable);
    static LaunchAtLogin& shared();
    // Whether an executable counts as the installed program.
    static bool isInstalledExecutable(const QString& executablePath);

    bool isAvailable() const { return m_isAvailable; }
    Status status() const { return m_status.get(); }
    std::optional<QString> errorMessage() const { return m_errorMessage.get(); }
    // The switch shows on while the program is (or is about to be) a login item.
    bool isOn() const;

    // Reads the state the desktop will act on.
    void refresh();
    // Adds or removes the autostart entry; a refusal becomes errorMessage, and the switch then shows
    // what the desktop reports.
    void setEnabled(bool enabled);

    // Where the user can change login items by hand.
    static QString paneName();
    static QString subtitleNormal();
    static QString subtitleWaiting();
    // The subtitle of the settings row for the current state.
    QString subtitle() const;

private:
    AutostartEntry& m_entry;
    const bool m_isAvailable;
    ObservationRegistrar m_registrar;
    Observed<Status> m_status{m_registrar, Status::notRegistered};
    Observed<std::optional<QString>> m_errorMessage{m_registrar};
};

} // namespace lumrik
