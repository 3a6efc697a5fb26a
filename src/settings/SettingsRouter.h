#pragma once

#include "platform/Observation.h"
#include "settings/SettingsSection.h"

#include <QObject>

#include <optional>

namespace lumrik {

// Says on which page the settings window opens: a component sets the pending page, then asks for the
// window (requestWindow); whoever opens it follows windowRequested.
class SettingsRouter : public QObject {
    Q_OBJECT
public:
    static SettingsRouter& shared();

    std::optional<SettingsSection> pendingSection() const { return m_pendingSection.get(); }
    // Observers are told only when the value differs.
    void setPendingSection(std::optional<SettingsSection> section) { m_pendingSection.set(section); }
    // The section shown last in this run (General at launch); the window writes it on every change.
    SettingsSection lastSection() const { return m_lastSection; }
    void setLastSection(SettingsSection section) { m_lastSection = section; }

    // The page to open: a pending request (used once, and remembered as the last page), else the last page.
    SettingsSection takeSection();

    // Asks for the settings window, on the pending page if there is one.
    void requestWindow() { Q_EMIT windowRequested(); }

Q_SIGNALS:
    void windowRequested();

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<SettingsSection>> m_pendingSection{m_registrar, std::nullopt};
    SettingsSection m_lastSection = SettingsSection::General;
};

} // namespace lumrik
