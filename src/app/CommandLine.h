#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lumrik {

// What a start of the program is asked to do, read from its command line before any window is made (so
// --help and --version answer without a display). The toolkit's own options (-platform, -display, -style and
// the like) pass through to the application object; anything else that starts with a dash and is not ours
// is an error, not an address.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    enum class Action {
        Start,       // run, or show the running copy's settings window
        ToggleNotch, // open or close the notch of the display under the pointer
        Settings,    // show the settings window
        Quit,        // end the running copy
        // What the other global shortcuts do when pressed (a desktop that holds a shortcut runs these).
        QuitAll,         // Quit All & Sleep
        ToggleKeepAwake, // Keep Awake on or off
        PickColor,       // a colour picked from the screen
        Help,
        Version,
    };
    // The exit status of a command line that cannot be used, as the shell's own commands give.
    static constexpr int kUsageError = 2;

    Action action = Action::Start;
    bool verbose = false;
    // The page a restart in place reopens the settings window on (the program's own, not offered to users).
    QString settingsPage;
    // What is no option: addresses handed to the program.
    QStringList addresses;
    // The toolkit's platform and X11 display, where the command line names them (-platform, -display).
    QString platform;
    QString display;
    // Not empty when the command line cannot be used: the one line that says why.
    QString error;

    // arguments: the command line without the program's name.
    static CommandLine parse(const QStringList& arguments);
    // What a later start hands to the running copy: its action and its addresses.
    QStringList handOverArguments() const;
    // The arguments a restart in place runs with: the toolkit's options and --verbose of the original
    // arguments (the program's name first); one-off requests such as --toggle-notch are not repeated.
    static QStringList restartArguments(const QStringList& arguments);

    static QString helpText();
    static QString versionText();
    // The option that asks for an action, as typed.
    static QString optionName(Action action);
    // Whether the action is what one of the program's global shortcuts does, asked for on the command line.
    static bool isShortcutPress(Action action);
};

} // namespace lumrik
