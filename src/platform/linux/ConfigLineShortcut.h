#pragma once

#include "platform/DesktopShortcut.h"

namespace lumrik {

// The shortcut on a desktop that the program cannot ask: the user adds it to the desktop's configuration
// (sway's "bindsym" line) or makes it in the desktop's own keyboard settings (the command). Nothing is
// held on the program's side.
class ConfigLineShortcut final : public DesktopShortcut {
    Q_OBJECT
public:
    // way: SwayLine or Command; command: what the desktop runs.
    ConfigLineShortcut(Way way, QString command, QObject* parent = nullptr);

    Way way() const override { return m_way; }
    Status status() const override { return Status::Off; }
    void hold(int, quint32) override {}
    void letGo() override {}
    // "bindsym Mod4+Mod1+n exec lumrik --toggle-notch", or the command; empty for a shortcut sway cannot
    // name.
    QString lineToAdd(int keyCode, quint32 modifiers) const override;

private:
    Way m_way;
    QString m_command;
};

} // namespace lumrik
