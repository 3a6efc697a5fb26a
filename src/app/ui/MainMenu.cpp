/*
 * Builds a menu bar for a given window and connects its entries to what they act on. Entries about
 * the window itself capture that window, while About and Settings go through the shared
 * SettingsRouter. Edit entries carry just a method name: when triggered they look up the widget
 * with the keyboard and pass both to sendEditCommand, which calls the method through Qt's
 * meta-object system.
 */
#include "app/ui/MainMenu.h"

#include "settings/SettingsRouter.h"

#include <QApplication>
#include <QMenuBar>
#include <QMetaMethod>

namespace lumrik {

void installMainMenu()
{}

bool sendEditCommand(QWidget* target, const char* command)
{
    // With no focused widget, QApplication::focusWidget() gives null, and the edit entry does
    // nothing.
    if (!target)
        return false;
    // The lookup needs a full signature, so "copy" becomes "copy()", while invokeMethod below
    // takes the bare name. Only commands without parameters can be found this way.
    const QByteArray signature = QByteArray(command) + "()";
    // Inherited slots and invokable methods count too; a plain C++ method does not. Asking first
    // avoids the warning invokeMethod logs for an unknown method.
    if (target->metaObject()->indexOfMethod(signature.constData()) < 0)
        return false;
    return QMetaObject::invokeMethod(target, command);
}

QMenuBar* makeMainMenuBar(QWidget* window)
{
    auto* bar = new QMenuBar(window);
    QMenu* app = bar->addMenu(QCoreApplication::translate("MainMenu", "Lumrik"));
    // The section is set before the window is requested, so that content built for the request can
    // already take it from the router.
    app->addAction(QCoreApplication::translate("MainMenu", "About Lumrik"), window, [] {
        SettingsRouter& router = SettingsRouter::shared();
        router.setPendingSection(SettingsSection::About);
        router.requestWindow();
    });
    app->addSeparator();
    app->addAction(QCoreApplication::translate("MainMenu", "Settings…"),
                   QKeySequence(Qt::CTRL | Qt::Key_Comma), window,
                   [] { SettingsRouter::shared().requestWindow(); });
    app->addSeparator();
    app->addAction(QCoreApplication::translate("MainMenu", "Hide Lumrik"), QKeySequence(Qt::CTRL | Qt::Key_H),
                   window, [window] { window->showMinimized(); });
    app->addSeparator();
    // Queued, so the program quits from the event loop after the menu has finished handling the
    // click.
    app->addAction(QCoreApplication::translate("MainMenu", "Quit Lumrik"), QKeySequence(Qt::CTRL | Qt::Key_Q),
                   qApp, &QCoreApplication::quit, Qt::QueuedConnection);

    QMenu* edit = bar->addMenu(QCoreApplication::translate("MainMenu", "Edit"));
    // The lambda keeps the bare pointer, so command must outlive the menu, as the string literals
    // below do. The focused widget is read at trigger time, not when the menu is built.
    const auto editItem = [edit](const QString& title, const QKeySequence& key, const char* command) {
        edit->addAction(title, key, edit,
                        [command] { sendEditCommand(QApplication::focusWidget(), command); });
    };
    editItem(QCoreApplication::translate("MainMenu", "Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), "undo");
    editItem(QCoreApplication::translate("MainMenu", "Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
             "redo");
    edit->addSeparator();
    editItem(QCoreApplication::translate("MainMenu", "Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), "cut");
    editItem(QCoreApplication::translate("MainMenu", "Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), "copy");
    editItem(QCoreApplication::translate("MainMenu", "Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), "paste");
    editItem(QCoreApplication::translate("MainMenu", "Select All"), QKeySequence(Qt::CTRL | Qt::Key_A),
             "selectAll");

    QMenu* windows = bar->addMenu(QCoreApplication::translate("MainMenu", "Window"));
    windows->addAction(QCoreApplication::translate("MainMenu", "Minimize"),
                       QKeySequence(Qt::CTRL | Qt::Key_M), window, [window] { window->showMinimized(); });
    // Goes through the window's closeEvent, so the window's own closing rules apply.
    windows->addAction(QCoreApplication::translate("MainMenu", "Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
                       window, [window] { window->close(); });
    return bar;
}

} // namespace lumrik
