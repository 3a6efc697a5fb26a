#pragma once

#include "platform/DesktopShortcut.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace lumrik {

// The shortcut as one of GNOME's custom keyboard shortcuts (GSettings: the media-keys plugin's
// "custom-keybindings" list and a custom-keybinding at a path of the program's own for each action), which
// runs the action's command (lumrik --toggle-notch). Written only when asked to hold it (the user agreed),
// taken out when let go; the user's other custom shortcuts, and their order, are never touched.
class GnomeCustomShortcut final : public DesktopShortcut {
    Q_OBJECT
public:
    static constexpr const char* kListSchema = "org.gnome.settings-daemon.plugins.media-keys";
    static constexpr const char* kBindingSchema =
        "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
    static constexpr const char* kListKey = "custom-keybindings";
    // The program's own binding of an action ("toggle-notch": .../custom-keybindings/lumrik-toggle-notch/).
    static QString path(const QString& actionId)
    {
        return QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/lumrik-%1/")
            .arg(actionId);
    }
    QString path() const { return path(m_action.id); }

    // command: what the binding runs; schemaFolder: a folder of compiled schemas to read them from instead
    // of the system's (for tests).
    GnomeCustomShortcut(Action action, QString command, const QString& schemaFolder = QString(),
                        QObject* parent = nullptr);
    ~GnomeCustomShortcut() override;

    Way way() const override { return Way::GnomeKeybinding; }
    Status status() const override { return m_status; }
    void hold(int keyCode, quint32 modifiers) override;
    void letGo() override;

    // The desktop's list of custom shortcuts, as it stands.
    QStringList listed() const;

private:
    struct Settings;
    void setStatus(Status status);

    Action m_action;
    QString m_command;
    std::unique_ptr<Settings> m_settings;
    Status m_status = Status::Off;
};

} // namespace lumrik
