#pragma once

#include "platform/SessionDesktop.h"

#include <QObject>
#include <QString>

#include <memory>

namespace lumrik {

class Scheduler;

// One of the program's global shortcuts where the desktop, not an X11 key grab, hears the keys: in a Wayland
// session an X11 program sees the keyboard only while one of its X11 windows has it. The desktop holds the
// shortcut and, pressed anywhere, tells the program (the portal, Plasma's global shortcuts) or runs the
// shortcut's command-line request, such as `lumrik --toggle-notch` (a custom shortcut of the desktop's, a
// line of its configuration). Keys are the shortcut settings' key codes; modifiers are the settings'
// modifier bits.
class DesktopShortcut : public QObject {
    Q_OBJECT
public:
    // What the shortcut does, in the words the desktops file it under.
    struct Action {
        // Its name at the desktop: Plasma's action, the portal's shortcut, GNOME's entry ("toggle-notch").
        QString id;
        // The command-line request the desktop runs for it ("--toggle-notch").
        QString option;
        // Its line in the desktop's list of shortcuts ("Open or close the notch of the display under the
        // pointer"), and the name of GNOME's custom shortcut ("Lumrik: open or close the notch").
        QString description;
        QString title;
    };
    enum class Way {
        Plasma,          // one of Plasma's global shortcuts (KGlobalAccel)
        Portal,          // the desktop portal's global shortcuts (other desktops whose portal has them)
        GnomeKeybinding, // a custom keyboard shortcut of GNOME's, written only with the user's consent
        SwayLine,        // a line the user adds to sway's configuration
        Command,         // a shortcut the user makes in the desktop's own settings, running the command
    };
    enum class Status {
        Off,         // nothing held
        Waiting,     // asked for, no answer yet
        Held,        // the desktop holds the shortcut
        Refused,     // the desktop refused it or did not answer in time
        Unavailable, // this desktop offers no way to hold it (no portal, no such settings)
    };

    using QObject::QObject;

    virtual Way way() const = 0;
    virtual Status status() const = 0;
    // Holds the shortcut, replacing what was held. Never blocks: an answer changes the status.
    virtual void hold(int keyCode, quint32 modifiers) = 0;
    // Lets go of it (where the program wrote it into the desktop's settings, takes it out again).
    virtual void letGo() = 0;
    // For the ways the user takes: what to add (the configuration line, or the command), for the shortcut.
    virtual QString lineToAdd(int keyCode, quint32 modifiers) const;

    // The way of a Wayland desktop; none in an X11 session, where the key grab hears every key.
    // command: what the desktop runs (the program's path and the action's option); swaySocket: sway's
    // interface, where it tells which lines its configuration holds.
    static std::unique_ptr<DesktopShortcut> forDesktop(DesktopSession::Desktop desktop, Scheduler& scheduler,
                                                       const Action& action, const QString& command,
                                                       const QString& swaySocket = QString());
    // The command that runs this program with option: "lumrik --toggle-notch" when the program found on
    // PATH is this one, else its full path (quoted for a shell where needed).
    static QString command(const QString& programPath, const QString& onPath, const QString& option);

Q_SIGNALS:
    // The desktop told that the shortcut was pressed (the portal's way).
    void pressed();
    void statusChanged();
};

} // namespace lumrik
