#pragma once

#include "platform/DesktopShortcut.h"

#include <QByteArray>
#include <QLocalSocket>

#include <optional>

namespace lumrik {

// The shortcut on a desktop that the program cannot ask: the user adds it to the desktop's configuration
// (sway's "bindsym" line) or makes it in the desktop's own keyboard settings (the command). Nothing is
// held on the program's side. sway tells through its socket ($SWAYSOCK) which configuration it runs: while
// asked to hold the shortcut, the line is looked for in it (GET_CONFIG), and again after each reload, which
// sway tells as a "reload" workspace event. Held while the configuration binds the keys to the command; Off
// while it does not; Unavailable where sway cannot be asked.
class ConfigLineShortcut final : public DesktopShortcut {
    Q_OBJECT
public:
    // way: SwayLine or Command; command: what the desktop runs (for the action's option); swaySocket:
    // sway's interface (none: the configuration is not read).
    ConfigLineShortcut(Way way, Action action, QString command, QString swaySocket = QString(),
                       QObject* parent = nullptr);

    Way way() const override { return m_way; }
    Status status() const override { return m_status; }
    void hold(int keyCode, quint32 modifiers) override;
    void letGo() override;
    // "bindsym Mod4+Mod1+n exec lumrik --toggle-notch", or the command; empty for a shortcut sway cannot
    // name.
    QString lineToAdd(int keyCode, quint32 modifiers) const override;

    // Whether sway's configuration text binds keys ("Mod4+Mod1+n", in any of sway's names for the
    // modifiers, in any order) to run command, or this program (a first word named lumrik) with option, in
    // its default mode: variables ("set $mod Mod4") are read as sway reads them, and bindings of other modes,
    // commented out or of other keys are not.
    static bool binds(const QString& config, const QString& keys, const QString& command,
                      const QString& option);

private:
    void ask();
    void read();
    void setStatus(Status status);

    Way m_way;
    Action m_action;
    QString m_command;
    QString m_socketPath;
    std::optional<QString> m_keys;
    QLocalSocket m_sway;
    QByteArray m_buffer;
    bool m_answered = false; // sway told its configuration once
    Status m_status = Status::Off;
};

} // namespace lumrik
