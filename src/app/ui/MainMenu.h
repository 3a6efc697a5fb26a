#pragma once

class QMenuBar;
class QWidget;

namespace lumrik {

// Installs the program's main menu. Linux desktops show no application-wide menu bar: each of the
// program's windows carries it (makeMainMenuBar), so there is nothing to install.
void installMainMenu();

// The menu bar of the program's windows: the application menu (About, which opens the settings on their
// About page, Settings…, Hide, Quit), the Edit menu (sent to the focused field) and the Window menu
// (Minimize, Close) of the given window.
QMenuBar* makeMainMenuBar(QWidget* window);

// Sends an edit command ("undo", "redo", "cut", "copy", "paste", "selectAll") to a widget that has it.
// False when the widget has no such command.
bool sendEditCommand(QWidget* target, const char* command);

} // namespace lumrik
